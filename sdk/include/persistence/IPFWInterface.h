#pragma once
/// \file
/// The persistence framework.
#include "handle/VEKSmartPointer.h"
#include "kernel/VEKResult_22_9.h"
#include "persistence/IPersistenceSessionInterface.h"

namespace VEK::PersistenceFW::CAEData {

/// The persistence framework: its current session.
class IPFWInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.PersistenceFW.CAEData.IPFW", 0xa55cd727698634afULL, 0xa721447bd4437a4eULL)

    /// Fills `session`, which the caller passes empty; it counts only when isOk.
    virtual VEK::VEKResult_22_9 getCurrentSession(VEK::VEKSmartPointer<IPersistenceSessionInterface>& session) = 0;

protected:
    ~IPFWInterface() = default;
};

} // namespace VEK::PersistenceFW::CAEData
