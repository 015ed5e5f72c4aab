#include "RawDressUp.h"

#include "bpu/application/EomObjectNode.h"
#include "bpu/application/EventManager.h"
#include "appfw/IEntityInterface.h"
#include "appfw/IEntityIteratorInterface.h"
#include "appfw/IEntityListInterface.h"
#include "appfw/IFrameworkAccessInterface.h"
#include "appfw/IInterfaceAdapterManagerInterface.h"
#include "appfw/ISelectionManagerInterface.h"
#include "baseplugin/IAssemblyInterface.h"
#include "eom/IEOMAssemblyInterface.h"
#include "eom/IEOMInstanceInterface.h"
#include "eom/IEOMModelInterface.h"
#include "eom/IEOMModelMappingEntryInterface.h"
#include "eom/IEOMModelMappingInterface.h"
#include "eom/IEOMObjectFactoryInterface.h"
#include "eom/IEOMObjectInterface.h"
#include "eom/IEOMPartInterface.h"
#include "eventmanager/DomainEvent.h"
#include "eventmanager/VEKIEventManagerInterface.h"
#include "handle/VEKSmartPointer.h"
#include "kernel/VEKAny_22_9.h"
#include "kernel/VEKMarshaller_22_9.h"
#include "kernel/VEKSequenceStorage.h"
#include "persistence/EntityReference.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"
#include "persistence/IModelInterface.h"
#include "persistence/IPFWInterface.h"
#include "persistence/IPersistenceSessionInterface.h"
#include "sequence/FrameworkSequence.h"
#include "servicecache/ServiceCacheBasePlugin.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace bpu::bench {

using VEK::FrameworkSequence;
using VEK::VEKFrameworkObject;
using VEK::VEKInterfaceId;
using VEK::VEKPendingObjectHandle;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMAssemblyInterface;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelInterface;
using VEK::EOM::IEOMModelMappingEntryInterface;
using VEK::EOM::IEOMModelMappingInterface;
using VEK::EOM::IEOMObjectInterface;
using VEK::EOM::IEOMPartInterface;
using VEK::PersistenceFW::CAEData::EntityReference;
using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using VEK::PersistenceFW::CAEData::IEntityReferenceListInterface;
using VEK::PersistenceFW::CAEData::IModelInterface;
using VEK::PersistenceFW::CAEData::IPersistenceSessionInterface;
using VEK::PersistenceFW::CAEData::IPFWInterface;
using zel::quill::appfw::IEntityInterface;
using zel::quill::appfw::IInterfaceAdapterManagerInterface;
using zel::quill::plugin::baseplugin::IAssemblyInterface;
using zel::quill::plugin::baseplugin::ServiceCacheBasePlugin;

namespace {

// The cast by hand: the query, then one reference added; null for a null
// object or a missing interface.
template <class T>
T* query(VEKFrameworkObject* object)
{
    if (!object) return nullptr;
    const VEKInterfaceId id = T::defaultInterfaceId();
    VEKFrameworkObject* found = nullptr;
    if (object->queryInterface(&id, &found) != 0) return nullptr;
    // The count is added here because the query's answer arrives without one; the caller owns it
    // and must pass the pointer to drop.
    found->addReference();
    return static_cast<T*>(found);
}

void drop(VEKFrameworkObject* object)
{
    // Accepting null lets callers drop the result of a failed query without testing it first.
    if (!object) return;
    const VEKPendingObjectHandle pending = object->releaseReference();
    // When the release hands back a pending object, disposing of it is left to the releasing side.
    if (pending.object) pending.object->dispose();
}

// Hands a raw pointer to an operation that takes a typed pointer, without a
// cast and without a count change: the pointer is cleared before the handle's
// own destructor could release it.
template <class T>
class Borrowed : public VEKSmartPointer<T> {
public:
    // Storing straight into the handle's pointer skips addReference, so the lender's own reference
    // has to last as long as this object.
    explicit Borrowed(T* object) noexcept { this->object_.store(object, std::memory_order_relaxed); }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    // A derived destructor's body runs before the base destructor, which therefore finds null and
    // releases nothing.
    ~Borrowed() override { this->object_.store(nullptr, std::memory_order_relaxed); }
};

// The payload type codes, by the identifiers the library asks for them.
VEK::VEKTypeCode_22_9 typeCode(std::uint64_t first, std::uint64_t second)
{
    VEK::VEKTypeCode_22_9 code;
    VEK::getCachedTypeCodeInit_22_9(first, second, code);
    return code;
}

// The current-model chain; the session and the framework go before return.
VEKSmartPointer<IModelInterface> currentModel()
{
    VEKSmartPointer<IModelInterface> model;
    const auto& frameworkAccess = ServiceCacheBasePlugin::frameworkAccess_;
    if (frameworkAccess.isEmpty()) return model;
    const VEKSmartPointer<IPFWInterface> persistence = frameworkAccess->getPersistenceFramework();
    if (persistence.isEmpty()) return model;
    VEKSmartPointer<IPersistenceSessionInterface> session;
    if (persistence->getCurrentSession(session).isOk() && !session.isEmpty()) {
        // The status can be ignored because the caller tests the model itself: one that was not
        // filled in is still empty.
        static_cast<void>(session->getModel(model));
    }
    return model;
}

bool isAssembly(IEOMObjectInterface* object, const icu::UnicodeString& assemblyClass)
{
    return object && object->getClassName() == assemblyClass;
}

// With one reference on the answer, or null.
IEntityInterface* findTopLevelEntity(IEntityInterface* entity)
{
    // Climbs until the parent is a root assembly and answers the entity just below it. With root R
    // over A over B, a start at B sees that A is not the root, moves up to A, finds R as its
    // parent and returns A. A start at R has no parent and gives null.
    const VEKSmartPointer<IEntityInterface> parent = entity->getParent();
    IEOMAssemblyInterface* parentAssembly = query<IEOMAssemblyInterface>(parent.heldObject());
    IEntityInterface* topLevel = nullptr;
    if (parentAssembly && parentAssembly->isRootAssembly()) {
        // The answer needs its own reference, since the parent handles that keep it alive during
        // the climb are released as the calls return.
        entity->addReference();
        // A parent that is no assembly, or an assembly that is not the root, does not stop the
        // climb.
        topLevel = entity;
    } else if (!parent.isEmpty()) {
        topLevel = findTopLevelEntity(parent.get());
    }
    drop(parentAssembly);
    return topLevel;
}

// The adapter manager's order, asked directly.
struct AdapterLess {
    IInterfaceAdapterManagerInterface* adapter;
    bool operator()(const EntityReference& a, const EntityReference& b) const
    {
        return adapter->isEntityReferenceLess(a, b);
    }
};

} // namespace

