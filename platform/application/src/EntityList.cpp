#include "bpu/application/EntityList.h"

#include "bpu/application/Arena.h"
#include "bpu/application/CountedPointer.h"

namespace bpu::app {

EntityIterator::EntityIterator(std::string_view name, std::vector<zel::quill::appfw::IEntityInterface*> entities)
    : FrameworkObject(name, "EntityIterator"), entities_(std::move(entities))
{
}

bool EntityIterator::nextEntity(VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface>& entity)
{
    enter(Operation::nextEntity);
    // At the end the caller's pointer keeps its former entity; the result alone tells that nothing
    // came.
    if (next_ == entities_.size()) return false;
    // The move swaps: the caller's former entity leaves with the temporary.
    entity = counted(entities_[next_++]);
    return true;
}

EntityList::EntityList(std::string_view name, Arena& arena) : FrameworkObject(name, "EntityList"), arena_(arena) {}

VEK::VEKSmartPointer<zel::quill::appfw::IEntityIteratorInterface> EntityList::getIterator()
{
    enter(Operation::getIterator);
    if (!yieldsIterator_) return {};
    // Numbers start at 1, so the second call on EntityList makes EntityList.iterator2.
    const std::size_t made = iteratorsMade_.fetch_add(1, std::memory_order_relaxed) + 1;
    EntityIterator& iterator =
        arena_.makeTransient<EntityIterator>(name() + ".iterator" + std::to_string(made), entities_);
    return counted<zel::quill::appfw::IEntityIteratorInterface>(&iterator);
}

} // namespace bpu::app
