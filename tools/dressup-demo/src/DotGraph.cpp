/*
 * Writes the model as a Graphviz digraph, with the results of a marker run drawn onto its nodes.
 * printDot first collects marks by entity name from the run, the recorded events and the
 * assembly's entity list, then writes the nodes and last the edges. Names tie the parts together:
 * a mark, a node and an edge end belong to one entity when their name strings are equal, which is
 * why node and edge names go through the same quoting.
 */
#include "dressup/DotGraph.h"

#include "bpu/application/ReferenceRecord.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace bpu::demo {
namespace {

// A dot string: quotes and backslashes escaped, a line feed as \n and every
// other control character as \xHH, so that no name breaks the graph's syntax
// and two names that differ only in control characters stay two nodes. A
// name's own backslash is always written doubled, so its text never reads as
// one of these escapes.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // As a signed char, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters; unsigned it is 195 and is copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            // An escape takes four characters and the terminator, as in \x1b, so eight bytes are
            // enough.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string utf8(const icu::UnicodeString& text)
{
    std::string out;
    return text.toUTF8String(out);
}

std::string nameBehind(const VEK::VEKFrameworkObject* object)
{
    const app::ObjectBase* behind = app::objectBehind(object);
    return behind ? behind->name() : std::string();
}

struct Marks {
    std::set<std::string> classes;
    std::vector<std::string> lines; // added to the label
};

} // namespace

void printDot(std::ostream& out, app::Model& model, const std::vector<app::InstanceNode*>& instances,
              const std::vector<app::EntityNode*>& others, const MarkerRun& run)
{
    // The marks must be complete before the first node is written, since a node's label, classes
    // and colours are read from them.
    std::map<std::string, Marks> marks;
    for (const std::string& name : run.dressUpInstances) marks[name].classes.insert("qualifies");
    const std::vector<app::RecordedEvent>& recorded = model.eventManager().events();
    for (std::size_t e = 0; e < recorded.size(); ++e) {
        // Counting within one event first gives one label line per name and event: an entity
        // carried three times by the second event gets "event 2 (3 times)".
        std::map<std::string, std::size_t> carried;
        for (const std::string& name : recorded[e].entityNames) ++carried[name];
        const std::string event = "event " + std::to_string(e + 1);
        for (const auto& [name, count] : carried) {
            marks[name].classes.insert("event" + std::to_string(e + 1));
            marks[name].lines.push_back(count == 1 ? event : event + " (" + std::to_string(count) + " times)");
        }
    }
    std::set<std::string> listed;
    for (zel::quill::appfw::IEntityInterface* entity : model.entityList().entities()) {
        if (entity) listed.insert(nameBehind(entity));
    }
    for (const std::string& name : listed) marks[name].classes.insert("listed");

    const auto node = [&](const std::string& name, const std::string& detail, const char* shape) {
        // A name without marks gets an empty entry here and is drawn with neither class nor
        // colour.
        const Marks& mark = marks[name];
        std::string label = name + (detail.empty() ? "" : "\n" + detail);
        for (const std::string& line : mark.lines) label += "\n" + line;
        std::string classes;
        for (const std::string& c : mark.classes) classes += (classes.empty() ? "" : " ") + c;
        out << "  " << quoted(name) << " [shape=" << shape << ", label=" << quoted(label);
        if (!classes.empty()) out << ", class=" << quoted(classes);
        if (mark.classes.count("qualifies")) out << R"(, style="filled,bold", fillcolor="#c8e6c0")";
        if (!mark.lines.empty()) out << ", color=\"#1f5fbf\", penwidth=2";
        out << "];\n";
    };

    out << "digraph model {\n"
        << "  graph [rankdir=LR, fontname=\"Helvetica\"];\n"
        << "  node [fontname=\"Helvetica\", fontsize=11];\n"
        << "  edge [arrowsize=0.7];\n";
    // The assembly is written directly, not through the node helper, so it shows no marks.
    const std::string assembly = model.assembly().name();
    out << "  " << quoted(assembly) << " [shape=folder, label=" << quoted(assembly + "\nthe model's assembly")
        << "];\n";
    for (const app::InstanceNode* instance : instances) {
        const app::ObjectBase* object = app::objectBehind(instance->object());
        // dynamic_cast gives null for a null pointer as well as for an object of another type, so
        // both end up labelled "(no object)".
        const auto* eom = dynamic_cast<const app::EomObjectNode*>(object);
        node(instance->name(), eom ? utf8(eom->className()) : std::string("(no object)"), "box");
    }
    for (const app::EntityNode* other : others) node(other->name(), "entity, no instance", "ellipse");
    std::size_t position = 0;
    for (zel::quill::appfw::IEntityInterface* entity : model.entityList().entities()) {
        // Counted before the null test, so that an edge's label is the place in the list: for A,
        // null, B the edges are labelled 1 and 3.
        ++position;
        if (!entity) continue;
        out << "  " << quoted(assembly) << " -> " << quoted(nameBehind(entity))
            << " [style=dashed, label=" << quoted(std::to_string(position)) << "];\n";
    }
    for (const app::InstanceNode* instance : instances) {
        const std::string name = instance->name();
        for (VEK::EOM::IEOMInstanceInterface* sub : instance->subInstances()) {
            out << "  " << quoted(name) << " -> " << quoted(nameBehind(sub)) << ";\n";
        }
    }
    out << "}\n";
}

} // namespace bpu::demo
