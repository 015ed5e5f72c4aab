#include "application/Arena.h"

#include "application/ObjectLedger.h"

#include <algorithm>
#include <cstring>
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

Arena::Arena() { ledger().showArena(this); }

Arena::~Arena()
{
    // The objects leave the ledger's view with the arena: one still
    // referenced goes on as an orphan, which the ledger holds.
    ledger().hideArena(this);
    dropCountedState();
    release(transient_);
    release(owned_);
}

void Arena::keep(std::unique_ptr<ObjectBase> object, bool transient)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    (transient ? transient_ : owned_).push_back(std::move(object));
}

void Arena::keepName(ObjectBase& object)
{
    static constexpr std::size_t blockSize = 64 * 1024;
    const std::string_view name = object.nameView();
    const std::size_t needed = name.size() + 1;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (needed > textLeft_) {
        const std::size_t size = std::max(blockSize, needed);
        textBlocks_.push_back(std::make_unique<char[]>(size));
        textNext_ = textBlocks_.back().get();
        textLeft_ = size;
    }
    char* stored = textNext_;
    std::memcpy(stored, name.data(), name.size());
    stored[name.size()] = '\0';
    textNext_ += needed;
    textLeft_ -= needed;
    object.lendName(stored);
}

std::size_t Arena::size() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return owned_.size() + transient_.size();
}

void Arena::dropCountedState()
{
    for (const std::unique_ptr<ObjectBase>& object : owned_) object->dropCountedState();
    for (const std::unique_ptr<ObjectBase>& object : transient_) object->dropCountedState();
}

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
