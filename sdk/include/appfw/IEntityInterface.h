#pragma once
#include "handle/VEKSmartPointer.h"
#include "persistence/EntityReference.h"

namespace zel::quill::appfw {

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
