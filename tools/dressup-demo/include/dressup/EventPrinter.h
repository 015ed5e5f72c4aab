#pragma once
// How the host shows the events of a run: every event decoded (text, or one
// JSON object a line), or, for large models, a summary of each phase.
//
// Text:  event 1: domain 7, kind 2, DressupVisibilityControl = 1, 2 references: MountA, MountB
// JSON:  {"show":true,"domainId":7,"kind":2,"properties":[{"name":"DressupVisibilityControl","value":1}],
//         "entities":["MountA","MountB"]}
// Entity references are shown by the name of the entity each one carries, in
// the order of the event's list.
#include "application/RecordedEvent.h"
#include "dressup/MarkerRun.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace bpu::demo {

// `number` counts the events of a run from 1.
std::string eventText(const app::RecordedEvent& event, std::size_t number);
// "show" is the value the call was made with. A property whose value is no
// int has "value": null; an event without a target list has "entities": null;
// a payload the decoder could not read adds "malformed" with the reason; a
// leading list (never sent by the library) adds "leadingList" with its name.
nlohmann::ordered_json eventJson(const app::RecordedEvent& event, bool show);

// Both phases, every event, the instances with dress-up content and any
// failure; `recorded` is the event manager's record.
void printRunText(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run);
// One line per event of both phases, in order; nothing else.
void printRunJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run);

struct PhaseSummary {
    std::size_t events = 0;
    std::size_t keys = 0;       // references carried with the value 1 (the key list)
    std::size_t references = 0; // references carried with any other value
    double milliseconds = 0;
};
PhaseSummary summarize(const std::vector<app::RecordedEvent>& recorded, const MarkerPhase& phase);

// "markers on: 2 events, 100 keys, 400 references, 1.234 ms", then off.
void printSummaryText(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run);
// One JSON object per phase: show, events, keys, references, milliseconds.
void printSummaryJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run);

} // namespace bpu::demo
