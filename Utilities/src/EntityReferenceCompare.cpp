#include "Utilities/EntityReferenceCompare.h"

#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

using VEK::PersistenceFW::CAEData::EntityReference;

// Defined here so that the library emits and exports them; the comparator is
// empty, so assigning changes nothing.
EntityReferenceCompare& EntityReferenceCompare::operator=(const EntityReferenceCompare&) = default;
EntityReferenceCompare& EntityReferenceCompare::operator=(EntityReferenceCompare&&) noexcept = default;

// The arguments go through as they came: no copy, no count change. The
// service's pointer is read once: the handle's load is atomic, so a second
// read (one for the test, one for the call) is a second load the compiler may
// not merge, on the path that runs once for every comparison of a map (7
// instructions of the comparison's 260 in the dress-up operation, counted
// with callgrind).
bool EntityReferenceCompare::operator()(const EntityReference& a, const EntityReference& b) const
{
    auto* const adapterManager = ServiceCacheBasePlugin::adapterManager_.get();
    return adapterManager && adapterManager->isEntityReferenceLess(a, b);
}

} // namespace zel::quill::plugin::baseplugin
