#pragma once
// FrameworkSequence<T>: handle to reference-counted, copy-on-write storage of T,
// the form in which framework operations return several objects.
//
//   FrameworkSequence<P> a;        // shares this library's empty block
//   a.push_back(p);                // a takes a block of its own first
//   FrameworkSequence<P> b = a;    // b shares a's block (count 2)
//   b.push_back(q);                // b copies the elements, then leaves: a is unchanged
//
// Invariants: a block's refCount is the number of handles (and, for the empty
// block, the library's own share) on it; a block is changed only through a
// handle that holds it alone; the last handle destroys the elements once and
// returns the block to the kernel. Counts change atomically, so handles of one
// block may be released on different threads; one handle serves one thread.
//
// Across modules: a block and its element buffer travel between modules (a
// framework operation fills a sequence in one, the caller drops it in
// another). The buffer is allocated with std::allocator<T> of the module that
// grows it and freed with std::allocator<T> of the module that drops the last
// handle, so all modules of the process must share one C++ runtime. Blocks
// themselves come from and go back to the kernel.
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

template <class T>
class FrameworkSequence {
public:
    using value_type = T;
    using const_iterator = const T*;

    FrameworkSequence() : block_(acquireEmptyBlock()) {}
    FrameworkSequence(const FrameworkSequence& other) noexcept : block_(other.block_)
    {
        if (block_) block_->refCount.fetch_add(1, std::memory_order_relaxed);
    }
    FrameworkSequence(FrameworkSequence&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    FrameworkSequence& operator=(FrameworkSequence other) noexcept
    {
        std::swap(block_, other.block_);
        return *this;
    }
    ~FrameworkSequence() { releaseBlock(block_); }

    std::size_t size() const noexcept { return block_ ? static_cast<std::size_t>(last() - first()) : 0; }
    bool empty() const noexcept { return size() == 0; }
    const T* begin() const noexcept { return block_ ? first() : nullptr; }
    const T* end() const noexcept { return block_ ? last() : nullptr; }
    const T& operator[](std::size_t index) const noexcept
    {
        assert(index < size() && "sequence index out of range");
        return first()[index];
    }

    void push_back(const T& value)
    {
        // `value` may be an element of the block being left; the left share
        // keeps it alive until it is copied, even if the other handles of that
        // block go meanwhile on other threads.
        const FrameworkSequence left = makeOwn();
        if (last() == capacityEnd()) grow(value);
        else ::new (static_cast<void*>(last())) T(value);
        block_->end = last() + 1;
    }

    void clear()
    {
        if (isShared()) {
            SeqData* fresh = newBlock();
            releaseBlock(std::exchange(block_, fresh));
            return;
        }
        if (!block_) return;
        destroyElements(block_);
    }

    // True when another handle (or the library's empty-block share) holds the block too.
    bool isShared() const noexcept { return block_ && block_->refCount.load(std::memory_order_acquire) > 1; }
    bool isSharedWith(const FrameworkSequence& other) const noexcept { return block_ && block_ == other.block_; }

private:
    using SeqData = Sequence::SeqData;
    using Allocator = std::allocator<T>;

    struct BufferDeleter {
        std::size_t capacity;
        void operator()(T* buffer) const noexcept { Allocator().deallocate(buffer, capacity); }
    };
    using Buffer = std::unique_ptr<T, BufferDeleter>;

    // The library's share of its empty block, released when the library unloads
    // so that a load/unload cycle leaves no block behind.
    struct EmptyBlockShare {
        std::atomic<SeqData*> block{nullptr};
        constexpr EmptyBlockShare() noexcept = default;
        ~EmptyBlockShare() { releaseBlock(block.exchange(nullptr, std::memory_order_acq_rel)); }
    };
    static EmptyBlockShare emptyBlock_;

    T* first() const noexcept { return static_cast<T*>(block_->begin); }
    T* last() const noexcept { return static_cast<T*>(block_->end); }
    T* capacityEnd() const noexcept { return static_cast<T*>(block_->capacityEnd); }

    // A fresh block from the kernel: no buffer, count 1.
    static SeqData* newBlock()
    {
        SeqData* block = ::new (Sequence::allocSeqData_22_9()) SeqData{nullptr, nullptr, nullptr, {0}};
        block->refCount.fetch_add(1, std::memory_order_relaxed);
        return block;
    }

    // Published with compare-and-exchange: two first users race without a lock,
    // and the loser hands its block back.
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
        const std::int32_t before = block->refCount.fetch_sub(1, std::memory_order_acq_rel);
        assert(before > 0 && "sequence block released with its count already at zero");
        if (before > 1) return;
        destroyElements(block);
        block->~SeqData();
        Sequence::freeSeqData_22_9(block);
    }

    // Takes over `block`, whose count already includes this handle.
    struct Adopt {};
    FrameworkSequence(Adopt, SeqData* block) noexcept : block_(block) {}

    // Before every change: gives this handle a block of its own. A shared block
    // is copied first and left after, so its elements are read while this
    // handle still keeps them alive; the share left is handed back to the
    // caller. A handle that holds nothing (moved from) takes a fresh block.
    FrameworkSequence makeOwn()
    {
        if (!block_) {
            block_ = newBlock();
            return FrameworkSequence(Adopt{}, nullptr);
        }
        if (!isShared()) return FrameworkSequence(Adopt{}, nullptr);
        // The copy owns its block from the start, so a failed allocation or
        // element copy releases exactly what was made so far.
        FrameworkSequence copy(Adopt{}, newBlock());
        const std::size_t count = size();
        if (count) {
            T* buffer = Allocator().allocate(count);
            copy.block_->begin = copy.block_->end = buffer;
            copy.block_->capacityEnd = buffer + count;
            for (const T& element : *this) {
                ::new (static_cast<void*>(copy.last())) T(element);
                copy.block_->end = copy.last() + 1;
            }
        }
        std::swap(block_, copy.block_);
        return copy;
    }

    // Grows as an array does (capacity + capacity / 2, at least size + 1) and
    // constructs `value` at the end of the new buffer.
    void grow(const T& value)
    {
        const std::size_t count = size();
        const std::size_t capacity = static_cast<std::size_t>(capacityEnd() - first());
        const std::size_t grown = std::max(capacity + capacity / 2, count + 1);
        Buffer buffer(Allocator().allocate(grown), BufferDeleter{grown});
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
        T* oldBegin = first();
        std::destroy(oldBegin, last());
        if (oldBegin) Allocator().deallocate(oldBegin, capacity);
        block_->begin = buffer.get();
        block_->end = buffer.get() + count; // push_back moves end past the new element
        block_->capacityEnd = buffer.release() + grown;
    }

    SeqData* block_;
};

template <class T>
typename FrameworkSequence<T>::EmptyBlockShare FrameworkSequence<T>::emptyBlock_;

} // namespace VEK
