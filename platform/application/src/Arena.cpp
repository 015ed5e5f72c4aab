#include "bpu/application/Arena.h"

#include "bpu/application/ObjectLedger.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace bpu::app {
namespace {

// Whether an object must outlive its arena: still referenced (a leak, when
// the count is above 0, recorded here).
bool stillHeld(const ObjectBase& object)
{
    const long held = object.count();
    if (held > 0) ledger().record({ProblemKind::Leak, object.name(), object.type(), held});
    return held != 0;
}

} // namespace

// Frees the objects in reverse order of creation; one still referenced is
// reported and handed to the ledger instead, so stale handles stay harmless.
void Arena::release(std::deque<std::unique_ptr<ObjectBase>>& objects)
{
    while (!objects.empty()) {
        std::unique_ptr<ObjectBase> object = std::move(objects.back());
        objects.pop_back();
        if (stillHeld(*object)) ledger().adoptOrphan(std::move(object));
    }
}

struct Arena::Blocks {
    static constexpr std::size_t blockSize = std::size_t{256} * 1024;
    std::vector<std::unique_ptr<std::max_align_t[]>> held;
    // Objects and names fill blocks of their own: a name of odd length
    // between two objects would cost the next object up to seven bytes of
    // alignment.
    struct Cursor {
        unsigned char* next = nullptr;
        std::size_t left = 0;
    };
    Cursor objects;
    Cursor names;

    void* take(Cursor& cursor, std::size_t size, std::size_t alignment)
    {
        // Alignments are powers of two: a mask, not a division (two per object).
        const std::size_t skip = (0 - reinterpret_cast<std::uintptr_t>(cursor.next)) & (alignment - 1);
        if (!cursor.next || skip + size > cursor.left) {
            const std::size_t units =
                (std::max(blockSize, size) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
            // Not value-initialised: every byte is written by what is placed there.
            std::unique_ptr<std::max_align_t[]> block(new std::max_align_t[units]);
            held.push_back(std::move(block));
            cursor.next = reinterpret_cast<unsigned char*>(held.back().get());
            cursor.left = units * sizeof(std::max_align_t);
            return take(cursor, size, alignment);
        }
        void* taken = cursor.next + skip;
        cursor.next += skip + size;
        cursor.left -= skip + size;
        return taken;
    }
};

Arena::Arena() : blocks_(std::make_shared<Blocks>()) { ledger().showArena(this); }

Arena::Placement Arena::place(std::size_t size, std::size_t alignment, std::string_view name)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    void* memory = blocks_->take(blocks_->objects, size, alignment);
    auto* kept = static_cast<char*>(blocks_->take(blocks_->names, name.size() + 1, 1));
    std::memcpy(kept, name.data(), name.size());
    kept[name.size()] = '\0';
    std::atomic<ObjectBase*>& listed = owned_.emplace_back(nullptr);
    return {memory, {kept, name.size()}, &listed};
}

void Arena::keepOwned(ObjectBase& object, const Placement& placement, bool holdsState)
{
    // Destroys the object unless it is listed (the memory stays unused, the
    // place vacant).
    struct Unlisted {
        ObjectBase* object;
        ~Unlisted()
        {
            if (object) object->~ObjectBase();
        }
    } unlisted{&object};
    if (object.name_ != placement.name.data())
        throw std::logic_error(
            "an arena's object takes its name as a std::string_view and hands it to its base unchanged");
    if (holdsState) {
        const std::lock_guard<std::mutex> lock(mutex_);
        holdingState_.push_back(&object);
    }
    placement.listed->store(&object, std::memory_order_release);
    unlisted.object = nullptr;
}

void Arena::releaseOwned()
{
    std::vector<ObjectBase*> orphans;
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
        ObjectBase* object = it->load(std::memory_order_relaxed);
        if (!object) continue;
        // The count first, inline: almost every object is unreferenced here,
        // and asking stillHeld of each showed in callgrind of building and
        // destroying generated instances (docs/performance.md).
        if (object->count() != 0 && stillHeld(*object)) {
            orphans.push_back(object);
        } else {
            object->~ObjectBase();
        }
    }
    owned_.clear();
    holdingState_.clear();
    if (!orphans.empty()) ledger().adoptOrphans(blocks_, orphans);
}

Arena::~Arena()
{
    // The objects leave the ledger's view with the arena: one still
    // referenced goes on as an orphan, which the ledger holds.
    ledger().hideArena(this);
    // Transient objects that nothing references and whose pending objects
    // were disposed go first, each in one step: no other object can reach
    // them, so what they still hold is released on objects that are all
    // alive. Asking each to drop its state and then freeing it would take two
    // passes over a million lists at 1e6 generated instances (timed around
    // the passes; docs/performance.md).
    reclaim();
    dropCountedState();
    release(transient_);
    releaseOwned();
}

void Arena::keepTransient(std::unique_ptr<ObjectBase> object)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    transient_.push_back(std::move(object));
}

std::size_t Arena::size() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return owned_.size() + transient_.size();
}

void Arena::dropCountedState()
{
    for (ObjectBase* object : holdingState_) object->dropCountedState();
    for (const std::unique_ptr<ObjectBase>& object : transient_) object->dropCountedState();
}

std::size_t Arena::reclaim()
{
    // Allocates nothing that can fail: the arena goes through here after an
    // out-of-memory failure too. The settled objects are moved to the front
    // (stable_partition falls back to an in-place merge when it gets no
    // buffer) and freed one at a time from there, outside the lock: the
    // ledger takes its own lock, then an arena's. Objects kept meanwhile go
    // to the back, and the front is freed only while it is settled, so a
    // concurrent reclaim() frees each object once.
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::stable_partition(transient_.begin(), transient_.end(),
                              [](const std::unique_ptr<ObjectBase>& object) { return object->settled(); });
    }
    std::size_t count = 0;
    for (;;) {
        std::unique_ptr<ObjectBase> object;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (transient_.empty() || !transient_.front()->settled()) break;
            object = std::move(transient_.front());
            transient_.pop_front();
        }
        object.reset();
        ++count;
    }
    return count;
}

} // namespace bpu::app
