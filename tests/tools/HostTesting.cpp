/*
 * Turns a JSON description into a model, runs the markers on it and flattens the recorded events
 * into lines that tests can compare; the model and the full run stay in the fixture for closer
 * checks.
 */
#include "HostTesting.h"

#include "dressup/ModelReader.h"

namespace bpu::test {

HostOutcome HostTest::runDescription(std::string_view description, bool recordCalls)
{
    demo::LoadedModel loaded = demo::readModel(description);
    model_ = &adopt(std::move(loaded.model));
    markers_ = demo::runMarkers(*model_, loaded.services, *utilities_, loaded.fault, recordCalls);

    HostOutcome outcome;
    for (const app::RecordedEvent& event : model_->eventManager().events()) {
        // A property that is absent or unreadable shows as -1.
        std::string line = std::to_string(event.property("DressupVisibilityControl").value_or(-1)) + ":";
        for (std::size_t i = 0; i < event.entityNames.size(); ++i) line += (i == 0 ? " " : ", ") + event.entityNames[i];
        outcome.events.push_back(line);
        outcome.domainIds.push_back(event.domainId);
    }
    outcome.dressUpInstances = markers_.dressUpInstances;
    outcome.domainLookups = markers_.domainLookups;
    outcome.failureOn = markers_.on.failure ? markers_.on.failure->text() : std::string();
    return outcome;
}

} // namespace bpu::test
