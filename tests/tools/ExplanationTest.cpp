// --explain reads the library's calls and their answers back into reasons:
// each case is a model and what a reader of the explanation must be told.
#include "HostTesting.h"
#include "LabelTestName.h"
#include "dressup/Explanation.h"
#include "dressup/SampleModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using Lines = std::vector<std::string>;

// One line per entity ("<entity>: <why>"), each followed by its mapping lines.
Lines linesOf(const std::vector<demo::EntityExplanation>& explained)
{
    // Mapping lines get two more spaces here. Entry lines arrive with two of their own, so they
    // end up indented by four, as the expected lines show. An entity without a name is shown as
    // "(empty)".
    Lines lines;
    for (const demo::EntityExplanation& entity : explained) {
        lines.push_back((entity.entity.empty() ? "(empty)" : entity.entity) + ": " + entity.why);
        for (const std::string& mapping : entity.mappings) lines.push_back("  " + mapping);
    }
    return lines;
}

// The lines are the whole expected explanation, compared in order, so an extra line fails as much
// as a missing one.
struct Explained {
    const char* label;
    std::string description;
    Lines lines;
};

// T is an assembly above P; K keys the mapping of the instance listed.
std::string model(const std::string& tExtra, const std::string& pExtra, const std::string& extra = "",
                  const std::string& list = R"(["T"])")
{
    // The extra arguments are pasted into JSON objects after existing fields, so a non-empty one
    // must begin with a comma. L names A as its parent, but A lists only P below it: L can be
    // followed upwards to A and T, yet is not among A's listed children. X is not an entity, so an
    // accepted entry adds P and skips X.
    return R"({"instances": [
        {"name": "T", "class": "Assembly::Assembly", "subInstances": ["A"])" +
           tExtra + R"(},
        {"name": "A", "class": "Assembly::Assembly", "subInstances": ["P"]},
        {"name": "P", "class": "Part::Part")" +
           pExtra + R"(},
        {"name": "L", "class": "Assembly::Assembly", "parent": "A"},
        {"name": "K", "class": null}, {"name": "X", "class": null, "isEntity": false}],
      "entityList": )" +
           list + R"(,
      "mappings": [{"owner": "T", "entries": [{"key": "K", "mapped": ["P", "X"]}]}])" +
           extra + "}";
}

// `text` with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // `from` must occur in the text. If it does not, find returns npos and replace throws; as the
    // table below is built during static initialization, that would end the program before a test
    // runs.
    return text.replace(text.find(from), from.size(), to);
}

// Starts with a comma because it is appended to P's fields. It has to be defined before the table,
// whose initializers use it: objects in one source file are initialized in order of definition.
const std::string concentrated = R"(, "representations": ["Part::ConcentratedPartRep"])";

