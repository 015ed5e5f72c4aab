// The --dot graph of the sample: every instance and entity a node, the tree
// and the entity list as edges, and the marks of the run on the right nodes.
#include "HostTesting.h"
#include "dressup/DotGraph.h"
#include "dressup/ModelReader.h"
#include "dressup/SampleModel.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace bpu::test {
namespace {

// The tests print a model as a graph in DOT text and check nodes, class attributes, labels and
// edges against literal expectations. A description is read, its model is handed to the fixture,
// the markers are run on it, and only then is the graph printed, because the marks come from that
// run. Two of the tests read the text back through parse, which sorts its lines into a Graph; the
// quoting test searches the raw text instead. Names in a Graph keep the escapes they were printed
// with.
struct Graph {
    std::map<std::string, std::string> classes; // node -> its class attribute ("" for none)
    std::map<std::string, std::string> labels;
    std::set<std::string> edges;     // "A -> B"
    std::set<std::string> listEdges; // "RootAssembly -> B (position)"
};

// A line that fits neither pattern is dropped without a word, so a misprinted node or edge shows
// up as a missing entry in the comparisons of the callers.
Graph parse(const std::string& dot)
{
    // Group 1 is the name, 2 the label and 4 the class value. A name or label ends at the first
    // quote character, so one that holds an escaped quote does not match.
    static const std::regex nodeLine(R"re(^  "([^"]+)" \[shape=\w+, label="([^"]*)"(, class="([^"]*)")?.*\];$)re");
    // The bracketed part is what sets a list edge apart: "RootAssembly" -> "Note" with the dashed
    // style and label 2 is kept as "RootAssembly -> Note (2)".
    static const std::regex edgeLine(R"re(^  "([^"]+)" -> "([^"]+)"( \[style=dashed, label="(\d+)"\])?;$)re");
    Graph graph;
    std::istringstream in(dot);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, nodeLine)) {
            // When the node has no class attribute, group 4 took no part in the match and converts
            // to an empty string.
            graph.classes[m[1]] = m[4];
            graph.labels[m[1]] = m[2];
        } else if (std::regex_match(line, m, edgeLine)) {
            if (m[3].matched) graph.listEdges.insert(m[1].str() + " -> " + m[2].str() + " (" + m[4].str() + ")");
            else graph.edges.insert(m[1].str() + " -> " + m[2].str());
        }
    }
    return graph;
}

class DotGraphTest : public HostTest {};

TEST_F(DotGraphTest, TheSampleShowsItsTreeAndTheRunsMarks)
{
    demo::LoadedModel loaded = demo::readModel(demo::sampleModelText());
    // Only the model is moved out of loaded; its services, instances and other entities are still
    // needed for the run and the printing below.
    app::Model& model = adopt(std::move(loaded.model));
    markers_ = demo::runMarkers(model, loaded.services, *utilities_);
    std::ostringstream out;
    demo::printDot(out, model, loaded.instances, loaded.otherEntities, markers_);
    const std::string dot = out.str();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    ASSERT_EQ(dot.rfind("digraph model {\n", 0), 0u) << dot;
    const Graph graph = parse(dot);

    // Every instance and other entity is a node, and the model's assembly.
    std::set<std::string> nodes;
    for (const auto& [name, classes] : graph.classes) nodes.insert(name);
    const std::set<std::string> expected = {"Chassis", "Panel", "Frame",   "Subframe",    "Bolt",   "Engine",
                                            "Block",   "Cover", "Gearbox", "Housing",     "Insert", "Shaft",
                                            "Gear",    "Wheel", "MountA",  "MountB",      "MountC", "MountD",
                                            "MountE",  "Ghost", "Note",    "RootAssembly"};
    EXPECT_EQ(nodes, expected);

    // Just the nodes that carry a class are listed. The loop below goes over the printed nodes and
    // expects an empty class for those not found here, so a stray mark fails as well as a missing
    // one.
    const std::map<std::string, std::string> marked = {
        {"Chassis", "listed qualifies"},
        {"Engine", "listed qualifies"},
        {"Cover", "listed qualifies"},
        {"Gearbox", "listed"},
        {"Wheel", "listed"},
        {"Note", "listed"},
        {"MountA", "event1"},
        {"MountB", "event1"},
        {"MountD", "event1"},
        {"Bolt", "event2"},
        {"Panel", "event2"},
        {"Block", "event2"},
    };
    for (const auto& [name, classes] : graph.classes) {
        const auto found = marked.find(name);
        EXPECT_EQ(classes, found == marked.end() ? "" : found->second) << name;
    }
    // Event 2 refers to Block twice, and the label has to give that count, which the class
    // attribute cannot show.
    EXPECT_NE(graph.labels.at("Block").find("event 2 (2 times)"), std::string::npos) << graph.labels.at("Block");
    EXPECT_NE(graph.labels.at("Shaft").find("part::part"), std::string::npos) << "the class as the object gives it";

    EXPECT_EQ(graph.edges,
              (std::set<std::string>{"Chassis -> Panel", "Chassis -> Frame", "Frame -> Subframe", "Subframe -> Bolt",
                                     "Engine -> Block", "Engine -> Cover", "Gearbox -> Housing", "Gearbox -> Shaft",
                                     "Gearbox -> Gear", "Housing -> Insert"}));
    // Positions count from 1 in list order. Cover has both a tree edge from Engine and a list
    // edge, so neither kind may replace the other.
    EXPECT_EQ(graph.listEdges, (std::set<std::string>{"RootAssembly -> Chassis (1)", "RootAssembly -> Note (2)",
                                                      "RootAssembly -> Engine (3)", "RootAssembly -> Gearbox (4)",
                                                      "RootAssembly -> Wheel (5)", "RootAssembly -> Cover (6)"}));
}

