#pragma once
/// \file
/// The record handed to the event manager's raiseEvent.
#include "kernel/VEKAny_22_9.h"

#include <cstdint>

namespace VEK::Framework {

/// An event: its domain, its kind and its payload.
struct DomainEvent {
    std::int64_t domainId = 0; ///< The event domain's id (VEKIEventManagerInterface::lookupDomainId()).
    std::int32_t kind = 0;     ///< The kind of event within its domain.
    VEK::VEKAny_22_9 data;     ///< The payload, marshalled into the Any.
};

} // namespace VEK::Framework
