#include "bpu/application/ObjectLedger.h"

#include "bpu/application/Arena.h"
#include "bpu/application/FrameworkObject.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include <atomic>
#include <mutex>
#include <utility>

namespace bpu::app {
namespace {

// By ProblemKind, in its order.
constexpr const char* problemKindNames[] = {"leak", "over-release", "missing dispose", "double dispose"};

// An object whose owner went while it was referenced.
struct Orphan {
    ObjectBase* object;
    std::shared_ptr<void> storage; // the blocks it lives in; null: its own allocation

    void destroy()
    {
        if (storage) {
            object->~ObjectBase();
            storage.reset();
        } else {
            delete object;
        }
    }
};

} // namespace

struct ObjectLedger::State {
    mutable std::mutex mutex;
    // Live objects: those an arena made are shown by their arena; the others
    // enrol one by one, with a serial number that orders reports (newest first).
    std::vector<const Arena*> arenas; // in order of making
    std::unordered_map<const ObjectBase*, std::uint64_t> loose;
    std::uint64_t serials = 0;
    std::vector<Problem> recorded;
    std::vector<Orphan> orphans;
    // While orphans are freed by reset(): their destructors would report again
    // what was reported when they were orphaned.
    std::atomic<bool> quiet{false};
};

ObjectLedger::ObjectLedger() : state_(std::make_unique<State>()) {}
ObjectLedger::~ObjectLedger() = default;

// Never destroyed: objects with static storage may outlive any other static.
ObjectLedger& ledger()
{
    static ObjectLedger* const instance = new ObjectLedger;
    return *instance;
}

std::string Problem::text() const
{
    return std::string(problemKindNames[static_cast<std::size_t>(kind)]) + ": " + type + " \"" + object + "\" (count " +
           std::to_string(count) + ")";
}

void ObjectLedger::enrol(ObjectBase* object)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->loose.emplace(object, ++state_->serials);
}

void ObjectLedger::withdraw(ObjectBase* object)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->loose.erase(object);
}

void ObjectLedger::showArena(const Arena* arena)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->arenas.push_back(arena);
}

void ObjectLedger::hideArena(const Arena* arena)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->arenas.erase(std::find(state_->arenas.begin(), state_->arenas.end(), arena));
}

void ObjectLedger::record(Problem problem)
{
    if (state_->quiet.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->recorded.push_back(std::move(problem));
}

void ObjectLedger::adoptOrphan(std::unique_ptr<ObjectBase> object)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->orphans.reserve(state_->orphans.size() + 1);
    state_->orphans.push_back({object.release(), nullptr});
}

void ObjectLedger::adoptOrphans(const std::shared_ptr<void>& storage, const std::vector<ObjectBase*>& objects)
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->orphans.reserve(state_->orphans.size() + objects.size());
    for (ObjectBase* object : objects) state_->orphans.push_back({object, storage});
}

std::vector<Problem> ObjectLedger::problems() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::vector<Problem> found = state_->recorded;
    const auto look = [&found](const ObjectBase& object) {
        const long count = object.count();
        if (count > 0) found.push_back({ProblemKind::Leak, object.name(), object.type(), count});
        if (object.undisposed() > 0)
            found.push_back({ProblemKind::MissingDispose, object.name(), object.type(), count});
    };
    // Newest first: loose objects, then each arena's.
    std::vector<std::pair<std::uint64_t, const ObjectBase*>> loose;
    loose.reserve(state_->loose.size());
    for (const auto& [object, serial] : state_->loose) loose.emplace_back(serial, object);
    std::sort(loose.begin(), loose.end(), std::greater<>());
    for (const auto& entry : loose) look(*entry.second);
    for (auto arena = state_->arenas.rbegin(); arena != state_->arenas.rend(); ++arena) (*arena)->visit(look);
    return found;
}

bool ObjectLedger::has(ProblemKind kind) const
{
    const std::vector<Problem> found = problems();
    return std::any_of(found.begin(), found.end(), [kind](const Problem& problem) { return problem.kind == kind; });
}

std::string ObjectLedger::report() const
{
    std::string text;
    for (const Problem& problem : problems()) text += problem.text() + "\n";
    return text;
}

std::size_t ObjectLedger::liveCount() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    std::size_t count = state_->loose.size() + state_->orphans.size();
    for (const Arena* arena : state_->arenas) count += arena->size();
    return count;
}

void ObjectLedger::reset()
{
    std::vector<Orphan> freed;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->recorded.clear();
        // An orphan still referenced stays: some handle may release it yet.
        std::vector<Orphan> kept;
        for (Orphan& orphan : state_->orphans) {
            (orphan.object->settled() ? freed : kept).push_back(std::move(orphan));
        }
        state_->orphans.swap(kept);
    }
    // Destructors may record, under the lock, so it is not held here.
    state_->quiet.store(true, std::memory_order_release);
    for (Orphan& orphan : freed) orphan.destroy();
    state_->quiet.store(false, std::memory_order_release);
}

} // namespace bpu::app
