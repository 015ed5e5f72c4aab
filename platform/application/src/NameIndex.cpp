/*
 * Finds an arena's objects by name through a hash table with linear probing. Slots hold positions
 * instead of names, so comparisons and rehashes read the name back from the arena: an indexed
 * object must keep its name and its position. Growth keeps at least a quarter of the slots free,
 * which is what ends the probe for an absent name.
 */
#include "application/NameIndex.h"

#include "application/Arena.h"
#include "application/FrameworkObject.h"

#include <functional>
#include <stdexcept>

namespace bpu::app {

namespace {

// A slot: the object's position in the arena + 1 in the low bits, and bits of
// its name's hash above, so that most probes need not read the object.
constexpr int positionBits = 30; // a billion objects and more
constexpr std::uint32_t positionMask = (std::uint32_t{1} << positionBits) - 1;

std::uint32_t tagOf(std::size_t hash) noexcept
{
    // The top two bits of the hash (a shift by 62 where size_t has 64 bits), because the low bits
    // already choose the slot.
    return static_cast<std::uint32_t>(hash >> (8 * sizeof(std::size_t) - (32 - positionBits))) << positionBits;
}

} // namespace

ObjectBase& NameIndex::at(std::uint32_t slot) const noexcept { return arena_.owned((slot & positionMask) - 1); }

std::size_t NameIndex::slotOf(std::string_view name, std::size_t hash) const noexcept
{
    // Works as a mask only while the slot count is a power of two, and the table must not be empty
    // here.
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = tagOf(hash);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots_[slot];
        if (held == none) return slot;
        if ((held & ~positionMask) == tag && at(held).nameView() == name) return slot;
    }
}

void NameIndex::rehash(std::size_t slots)
{
    // Allocated before the swap, so a failed allocation leaves the table as it was.
    std::vector<std::uint32_t> old(slots, none);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const std::uint32_t held : old) {
        if (held == none) continue;
        // Names in the index are distinct: the first free slot is its place.
        std::size_t slot = std::hash<std::string_view>{}(at(held).nameView()) & mask;
        while (slots_[slot] != none) slot = (slot + 1) & mask;
        // The tag depends on the hash alone, not on the table's size, so the value moves
        // unchanged.
        slots_[slot] = held;
    }
}

void NameIndex::reserve(std::size_t objects)
{
    if (objects > positionMask - 1) throw std::length_error("too many objects for one model's name index");
    // Twelve objects fit 16 slots (48 > 48 is false); thirteen need 32 (52 > 48).
    std::size_t slots = slots_.empty() ? 16 : slots_.size();
    while (4 * objects > 3 * slots) slots *= 2;
    if (slots != slots_.size()) rehash(slots);
}

bool NameIndex::insert(std::size_t position)
{
    if (position >= positionMask - 1) throw std::length_error("too many objects for one model's name index");
    if (4 * (size_ + 1) > 3 * slots_.size()) rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const std::string_view name = arena_.owned(position).nameView();
    const std::size_t hash = std::hash<std::string_view>{}(name);
    std::uint32_t& slot = slots_[slotOf(name, hash)];
    // A name already present keeps its first object, and size_ stays as it was.
    if (slot != none) return false;
    slot = static_cast<std::uint32_t>(position + 1) | tagOf(hash);
    ++size_;
    return true;
}

ObjectBase* NameIndex::find(std::string_view name) const noexcept
{
    if (slots_.empty()) return nullptr;
    const std::uint32_t held = slots_[slotOf(name, std::hash<std::string_view>{}(name))];
    return held == none ? nullptr : &at(held);
}

} // namespace bpu::app
