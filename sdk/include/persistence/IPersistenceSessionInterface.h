#pragma once
/// \file
/// IPersistenceSessionInterface: a session of the persistence framework and its
/// model; a platform declaration: the library calls it, the platform implements it.
#include "handle/VEKSmartPointer.h"
#include "kernel/VEKResult_22_9.h"
#include "persistence/IModelInterface.h"

namespace VEK::PersistenceFW::CAEData {

/// A persistence session.
class IPersistenceSessionInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.PersistenceFW.CAEData.IPersistenceSession", 0x514b4e640486311bULL,
                           0xae9f89571bc18ed0ULL)

    /// Fills `model`, which the caller passes empty.
    virtual VEK::VEKResult_22_9 getModel(VEK::VEKSmartPointer<IModelInterface>& model) = 0;

protected:
    ~IPersistenceSessionInterface() = default;
};

} // namespace VEK::PersistenceFW::CAEData
