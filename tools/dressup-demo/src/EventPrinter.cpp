/*
 * Turns the outcome of a marker run into output, either as text for a reader or as JSON with one
 * object per line. The run functions list the recorded events phase by phase, markers on before
 * markers off, while the summary functions reduce each phase to counts and a duration;
 * explanations and the balance verdict have their own pairs of functions. Names and messages pass
 * through shownText on the text side, whereas the JSON side keeps them raw and leaves escaping to
 * jsonLine. Nothing here changes the run or the events.
 */
#include "dressup/EventPrinter.h"

#include "bpu/application/FrameworkObject.h"
#include "bpu/application/ReferenceRecord.h"
#include "dressup/ShownText.h"

#include <cstdio>

namespace bpu::demo {
namespace {

const char* markerProperty = "DressupVisibilityControl";

// An empty name gets a placeholder, since in a comma-separated list it would leave nothing to see
// between two commas.
std::string shownName(const std::string& name) { return name.empty() ? "<empty reference>" : shownText(name); }

std::string objectName(const VEK::VEKFrameworkObject* object)
{
    const app::ObjectBase* behind = app::objectBehind(object);
    return behind ? behind->name() : std::string("<foreign>");
}

std::string plural(std::size_t count, const char* one, const char* many)
{
    // Zero takes the plural form, as in "0 events".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string milliseconds(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", value);
    return text;
}

const char* phaseTitle(const MarkerPhase& phase)
{
    return phase.show ? "markers on: showDressUpVisibilityControlMarker(true)"
                      : "markers off: showDressUpVisibilityControlMarker(false)";
}

// The instances found to carry dress-up content; by name, or only their
// number for a generated model.
nlohmann::ordered_json dressUpJson(const MarkerRun& run, bool named)
{
    nlohmann::ordered_json json;
    json["type"] = "dressUpInstances";
    json["count"] = run.dressUpInstances.size();
    // The count above is written in both cases, so a reader of the short form still learns how
    // many instances there were.
    if (named) json["instances"] = run.dressUpInstances;
    // Cut short when the call that looked for them raised.
    json["complete"] = !run.on.failure.has_value();
    return json;
}

nlohmann::ordered_json exceptionJson(const MarkerPhase& phase)
{
    nlohmann::ordered_json json;
    json["type"] = "exception";
    json["show"] = phase.show;
    json["class"] = phase.failure->className;
    // The failure is dereferenced without a test, so callers must check that the phase has one
    // first.
    json["errorNumber"] = phase.failure->errorNumber;
    json["message"] = phase.failure->message;
    return json;
}

nlohmann::ordered_json summaryJson(std::size_t events, const MarkerRun& run)
{
    // The caller passes the number of events over both phases, because the run itself is not asked
    // for it here.
    nlohmann::ordered_json json;
    json["type"] = "summary";
    json["events"] = events;
    json["domainLookups"] = run.domainLookups;
    return json;
}

} // namespace

nlohmann::ordered_json modelJson(const char* source, const std::string& title)
{
    nlohmann::ordered_json json;
    json["type"] = "model";
    json["source"] = source;
    json["title"] = title;
    return json;
}

std::string jsonLine(const nlohmann::ordered_json& json)
{
    // An indent of -1 keeps the object on one line, which the line-by-line output depends on.
    // Non-ASCII characters stay as UTF-8, and invalid UTF-8 is replaced by U+FFFD; the library's
    // default handler would throw and end the output midway.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string eventText(const app::RecordedEvent& event, std::size_t number)
{
    std::string text = "event " + std::to_string(number) + ": domain " + std::to_string(event.domainId) + ", kind " +
                       std::to_string(event.kind);
    for (const app::RecordedProperty& property : event.properties) {
        // A property without a value is still listed, so the text shows that it was there but held
        // no int.
        text += ", " + shownText(property.name) + " = " +
                (property.value ? std::to_string(*property.value) : "(not an int)");
    }
    if (event.properties.empty()) text += ", no property";
    if (event.leadingList) text += ", leading list " + shownText(objectName(event.leadingList));
    // A missing list and an empty one are told apart: the first reads "no list", the second "0
    // references".
    if (!event.targetListObject) {
        text += ", no list";
    } else {
        text += ", " + plural(event.entityNames.size(), "reference", "references");
        for (std::size_t i = 0; i < event.entityNames.size(); ++i) {
            text += (i == 0 ? ": " : ", ") + shownName(event.entityNames[i]);
        }
    }
    if (!event.accepted) text += " (raiseEvent answered failure)";
    if (event.malformed) text += " (malformed payload: " + shownText(event.malformation) + ")";
    return text;
}

nlohmann::ordered_json eventJson(const app::RecordedEvent& event, std::size_t number, bool show)
{
    nlohmann::ordered_json json;
    json["type"] = "event";
    json["number"] = number;
    json["show"] = show;
    json["domainId"] = event.domainId;
    json["kind"] = event.kind;
    nlohmann::ordered_json properties = nlohmann::ordered_json::array();
    for (const app::RecordedProperty& property : event.properties) {
        nlohmann::ordered_json item;
        item["name"] = property.name;
        // The same case as "(not an int)" in eventText; here the value is null, and the name is
        // kept.
        item["value"] = property.value ? nlohmann::ordered_json(*property.value) : nlohmann::ordered_json(nullptr);
        properties.push_back(std::move(item));
    }
    json["properties"] = std::move(properties);
    if (event.leadingList) json["leadingList"] = objectName(event.leadingList);
    // Null means that the event had no target list, an empty array that the list had no entries.
    json["entities"] =
        event.targetListObject ? nlohmann::ordered_json(event.entityNames.toVector()) : nlohmann::ordered_json(nullptr);
    // These two keys, like leadingList, are written just when they apply, so a reader must take
    // their absence as the normal case.
    if (!event.accepted) json["refused"] = true;
    if (event.malformed) json["malformed"] = event.malformation;
    return json;
}

void printRunText(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    // The number runs on across the phases: with two events while switching on and one while
    // switching off, the last is event 3. After the loop it is also the total for the closing
    // line.
    std::size_t number = 0;
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        out << phaseTitle(*phase) << '\n';
        if (phase->show) {
            out << "  instances with dress-up content: ";
            if (run.dressUpInstances.empty()) out << "none";
            for (std::size_t i = 0; i < run.dressUpInstances.size(); ++i) {
                out << (i == 0 ? "" : ", ") << shownText(run.dressUpInstances[i]);
            }
            // The list of instances may be cut short when the call failed, so the text says how
            // far it reaches.
            if (phase->failure) out << " (up to the failure)";
            out << '\n';
        }
        const std::vector<const app::RecordedEvent*> events = eventsOf(recorded, *phase);
        if (events.empty()) out << "  no event\n";
        for (const app::RecordedEvent* event : events) out << "  " << eventText(*event, ++number) << '\n';
        if (phase->failure) out << "  the call raised " << shownText(phase->failure->text()) << '\n';
    }
    out << plural(number, "event", "events") << "; the event manager was asked for a domain id "
        << plural(static_cast<std::size_t>(run.domainLookups), "time", "times") << '\n';
}

void printRunJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    // The instances come first here, before any event, whereas printSummaryJson writes them after
    // its phases.
    out << jsonLine(dressUpJson(run, true)) << '\n';
    std::size_t number = 0;
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        for (const app::RecordedEvent* event : eventsOf(recorded, *phase)) {
            out << jsonLine(eventJson(*event, ++number, phase->show)) << '\n';
        }
        // Written after the phase's events, so the lines keep the events recorded for a failed
        // call and then tell how it ended.
        if (phase->failure) out << jsonLine(exceptionJson(*phase)) << '\n';
    }
    out << jsonLine(summaryJson(number, run)) << '\n';
}

