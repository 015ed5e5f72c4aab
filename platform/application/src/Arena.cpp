#include "application/Arena.h"

#include "application/ObjectLedger.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

namespace bpu::app {
namespace {

bool settled(const ObjectBase& object) noexcept { return object.count() == 0 && object.undisposed() == 0; }

} // namespace

// Frees the objects in reverse order of creation; one still referenced is
// reported and handed to the ledger instead, so stale handles stay harmless.
void Arena::release(std::deque<std::unique_ptr<ObjectBase>>& objects)
{
    while (!objects.empty()) {
        std::unique_ptr<ObjectBase> object = std::move(objects.back());
        objects.pop_back();
        const long held = object->count();
        if (held != 0) {
            if (held > 0) ledger().record({ProblemKind::Leak, object->name(), object->type(), held});
            // The arena's text blocks go with it; the orphan keeps a name of its own.
            object->ownName();
            ledger().adoptOrphan(std::move(object));
        }
    }
}

namespace {

// Set while an arena constructs an object on this thread, until the object's
// ObjectBase constructor claims it (the first one to run, so an object made
// inside that constructor is not mistaken for the arena's).
thread_local bool arenaConstructing = false;

} // namespace

Arena::Construction::Construction() noexcept { arenaConstructing = true; }
Arena::Construction::~Construction() { arenaConstructing = false; }

bool Arena::claimConstruction() noexcept
{
    const bool claimed = arenaConstructing;
    arenaConstructing = false;
    return claimed;
}

struct Arena::Blocks {
    static constexpr std::size_t blockSize = 256 * 1024;
    std::vector<std::unique_ptr<std::max_align_t[]>> held;
    // Objects and texts fill blocks of their own: a name of odd length between
    // two objects would cost the next object up to seven bytes of alignment.
    struct Cursor {
        unsigned char* next = nullptr;
        std::size_t left = 0;
    };
    Cursor objects;
    Cursor texts;

    // The arena lists its objects as 4-byte positions: the object block's
    // number above `offsetBits`, the object's offset in it in 8-byte units
    // below (an object starts within its block's first blockSize bytes, a
    // larger one at 0 of a block of its own). That reaches 32 GiB of objects;
    // the arena lists the objects of later blocks by pointer.
    static constexpr unsigned offsetBits = 15;
    static_assert((std::size_t{1} << offsetBits) * 8 == blockSize, "an offset in 8-byte units fills the low bits");
    static constexpr std::size_t maxObjectBlocks = std::size_t{1} << (32 - offsetBits);
    struct Extent {
        unsigned char* start;
        std::size_t size;
    };
    std::vector<Extent> objectBlocks;
    std::size_t positioned = maxObjectBlocks; // object blocks whose objects get positions

    void* take(std::size_t size, std::size_t alignment)
    {
        return take(alignment == 1 ? texts : objects, size, alignment);
    }

