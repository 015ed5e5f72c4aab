#pragma once
/// \file
/// The base plug-in's cache of application services. The library reads each
/// member's pointer afresh at every use and treats a null one as an absent
/// service; it never writes them.
#include "appfw/IFrameworkAccessInterface.h"
#include "appfw/IInterfaceAdapterManagerInterface.h"
#include "appfw/ISelectionManagerInterface.h"
#include "eom/IEOMObjectFactoryInterface.h"
#include "eventmanager/VEKIEventManagerInterface.h"
#include "handle/VEKSmartPointer.h"

#if defined(_WIN32)
#  if defined(SERVICECACHEBASEPLUGIN_BUILD)
#    define SERVICECACHEBASEPLUGIN_API __declspec(dllexport)
#  else
#    define SERVICECACHEBASEPLUGIN_API __declspec(dllimport)
#  endif
#else
#  define SERVICECACHEBASEPLUGIN_API __attribute__((visibility("default")))
#endif

namespace zel::quill::plugin::baseplugin {

class SERVICECACHEBASEPLUGIN_API ServiceCacheBasePlugin {
public:
    static VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface> frameworkAccess_;
    static VEK::VEKSmartPointer<VEK::EOM::IEOMObjectFactoryInterface> eomObjectFactory_;
    static VEK::VEKSmartPointer<zel::quill::appfw::ISelectionManagerInterface> selectionManager_;
    static VEK::VEKSmartPointer<VEK::Framework::VEKIEventManagerInterface> eventManager_;
    static VEK::VEKSmartPointer<zel::quill::appfw::IInterfaceAdapterManagerInterface> adapterManager_;
};

} // namespace zel::quill::plugin::baseplugin
