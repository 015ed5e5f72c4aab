#include "bpu/application/EventManager.h"

#include "bpu/application/EntityReferenceList.h"
#include "bpu/application/Persistence.h"
#include "bpu/application/ReferenceRecord.h"

#include "PayloadDecoder.h"

#include <algorithm>
#include <stdexcept>

namespace bpu::app {
namespace {

constexpr std::int32_t failureCode = 1;

// Takes a counted handle on the target list and notes how many references it holds.
void snapshotTarget(RecordedEvent& event)
{
    if (!event.targetListObject) return;
    auto* target = const_cast<VEK::VEKFrameworkObject*>(event.targetListObject);
    // entityNames reads from the list itself, so this handle has to keep the list alive as long as
    // the event.
    event.targetList.attach(target, false);
    if (const auto* list = dynamic_cast<const EntityReferenceList*>(objectBehind(target))) {
        // The count is fixed now: references added after the raise do not appear in entityNames.
        event.referenceCount = list->references().size();
        event.entityNames = EntityNames(list, event.referenceCount);
    }
}

} // namespace

EventManager::EventManager(std::string_view name) : FrameworkObject(name, "EventManager") {}

// Applies to names without answers of their own; an empty optional goes back to fresh ids.
void EventManager::answerUnknown(std::optional<DomainAnswer> answer)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    unknownAnswer_ = answer;
}

void EventManager::setLookupHook(std::function<void(const std::string& domain)> hook)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

// n is the running number that raiseEvent gives out from 1, not a position in events_, which
// clearEvents empties.
void EventManager::failRaise(std::size_t n)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    failingRaises_.insert(n);
}

long EventManager::lookups(const std::string& domain) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = lookupCounts_.find(domain);
    return found == lookupCounts_.end() ? 0 : found->second;
}

std::size_t EventManager::eventCount() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return events_.size();
}

void EventManager::clearEvents() noexcept
{
    std::vector<RecordedEvent> cleared;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        cleared.swap(events_);
    }
    // `cleared` releases the references outside the lock: a release may
    // dispose a list, and disposing may call back into the application.
}

void EventManager::answerInTurn(const std::string& domain, std::vector<DomainAnswer> answers)
{
    // The lookup indexes up to size() - 1, which would wrap round for an empty vector.
    if (answers.empty()) throw std::invalid_argument("answerInTurn needs at least one answer");
    const std::lock_guard<std::mutex> lock(mutex_);
    answers_[domain] = std::move(answers);
}

VEK::VEKResult_22_9 EventManager::lookupDomainId(std::string name, long long& id)
{
    enter(Operation::lookupDomainId);
    totalLookups_.fetch_add(1, std::memory_order_relaxed);
    std::function<void(const std::string&)> hook;
    long turn = 0; // this lookup's number among those of `name`, from 1
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Taken before the hook, so a lookup of the same name from inside the hook gets the next
        // turn.
        turn = ++lookupCounts_[name];
        lookupOrder_.push_back(name);
        hook = hook_; // a copy: the hook may replace itself
    }
    if (hook) hook(name);

    // Answers are read only now, so one set by the hook already applies to this lookup.
    const std::lock_guard<std::mutex> lock(mutex_);
    DomainAnswer answer;
    if (const auto own = answers_.find(name); own != answers_.end()) {
        // The last answer repeats: with two answers, turn 3 gives min(2, 1) = 1, the second one.
        answer = own->second[std::min(static_cast<std::size_t>(turn - 1), own->second.size() - 1)];
    } else if (unknownAnswer_) {
        answer = *unknownAnswer_;
    } else {
        // A new name gets the number of names so far plus 1, and emplace leaves a known name its
        // id: looking up a, b, a gives 1, 2, 1.
        const auto fresh = freshIds_.emplace(name, static_cast<long long>(freshIds_.size()) + 1).first;
        answer = DomainAnswer::success(fresh->second);
    }
    // Writing is separate from success: a failed answer may still set id, and one without a value
    // leaves it as it was.
    if (answer.writes) id = *answer.writes;
    return makeResult(answer.ok ? 0 : failureCode);
}

VEK::VEKResult_22_9 EventManager::raiseEvent(const VEK::Framework::DomainEvent& event, std::int32_t options)
{
    enter(Operation::raiseEvent);
    const std::size_t number = raises_.fetch_add(1, std::memory_order_relaxed) + 1;
    RecordedEvent recorded;
    recorded.domainId = event.domainId;
    recorded.kind = event.kind;
    recorded.options = options;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A refused event is recorded as well, with accepted set to false.
        recorded.accepted = !failAll_.load(std::memory_order_relaxed) && failingRaises_.count(number) == 0;
    }
    recorded.dataType = event.data.getTypeCode().name();
    decodePayload(VEK::standin::recordedStream(event.data), recorded);
    snapshotTarget(recorded);
    // Kept aside because recorded is moved from before the result is made.
    const bool accepted = recorded.accepted;
    const std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(std::move(recorded));
    return makeResult(accepted ? 0 : failureCode);
}

} // namespace bpu::app
