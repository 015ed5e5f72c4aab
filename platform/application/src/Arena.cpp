#include "application/Arena.h"

#include "application/ObjectLedger.h"

#include <algorithm>

namespace bpu::app {
namespace {

bool settled(const ObjectBase& object) noexcept { return object.count() == 0 && object.undisposed() == 0; }

// Frees the objects in reverse order of creation; one still referenced is
// reported and handed to the ledger instead, so stale handles stay harmless.
void release(std::deque<std::unique_ptr<ObjectBase>>& objects)
{
    while (!objects.empty()) {
        std::unique_ptr<ObjectBase> object = std::move(objects.back());
        objects.pop_back();
        const long held = object->count();
        if (held != 0) {
            if (held > 0) ledger().record({ProblemKind::Leak, object->name(), object->type(), held});
            ledger().adoptOrphan(std::move(object));
        }
    }
}

} // namespace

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
