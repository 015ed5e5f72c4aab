#pragma once
// The event-manager service.
//
// lookupDomainId answers per name: an id with success, or a failure that
// writes a given value or nothing; the answers for a name may change from one
// lookup to the next. Names without an answer of their own get the
// default answer; without one, every new name succeeds with the next id of a
// counter (1, 2, ...) and keeps it. Lookups are counted per name, and an
// optional hook runs inside each lookup (before the answer is written) so a
// test can re-enter the library.
//
// raiseEvent decodes and records every event (RecordedEvent) and answers
// success unless the event's number (1 for the first raise) was set to fail.
//
// Threads: lookups and raises may come from any number of threads at once;
// each is counted and recorded whole.
#include "bpu/application/FrameworkObject.h"
#include "bpu/application/RecordedEvent.h"
#include "eventmanager/VEKIEventManagerInterface.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bpu::app {

struct DomainAnswer {
    bool ok = true;
    std::optional<long long> writes; // value written to the out-parameter; nullopt: nothing

    static DomainAnswer success(long long id) { return {true, id}; }
    static DomainAnswer failure(std::optional<long long> written = std::nullopt) { return {false, written}; }
};

// Well-known domain of the marker events.
inline constexpr const char* entityDomainName = "zel.quill.appfw.Entity";

class EventManager : public FrameworkObject<VEK::Framework::VEKIEventManagerInterface> {
public:
    explicit EventManager(std::string_view name);

    void answer(const std::string& domain, DomainAnswer given) { answerInTurn(domain, {given}); }
    // Answers that change: the k-th lookup of `domain` gets answers[k - 1],
    // and every lookup after the last answer gets the last one again.
    void answerInTurn(const std::string& domain, std::vector<DomainAnswer> answers);
    // nullopt: fresh ids for unknown names (the default).
    void answerUnknown(std::optional<DomainAnswer> answer);
    void setLookupHook(std::function<void(const std::string& domain)> hook);
    long lookups(const std::string& domain) const;
    long lookups() const noexcept { return totalLookups_.load(std::memory_order_relaxed); }
    // The names asked for, in order. Read it once the callers are done.
    const std::vector<std::string>& lookupOrder() const noexcept { return lookupOrder_; }

    // The n-th raise (counted from 1 over the manager's life) answers failure.
    void failRaise(std::size_t n);
    void failAllRaises(bool fail) noexcept { failAll_.store(fail, std::memory_order_relaxed); }
    std::size_t raises() const noexcept { return raises_.load(std::memory_order_relaxed); }

    // The events recorded, in the order they were raised. Read it once the
    // callers are done; eventCount() may be asked at any time.
    const std::vector<RecordedEvent>& events() const noexcept { return events_; }
    std::size_t eventCount() const;
    // Releases every reference the recorded events hold.
    void clearEvents() noexcept;

    VEK::VEKResult_22_9 lookupDomainId(std::string name, long long& id) override;
    VEK::VEKResult_22_9 raiseEvent(const VEK::Framework::DomainEvent& event, std::int32_t options) override;

    void dropCountedState() override { clearEvents(); }

protected:
    // Recorded events outlive the manager's own release (tests read them after
    // the service cache let go); the owner clears them.
    void disposed() override {}

private:
    // Guards every member below but the atomics. Never held while the hook
    // runs or while a recorded event's references are released.
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<DomainAnswer>> answers_; // never an empty vector
    std::optional<DomainAnswer> unknownAnswer_;
    std::map<std::string, long long> freshIds_;
    std::map<std::string, long> lookupCounts_;
    std::vector<std::string> lookupOrder_;
    std::function<void(const std::string&)> hook_;
    std::atomic<long> totalLookups_{0};
    std::set<std::size_t> failingRaises_;
    std::atomic<bool> failAll_{false};
    std::atomic<std::size_t> raises_{0};
    std::vector<RecordedEvent> events_;
};

} // namespace bpu::app
