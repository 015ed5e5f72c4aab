#pragma once
// The interfaces of the platform by their dotted names, for descriptions that
// make an object answer a cast with a status of their choosing.
#include "kernel/VEKFrameworkObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace bpu::demo::detail {

// nullopt for a name no platform interface has.
std::optional<VEK::VEKInterfaceId> interfaceIdOf(std::string_view dottedName);
// Every dotted name, ", "-separated, for messages.
std::string knownInterfaceNames();

} // namespace bpu::demo::detail
