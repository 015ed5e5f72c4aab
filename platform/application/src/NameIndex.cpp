#include "application/NameIndex.h"

#include "application/FrameworkObject.h"

#include <functional>

namespace bpu::app {

std::size_t NameIndex::slotOf(std::string_view name) const noexcept
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(name)&mask;; slot = (slot + 1) & mask) {
        const ObjectBase* held = slots_[slot];
        if (!held || held->nameView() == name) return slot;
    }
}

void NameIndex::grow()
{
    std::vector<ObjectBase*> old(slots_.empty() ? 16 : slots_.size() * 2, nullptr);
    old.swap(slots_);
    for (ObjectBase* object : old) {
        if (object) slots_[slotOf(object->nameView())] = object;
    }
}

bool NameIndex::insert(ObjectBase& object)
{
    if (4 * (size_ + 1) > 3 * slots_.size()) grow();
    ObjectBase*& slot = slots_[slotOf(object.nameView())];
    if (slot) return false;
    slot = &object;
    ++size_;
    return true;
}

ObjectBase* NameIndex::find(std::string_view name) const noexcept
{
    if (slots_.empty()) return nullptr;
    return slots_[slotOf(name)];
}

} // namespace bpu::app
