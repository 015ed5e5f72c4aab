#pragma once
// Strict less-than over entities: the adapter manager's order of their entity
// references. Without the adapter-manager service every pair is equivalent and
// no entity is asked for its reference.
#include "BasePluginUtilitiesExport.h"
#include "appfw/IEntityInterface.h"
#include "handle/VEKSmartPointer.h"
#include "persistence/EntityReference.h"

namespace zel::quill::plugin::baseplugin {

class BASEPLUGINUTILITIES_API EntityCompare {
public:
    EntityCompare() = default;
    EntityCompare(const EntityCompare&) = default;
    EntityCompare(EntityCompare&&) = default;
    EntityCompare& operator=(const EntityCompare&);
    EntityCompare& operator=(EntityCompare&&) noexcept;

    bool operator()(const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& a,
                    const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& b) const;

private:
    // The entity's reference, or the empty reference for an empty pointer.
    VEK::PersistenceFW::CAEData::EntityReference getEntityReferenceSafe(
        const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& entity) const;
};

} // namespace zel::quill::plugin::baseplugin
