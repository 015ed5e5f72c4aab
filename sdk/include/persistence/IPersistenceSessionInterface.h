#pragma once
#include "handle/VEKSmartPointer.h"
#include "kernel/VEKResult_22_9.h"
#include "persistence/IModelInterface.h"

namespace VEK::PersistenceFW::CAEData {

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
