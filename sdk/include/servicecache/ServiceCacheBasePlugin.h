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

/// \def SERVICECACHEBASEPLUGIN_API
/// Marks what the service cache exports (imported by its users on Windows).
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

/// The five cached services, static members defined by the service cache's
/// library (see the file's notes).
class SERVICECACHEBASEPLUGIN_API ServiceCacheBasePlugin {
public:
    /// The framework-access service: the way to the current model.
    static VEK::VEKSmartPointer<zel::quill::appfw::IFrameworkAccessInterface> frameworkAccess_;
    /// The object factory: the object model's view of a model.
    static VEK::VEKSmartPointer<VEK::EOM::IEOMObjectFactoryInterface> eomObjectFactory_;
    /// The selection manager: new entity-reference lists.
    static VEK::VEKSmartPointer<zel::quill::appfw::ISelectionManagerInterface> selectionManager_;
    /// The event manager: domain ids and the raising of events.
    static VEK::VEKSmartPointer<VEK::Framework::VEKIEventManagerInterface> eventManager_;
    /// The adapter manager: the order of entity references.
    static VEK::VEKSmartPointer<zel::quill::appfw::IInterfaceAdapterManagerInterface> adapterManager_;
};

} // namespace zel::quill::plugin::baseplugin
