/*
 * Flattens an in-memory model into plain structs, then gathers marker ids from those structs
 * alone. The constructor reads each listed instance with its subtree, and its mapping entries too,
 * so casts, handles and interface calls are done there. gatherMarkerLists later follows only
 * pointers and integers: it keeps the listed instances whose subtree holds a dress-up part and
 * merges their entries by key. The links between instances point into the PlainModel, so it must
 * outlive their use.
 */
#include "PlainModel.h"

#include "application/CountedPointer.h"
#include "appfw/IEntityInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMModelMappingEntryInterface.h"
#include "eom/IEOMModelMappingInterface.h"
#include "handle/VEKSmartPointer.h"
#include "sequence/FrameworkSequence.h"

#include <map>
#include <stdexcept>

namespace bpu::bench {

using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelMappingEntryInterface;
using VEK::EOM::IEOMModelMappingInterface;
using zel::quill::appfw::IEntityInterface;

namespace {

PlainInstance::Kind kindOf(const app::EomObjectNode* object)
{
    if (!object) return PlainInstance::Kind::NoObject;
    if (object->className() == app::unicode(app::assemblyClassName)) return PlainInstance::Kind::Assembly;
    if (object->className() == app::unicode(app::partClassName)) return PlainInstance::Kind::Part;
    return PlainInstance::Kind::Other;
}

// The entity id behind an instance, or nothing when it is no entity.
bool entityId(const VEKSmartPointer<IEOMInstanceInterface>& instance, std::int32_t& id)
{
    VEKSmartPointer<IEntityInterface> entity;
    entity.assign(instance, false);
    // The lenient cast leaves the handle empty for a non-entity, and id then keeps its old value.
    if (entity.isEmpty()) return false;
    id = entity->getEntityReference().partA;
    return true;
}

// The entries the operation accepts: mapping and entry conditions hold, and
// the key is an entity.
void readEntries(app::Model& model, app::InstanceNode& node, std::vector<PlainEntry>& entries)
{
    const auto mappings = model.eomModel().getModelMappings(app::counted<IEOMInstanceInterface>(&node));
    for (const VEKSmartPointer<IEOMModelMappingInterface>& mapping : mappings) {
        if (mapping.isEmpty() || !mapping->firstMappingCondition() || !mapping->secondMappingCondition() ||
            !mapping->thirdMappingCondition()) {
            continue;
        }
        for (const VEKSmartPointer<IEOMModelMappingEntryInterface>& entry : mapping->getMappingEntries()) {
            if (entry.isEmpty() || !entry->firstEntryCondition()) continue;
            PlainEntry plain;
            // The second condition is asked only once the key has proved to be an entity; an entry
            // failing either test is left out whole.
            if (!entityId(entry->getKeyInstance(), plain.key) || !entry->secondEntryCondition()) continue;
            for (const VEKSmartPointer<IEOMInstanceInterface>& mapped : entry->getMappedInstances()) {
                std::int32_t id = 0;
                if (!mapped.isEmpty() && entityId(mapped, id)) plain.mapped.push_back(id);
            }
            // An entry with no mapped entity is kept as well, so its key still reaches the key
            // list.
            entries.push_back(std::move(plain));
        }
    }
}

// The subtree search of a listed instance. A listed instance without
// sub-instances never qualifies: its top-level entity is itself.
bool subtreeQualifies(const PlainInstance& instance)
{
    // Sub-instances of kind Other or NoObject are passed over together with everything below them;
    // the first dress-up part found ends the search.
    for (const PlainInstance* sub : instance.subInstances) {
        if (sub->kind == PlainInstance::Kind::Assembly) {
            if (subtreeQualifies(*sub)) return true;
        } else if (sub->kind == PlainInstance::Kind::Part && sub->dressUpPart) {
            return true;
        }
    }
    return false;
}

} // namespace

PlainModel::PlainModel(app::Model& model)
{
    for (IEntityInterface* entity : model.entityList().entities()) {
        auto* instance = dynamic_cast<app::InstanceNode*>(entity);
        listed_.push_back(instance ? &read(model, *instance, true) : nullptr);
    }
}

const PlainInstance& PlainModel::read(app::Model& model, app::InstanceNode& node, bool isListed)
{
    // This reference stays valid while the recursion below adds more instances, because a deque
    // does not move its elements when it grows at the end.
    PlainInstance& plain = instances_.emplace_back();
    auto* object = dynamic_cast<app::EomObjectNode*>(node.object());
    plain.kind = kindOf(object);
    if (plain.kind == PlainInstance::Kind::Part) {
        // The object cannot be null here, since kindOf answers NoObject for null.
        plain.dressUpPart = object->hasRepresentation(app::unicode(app::concentratedRepresentation)) ||
                            object->hasRepresentation(app::unicode(app::computationalRepresentation));
    }
    for (IEOMInstanceInterface* sub : node.subInstances()) {
        auto* subNode = dynamic_cast<app::InstanceNode*>(sub);
        if (!subNode) throw std::invalid_argument("a sub-instance that is not an in-memory instance");
        plain.subInstances.push_back(&read(model, *subNode, false));
    }
    // An instance reached both from the list and as a sub-instance is read twice, and only its
    // listed copy carries entries.
    if (isListed) readEntries(model, node, plain.entries);
    return plain;
}

PlainMarkerLists gatherMarkerLists(const PlainModel& model)
{
    std::map<std::int32_t, std::vector<std::int32_t>> gathered;
    for (const PlainInstance* instance : model.listed()) {
        if (!instance || !subtreeQualifies(*instance)) continue;
        for (const PlainEntry& entry : instance->entries) {
            // Entries sharing a key are joined, across instances too: 9 with {4}, 7 with {1, 2}
            // and then 9 with {5} give keys 7, 9 and values 1, 2, 4, 5.
            std::vector<std::int32_t>& list = gathered[entry.key];
            list.insert(list.end(), entry.mapped.begin(), entry.mapped.end());
        }
    }
    PlainMarkerLists lists;
    lists.keys.reserve(gathered.size());
    for (const auto& [key, mapped] : gathered) {
        lists.keys.push_back(key);
        lists.values.insert(lists.values.end(), mapped.begin(), mapped.end());
    }
    return lists;
}

} // namespace bpu::bench
