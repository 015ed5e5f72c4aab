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

Arena::~Arena()
{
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
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto kept =
        std::stable_partition(transient_.begin(), transient_.end(),
                              [](const std::unique_ptr<ObjectBase>& object) { return !settled(*object); });
    const std::size_t freed = static_cast<std::size_t>(transient_.end() - kept);
    transient_.erase(kept, transient_.end());
    return freed;
}

} // namespace bpu::app