// The working state of one showMarkers run: gather fills the map with one reference list per key,
// and showMarkers reads it out in key order. The comparator only borrows the adapter pointer.
struct RawDressUp::Walk {
    std::map<EntityReference, VEKSmartPointer<IEntityReferenceListInterface>, AdapterLess> map;
};

// Strings and type codes are prepared once here, so that repeated runs reuse them and the
// class-name comparisons in the walk convert no text.
RawDressUp::RawDressUp()
    : assemblyClass_(app::unicode(app::assemblyClassName)), partClass_(app::unicode(app::partClassName)),
      concentratedRepresentation_(app::unicode(app::concentratedRepresentation)),
      computationalRepresentation_(app::unicode(app::computationalRepresentation)), domainName_(app::entityDomainName),
      propertyName_("DressupVisibilityControl"),
      entityEventData_(typeCode(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL)),
      namedProperty_(typeCode(0xee56baa6e40d342fULL, 0x9253c3a24fa6d0d6ULL))
{
}

RawDressUp::~RawDressUp() = default;

void RawDressUp::showMarkers()
{
    const VEKSmartPointer<IModelInterface> model = currentModel();
    const auto& objectFactory = ServiceCacheBasePlugin::eomObjectFactory_;
    const auto& selectionManager = ServiceCacheBasePlugin::selectionManager_;
    const auto& adapterManager = ServiceCacheBasePlugin::adapterManager_;
    if (model.isEmpty() || objectFactory.isEmpty() || selectionManager.isEmpty()) return;

    // The temporary handle lives until the end of the full expression, so query has added its own
    // reference before the temporary releases its one.
    IEOMModelInterface* view = query<IEOMModelInterface>(objectFactory->getEOMObject(model).heldObject());
    if (!view) return;
    IAssemblyInterface* assembly = query<IAssemblyInterface>(view->getModelAssembly().heldObject());
    if (!assembly) {
        // From the first successful query onwards each early exit has to give back what it holds.
        drop(view);
        return;
    }
    {
        // The inner scope ends the list, iterator, map and entity handles before the assembly and
        // view references are dropped below it.
        const auto entities = assembly->getEntityList();
        Walk walk{decltype(Walk::map)(AdapterLess{adapterManager.get()})};
        const auto iterator = entities->getIterator();

        VEKSmartPointer<IEntityInterface> entity;
        IEOMInstanceInterface* instance = nullptr;
        while (iterator->nextEntity(entity)) {
            // The previous turn's instance is released at the start of the next one, so the
            // continue below needs no release of its own. The first turn drops null, and the last
            // instance is dropped after the events.
            drop(instance);
            instance = query<IEOMInstanceInterface>(entity.heldObject());
            if (!instance || !hasDressUpContent(instance)) continue;
            const FrameworkSequence<VEKSmartPointer<IEOMModelMappingInterface>> mappings =
                view->getModelMappings(Borrowed<IEOMInstanceInterface>(instance));
            for (const VEKSmartPointer<IEOMModelMappingInterface>& mapping : mappings) gather(mapping.get(), walk);
        }

        const auto keyList = selectionManager->createEntityReferenceList();
        const auto valueList = selectionManager->createEntityReferenceList();
        const VEKSmartPointer<IEntityReferenceConstListInterface> none;
        // Each key is handed over once, followed by its whole reference list, so K1 with {a, b}
        // and K2 with {c} are passed as keys K1, K2 and lists {a, b}, {c}.
        for (const auto& [key, references] : walk.map) {
            keyList->addEntityReference(key);
            IEntityReferenceConstListInterface* toAdd =
                query<IEntityReferenceConstListInterface>(references.heldObject());
            valueList->addEntityReferences(Borrowed<IEntityReferenceConstListInterface>(toAdd), none);
            drop(toAdd);
        }
        IEntityReferenceConstListInterface* values = query<IEntityReferenceConstListInterface>(valueList.heldObject());
        IEntityReferenceConstListInterface* keys = query<IEntityReferenceConstListInterface>(keyList.heldObject());
        // Both lists must still be referenced here, so the drops come after the events.
        notify(keys, values);
        drop(keys);
        drop(values);
        drop(instance);
    }
    drop(assembly);
    drop(view);
}

