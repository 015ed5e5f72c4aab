#include "application/EventManager.h"

#include "application/EntityReferenceList.h"
#include "application/Persistence.h"
#include "application/ReferenceRecord.h"

#include "PayloadDecoder.h"

#include <algorithm>
#include <stdexcept>

namespace bpu::app {
namespace {

constexpr std::int32_t failureCode = 1;

// Takes a counted handle on the target list and copies its references.
void snapshotTarget(RecordedEvent& event)
{
    if (!event.targetListObject) return;
    auto* target = const_cast<VEK::VEKFrameworkObject*>(event.targetListObject);
    event.targetList.attach(target, false);
    if (const auto* list = dynamic_cast<const EntityReferenceList*>(objectBehind(target))) {
        event.references = list->references();
        event.entityNames = entityNames(event.references);
    }
}

} // namespace

EventManager::EventManager(std::string name) : FrameworkObject(std::move(name), "EventManager") {}

long EventManager::lookups(const std::string& domain) const
{
    const auto found = lookupCounts_.find(domain);
    return found == lookupCounts_.end() ? 0 : found->second;
}

void EventManager::clearEvents() noexcept
{
    std::vector<RecordedEvent> cleared;
    cleared.swap(events_);
}

void EventManager::answerInTurn(const std::string& domain, std::vector<DomainAnswer> answers)
{
    if (answers.empty()) throw std::invalid_argument("answerInTurn needs at least one answer");
    answers_[domain] = std::move(answers);
}

VEK::VEKResult_22_9 EventManager::lookupDomainId(std::string name, long long& id)
{
    enter(Operation::lookupDomainId);
    ++totalLookups_;
    ++lookupCounts_[name];
    lookupOrder_.push_back(name);
    if (hook_) {
        // A copy: the hook may replace itself.
        const std::function<void(const std::string&)> hook = hook_;
        hook(name);
    }

    DomainAnswer answer;
    if (const auto own = answers_.find(name); own != answers_.end()) {
        // lookupCounts_ counts this lookup already.
        const auto turn = static_cast<std::size_t>(lookupCounts_[name] - 1);
        answer = own->second[std::min(turn, own->second.size() - 1)];
    } else if (unknownAnswer_) {
        answer = *unknownAnswer_;
    } else {
        const auto fresh = freshIds_.emplace(name, static_cast<long long>(freshIds_.size()) + 1).first;
        answer = DomainAnswer::success(fresh->second);
    }
    if (answer.writes) id = *answer.writes;
    return makeResult(answer.ok ? 0 : failureCode);
}

VEK::VEKResult_22_9 EventManager::raiseEvent(const VEK::Framework::DomainEvent& event, std::int32_t options)
{
    enter(Operation::raiseEvent);
    ++raises_;
    RecordedEvent recorded;
    recorded.domainId = event.domainId;
    recorded.kind = event.kind;
    recorded.options = options;
    recorded.accepted = !failAll_ && failingRaises_.count(raises_) == 0;
    recorded.dataType = event.data.getTypeCode().name();
    decodePayload(VEK::standin::recordedStream(event.data), recorded);
    snapshotTarget(recorded);
    const bool accepted = recorded.accepted;
    events_.push_back(std::move(recorded));
    return makeResult(accepted ? 0 : failureCode);
}

} // namespace bpu::app
