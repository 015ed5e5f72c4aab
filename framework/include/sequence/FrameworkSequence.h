#pragma once
/// \file
/// FrameworkSequence<T>: handle to reference-counted, copy-on-write storage of T,
/// the form in which framework operations return several objects.
///
/// \code
///   FrameworkSequence<P> a;        // shares this library's empty block
///   a.push_back(p);                // a takes a block of its own first
///   FrameworkSequence<P> b = a;    // b shares a's block (count 2)
///   b.push_back(q);                // b copies the elements, then leaves: a is unchanged
/// \endcode
///
/// Invariants: a block's refCount is the number of handles (and, for the empty
/// block, the library's own share) on it; a block is changed only through a
/// handle that holds it alone; the last handle destroys the elements once and
/// returns the block to the kernel. Counts change atomically, so handles of one
/// block may be released on different threads; one handle serves one thread.
/// Where the code sets or stores a count plainly (a fresh block, the last
/// handle's release), no other handle of the block exists, so no other thread
/// can change the count between the load and the store: every interleaving
/// ends with the value the atomic step would have left.
///
/// Across modules: a block and its element buffer travel between modules (a
/// framework operation fills a sequence in one, the caller drops it in
/// another). The buffer is allocated with std::allocator<T> of the module that
/// grows it and freed with std::allocator<T> of the module that drops the last
/// handle, so all modules of the process must share one C++ runtime. Blocks
/// themselves come from and go back to the kernel.
#include "kernel/VEKSequenceStorage.h"

#include <algorithm>
#include <cassert>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace VEK {

/// A sequence of T in reference-counted, copy-on-write storage (see the file's
/// notes). Reading never copies; a change copies the elements first when the
/// storage is shared.
template <class T>
class FrameworkSequence {
public:
    /// The element type and the read-only iterator, for standard algorithms.
    ///@{
    using value_type = T;
    using const_iterator = const T*;
    ///@}

