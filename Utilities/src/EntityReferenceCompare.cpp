#include "Utilities/EntityReferenceCompare.h"

#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

using VEK::PersistenceFW::CAEData::EntityReference;

// Defined here so that the library emits and exports them; the comparator is
// empty, so assigning changes nothing.
EntityReferenceCompare& EntityReferenceCompare::operator=(const EntityReferenceCompare&) = default;
EntityReferenceCompare& EntityReferenceCompare::operator=(EntityReferenceCompare&&) noexcept = default;

// The arguments go through as they came: no copy, no count change.
bool EntityReferenceCompare::operator()(const EntityReference& a, const EntityReference& b) const
{
    if (ServiceCacheBasePlugin::adapterManager_.isEmpty()) return false;
    return ServiceCacheBasePlugin::adapterManager_->isEntityReferenceLess(a, b);
}

} // namespace zel::quill::plugin::baseplugin