bool RawDressUp::hasDressUpContent(IEOMInstanceInterface* instance)
{
    const FrameworkSequence<VEKSmartPointer<IEOMInstanceInterface>> subInstances = instance->getSubInstances();
    // An instance with sub-instances is judged by its own subtree alone. A leaf qualifies only if
    // it is an assembly and the top-level entity above it has dress-up content: a leaf B under A
    // under the root is judged by what A contains.
    if (!subInstances.empty()) return subtreeHasDressUpContent(instance);
    if (!isAssembly(instance->getObject().get(), assemblyClass_)) return false;

    IEntityInterface* entity = query<IEntityInterface>(instance);
    if (!entity) return false;
    IEntityInterface* topLevel = findTopLevelEntity(entity);
    // The climb may have found nothing; query passes that null on, and the instance then does not
    // qualify.
    IEOMInstanceInterface* topLevelInstance = query<IEOMInstanceInterface>(topLevel);
    const bool qualifies = topLevelInstance && subtreeHasDressUpContent(topLevelInstance);
    // The answer is already stored, so the three references can go back in reverse order of
    // taking.
    drop(topLevelInstance);
    drop(topLevel);
    drop(entity);
    return qualifies;
}

bool RawDressUp::subtreeHasDressUpContent(IEOMInstanceInterface* instance)
{
    const FrameworkSequence<VEKSmartPointer<IEOMInstanceInterface>> subInstances = instance->getSubInstances();
    for (const VEKSmartPointer<IEOMInstanceInterface>& subInstance : subInstances) {
        const VEKSmartPointer<IEOMObjectInterface> object = subInstance->getObject();
        // A sub-instance without an object is skipped along with its own sub-instances, which are
        // reached only through an assembly.
        if (object.isEmpty()) continue;
        const icu::UnicodeString className = object->getClassName();
        // Assemblies are descended into, parts are tested, and other classes are ignored. The
        // class of the starting instance is not looked at, and the first hit ends the search at
        // all levels.
        if (className == assemblyClass_) {
            if (subtreeHasDressUpContent(subInstance.get())) return true;
        } else if (className == partClass_) {
            if (partHasDressUpRepresentation(object.get())) return true;
        }
    }
    return false;
}

bool RawDressUp::partHasDressUpRepresentation(IEOMObjectInterface* partObject)
{
    IEntityInterface* entity = query<IEntityInterface>(partObject);
    // The part interface is asked of the entity, not of the object directly; a failure at either
    // cast leaves part null and the answer false.
    IEOMPartInterface* part = query<IEOMPartInterface>(entity);
    const bool has = part && (part->hasRepresentation(concentratedRepresentation_) ||
                              part->hasRepresentation(computationalRepresentation_));
    drop(part);
    drop(entity);
    return has;
}

