#pragma once
// GrowingArray<T>: the baseline of the sequence's append. The same storage
// policy as FrameworkSequence (a block from the kernel, a buffer from the
// standard allocator that grows to capacity + capacity / 2, at least
// size + 1, copying the elements on growth) without sharing: no count, no
// copy on write, no shared empty block. Only what the benchmark needs.
//
// GrowingArray<T, SharedCount::changed>: the floor the sharing contract sets,
// the same array plus the atomic changes a default sequence makes to the
// count of the shared empty block (one increment when it is made, one load
// and one decrement when its first append leaves the block, or when it goes
// without one) and the test of its own block's count before every append
// (a block of its own is never shared here, so the test always passes).
#include "kernel/VEKSequenceStorage.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace bpu::bench {

enum class SharedCount { untouched, changed };

// The count the floor changes; the library's own share keeps it above 0.
inline std::atomic<std::int32_t> sharedEmptyCount{1};

template <class T, SharedCount shared = SharedCount::untouched>
class GrowingArray {
public:
    GrowingArray() noexcept
    {
        if constexpr (shared == SharedCount::changed) sharedEmptyCount.fetch_add(1, std::memory_order_relaxed);
    }
    GrowingArray(const GrowingArray&) = delete;
    GrowingArray& operator=(const GrowingArray&) = delete;
    ~GrowingArray()
    {
        if (!block_) {
            leaveSharedCount();
            return;
        }
        std::destroy(first(), last());
        if (first()) std::allocator<T>().deallocate(first(), capacity());
        block_->~SeqData();
        VEK::Sequence::freeSeqData_22_9(block_);
    }

    void push_back(const T& value)
    {
        if constexpr (shared == SharedCount::changed) {
            if (block_ && block_->refCount.load(std::memory_order_acquire) > 1) std::abort();
        }
        if (!block_) {
            block_ = ::new (VEK::Sequence::allocSeqData_22_9()) SeqData{nullptr, nullptr, nullptr, {1}};
            leaveSharedCount();
        }
        if (last() == capacityEnd()) grow();
        ::new (static_cast<void*>(last())) T(value);
        block_->end = last() + 1;
    }

    const T* begin() const noexcept { return block_ ? first() : nullptr; }
    const T* end() const noexcept { return block_ ? last() : nullptr; }
    std::size_t size() const noexcept { return static_cast<std::size_t>(end() - begin()); }

private:
    using SeqData = VEK::Sequence::SeqData;

    T* first() const noexcept { return static_cast<T*>(block_->begin); }
    T* last() const noexcept { return static_cast<T*>(block_->end); }
    T* capacityEnd() const noexcept { return static_cast<T*>(block_->capacityEnd); }
    std::size_t capacity() const noexcept { return static_cast<std::size_t>(capacityEnd() - first()); }

    // As the sequence leaves a shared block: an acquire load of its count,
    // then the decrement.
    static void leaveSharedCount() noexcept
    {
        if constexpr (shared == SharedCount::changed) {
            if (sharedEmptyCount.load(std::memory_order_acquire) > 1) {
                sharedEmptyCount.fetch_sub(1, std::memory_order_acq_rel);
            }
        }
    }

    // Elements whose copy does not throw (the benchmark's counted pointers):
    // no rollback is needed.
    void grow()
    {
        const std::size_t count = size();
        const std::size_t grown = std::max(capacity() + capacity() / 2, count + 1);
        T* buffer = std::allocator<T>().allocate(grown);
        std::uninitialized_copy(first(), last(), buffer);
        std::destroy(first(), last());
        if (first()) std::allocator<T>().deallocate(first(), capacity());
        block_->begin = buffer;
        block_->end = buffer + count;
        block_->capacityEnd = buffer + grown;
    }

    SeqData* block_ = nullptr;
};

} // namespace bpu::bench
