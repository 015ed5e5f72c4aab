#pragma once
// MarkerRun: what the host does with a model. It installs the model's services
// in the service cache, switches the dress-up visibility markers on and then
// off through the given Utilities object, and empties the cache again.
//
//   MarkerRun run = runMarkers(*loaded.model, loaded.services, *utilities);
//   for (const app::RecordedEvent* event : eventsOf(loaded.model->eventManager().events(), run.on)) ...
//
// A framework exception that leaves a call is caught and kept with its phase
// (the library passes such failures to its caller, and the host is that
// caller); the markers are switched off all the same.
#include "Utilities/Utilities.h"
#include "bpu/application/CallJournal.h"
#include "bpu/application/Model.h"
#include "bpu/application/RecordedEvent.h"
#include "bpu/application/ServiceInstaller.h"
#include "dressup/InjectedFault.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bpu::demo {

// A framework exception as the host caught it.
struct CallFailure {
    std::string className; // the dotted type name, "VEK.VEKSystemException"
    std::int32_t errorNumber = 0;
    std::string message; // what()

    // "<class> <error number>: <message>"
    std::string text() const;
};

struct MarkerPhase {
    bool show = false;
    // The phase's events: [firstEvent, firstEvent + eventCount) of the event
    // manager's record.
    std::size_t firstEvent = 0;
    std::size_t eventCount = 0;
    std::chrono::steady_clock::duration elapsed{};
    // The framework exception that left the call, if one did.
    std::optional<CallFailure> failure;
};

struct MarkerRun {
    MarkerPhase on;
    MarkerPhase off;
    // The instances found to carry dress-up content, in the order they were
    // delivered (the operation asks for the mappings of exactly these).
    std::vector<std::string> dressUpInstances;
    // The calls of lookupDomainId over both calls, answered or raising.
    long domainLookups = 0;
    // The calls the library made on the in-memory objects while switching
    // the markers on, when recorded (see Explanation.h).
    std::vector<app::JournalEntry> onCalls;
    // With an injected fault: whether it fired, and how often its operation
    // was called over both calls (a fault that never fired asked for a call
    // beyond these).
    bool faultFired = false;
    long faultOperationCalls = 0;

    bool failed() const noexcept { return on.failure.has_value() || off.failure.has_value(); }
};

// `fault`, when given, is armed for both calls and disarmed after them;
// `recordCalls` keeps the journal of the "on" call in onCalls.
MarkerRun runMarkers(app::Model& model, app::ServiceSet services, zel::quill::plugin::baseplugin::Utilities& utilities,
                     const std::optional<InjectedFault>& fault = std::nullopt, bool recordCalls = false);

// The events of one phase among the event manager's `recorded` ones.
std::vector<const app::RecordedEvent*> eventsOf(const std::vector<app::RecordedEvent>& recorded,
                                                const MarkerPhase& phase);

} // namespace bpu::demo
