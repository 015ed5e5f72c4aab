#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

// Filled by whoever plays the base plug-in (the host program, the tests); they
// must empty the members again before the objects they hold go away.
VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface> ServiceCacheBasePlugin::frameworkAccess_;
VEK::VEKSmartPointer<VEK::EOM::IEOMObjectFactoryInterface> ServiceCacheBasePlugin::eomObjectFactory_;
VEK::VEKSmartPointer<zel::quill::appfw::ISelectionManagerInterface> ServiceCacheBasePlugin::selectionManager_;
VEK::VEKSmartPointer<VEK::Framework::VEKIEventManagerInterface> ServiceCacheBasePlugin::eventManager_;
VEK::VEKSmartPointer<zel::quill::appfw::IInterfaceAdapterManagerInterface> ServiceCacheBasePlugin::adapterManager_;

} // namespace zel::quill::plugin::baseplugin
