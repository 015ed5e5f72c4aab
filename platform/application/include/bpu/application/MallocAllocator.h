#pragma once
// An allocator that takes its memory from std::malloc, past the program's
// global operator new.
//
// The call journal keeps what it observes with it: an observer is not part of
// the program under test, so a test that fails the program's n-th allocation
// must not see the journal's allocations among them, and a record the journal
// makes on a path that cannot fail (a release, a dispose) must not raise the
// program's failure there. When malloc itself has no memory, allocate raises
// std::bad_alloc like any allocator; the journal catches it and counts the
// record as lost.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bpu::app {

template <class T>
struct MallocAllocator {
    using value_type = T;
    // T may itself be a pointer (a hash table's buckets): its size is meant.
    static constexpr std::size_t elementSize = sizeof(T); // NOLINT(bugprone-sizeof-expression)

    MallocAllocator() noexcept = default;
    template <class U>
    MallocAllocator(const MallocAllocator<U>&) noexcept // NOLINT(google-explicit-constructor): rebinding
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / elementSize) throw std::bad_alloc();
        if (void* memory = std::malloc(n * elementSize)) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) noexcept { std::free(p); }

    template <class U>
    bool operator==(const MallocAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const MallocAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace bpu::app
