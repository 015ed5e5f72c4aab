#pragma once
/// \file
/// The record handed to the event manager's raiseEvent.
#include "kernel/VEKAny_22_9.h"

#include <cstdint>

namespace VEK::Framework {

struct DomainEvent {
    std::int64_t domainId = 0;
    std::int32_t kind = 0;
    VEK::VEKAny_22_9 data;
};

} // namespace VEK::Framework
