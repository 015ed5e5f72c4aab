#include "Utilities/EntityCompare.h"

#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

using VEK::VEKSmartPointer;
using VEK::PersistenceFW::CAEData::EntityReference;
using zel::quill::appfw::IEntityInterface;

// Defined here so that the library emits and exports them; the comparator is
// empty, so assigning changes nothing.
EntityCompare& EntityCompare::operator=(const EntityCompare&) = default;
EntityCompare& EntityCompare::operator=(EntityCompare&&) noexcept = default;

// The two references live on this frame: no heap allocation, one counted
// reference taken and dropped per entity, one question to the adapter manager.
bool EntityCompare::operator()(const VEKSmartPointer<IEntityInterface>& a,
                               const VEKSmartPointer<IEntityInterface>& b) const
{
    if (ServiceCacheBasePlugin::adapterManager_.isEmpty()) return false;
    const EntityReference first = getEntityReferenceSafe(a);
    const EntityReference second = getEntityReferenceSafe(b);
    return ServiceCacheBasePlugin::adapterManager_->isEntityReferenceLess(first, second);
}

EntityReference EntityCompare::getEntityReferenceSafe(const VEKSmartPointer<IEntityInterface>& entity) const
{
    EntityReference reference;
    // Copy-assigned, so the local holds its own count whatever the entity
    // handed back; the returned temporary goes at the end of the statement.
    if (!entity.isEmpty()) reference = entity->getEntityReference();
    return reference;
}

} // namespace zel::quill::plugin::baseplugin
