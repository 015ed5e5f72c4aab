#pragma once
// Name and id under which one typed pointer asks for its interface, in place
// of the interface's defaults. The framework attaches such records; the
// library only reads and frees them.
#include "kernel/VEKFrameworkObject.h"

#include <string>

namespace VEK {

struct InterfaceInfo {
    std::string name;
    VEKInterfaceId id;
};

} // namespace VEK
