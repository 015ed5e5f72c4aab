#include "application/SelectionManager.h"

#include "application/Arena.h"
#include "application/CountedPointer.h"

namespace bpu::app {

SelectionManager::SelectionManager(std::string name, Arena& arena)
    : FrameworkObject(std::move(name), "SelectionManager"), arena_(arena)
{
}

VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface> SelectionManager::
    createEntityReferenceList()
{
    enter(Operation::createEntityReferenceList);
    if (!yieldsList_) return {};
    EntityReferenceList& list =
        arena_.makeTransient<EntityReferenceList>(name() + ".list" + std::to_string(lists_.size() + 1));
    if (!constInterface_) list.withhold<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>();
    lists_.push_back(&list);
    return counted<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>(&list);
}

} // namespace bpu::app
