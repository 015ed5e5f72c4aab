#pragma once
// The base plug-in's component as the benchmarks play it: the one class that
// Utilities befriends, here only to make Utilities objects.
#include "Utilities/Utilities.h"

#include <memory>

namespace zel::quill::plugin::baseplugin {

class BasePluginComponent {
public:
    static std::unique_ptr<Utilities> makeUtilities() { return std::unique_ptr<Utilities>(new Utilities()); }
};

} // namespace zel::quill::plugin::baseplugin
