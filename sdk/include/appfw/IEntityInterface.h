#pragma once
/// \file
/// IEntityInterface: an entity of the application's model, as the entity lists
/// hand it out; a platform declaration: the library calls it, the platform implements it.
#include "handle/VEKSmartPointer.h"
#include "persistence/EntityReference.h"

namespace zel::quill::appfw {

/// An entity: its parent and its persistence reference.
class IEntityInterface : public VEK::VEKFrameworkObject {
public:
    VEK_INTERFACE_DEFAULTS("zel.quill.appfw.IEntity", 0x6040592948cf3822ULL, 0x9fdf71dd8aaf61e3ULL)

    /// The entity one level up; empty at the top.
    virtual VEK::VEKSmartPointer<IEntityInterface> getParent() = 0;
    /// Always a value, possibly the empty reference.
    virtual VEK::PersistenceFW::CAEData::EntityReference getEntityReference() = 0;

protected:
    ~IEntityInterface() = default;
};

} // namespace zel::quill::appfw
