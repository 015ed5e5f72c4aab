#pragma once
// Arena: owner of the memory of in-memory framework objects. Releases never
// free an object; the arena does, when it goes or when reclaim() finds a
// transient object (made at run time: lists, iterators) released and disposed.
//
// Objects that live as long as the arena, and their names, are placed one
// after another in large blocks of the arena's: a generated run makes some
// ten million of them, and an allocation each, for the object and for its
// name, would cost glibc's smallest chunk or more apiece (names are mostly
// short): the peak of `dressup-demo --generate --instances 1000000`
// (/usr/bin/time -v) shows the difference, given in docs/performance.md.
//
// Destruction order: first the transient objects that reclaim() would free
// are freed (nothing references them); then every other object drops the
// references it holds on others (dropCountedState); then those are freed.
// One that is still referenced is recorded as a leak and handed to the
// ledger as an orphan (with the blocks it lives in), so a stale handle
// released later touches live memory.
#include "bpu/application/FrameworkObject.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <type_traits>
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

    // An object that lives as long as the arena, named `name`. Its name is
    // copied into the arena's blocks before T is made, and T's constructor
    // gets that copy as its first argument: T hands it to its base unchanged
    // (std::logic_error otherwise), which keeps it without a copy of its own.
    // The object's place in the list of owned objects is taken with its
    // memory, and filled once it is made; a constructor that raises leaves
    // the place vacant.
    template <class T, class... Args>
    T& make(std::string_view name, Args&&... args)
    {
        T* object = nullptr;
        const Placement placement = place(sizeof(T), alignof(T), name);
        {
            const Construction marked(Making::inBlocks);
            object = new (placement.memory) T(placement.name, std::forward<Args>(args)...);
        }
        keepOwned(*object, placement, holdsCountedState<T>);
        return *object;
    }
    // An object that reclaim() may free once it is released and disposed.
    template <class T, class... Args>
    T& makeTransient(Args&&... args)
    {
        std::unique_ptr<T> object;
        {
            const Construction marked(Making::transient);
            object = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& result = *object;
        keepTransient(std::move(object));
        return result;
    }

    // Frees transient objects at count 0 whose pending objects were all
    // disposed; returns how many. Raw pointers to them become invalid.
    std::size_t reclaim();
    // dropCountedState on every object that can hold counted state.
    void dropCountedState();

    // Whether T's objects can hold counted state: T, or a base between it
    // and ObjectBase, overrides dropCountedState (the member's type then
    // names that class, not ObjectBase). An object of another type keeps the
    // base's empty drop, and the arena does not call it: a pass over every
    // object was most of the teardown of a generated model (timed around the
    // loop; docs/performance.md).
    template <class T>
    static constexpr bool holdsCountedState = !std::is_same_v<decltype(&T::dropCountedState), void (ObjectBase::*)()>;

    std::size_t size() const;
    // Every object of the arena, newest first, under the arena's lock.
    template <class Visit>
    void visit(Visit&& visit) const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = transient_.rbegin(); it != transient_.rend(); ++it) visit(static_cast<const ObjectBase&>(**it));
        for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
            if (const ObjectBase* object = it->load(std::memory_order_acquire)) visit(*object);
        }
    }

    // For ObjectBase's constructor: whether an arena is making it on this
    // thread (then the arena shows it to the ledger), and whether its name
    // is in the arena's blocks already. Claimed once: the first constructor
    // to run takes it, so an object made inside that constructor is not
    // mistaken for the arena's.
    enum class Making : std::uint8_t { none, transient, inBlocks };
    static Making claimConstruction() noexcept { return std::exchange(constructing_, Making::none); }
    // The objects that live as long as the arena, in order of making. For
    // the owner, while nothing else makes objects in the arena.
    // A position is vacant (null) when making its object failed.
    std::size_t ownedCount() const noexcept { return owned_.size(); }
    ObjectBase* owned(std::size_t position) const noexcept { return owned_[position].load(std::memory_order_acquire); }

private:
    // Marks the construction as an arena's for the object's constructor.
    struct Construction {
        explicit Construction(Making making) noexcept { constructing_ = making; }
        ~Construction() { constructing_ = Making::none; }
    };
    // Set while an arena constructs an object on this thread, until the
    // object's ObjectBase constructor claims it. Constant-initialised and
    // trivially destroyed: it pins no library. Here, not in the .cpp, so that
    // setting, resetting and claiming it are not calls (callgrind of
    // building generated instances; docs/performance.md).
    static inline thread_local Making constructing_ = Making::none;
    void keepTransient(std::unique_ptr<ObjectBase> object);
    // Room for an object and a copy of its name in the blocks (never given
    // back before the arena goes), and the object's vacant place in owned_.
    struct Placement {
        void* memory;
        std::string_view name;
        std::atomic<ObjectBase*>* listed;
    };
    Placement place(std::size_t size, std::size_t alignment, std::string_view name);
    // Lists an object made in the blocks in its place; destroys it when that
    // fails or when it does not hold the name placed for it.
    // `holdsState`: dropCountedState() must reach it.
    void keepOwned(ObjectBase& object, const Placement& placement, bool holdsState);
    static void release(std::deque<std::unique_ptr<ObjectBase>>& objects);
    void releaseOwned();

    struct Blocks;

    // Guards both lists: objects are made at run time (lists, iterators) on
    // whatever thread calls. Freeing and dropping counted state are for the
    // owner, when nothing else uses the arena.
    mutable std::mutex mutex_;
    // The objects made in blocks_, in order of making; null while an object
    // is being made, and where making it failed. A place is taken under the
    // lock and filled without it, by one atomic store: one lock per object
    // where a lock for the memory and another for the list showed in
    // callgrind of building generated instances (docs/performance.md). A deque:
    // growing never moves the places already taken.
    std::deque<std::atomic<ObjectBase*>> owned_;
    // Those of owned_ that can hold counted state.
    std::vector<ObjectBase*> holdingState_;
    // A deque: growing never moves or copies the pointers already held.
    std::deque<std::unique_ptr<ObjectBase>> transient_;
    // The memory of owned objects; shared with the ledger
    // when orphans live in it.
    std::shared_ptr<Blocks> blocks_;
};

} // namespace bpu::app
