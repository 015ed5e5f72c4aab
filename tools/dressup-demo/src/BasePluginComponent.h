#pragma once
// The base plug-in's component as the host plays it: the one class that
// Utilities befriends. The host needs from it only a way to make the object.
#include "Utilities/Utilities.h"

#include <memory>

namespace zel::quill::plugin::baseplugin {

class BasePluginComponent {
public:
    static std::unique_ptr<Utilities> makeUtilities() { return std::unique_ptr<Utilities>(new Utilities()); }
};

} // namespace zel::quill::plugin::baseplugin
