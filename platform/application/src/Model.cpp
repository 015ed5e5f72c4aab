#include "application/Model.h"

namespace bpu::app {

Model::Model()
    : frameworkAccess_(&make<FrameworkAccess>("FrameworkAccess")),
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

// The arena, a member, drops every counted state and frees the objects.
Model::~Model() = default;

ObjectBase* Model::find(std::string_view name) const noexcept { return names_.find(name); }

std::size_t Model::recycle()
{
    eventManager_->clearEvents();
    selectionManager_->forgetLists();
    return arena_.reclaim();
}

void Model::remember(ObjectBase& object)
{
    if (!names_.insertNewest()) {
        throw std::invalid_argument("the model has an object named \"" + object.name() + "\" already");
    }
}

} // namespace bpu::app
