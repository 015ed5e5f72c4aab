#pragma once
/// \file
/// The base plug-in's view of an assembly.
#include "appfw/IEntityListInterface.h"

namespace zel::quill::plugin::baseplugin {

/// An assembly as the base plug-in sees it: its entity list.
class IAssemblyInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.plugin.baseplugin.IAssembly", 0xd3ec4f21a5e43f87ULL, 0xbbbce9ece9c690d5ULL)

    /// May be empty.
    virtual VEK::VEKSmartPointer<zel::quill::appfw::IEntityListInterface> getEntityList() = 0;

protected:
    ~IAssemblyInterface() = default;
};

} // namespace zel::quill::plugin::baseplugin