// A name cannot break the graph's syntax.
TEST_F(DotGraphTest, NamesAreQuotedSafely)
{
    // The raw string leaves the escapes to the JSON parser: the name becomes a, a quote, b, a
    // backslash, c, a line break, d. The graph has to escape those three characters again.
    demo::LoadedModel loaded =
        demo::readModel(R"({"instances": [{"name": "a\"b\\c\nd", "class": null}], "entityList": []})");
    app::Model& model = adopt(std::move(loaded.model));
    markers_ = demo::runMarkers(model, loaded.services, *utilities_);
    std::ostringstream out;
    demo::printDot(out, model, loaded.instances, loaded.otherEntities, markers_);
    EXPECT_NE(out.str().find(R"x(  "a\"b\\c\nd" [shape=box, label="a\"b\\c\nd\n(no object)"];)x"), std::string::npos)
        << out.str();
}

// Names that differ only in a control character, or in a control character
// against the text of its escape, are as many nodes, each with an edge of
// its own.
TEST_F(DotGraphTest, NamesDifferingInControlCharactersStayDistinctNodes)
{
    // The fourth name is the plain text a\x01b, with a real backslash. It stays apart from the
    // first because a backslash is doubled in the output while the control character is written as
    // \x01.
    demo::LoadedModel loaded = demo::readModel(
        R"({"instances": [{"name": "a\u0001b", "class": null}, {"name": "a\u0002b", "class": null},
                          {"name": "a\u007fb", "class": null}, {"name": "a\\x01b", "class": null},
                          {"name": "a?b", "class": null}],
            "entityList": ["a\u0001b", "a\u0002b", "a\u007fb", "a\\x01b", "a?b"]})");
    app::Model& model = adopt(std::move(loaded.model));
    markers_ = demo::runMarkers(model, loaded.services, *utilities_);
    std::ostringstream out;
    demo::printDot(out, model, loaded.instances, loaded.otherEntities, markers_);
    const Graph graph = parse(out.str());
    const std::set<std::string> expected = {R"(a\x01b)", R"(a\x02b)", R"(a\x7fb)", R"(a\\x01b)", "a?b"};
    std::set<std::string> nodes;
    for (const auto& [name, label] : graph.labels) {
        // The assembly's node comes from the model and not from the description, so it is left out
        // of the comparison.
        if (name != model.assembly().name()) nodes.insert(name);
    }
    EXPECT_EQ(nodes, expected) << out.str();
    // Each edge string includes the list position, so this counts the printed entries; that the
    // names differ is shown by the node set above.
    EXPECT_EQ(graph.listEdges.size(), 5u) << out.str();
}

} // namespace
} // namespace bpu::test