// An assembly with children is judged by the parts below it; a leaf assembly is judged through the
// entity just below the nearest root assembly above it. So Cover qualifies through Engine. When A
// is made a root assembly, L's parent is already the root, so L itself is searched and P, which is
// below A, does not count. In the two fault cases the explanation stops where the calls stop: a
// raise in getModelMappings leaves no mapping line, while one in getMappingEntries leaves mapping
// 1 accepted and its entry 1 undecided.
const Explained explainedCases[] = {
    {"the sample",
     std::string(demo::sampleModelText()),
     {"Chassis: qualifies: Chassis > Frame > Subframe > Bolt, a part with Part::ConcentratedPartRep",
      "  mapping 1 (Chassis.mapping1): accepted", "    entry 1: accepted, key MountA: Bolt added, Panel added",
      "    entry 2: skipped: the second entry condition is false (key MountB)",
      "    entry 3: skipped: the key instance Ghost is not an entity", "    entry 4: skipped: no key instance",
      "  mapping 2 (Chassis.mapping2): skipped: the second mapping condition is false",
      "Note: skipped: not an object-model instance (the cast to VEK.EOM.IEOMInstance answered 1)",
      "Engine: qualifies: Engine > Block, a part with CompPart::ComputationalPartRep",
      "  mapping 1 (Engine.mapping1): accepted", "    entry 1: accepted, key MountA: Block added",
      "    entry 2: accepted, key MountD: Block added, an empty element skipped, Ghost skipped (not an entity)",
      "Gearbox: does not qualify: no part with a dress-up representation below Gearbox",
      "Wheel: does not qualify: a leaf whose object is not an assembly (class \"Part::Part\")",
      "Cover: qualifies through Engine, the entity below the root assembly above it: Engine > Block, a part with "
      "CompPart::ComputationalPartRep",
      "  mapping 1 (Cover.mapping1): accepted", "    entry 1: accepted, key MountB: nothing mapped"}},
    {"the computational representation, found after the concentrated one was not",
     model("", R"(, "representations": ["CompPart::ComputationalPartRep"])"),
     {"T: qualifies: T > A > P, a part with CompPart::ComputationalPartRep", "  mapping 1 (T.mapping1): accepted",
      "    entry 1: accepted, key K: P added, X skipped (not an entity)"}},
    {"no representation", model("", ""), {"T: does not qualify: no part with a dress-up representation below T"}},
    {"a part entity without the part interface",
     model("", concentrated + R"(, "objectIsPart": false)"),
     {"T: does not qualify: the part object P.object is an entity but lacks VEK.EOM.IEOMPart (answered 1), so the "
      "strict cast raised"}},
    {"a leaf that is no entity",
     replaced(model("", concentrated, "", R"(["L"])"), R"("parent": "A")", R"("parent": "A", "isEntity": false)"),
     {"L: does not qualify: a leaf assembly that is no entity (the cast to zel.quill.appfw.IEntity answered 1)"}},
    {"a leaf below no root assembly",
     model("", concentrated, R"(, "assembly": {"isRootAssembly": false})", R"(["L"])"),
     {"L: does not qualify: no root assembly above it (parents: L > A > T > RootAssembly)"}},
    {"a leaf whose own parent is a root assembly",
     replaced(model("", concentrated, "", R"(["L"])"), R"("subInstances": ["P"]})",
              R"("subInstances": ["P"], "isRootAssembly": true})"),
     {"L: does not qualify: no part with a dress-up representation below L"}},
    {"an empty element and a mapping condition",
     replaced(model("", concentrated, "", R"([null, "T"])"), R"("owner": "T")",
              R"("owner": "T", "conditions": [true, true, false])"),
     {"(empty): skipped: an empty element", "T: qualifies: T > A > P, a part with Part::ConcentratedPartRep",
      "  mapping 1 (T.mapping1): skipped: the third mapping condition is false"}},
    {"the first entry condition",
     replaced(model("", concentrated), R"({"key": "K",)", R"(null, {"key": "K", "conditions": [false, true],)"),
     {"T: qualifies: T > A > P, a part with Part::ConcentratedPartRep", "  mapping 1 (T.mapping1): accepted",
      "    entry 1: skipped: an empty element", "    entry 2: skipped: the first entry condition is false"}},
    {"a call that raises when the mappings are asked for",
     model("", concentrated, R"(, "fault": {"operation": "IEOMModelInterface.getModelMappings"})"),
     {"T: qualifies: T > A > P, a part with Part::ConcentratedPartRep",
      "  the call raised before its mappings were read"}},
    {"a call that raises while the mappings are read",
     model("", concentrated, R"(, "fault": {"operation": "IEOMModelMappingInterface.getMappingEntries"})"),
     {"T: qualifies: T > A > P, a part with Part::ConcentratedPartRep", "  mapping 1 (T.mapping1): accepted",
      "    entry 1: the call raised before it was decided"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Explained. Failures then show the label instead of the bytes of the struct.
void PrintTo(const Explained& c, std::ostream* out) { *out << c.label; }

// HostTest already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring a second one. The plain TEST_F below shares this fixture and has no
// parameter, so it must not call GetParam.
class ExplanationTest : public HostTest, public ::testing::WithParamInterface<Explained> {};

TEST_P(ExplanationTest, SaysWhyFromTheCallsMade)
{
    const Explained& c = GetParam();
    runDescription(c.description, true);
    // explain is given the recorded calls alone, without the model or the events, so each reason
    // has to come from the calls and their answers. The recording asked for above is what fills
    // onCalls.
    EXPECT_EQ(linesOf(demo::explain(markers_.onCalls)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Models, ExplanationTest, ::testing::ValuesIn(explainedCases), LabelTestName());

// Without recording there is nothing to explain, and the journal is left
// stopped after a recorded run.
TEST_F(ExplanationTest, OnlyARecordedRunHasCalls)
{
    // The unrecorded run comes first, so the empty list cannot be a leftover of the recorded one.
    // Each run replaces markers_, and the second also adopts a new model.
    runDescription(demo::sampleModelText());
    EXPECT_TRUE(markers_.onCalls.empty());
    runDescription(demo::sampleModelText(), true);
    EXPECT_FALSE(markers_.onCalls.empty());
    // The journal is reached through a free function, not the fixture, so one left recording could
    // also take in calls made after this test.
    EXPECT_FALSE(app::journal().recording());
}

} // namespace
} // namespace bpu::test
