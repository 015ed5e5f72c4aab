#pragma once
/// \file
/// Name and id under which one typed pointer asks for its interface, in place
/// of the interface's defaults. The framework attaches such records; the
/// library only reads and frees them.
#include "kernel/VEKFrameworkObject.h"

#include <string>

namespace VEK {

/// The name and id a typed pointer asks for in place of its interface's defaults.
struct InterfaceInfo {
    std::string name;  ///< The dotted interface name, as in a cast failure's message.
    VEKInterfaceId id; ///< The id passed to queryInterface().
};

} // namespace VEK
