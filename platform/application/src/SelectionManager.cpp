#include "bpu/application/SelectionManager.h"

#include "bpu/application/Arena.h"
#include "bpu/application/CountedPointer.h"

namespace bpu::app {

SelectionManager::SelectionManager(std::string_view name, Arena& arena)
    : FrameworkObject(name, "SelectionManager"), arena_(arena)
{
}

std::size_t SelectionManager::listsCreated() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return lists_.size();
}

void SelectionManager::forgetLists() noexcept
{
    const std::lock_guard<std::mutex> lock(mutex_);
    // Numbering starts over with this: the next list is "list1" again, and listsCreated() counts
    // from zero.
    lists_.clear();
}

VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface> SelectionManager::
    createEntityReferenceList()
{
    enter(Operation::createEntityReferenceList);
    // The operation has been entered by now, even though the caller gets an empty handle.
    if (!yieldsList_) return {};
    // Made, named and listed under one lock, so that names follow the order.
    const std::lock_guard<std::mutex> lock(mutex_);
    EntityReferenceList& list = arena_.makeTransient<EntityReferenceList>("list" + std::to_string(lists_.size() + 1));
    // Done before the handle is returned, so the caller never sees the list with the const
    // interface still available.
    if (!constInterface_) list.withhold<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>();
    lists_.push_back(&list);
    return counted<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>(&list);
}

} // namespace bpu::app