    /// Empty: shares the library's empty block (one more count on it).
    FrameworkSequence() : block_(acquireEmptyBlock()) {}
    /// Shares other's block: one more count, no element copied.
    FrameworkSequence(const FrameworkSequence& other) noexcept : block_(other.block_)
    {
        if (block_) block_->refCount.fetch_add(1, std::memory_order_relaxed);
    }
    /// Takes other's block over; other ends without a block (size 0) until it
    /// is assigned or changed.
    FrameworkSequence(FrameworkSequence&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    /// Shares (or takes over) the block of `other`, releasing its own.
    FrameworkSequence& operator=(FrameworkSequence other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    /// Drops its count; the last handle destroys the elements and returns the
    /// block to the kernel.
    ~FrameworkSequence() { releaseBlock(block_); }

    /// Read access; never copies, never changes a count.
    ///@{
    std::size_t size() const noexcept { return block_ ? static_cast<std::size_t>(last() - first()) : 0; }
    bool empty() const noexcept { return size() == 0; }
    // A loop reads `end` once, at its start, where re-reading it at every step
    // would give the same pointer on every path: nothing changes a block while
    // it is walked. A shared block is never changed, and a block of the
    // handle's own changes only through a non-const member of that handle,
    // which a walk does not call (an append would also move the elements the
    // loop points into, as with any growing array).
    const T* begin() const noexcept { return block_ ? first() : nullptr; }
    const T* end() const noexcept { return block_ ? last() : nullptr; }
    ///@}
    /// The element at `index`, which must be below size() (asserted).
    const T& operator[](std::size_t index) const noexcept
    {
        assert(index < size() && "sequence index out of range");
        return first()[index];
    }

    /// Appends a copy of `value`, first copying the elements into a block of
    /// its own when the block is shared. Strong guarantee: when an allocation
    /// or an element copy raises, the sequence is unchanged.
    void push_back(const T& value)
    {
        // The common case stays small enough to inline: a block of its own
        // with room left. Everything else (shared, moved from, full) is the
        // slow path.
        if (!needsDetach() && last() != capacityEnd()) {
            ::new (static_cast<void*>(last())) T(value);
            block_->end = last() + 1;
            return;
        }
        appendSlowly(value);
    }

    /// Leaves the sequence empty: a shared block is left to its other handles
    /// (a fresh block is taken), a block of its own has its elements destroyed;
    /// a handle that holds nothing (moved from) stays so.
    void clear()
    {
        if (!block_) return;
        if (needsDetach()) {
            SeqData* fresh = newBlock();
            releaseBlock(std::exchange(block_, fresh));
            return;
        }
        destroyElements(block_);
    }

    /// True when another handle (or the library's empty-block share) holds the block too.
    bool isShared() const noexcept { return block_ && block_->refCount.load(std::memory_order_acquire) > 1; }
    /// True when `other` holds the same block.
    bool isSharedWith(const FrameworkSequence& other) const noexcept { return block_ && block_ == other.block_; }

private:
    using SeqData = Sequence::SeqData;
    using Allocator = std::allocator<T>;

    struct BufferDeleter {
        std::size_t capacity;
        void operator()(T* buffer) const noexcept { Allocator().deallocate(buffer, capacity); }
    };
    using Buffer = std::unique_ptr<T, BufferDeleter>;

    /// The library's share of its empty block, released when the library unloads
    /// so that a load/unload cycle leaves no block behind.
    struct EmptyBlockShare {
        std::atomic<SeqData*> block{nullptr};
        constexpr EmptyBlockShare() noexcept = default;
        ~EmptyBlockShare() { releaseBlock(block.exchange(nullptr, std::memory_order_acq_rel)); }
    };
    static EmptyBlockShare emptyBlock_;

    // Whether a change must first give this handle a block of its own: the
    // block is shared (a shared block never changes), or there is none (moved
    // from). Every change asks this one question; const access never does.
    bool needsDetach() const noexcept { return !block_ || isShared(); }

    T* first() const noexcept { return static_cast<T*>(block_->begin); }
    T* last() const noexcept { return static_cast<T*>(block_->end); }
    T* capacityEnd() const noexcept { return static_cast<T*>(block_->capacityEnd); }

    /// A fresh block from the kernel: no buffer, count 1. No other thread can
    /// see the block yet, so the count is simply set.
    static SeqData* newBlock() { return ::new (Sequence::allocSeqData_22_9()) SeqData{nullptr, nullptr, nullptr, {1}}; }

    /// Published with compare-and-exchange: two first users race without a lock,
    /// and the loser hands its block back.
    static SeqData* acquireEmptyBlock()
    {
        SeqData* block = emptyBlock_.block.load(std::memory_order_acquire);
        if (!block) {
            SeqData* fresh = newBlock();
            if (emptyBlock_.block.compare_exchange_strong(block, fresh, std::memory_order_acq_rel,
                                                          std::memory_order_acquire)) {
                block = fresh;
            } else {
                releaseBlock(fresh);
            }
        }
        block->refCount.fetch_add(1, std::memory_order_relaxed);
        return block;
    }

    static void destroyElements(SeqData* block) noexcept
    {
        T* begin = static_cast<T*>(block->begin);
        T* end = static_cast<T*>(block->end);
        T* capacityEnd = static_cast<T*>(block->capacityEnd);
        std::destroy(begin, end);
        if (begin) Allocator().deallocate(begin, static_cast<std::size_t>(capacityEnd - begin));
        block->begin = block->end = block->capacityEnd = nullptr;
    }

    static void releaseBlock(SeqData* block) noexcept
    {
        if (!block) return;
        // A count of 1 is this handle alone: no other handle exists to copy or
        // release the block meanwhile (a copy is made from a handle, and this
        // one serves this thread), so between the load and the store no thread
        // can change the count, and the plain store leaves the 0 the atomic
        // decrement would have left on every path. The acquire load still sees
        // everything the handles released before did (their decrements
        // release).
        if (block->refCount.load(std::memory_order_acquire) == 1) {
            block->refCount.store(0, std::memory_order_relaxed);
        } else {
            const std::int32_t before = block->refCount.fetch_sub(1, std::memory_order_acq_rel);
            assert(before > 0 && "sequence block released with its count already at zero");
            if (before > 1) return;
        }
        destroyElements(block);
        block->~SeqData();
        Sequence::freeSeqData_22_9(block);
    }

    /// Takes over `block`, whose count already includes this handle.
    struct Adopt {};
    FrameworkSequence(Adopt, SeqData* block) noexcept : block_(block) {}

    /// Capacity of a buffer that must take one more element than `capacity`
    /// holds: capacity + capacity / 2, at least size + 1.
    static std::size_t grownCapacity(std::size_t capacity, std::size_t count) noexcept
    {
        return std::max(capacity + capacity / 2, count + 1);
    }

    /// A new buffer of `capacity` holding copies of this handle's elements
    /// followed by `value`; nothing of this handle changes. `value` may be one
    /// of the elements: they are all alive until the caller drops them.
    Buffer copiedWith(const T& value, std::size_t capacity) const
    {
        const std::size_t count = size();
        Buffer buffer(Allocator().allocate(capacity), BufferDeleter{capacity});
        ::new (static_cast<void*>(buffer.get() + count)) T(value);
        struct Appended {
            T* element;
            ~Appended()
            {
                if (element) element->~T();
            }
        } appended{buffer.get() + count};
        if (count) std::uninitialized_copy(first(), last(), buffer.get());
        appended.element = nullptr;
        return buffer;
    }

    /// Every append that cannot construct in place. A shared block is never
    /// changed: the handle moves to a fresh block whose buffer already has
    /// the room a copy would have had after growing (the capacity an exact copy
    /// of the elements would grow to), so the elements are copied once. The
    /// shared block is left only after the copy, so `value`, even when it is
    /// one of its elements, stays alive while it is read. A handle that holds
    /// nothing (moved from) takes its fresh block the same way, so a failure
    /// leaves it holding nothing still. Kept out of line: inlined into a
    /// caller's append loop it takes the registers the loop needs, and every
    /// append pays for it (sequence_bench's append, counted with callgrind;
    /// the figure is in docs/performance.md).
    [[gnu::noinline]] void appendSlowly(const T& value)
    {
        const std::size_t count = size();
        if (needsDetach()) {
            // Owns the fresh block from the start: a failure releases it.
            FrameworkSequence fresh(Adopt{}, newBlock());
            const std::size_t capacity = grownCapacity(count, count);
            Buffer buffer = copiedWith(value, capacity);
            install(fresh.block_, std::move(buffer), count + 1, capacity);
            std::swap(block_, fresh.block_);
            return; // `fresh` lets go of the shared block, if any
        }
        const std::size_t capacity = static_cast<std::size_t>(capacityEnd() - first());
        const std::size_t grown = grownCapacity(capacity, count);
        Buffer buffer = copiedWith(value, grown);
        destroyElements(block_);
        install(block_, std::move(buffer), count + 1, grown);
    }

    static void install(SeqData* block, Buffer buffer, std::size_t count, std::size_t capacity) noexcept
    {
        T* begin = buffer.release();
        block->begin = begin;
        block->end = begin + count;
        block->capacityEnd = begin + capacity;
    }

    SeqData* block_;
};

template <class T>
typename FrameworkSequence<T>::EmptyBlockShare FrameworkSequence<T>::emptyBlock_;

} // namespace VEK
