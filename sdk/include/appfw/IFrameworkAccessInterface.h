#pragma once
/// \file
/// IFrameworkAccessInterface: the application service that leads to the
/// persistence framework (ServiceCacheBasePlugin::frameworkAccess_); a platform declaration: the library calls it, the platform implements it.
#include "handle/VEKSmartPointer.h"
#include "persistence/IPFWInterface.h"

namespace zel::quill::appfw {

/// The framework-access service.
class IFrameworkAccessInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IFrameworkAccess", 0x2f61c9a4d0b83e15ULL, 0x9c47a1e3b5d2f608ULL)

    /// The persistence framework; may be empty.
    virtual VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IPFWInterface> getPersistenceFramework() = 0;

protected:
    ~IFrameworkAccessInterface() = default;
};

} // namespace zel::quill::appfw
