/*
 * Makes the framework's fixed objects, links them so that one leads to the next, and finds objects
 * by name through an index. With ModelNames::checkedAtMake the index is complete from the start
 * and remember() refuses a duplicate at once; otherwise the first find() builds it, and a
 * duplicate shows only then.
 */
#include "bpu/application/Model.h"

namespace bpu::app {

Model::Model(ModelNames names)
    : indexed_(names == ModelNames::checkedAtMake), frameworkAccess_(&make<FrameworkAccess>("FrameworkAccess")),
      persistenceFramework_(&make<PersistenceFramework>("PersistenceFramework")),
      session_(&make<PersistenceSession>("PersistenceSession")),
      persistenceModel_(&make<PersistenceModel>("PersistenceModel")),
      objectFactory_(&make<ObjectFactory>("ObjectFactory")), eomModel_(&make<EomModel>("EomModel")),
      assembly_(&make<ModelAssembly>("RootAssembly", nextId())), entityList_(&make<EntityList>("EntityList", arena_)),
      selectionManager_(&make<SelectionManager>("SelectionManager", arena_)),
      eventManager_(&make<EventManager>("EventManager")), adapterManager_(&make<AdapterManager>("AdapterManager"))
{
    frameworkAccess_->setPersistenceFramework(persistenceFramework_);
    persistenceFramework_->setSession(session_);
    session_->setModel(persistenceModel_);
    objectFactory_->setEomObject(eomModel_);
    eomModel_->setAssembly(assembly_);
    assembly_->setEntityList(entityList_);
}

ObjectBase* Model::find(std::string_view name) const
{
    // Acquire pairs with the release store that ends completeIndex(): a thread that reads true
    // also sees the filled map.
    if (!indexed_.load(std::memory_order_acquire)) completeIndex();
    const auto found = names_.find(name);
    return found == names_.end() ? nullptr : found->second;
}

void Model::completeIndex() const
{
    const std::lock_guard<std::mutex> lock(indexing_);
    // Another thread may have completed the index while this one waited for the lock.
    if (indexed_.load(std::memory_order_relaxed)) return;
    const std::size_t made = arena_.ownedCount();
    names_.reserve(made);
    // Objects go in in order of making, so a lookup after a refused one
    // resumes where it stopped (and meets the same duplicate again).
    for (; indexedPositions_ < made; ++indexedPositions_) {
        ObjectBase* object = arena_.owned(indexedPositions_);
        if (!object) continue; // making it failed
        // With names A, B, A this throws at position 2, before the increment and with indexed_
        // still false, so a later find() throws again, even for B.
        if (!names_.emplace(object->nameView(), object).second) {
            throw std::logic_error("the model's maker made two objects named \"" + object->name() + "\"");
        }
    }
    indexed_.store(true, std::memory_order_release);
}

const icu::UnicodeString& Model::text(const icu::UnicodeString& text) { return *texts_.insert(text).first; }

std::size_t Model::recycle()
{
    // The managers let go of their events and lists before the arena reclaims, not after.
    eventManager_->clearEvents();
    selectionManager_->forgetLists();
    return arena_.reclaim();
}

void Model::remember(ObjectBase& object)
{
    // Until the index is complete nothing is entered here: completeIndex() reaches this object
    // through the arena.
    if (!indexed_.load(std::memory_order_relaxed)) return;
    if (!names_.emplace(object.nameView(), &object).second) {
        throw std::invalid_argument("the model has an object named \"" + object.name() + "\" already");
    }
}

} // namespace bpu::app
