#pragma once
// How the host shows a run: every event decoded (text, or one JSON object a
// line), or, for large models, a summary of each phase; then the host's
// balance check. The JSON lines are described by docs/host-output.schema.json;
// every line has "type" first.
//
// Text:  event 1: domain 7, kind 2, DressupVisibilityControl = 1, 2 references: MountA, MountB
// JSON:  {"type":"event","number":1,"show":true,"domainId":7,"kind":2,
//         "properties":[{"name":"DressupVisibilityControl","value":1}],"entities":["MountA","MountB"]}
// Entity references are shown by the name of the entity each one carries, in
// the order of the event's list. Names in the text go through shownText.
#include "bpu/application/RecordedEvent.h"
#include "dressup/BalanceVerdict.h"
#include "dressup/Explanation.h"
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
nlohmann::ordered_json eventJson(const app::RecordedEvent& event, std::size_t number, bool show);

// One JSON line, without its newline: bytes of a name that are not UTF-8 are
// replaced, so that no name can stop the output.
std::string jsonLine(const nlohmann::ordered_json& json);

// {"type":"model","source":"sample"|"file"|"generated","title":...}
nlohmann::ordered_json modelJson(const char* source, const std::string& title);

// Both phases, every event, the instances with dress-up content and any
// failure; `recorded` is the event manager's record.
void printRunText(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run);
// The lines "dressUpInstances", then per phase each "event" and the
// "exception" that ended it, then "summary".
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
// Per phase a "phase" line (show, events, keys, references, milliseconds) and
// the "exception" that ended it; then "dressUpInstances" with the count only,
// and "summary".
void printSummaryJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run);

// "why, for each entity ..." and a line per entity, its mappings and entries.
void printExplanationText(std::ostream& out, const std::vector<EntityExplanation>& explained);
// {"type":"explanation","entity":...,"qualifies":...,"why":...,"mappings":[...]} per entity.
void printExplanationJson(std::ostream& out, const std::vector<EntityExplanation>& explained);
// The same from the journal of the call that switched the markers on, each
// entity printed as soon as it is explained (explainEach).
void printExplanationText(std::ostream& out, const std::vector<app::JournalEntry>& calls);
void printExplanationJson(std::ostream& out, const std::vector<app::JournalEntry>& calls);

// Text: the last line of a balanced run on `out`, or the problems on `problems`.
void printBalanceText(std::ostream& out, std::ostream& problems, const BalanceVerdict& verdict);
// {"type":"balance","balanced":...,"problems":[...],"liveResultData":n}
void printBalanceJson(std::ostream& out, const BalanceVerdict& verdict);

} // namespace bpu::demo
