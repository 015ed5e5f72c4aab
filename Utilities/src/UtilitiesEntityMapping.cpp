#include "Utilities/Utilities.h"

#include "appfw/IEntityInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMModelMappingEntryInterface.h"
#include "persistence/EntityReference.h"
#include "persistence/IEntityReferenceListInterface.h"
#include "sequence/FrameworkSequence.h"
#include "servicecache/ServiceCacheBasePlugin.h"

#include <utility>

namespace zel::quill::plugin::baseplugin {

using VEK::FrameworkSequence;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelMappingEntryInterface;
using VEK::EOM::IEOMModelMappingInterface;
using VEK::PersistenceFW::CAEData::EntityReference;
using VEK::PersistenceFW::CAEData::IEntityReferenceListInterface;
using zel::quill::appfw::IEntityInterface;

// The arguments go through as they came: no copy, no count change. The
// service's pointer is read once: the handle's load is atomic, so a read for
// the test and another for the call are two loads the compiler may not merge.
// Defined in this unit, whose map searches make every comparison the library
// makes, so that the compiler inlines it into them: the library's functions
// are bound inside it (Utilities/CMakeLists.txt says why that is safe), so
// it may. It is still emitted and exported for other callers. Inlined, the
// call, the return and the map code's set-up of the call go from each
// comparison (dressup_bench against dressup-raw, bench/ratios --instructions;
// the figures are in docs/performance.md).
bool EntityReferenceCompare::operator()(const EntityReference& a, const EntityReference& b) const
{
    auto* const adapterManager = ServiceCacheBasePlugin::adapterManager_.get();
    return adapterManager && adapterManager->isEntityReferenceLess(a, b);
}

namespace {

// An entry counts when both of its conditions hold and its key instance is an
// entity; the second condition is asked only of an entry with such a key.
// Leaves the key instance's entity view in `keyEntity`; the key instance itself
// is released before returning.
bool acceptEntry(IEOMModelMappingEntryInterface& entry, VEKSmartPointer<IEntityInterface>& keyEntity)
{
    if (!entry.firstEntryCondition()) return false;
    const VEKSmartPointer<IEOMInstanceInterface> keyInstance = entry.getKeyInstance();
    keyEntity.assign(keyInstance, false);
    return !keyEntity.isEmpty() && entry.secondEntryCondition();
}

// Makes `key` present with a list of its own, unless it is present already.
// False when the selection manager delivered no list: the key then stays out of
// the map, since an entry without a list would have nothing to append to.
bool ensureList(const EntityReference& key, EntityReferenceMap& entityMap)
{
    const auto found = entityMap.find(key);
    if (found != entityMap.end()) return !found->second.isEmpty();
    VEKSmartPointer<IEntityReferenceListInterface> list =
        ServiceCacheBasePlugin::selectionManager_->createEntityReferenceList();
    if (list.isEmpty()) return false;
    // Inserted with an empty pointer, then the new list is moved in; should the
    // insertion fail, the new list is released on the way out.
    entityMap[key] = std::move(list);
    return true;
}

} // namespace

// Every lookup of a key goes to the map again, so each costs comparisons under
// EntityReferenceCompare; nothing is cached between mapped instances.
void Utilities::getEntitiesFromModelMapping(const VEKSmartPointer<IEOMModelMappingInterface>& mapping,
                                            EntityReferenceMap& entityMap)
{
    if (mapping.isEmpty() || !mapping->firstMappingCondition()) return;
    // Needed even when every key of the mapping is present already.
    if (ServiceCacheBasePlugin::selectionManager_.isEmpty()) return;
    if (!mapping->secondMappingCondition() || !mapping->thirdMappingCondition()) return;

    const FrameworkSequence<VEKSmartPointer<IEOMModelMappingEntryInterface>> entries = mapping->getMappingEntries();
    // Reused across entries and mapped instances; each cast releases the former object first.
    VEKSmartPointer<IEntityInterface> keyEntity;
    VEKSmartPointer<IEntityInterface> mappedEntity;
    for (const VEKSmartPointer<IEOMModelMappingEntryInterface>& entry : entries) {
        if (entry.isEmpty() || !acceptEntry(*entry, keyEntity)) continue;

        const FrameworkSequence<VEKSmartPointer<IEOMInstanceInterface>> mappedInstances = entry->getMappedInstances();
        const EntityReference key = keyEntity->getEntityReference();
        if (!ensureList(key, entityMap)) continue;

        for (const VEKSmartPointer<IEOMInstanceInterface>& mapped : mappedInstances) {
            mappedEntity.assign(mapped, false);
            if (mappedEntity.isEmpty()) continue;
            // The key's entry is found again before the mapped entity is asked.
            const VEKSmartPointer<IEntityReferenceListInterface>& list = entityMap[key];
            list->addEntityReference(mappedEntity->getEntityReference());
        }
    }
}

} // namespace zel::quill::plugin::baseplugin
