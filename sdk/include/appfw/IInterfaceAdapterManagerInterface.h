#pragma once
/// \file
/// IInterfaceAdapterManagerInterface: the application service that orders
/// entity references (ServiceCacheBasePlugin::adapterManager_), behind
/// EntityCompare and EntityReferenceCompare; a platform declaration: the library calls it, the platform implements it.
#include "persistence/EntityReference.h"

namespace zel::quill::appfw {

/// The adapter-manager service.
class IInterfaceAdapterManagerInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IInterfaceAdapterManager", 0x5d0b7e29a4c13f86ULL, 0x83e6d2f1a79b0c54ULL)

    /// True when `first` orders before `second`; a strict weak order.
    virtual bool isEntityReferenceLess(const VEK::PersistenceFW::CAEData::EntityReference& first,
                                       const VEK::PersistenceFW::CAEData::EntityReference& second) = 0;

protected:
    ~IInterfaceAdapterManagerInterface() = default;
};

} // namespace zel::quill::appfw