PhaseSummary summarize(const std::vector<app::RecordedEvent>& recorded, const MarkerPhase& phase)
{
    PhaseSummary summary;
    // An event whose marker property is 1 adds its reference count to the keys, and one with any
    // other result adds it to the references. Two events with counts 3 and 5, the first with the
    // property at 1, give 2 events, 3 keys and 5 references.
    for (const app::RecordedEvent* event : eventsOf(recorded, phase)) {
        ++summary.events;
        (event->property(markerProperty) == 1 ? summary.keys : summary.references) += event->referenceCount;
    }
    // Converting to a double count keeps the fraction: 1500 microseconds become 1.5, which the
    // text output shows as "1.500 ms".
    summary.milliseconds = std::chrono::duration<double, std::milli>(phase.elapsed).count();
    return summary;
}

void printSummaryText(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        const PhaseSummary summary = summarize(recorded, *phase);
        out << (phase->show ? "markers on: " : "markers off: ") << plural(summary.events, "event", "events") << ", "
            << plural(summary.keys, "key", "keys") << ", " << plural(summary.references, "reference", "references")
            << ", " << milliseconds(summary.milliseconds) << '\n';
        if (phase->failure) out << "  the call raised " << shownText(phase->failure->text()) << '\n';
    }
    out << "the event manager was asked for a domain id "
        << plural(static_cast<std::size_t>(run.domainLookups), "time", "times") << '\n';
}

void printSummaryJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    // Summed from the phase summaries, since this form does not number single events as
    // printRunJson does.
    std::size_t events = 0;
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        const PhaseSummary summary = summarize(recorded, *phase);
        events += summary.events;
        nlohmann::ordered_json json;
        json["type"] = "phase";
        json["show"] = phase->show;
        json["events"] = summary.events;
        json["keys"] = summary.keys;
        json["references"] = summary.references;
        json["milliseconds"] = summary.milliseconds;
        out << jsonLine(json) << '\n';
        if (phase->failure) out << jsonLine(exceptionJson(*phase)) << '\n';
    }
    // Names are left out here, so the line stays short however many instances qualify.
    out << jsonLine(dressUpJson(run, false)) << '\n';
    out << jsonLine(summaryJson(events, run)) << '\n';
}

namespace {

void printEntityText(std::ostream& out, const EntityExplanation& entity)
{
    // An empty entity name stands for an empty element of the list and is shown as such, so that
    // its reason still has a subject.
    out << "  " << (entity.entity.empty() ? std::string("(an empty element)") : shownText(entity.entity)) << ": "
        << shownText(entity.why) << '\n';
    for (const std::string& line : entity.mappings) out << "    " << shownText(line) << '\n';
}

void printEntityJson(std::ostream& out, const EntityExplanation& entity)
{
    nlohmann::ordered_json json;
    json["type"] = "explanation";
    json["entity"] = entity.entity;
    json["qualifies"] = entity.qualifies;
    json["why"] = entity.why;
    json["mappings"] = entity.mappings;
    out << jsonLine(json) << '\n';
}

// Shared by both text overloads, so explanations read the same whether they come ready-made or
// from the journal.
const char* const explanationTitle = "why, for each entity the assembly's list delivered (markers on):\n";
const char* const nothingDelivered = "  no entity was delivered\n";

} // namespace

void printExplanationText(std::ostream& out, const std::vector<EntityExplanation>& explained)
{
    out << explanationTitle;
    if (explained.empty()) out << nothingDelivered;
    for (const EntityExplanation& entity : explained) printEntityText(out, entity);
}

void printExplanationJson(std::ostream& out, const std::vector<EntityExplanation>& explained)
{
    for (const EntityExplanation& entity : explained) printEntityJson(out, entity);
}

void printExplanationText(std::ostream& out, const std::vector<app::JournalEntry>& calls)
{
    out << explanationTitle;
    // The explanations arrive one at a time through the callback and are printed at once, not
    // collected; this flag replaces the test for an empty vector.
    bool any = false;
    explainEach(calls, [&](const EntityExplanation& entity) {
        any = true;
        printEntityText(out, entity);
    });
    if (!any) out << nothingDelivered;
}

void printExplanationJson(std::ostream& out, const std::vector<app::JournalEntry>& calls)
{
    // Without explanations nothing is written, not even a title, so a JSON reader finds no line of
    // type "explanation".
    explainEach(calls, [&out](const EntityExplanation& entity) { printEntityJson(out, entity); });
}

void printBalanceText(std::ostream& out, std::ostream& problems, const BalanceVerdict& verdict)
{
    // The good verdict goes to the normal output and a bad one to the problems stream, so a caller
    // can keep the two apart.
    if (verdict.balanced()) {
        out << "every framework object was released as often as it was referenced\n";
        return;
    }
    problems << "dressup-demo: framework objects out of balance:\n";
    for (const std::string& problem : verdict.problems) problems << shownText(problem) << '\n';
    // The number is a difference between two counts, so it can be negative; it is left out when it
    // is zero and the ledger's problems alone upset the balance.
    if (verdict.liveResultData != 0) problems << verdict.liveResultData << " kernel result data still alive\n";
}

void printBalanceJson(std::ostream& out, const BalanceVerdict& verdict)
{
    // Written for a good verdict as well as a bad one, to the same stream, so the reader must look
    // at "balanced" and not at whether the line exists.
    nlohmann::ordered_json json;
    json["type"] = "balance";
    json["balanced"] = verdict.balanced();
    json["problems"] = verdict.problems;
    json["liveResultData"] = verdict.liveResultData;
    out << jsonLine(json) << '\n';
}

} // namespace bpu::demo