void RawDressUp::gather(IEOMModelMappingInterface* mapping, Walk& walk)
{
    if (!mapping || !mapping->firstMappingCondition()) return;
    const auto& selectionManager = ServiceCacheBasePlugin::selectionManager_;
    if (selectionManager.isEmpty()) return;
    if (!mapping->secondMappingCondition() || !mapping->thirdMappingCondition()) return;

    const FrameworkSequence<VEKSmartPointer<IEOMModelMappingEntryInterface>> entries = mapping->getMappingEntries();
    // These two hold the latest key and mapped entity across turns. Each is dropped just before it
    // is replaced and once more after the loop, so a continue can leave them set without losing a
    // reference.
    IEntityInterface* keyEntity = nullptr;
    IEntityInterface* mappedEntity = nullptr;
    for (const VEKSmartPointer<IEOMModelMappingEntryInterface>& entry : entries) {
        if (entry.isEmpty() || !entry->firstEntryCondition()) continue;
        {
            const VEKSmartPointer<IEOMInstanceInterface> keyInstance = entry->getKeyInstance();
            drop(keyEntity);
            keyEntity = query<IEntityInterface>(keyInstance.heldObject());
            // The second condition is asked only of an entry whose key is an entity. The scope
            // around this releases the key instance's handle before the mapped instances are read.
            if (!keyEntity || !entry->secondEntryCondition()) continue;
        }

        const FrameworkSequence<VEKSmartPointer<IEOMInstanceInterface>> mappedInstances = entry->getMappedInstances();
        const EntityReference key = keyEntity->getEntityReference();
        const auto found = walk.map.find(key);
        if (found == walk.map.end()) {
            VEKSmartPointer<IEntityReferenceListInterface> list = selectionManager->createEntityReferenceList();
            // The key is not in the map yet, so a failed creation leaves no empty slot behind and
            // a later entry with the same key tries again.
            if (list.isEmpty()) continue;
            // The list is stored before any mapped entity is seen, so a key whose mapped instances
            // are all non-entities still appears in the key list.
            walk.map[key] = std::move(list);
        } else if (found->second.isEmpty()) {
            continue;
        }
        for (const VEKSmartPointer<IEOMInstanceInterface>& mapped : mappedInstances) {
            drop(mappedEntity);
            mappedEntity = query<IEntityInterface>(mapped.heldObject());
            if (!mappedEntity) continue;
            // The key is present by now, so the subscript inserts nothing; it does search the map
            // again for each mapped entity, and every step of that search asks the adapter
            // manager.
            walk.map[key]->addEntityReference(mappedEntity->getEntityReference());
        }
    }
    drop(mappedEntity);
    drop(keyEntity);
}

void RawDressUp::notify(IEntityReferenceConstListInterface* keys, IEntityReferenceConstListInterface* values)
{
    if (ServiceCacheBasePlugin::selectionManager_.isEmpty() || ServiceCacheBasePlugin::eventManager_.isEmpty()) return;
    // The library's property sequence takes one storage block from the kernel.
    void* propertyBlock = VEK::Sequence::allocSeqData_22_9();
    // Keys are announced first with value 1, then values with 2; a null or empty list raises no
    // event.
    if (keys && keys->getCount() != 0) raise(keys, 1);
    if (values && values->getCount() != 0) raise(values, 2);
    // The block is neither written nor read: it is taken and given back so that this side bears
    // the same allocation.
    VEK::Sequence::freeSeqData_22_9(propertyBlock);
}

void RawDressUp::raise(IEntityReferenceConstListInterface* target, int value)
{
    // The payload holds the target list as the library's does: one reference.
    target->addReference();
    VEK::Framework::DomainEvent event;
    VEK::VEKAny_22_9 propertyValue;
    propertyValue <<= value;
    // The lookup uses the event manager without a test, relying on notify having checked it.
    event.domainId = domainId(domainName_);
    event.kind = 2;
    VEK::VEKMarshaller_22_9* stream = event.data.initializeStream();
    const VEK::VEKTypeCode_22_9 payloadType = entityEventData_;
    // The stream is written in sequence, so the order of these calls is the payload's format: type
    // code, null reference, a length of 1, the one property as type, name and value, and last the
    // target list.
    stream->writeTypeCode(payloadType);
    stream->writeObjectReference(nullptr);
    stream->writeLength(1);
    stream->writeTypeCode(namedProperty_);
    stream->writeString(propertyName_);
    propertyValue.marshaller_insert(*stream);
    stream->writeObjectReference(target);
    event.data.setData(payloadType, stream);
    static_cast<void>(ServiceCacheBasePlugin::eventManager_->raiseEvent(event, 0));
    // Gives back the reference taken at the top, whatever status the event manager returned.
    drop(target);
}

long long RawDressUp::domainId(const std::string& name)
{
    const auto cached = domainIds_.find(name);
    if (cached != domainIds_.end()) return cached->second;
    long long id = 0;
    // Only a successful lookup is remembered, so a name that fails is asked for again at the next
    // event.
    if (ServiceCacheBasePlugin::eventManager_->lookupDomainId(name, id).isOk()) domainIds_.emplace(name, id);
    return id;
}

} // namespace bpu::bench
