#include "Utilities/EntityReferenceCompare.h"

#include "servicecache/ServiceCacheBasePlugin.h"

namespace zel::quill::plugin::baseplugin {

using VEK::PersistenceFW::CAEData::EntityReference;

// Defined here so that the library emits and exports them; the comparator is
// empty, so assigning changes nothing.
EntityReferenceCompare& EntityReferenceCompare::operator=(const EntityReferenceCompare&) = default;
EntityReferenceCompare& EntityReferenceCompare::operator=(EntityReferenceCompare&&) noexcept = default;

// The arguments go through as they came: no copy, no count change. The
// service's pointer is read once: the handle's load is atomic, so a read for
// the test and another for the call are two loads the compiler may not merge,
// on a path that runs for every comparison of the dress-up operation's map.
// With the library's own calls bound inside it (-Bsymbolic-functions), this
// took the operation from 1,111 to 800 instructions per instance more than
// dressup-raw at 1e4 instances (callgrind, bench/ratios --instructions).
bool EntityReferenceCompare::operator()(const EntityReference& a, const EntityReference& b) const
{
    auto* const adapterManager = ServiceCacheBasePlugin::adapterManager_.get();
    return adapterManager && adapterManager->isEntityReferenceLess(a, b);
}

} // namespace zel::quill::plugin::baseplugin
