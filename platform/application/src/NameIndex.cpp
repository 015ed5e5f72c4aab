#include "application/NameIndex.h"

#include "application/Arena.h"
#include "application/FrameworkObject.h"

#include <functional>
#include <limits>
#include <new>

namespace bpu::app {

ObjectBase& NameIndex::at(std::uint32_t slot) const noexcept { return arena_.owned(slot - 1); }

std::size_t NameIndex::slotOf(std::string_view name) const noexcept
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(name)&mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots_[slot];
        if (held == none || at(held).nameView() == name) return slot;
    }
}

void NameIndex::grow()
{
    std::vector<std::uint32_t> old(slots_.empty() ? 16 : slots_.size() * 2, none);
    old.swap(slots_);
    for (const std::uint32_t held : old) {
        if (held != none) slots_[slotOf(at(held).nameView())] = held;
    }
}

bool NameIndex::insertNewest()
{
    const std::size_t position = arena_.ownedCount() - 1;
    if (position >= std::numeric_limits<std::uint32_t>::max() - 1) throw std::bad_alloc();
    if (4 * (size_ + 1) > 3 * slots_.size()) grow();
    std::uint32_t& slot = slots_[slotOf(arena_.owned(position).nameView())];
    if (slot != none) return false;
    slot = static_cast<std::uint32_t>(position + 1);
    ++size_;
    return true;
}

ObjectBase* NameIndex::find(std::string_view name) const noexcept
{
    if (slots_.empty()) return nullptr;
    const std::uint32_t held = slots_[slotOf(name)];
    return held == none ? nullptr : &at(held);
}

} // namespace bpu::app
