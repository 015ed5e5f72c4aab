/*
 * Calls the visibility marker operation twice on one model, first with true and then with false,
 * and gathers what each call did: its failure, its duration and the events it added. Services,
 * fault and journal are set up around the calls and the fault is disarmed when the inner block
 * ends. Events, lookups and queries are told apart from earlier ones by totals or sizes taken
 * beforehand, so a model can be run more than once.
 */
#include "dressup/MarkerRun.h"

#include "bpu/application/CallJournal.h"
#include "bpu/application/FaultInjector.h"
#include "bpu/application/FrameworkObject.h"
#include "kernel/VEKException_22.h"

namespace bpu::demo {
namespace {

MarkerPhase runPhase(app::Model& model, zel::quill::plugin::baseplugin::Utilities& utilities, bool show)
{
    MarkerPhase phase;
    phase.show = show;
    phase.firstEvent = model.eventManager().events().size();
    const auto start = std::chrono::steady_clock::now();
    try {
        utilities.showDressUpVisibilityControlMarker(show);
    } catch (const VEK::VEKException_22& failure) {
        // Only this exception type becomes a result; any other leaves runMarkers, whose
        // destructors still disarm the fault.
        phase.failure = CallFailure{failure.getTypeCode().name(), failure.code(), failure.what()};
    }
    // Reached after a caught failure too, so a failed phase keeps its time and the events raised
    // before it failed.
    phase.elapsed = std::chrono::steady_clock::now() - start;
    phase.eventCount = model.eventManager().events().size() - phase.firstEvent;
    return phase;
}

} // namespace

std::string CallFailure::text() const { return className + " " + std::to_string(errorNumber) + ": " + message; }

MarkerRun runMarkers(app::Model& model, app::ServiceSet services, zel::quill::plugin::baseplugin::Utilities& utilities,
                     const std::optional<InjectedFault>& fault, bool recordCalls)
{
    // The journal's totals count at the operation's entry, so that a lookup
    // that raises counts as asked too (the event manager counts only the
    // lookups it answers).
    const long lookupsBefore = app::journal().total(app::Operation::lookupDomainId);
    const long faultCallsBefore = fault ? app::journal().total(fault->operation) : 0;
    const std::size_t queriesBefore = model.eomModel().mappingQueries().size();
    MarkerRun run;
    {
        // Declared before `disarm`, so it is destroyed after it: the fault is gone before the
        // installer's destructor runs.
        app::ServiceInstaller installed(model, services);
        // Disarmed on every path, so that no fault outlives the run.
        struct Disarm {
            ~Disarm() { app::faults().disarm(); }
        } disarm;
        // The fault stays armed across both phases.
        if (fault) armFault(*fault);
        if (recordCalls) app::journal().start();
        run.on = runPhase(model, utilities, true);
        if (recordCalls) {
            app::journal().stop();
            run.onCalls = app::journal().entries();
        }
        run.off = runPhase(model, utilities, false);
    }
    const auto& queries = model.eomModel().mappingQueries();
    // A repeated instance is listed once per query.
    for (std::size_t i = queriesBefore; i < queries.size(); ++i) {
        const app::ObjectBase* instance = app::objectBehind(queries[i]);
        run.dressUpInstances.push_back(instance ? instance->name() : std::string("<foreign>"));
    }
    run.domainLookups = app::journal().total(app::Operation::lookupDomainId) - lookupsBefore;
    if (fault) {
        run.faultFired = app::faults().fired();
        run.faultOperationCalls = app::journal().total(fault->operation) - faultCallsBefore;
    }
    return run;
}

std::vector<const app::RecordedEvent*> eventsOf(const std::vector<app::RecordedEvent>& recorded,
                                                const MarkerPhase& phase)
{
    std::vector<const app::RecordedEvent*> result;
    // With firstEvent 5 and eventCount 3 this gives events 5, 6 and 7, or fewer if `recorded` is
    // shorter. The pointers hold until that vector changes.
    for (std::size_t i = phase.firstEvent; i < phase.firstEvent + phase.eventCount && i < recorded.size(); ++i) {
        result.push_back(&recorded[i]);
    }
    return result;
}

} // namespace bpu::demo
