#pragma once
/// \file
/// VEKIEventManagerInterface: the application service that names event domains
/// and raises events (ServiceCacheBasePlugin::eventManager_); a platform declaration: the library calls it, the platform implements it.
#include "eventmanager/DomainEvent.h"
#include "kernel/VEKFrameworkObject.h"
#include "kernel/VEKResult_22_9.h"

#include <cstdint>
#include <string>

namespace VEK::Framework {

/// The event-manager service.
class VEKIEventManagerInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("VEK.Framework.VEKIEventManager", 0x6c2a9f0e1b58d347ULL, 0xa4e7b3c90d16f285ULL)

    /// Writes the id of the domain `name` into `id`; the id is valid when isOk.
    virtual VEK::VEKResult_22_9 lookupDomainId(std::string name, long long& id) = 0;
    /// The event stays the caller's. The library passes `options` as zero.
    virtual VEK::VEKResult_22_9 raiseEvent(const DomainEvent& event, std::int32_t options) = 0;

protected:
    ~VEKIEventManagerInterface() = default;
};

} // namespace VEK::Framework
