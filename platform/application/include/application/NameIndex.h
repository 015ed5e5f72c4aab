#pragma once
// NameIndex: the objects of an arena by name, an open-addressing hash set of
// the objects' positions in the arena, keyed by the object's own name, so
// that the names are stored once (in the arena) and an entry costs 4 bytes.
// Up to 2^30 - 2 objects (std::length_error beyond).
//
// Invariant: an object's name does not change while it is in the index, and
// the arena keeps its position until the arena goes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace bpu::app {

class Arena;
class ObjectBase;

class NameIndex {
public:
    explicit NameIndex(const Arena& arena) noexcept : arena_(arena) {}

    // The arena's object at `position`. False (and nothing changes) when an
    // object of the same name is in already.
    bool insert(std::size_t position);
    // Room for `objects` in all without growing again, so that an index built
    // over a finished arena is sized once.
    void reserve(std::size_t objects);
    ObjectBase* find(std::string_view name) const noexcept;
    std::size_t size() const noexcept { return size_; }

private:
    static constexpr std::uint32_t none = 0; // else the position in the arena + 1

    // The slot holding `name` (whose hash is `hash`), or the free slot where it would go.
    std::size_t slotOf(std::string_view name, std::size_t hash) const noexcept;
    ObjectBase& at(std::uint32_t slot) const noexcept;
    // Rehashes into `slots` slots (a power of two).
    void rehash(std::size_t slots);

    const Arena& arena_;
    std::vector<std::uint32_t> slots_; // a power of two in size, at most three quarters full
    std::size_t size_ = 0;
};

} // namespace bpu::app
