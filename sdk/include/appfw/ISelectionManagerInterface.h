#pragma once
/// \file
/// ISelectionManagerInterface: the application service that makes entity-reference
/// lists (ServiceCacheBasePlugin::selectionManager_); a platform declaration: the library calls it, the platform implements it.
#include "handle/VEKSmartPointer.h"
#include "persistence/IEntityReferenceListInterface.h"

namespace zel::quill::appfw {

/// The selection-manager service.
class ISelectionManagerInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.ISelectionManager", 0x8a3e5f17c2d94b60ULL, 0xb1f07e6d93a2c485ULL)

    /// A new, empty list.
    virtual VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>
    createEntityReferenceList() = 0;

protected:
    ~ISelectionManagerInterface() = default;
};

} // namespace zel::quill::appfw
