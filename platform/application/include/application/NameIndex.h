#pragma once
// NameIndex: the objects of a model by name, an open-addressing hash set of
// pointers keyed by the object's own name, so that the names are stored once
// (in the objects) and an entry costs a pointer or two.
//
// Invariant: an object's name does not change while it is in the index.
#include <cstddef>
#include <string_view>
#include <vector>

namespace bpu::app {

class ObjectBase;

class NameIndex {
public:
    // False (and nothing changes) when an object of the same name is in already.
    bool insert(ObjectBase& object);
    ObjectBase* find(std::string_view name) const noexcept;
    std::size_t size() const noexcept { return size_; }

private:
    // The slot holding `name`, or the free slot where it would go.
    std::size_t slotOf(std::string_view name) const noexcept;
    void grow();

    std::vector<ObjectBase*> slots_; // a power of two in size, at most three quarters full
    std::size_t size_ = 0;
};

} // namespace bpu::app
