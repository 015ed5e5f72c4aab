#include "dressup/EventPrinter.h"

#include "application/FrameworkObject.h"
#include "application/ReferenceRecord.h"

#include <cstdio>

namespace bpu::demo {
namespace {

const char* markerProperty = "DressupVisibilityControl";

std::string shownName(const std::string& name) { return name.empty() ? "<empty reference>" : name; }

std::string objectName(const VEK::VEKFrameworkObject* object)
{
    const app::ObjectBase* behind = app::objectBehind(object);
    return behind ? behind->name() : std::string("<foreign>");
}

std::string plural(std::size_t count, const char* one, const char* many)
{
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

} // namespace

std::string eventText(const app::RecordedEvent& event, std::size_t number)
{
    std::string text = "event " + std::to_string(number) + ": domain " + std::to_string(event.domainId) + ", kind " +
                       std::to_string(event.kind);
    for (const app::RecordedProperty& property : event.properties) {
        text += ", " + property.name + " = " + (property.value ? std::to_string(*property.value) : "(not an int)");
    }
    if (event.properties.empty()) text += ", no property";
    if (event.leadingList) text += ", leading list " + objectName(event.leadingList);
    if (!event.targetListObject) {
        text += ", no list";
    } else {
        text += ", " + plural(event.entityNames.size(), "reference", "references");
        for (std::size_t i = 0; i < event.entityNames.size(); ++i) {
            text += (i == 0 ? ": " : ", ") + shownName(event.entityNames[i]);
        }
    }
    if (event.malformed) text += " (malformed payload: " + event.malformation + ")";
    return text;
}

nlohmann::ordered_json eventJson(const app::RecordedEvent& event, bool show)
{
    nlohmann::ordered_json json;
    json["show"] = show;
    json["domainId"] = event.domainId;
    json["kind"] = event.kind;
    nlohmann::ordered_json properties = nlohmann::ordered_json::array();
    for (const app::RecordedProperty& property : event.properties) {
        nlohmann::ordered_json item;
        item["name"] = property.name;
        item["value"] = property.value ? nlohmann::ordered_json(*property.value) : nlohmann::ordered_json(nullptr);
        properties.push_back(std::move(item));
    }
    json["properties"] = std::move(properties);
    if (event.leadingList) json["leadingList"] = objectName(event.leadingList);
    json["entities"] = event.targetListObject ? nlohmann::ordered_json(event.entityNames) : nlohmann::ordered_json(nullptr);
    if (event.malformed) json["malformed"] = event.malformation;
    return json;
}

void printRunText(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    std::size_t number = 0;
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        out << phaseTitle(*phase) << '\n';
        if (phase->show) {
            out << "  instances with dress-up content: ";
            if (run.dressUpInstances.empty()) out << "none";
            for (std::size_t i = 0; i < run.dressUpInstances.size(); ++i) {
                out << (i == 0 ? "" : ", ") << run.dressUpInstances[i];
            }
            if (!phase->failure.empty()) out << " (up to the failure)";
            out << '\n';
        }
        const std::vector<const app::RecordedEvent*> events = eventsOf(recorded, *phase);
        if (events.empty()) out << "  no event\n";
        for (const app::RecordedEvent* event : events) out << "  " << eventText(*event, ++number) << '\n';
        if (!phase->failure.empty()) out << "  the call raised " << phase->failure << '\n';
    }
    out << plural(number, "event", "events") << "; the event manager was asked for a domain id "
        << plural(static_cast<std::size_t>(run.domainLookups), "time", "times") << '\n';
}

void printRunJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        for (const app::RecordedEvent* event : eventsOf(recorded, *phase)) {
            out << eventJson(*event, phase->show).dump() << '\n';
        }
    }
}

PhaseSummary summarize(const std::vector<app::RecordedEvent>& recorded, const MarkerPhase& phase)
{
    PhaseSummary summary;
    for (const app::RecordedEvent* event : eventsOf(recorded, phase)) {
        ++summary.events;
        (event->property(markerProperty) == 1 ? summary.keys : summary.references) += event->references.size();
    }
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
        if (!phase->failure.empty()) out << "  the call raised " << phase->failure << '\n';
    }
    out << "the event manager was asked for a domain id "
        << plural(static_cast<std::size_t>(run.domainLookups), "time", "times") << '\n';
}

void printSummaryJson(std::ostream& out, const std::vector<app::RecordedEvent>& recorded, const MarkerRun& run)
{
    for (const MarkerPhase* phase : {&run.on, &run.off}) {
        const PhaseSummary summary = summarize(recorded, *phase);
        nlohmann::ordered_json json;
        json["show"] = phase->show;
        json["events"] = summary.events;
        json["keys"] = summary.keys;
        json["references"] = summary.references;
        json["milliseconds"] = summary.milliseconds;
        out << json.dump() << '\n';
    }
}

} // namespace bpu::demo