    void* take(Cursor& cursor, std::size_t size, std::size_t alignment)
    {
        const std::size_t skip = (alignment - reinterpret_cast<std::uintptr_t>(cursor.next) % alignment) % alignment;
        if (!cursor.next || skip + size > cursor.left) {
            const bool forObjects = &cursor == &objects;
            const std::size_t units =
                (std::max(blockSize, size) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
            if (forObjects) objectBlocks.reserve(objectBlocks.size() + 1);
            held.push_back(std::make_unique<std::max_align_t[]>(units));
            cursor.next = reinterpret_cast<unsigned char*>(held.back().get());
            cursor.left = units * sizeof(std::max_align_t);
            if (forObjects) objectBlocks.push_back({cursor.next, cursor.left});
            return take(cursor, size, alignment);
        }
        void* taken = cursor.next + skip;
        cursor.next += skip + size;
        cursor.left -= skip + size;
        return taken;
    }

    // The position of an object made in the object blocks, false when it is
    // beyond them. The newest block first, where it almost always is.
    bool positionOf(const void* object, std::uint32_t& position) const noexcept
    {
        const auto* at = static_cast<const unsigned char*>(object);
        std::size_t block = objectBlocks.size();
        while (block-- > 0) {
            const Extent& extent = objectBlocks[block];
            if (at >= extent.start && at < extent.start + extent.size) break;
        }
        if (block >= positioned) return false;
        const auto offset = static_cast<std::size_t>(at - objectBlocks[block].start) / 8;
        position = static_cast<std::uint32_t>(block << offsetBits | offset);
        return true;
    }
    ObjectBase* at(std::uint32_t position) const noexcept
    {
        const std::size_t offset = (position & ((std::uint32_t{1} << offsetBits) - 1)) * std::size_t{8};
        return reinterpret_cast<ObjectBase*>(objectBlocks[position >> offsetBits].start + offset);
    }
};

Arena::Arena() : Arena(Blocks::maxObjectBlocks) {}

Arena::Arena(std::size_t positionedBlocks) : blocks_(std::make_shared<Blocks>())
{
    blocks_->positioned = std::min(positionedBlocks, Blocks::maxObjectBlocks);
    ledger().showArena(this);
}

void* Arena::allocate(std::size_t size, std::size_t alignment)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return blocks_->take(size, alignment);
}

void Arena::keepOwned(ObjectBase& object)
{
    // Destroys the object unless it is listed (the memory stays unused).
    struct Unlisted {
        ObjectBase* object;
        ~Unlisted()
        {
            if (object) object->~ObjectBase();
        }
    } unlisted{&object};
    const std::lock_guard<std::mutex> lock(mutex_);
    // Once one object is beyond the positions, the later ones follow it, so
    // that the two lists together stay in order of making.
    std::uint32_t position = 0;
    if (beyond_.empty() && blocks_->positionOf(&object, position)) owned_.push_back(position);
    else beyond_.push_back(&object);
    unlisted.object = nullptr;
}

void Arena::releaseOwned()
{
    std::vector<ObjectBase*> orphans;
    const auto releaseOne = [&orphans](ObjectBase* object) {
        const long held = object->count();
        if (held == 0) {
            object->~ObjectBase();
            return;
        }
        if (held > 0) ledger().record({ProblemKind::Leak, object->name(), object->type(), held});
        orphans.push_back(object);
    };
    while (!beyond_.empty()) {
        ObjectBase* object = beyond_.back();
        beyond_.pop_back();
        releaseOne(object);
    }
    while (!owned_.empty()) {
        ObjectBase* object = blocks_->at(owned_.back());
        owned_.pop_back();
        releaseOne(object);
    }
    if (!orphans.empty()) ledger().adoptOrphans(blocks_, orphans);
}

Arena::~Arena()
{
    // The objects leave the ledger's view with the arena: one still
    // referenced goes on as an orphan, which the ledger holds.
    ledger().hideArena(this);
    dropCountedState();
    release(transient_);
    releaseOwned();
}

void Arena::keepTransient(std::unique_ptr<ObjectBase> object)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    transient_.push_back(std::move(object));
}

void Arena::keepName(ObjectBase& object)
{
    const std::string_view name = object.nameView();
    char* stored = static_cast<char*>(allocate(name.size() + 1, 1));
    std::memcpy(stored, name.data(), name.size());
    stored[name.size()] = '\0';
    object.lendName(stored);
}

std::size_t Arena::size() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return owned_.size() + beyond_.size() + transient_.size();
}

void Arena::dropCountedState()
{
    for (const std::uint32_t position : owned_) blocks_->at(position)->dropCountedState();
    for (ObjectBase* object : beyond_) object->dropCountedState();
    for (const std::unique_ptr<ObjectBase>& object : transient_) object->dropCountedState();
}

ObjectBase& Arena::at(std::uint32_t position) const noexcept { return *blocks_->at(position); }

std::size_t Arena::reclaim()
{
    std::vector<std::unique_ptr<ObjectBase>> freed;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        const auto kept =
            std::stable_partition(transient_.begin(), transient_.end(),
                                  [](const std::unique_ptr<ObjectBase>& object) { return !settled(*object); });
        freed.reserve(static_cast<std::size_t>(transient_.end() - kept));
        for (auto it = kept; it != transient_.end(); ++it) freed.push_back(std::move(*it));
        transient_.erase(kept, transient_.end());
    }
    // Freed outside the lock: the ledger takes its own lock, then an arena's.
    const std::size_t count = freed.size();
    freed.clear();
    return count;
}

} // namespace bpu::app
