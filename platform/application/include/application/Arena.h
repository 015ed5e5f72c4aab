#pragma once
// Arena: owner of the memory of in-memory framework objects. Releases never
// free an object; the arena does, when it goes or when reclaim() finds a
// transient object (made at run time: lists, iterators) released and disposed.
//
// Objects that live as long as the arena (and their names) are placed one
// after another in large blocks of the arena's: no allocation of their own.
// The arena lists them in 2 bytes each (an offset from a nearby object).
//
// Destruction order: first every object drops the references it holds on
// others (dropCountedState), then objects are freed; one that is still
// referenced is recorded as a leak and handed to the ledger as an orphan (with
// the blocks it lives in), so a stale handle released later touches live memory.
#include "application/FrameworkObject.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>
#include <deque>
#include <vector>

namespace bpu::app {

class Arena {
public:
    Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    // An object that lives as long as the arena; its name is kept in the
    // arena's text blocks.
    template <class T, class... Args>
    T& make(Args&&... args)
    {
        T* object = nullptr;
        {
            void* memory = allocate(sizeof(T), alignof(T));
            const Construction marked(this);
            object = new (memory) T(std::forward<Args>(args)...);
        }
        keepOwned(*object);
        return *object;
    }
    // An object that reclaim() may free once it is released and disposed.
    template <class T, class... Args>
    T& makeTransient(Args&&... args)
    {
        std::unique_ptr<T> object;
        {
            const Construction marked(nullptr);
            object = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& result = *object;
        keepTransient(std::move(object));
        return result;
    }

    // Frees transient objects at count 0 whose pending objects were all
    // disposed; returns how many. Raw pointers to them become invalid.
    std::size_t reclaim();
    // dropCountedState on every object.
    void dropCountedState();

    std::size_t size() const;
    // Every object of the arena, newest first, under the arena's lock.
    template <class Visit>
    void visit(Visit&& visit) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = transient_.rbegin(); it != transient_.rend(); ++it) visit(static_cast<const ObjectBase&>(**it));
        forEachOwnedNewestFirst([&visit](ObjectBase& object) { visit(static_cast<const ObjectBase&>(object)); });
    }

    // For ObjectBase's constructor: what an arena making the object on this
    // thread says about it (claimed once: the first constructor to run takes
    // it, so an object made inside that constructor is not mistaken for the
    // arena's).
    struct Claim {
        bool byArena = false;       // the arena shows it to the ledger: it does not enrol itself
        Arena* keepsName = nullptr; // the arena it lives as long as, whose text blocks take its name
    };
    static Claim claimConstruction() noexcept;
    // For ObjectBase's constructor (of an object whose Claim names this
    // arena): the name kept in the text blocks, one allocation per block
    // instead of one per name. A name that is a prefix of the one stored
    // before it, or extends it, shares its bytes; none is NUL-terminated.
    const char* keepName(std::string_view name);
    // The objects that live as long as the arena, in order of making. For
    // the owner, while nothing else makes objects in the arena.
    std::size_t ownedCount() const noexcept { return ownedCount_; }
    ObjectBase& owned(std::size_t position) const noexcept
    {
        const Run& run = runs_[position >> runShift];
        std::size_t segment = run.segment;
        while (segment + 1 < segments_.size() && segments_[segment + 1].first <= position) ++segment;
        return at(segments_[segment].base, run.offsets[position & runMask]);
    }

private:
    // Marks the construction as the arena's for the object's constructor;
    // `keepsName` null for transient objects, whose names would stay behind
    // in the text blocks when reclaim() frees them.
    struct Construction {
        explicit Construction(Arena* keepsName) noexcept;
        ~Construction();
    };
    void keepTransient(std::unique_ptr<ObjectBase> object);
    // Room for an object in the blocks (never given back before the arena goes).
    void* allocate(std::size_t size, std::size_t alignment);
    // Lists an object made in the blocks; destroys it when that fails.
    void keepOwned(ObjectBase& object);
    static void release(std::deque<std::unique_ptr<ObjectBase>>& objects);
    void releaseOwned();

    struct Blocks;

    // The owned objects are listed by a 16-bit offset each, in 8-byte units
    // from the base of the segment of the list they fall in: consecutive
    // objects share a segment while they lie at most 512 KiB - 8 above its
    // base (the first of them), which holds for the objects of one block.
    struct Segment {
        std::uintptr_t base; // the address of its first object
        std::size_t first;   // that object's position
    };
    static constexpr unsigned offsetShift = 3;
    static ObjectBase& at(std::uintptr_t base, std::uint16_t offset) noexcept
    {
        return *reinterpret_cast<ObjectBase*>(base + (std::uintptr_t{offset} << offsetShift));
    }
    // The offsets, by position, in runs of 2^runShift; each run notes the
    // segment of its first position, so finding a position's segment takes
    // a step or a few.
    static constexpr unsigned runShift = 10;
    static constexpr std::size_t runMask = (std::size_t{1} << runShift) - 1;
    struct Run {
        std::unique_ptr<std::uint16_t[]> offsets;
        std::size_t segment;
    };
    std::uint16_t offsetAt(std::size_t position) const noexcept
    {
        return runs_[position >> runShift].offsets[position & runMask];
    }
    template <class Each>
    void forEachOwnedNewestFirst(Each&& each) const
    {
        std::size_t segment = segments_.size();
        std::uintptr_t base = 0;
        std::size_t first = ownedCount_;
        for (std::size_t position = ownedCount_; position-- > 0;) {
            if (position < first) {
                --segment;
                base = segments_[segment].base;
                first = segments_[segment].first;
            }
            each(at(base, offsetAt(position)));
        }
    }

    // Guards both lists: objects are made at run time (lists, iterators) on
    // whatever thread calls. Freeing and dropping counted state are for the
    // owner, when nothing else uses the arena.
    mutable std::mutex mutex_;
    // The objects made in blocks_, in order of making.
    std::size_t ownedCount_ = 0;
    std::vector<Run> runs_;
    std::vector<Segment> segments_; // by first position, ascending
    // A deque: growing never moves or copies the pointers already held.
    std::deque<std::unique_ptr<ObjectBase>> transient_;
    // The memory of owned objects and their names; shared with the ledger
    // when orphans live in it.
    std::shared_ptr<Blocks> blocks_;
};

} // namespace bpu::app
