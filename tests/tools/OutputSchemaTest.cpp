// The --json lines against their documented schema: what the printers write
// conforms, and the check refuses lines that break the schema, so that a
// printer drifting from the document is caught.
#include "HostTesting.h"
#include "JsonSchemaCheck.h"
#include "bpu/application/ModelGenerator.h"
#include "dressup/EventPrinter.h"
#include "dressup/SampleModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace bpu::test {
namespace {

using Json = nlohmann::json;

// The schema is parsed on the first call and then shared by the tests. If the file cannot be
// opened, Json::parse throws on the empty input, so a missing schema fails the test instead of
// accepting everything.
const JsonSchemaCheck& schema()
{
    static const JsonSchemaCheck check(Json::parse(std::ifstream(BPU_OUTPUT_SCHEMA_FILE)));
    return check;
}

// Takes the printed text one line at a time, each line having to be a complete JSON document: a
// blank or broken line makes Json::parse throw and ends the test. A line that parses but breaks
// the schema is only recorded, so the lines after it are still checked.
void expectConforming(const std::string& printed)
{
    std::istringstream in(printed);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        const std::vector<std::string> problems = schema().problems(Json::parse(line));
        EXPECT_TRUE(problems.empty()) << line << "\n" << ::testing::PrintToString(problems);
    }
    // With no output the loop body never runs, and without this check the test would pass having
    // compared nothing.
    EXPECT_GT(count, 0u) << "nothing printed";
}

class OutputSchemaTest : public HostTest {};

TEST_F(OutputSchemaTest, EveryLineOfARunConforms)
{
    // The sample, and a run whose first call raises.
    for (const std::string_view description :
         {demo::sampleModelText(),
          std::string_view(R"({"instances": [{"name": "T", "class": "Assembly::Assembly", "subInstances": ["P"]},
                               {"name": "P", "class": "Part::Part", "objectIsPart": false}]})")}) {
        runDescription(description);
        std::ostringstream out;
        out << demo::modelJson("file", "x.json").dump() << '\n';
        demo::printRunJson(out, model_->eventManager().events(), markers_);
        // A verdict that holds a leak; the generated run below prints a default one, so the
        // balance line is checked both with and without findings.
        demo::printBalanceJson(out, demo::BalanceVerdict{{"Leak: Bolt (InstanceNode) count 1"}, 2});
        expectConforming(out.str());
    }
    // The markers here are those of the last run. Were the second description to stop raising, its
    // lines could still conform and the failing case would silently go untested.
    EXPECT_TRUE(markers_.on.failure.has_value()) << "the second description makes the call raise";
}

TEST_F(OutputSchemaTest, EveryLineOfAGeneratedRunConforms)
{
    app::ModelShape shape;
    shape.instances = 4;
    app::Model& model = adopt(app::generateModel(shape));
    markers_ = demo::runMarkers(model, app::ServiceSet::all(), *utilities_);
    std::ostringstream out;
    // The summary printer stands here where the test above uses the run printer, so both are held
    // to the schema.
    demo::printSummaryJson(out, model.eventManager().events(), markers_);
    demo::printBalanceJson(out, demo::BalanceVerdict{});
    expectConforming(out.str());
}

struct Nonconforming {
    const char* label;
    // Parsed whole, not split at newlines as in expectConforming, so an entry may span several
    // source lines.
    const char* line;
    const char* problem; // a fragment of one problem
};

// A fragment that starts with a slash also pins the place: "/properties/0/value" is the value of
// the first property, so the same complaint about another member would not match.
const Nonconforming nonconforming[] = {
    {"unknown type", R"({"type": "events"})", "is none of"},
    {"missing member", R"({"type": "summary", "events": 3})", "\"domainLookups\" is missing"},
    {"member not in the schema", R"({"type": "summary", "events": 3, "domainLookups": 1, "extra": 0})",
     "unknown member \"extra\""},
    {"negative count", R"({"type": "summary", "events": -1, "domainLookups": 1})", "is below 0"},
    {"fractional count", R"({"type": "summary", "events": 1.5, "domainLookups": 1})", "expected \"integer\""},
    {"property value a string",
     R"({"type": "event", "number": 1, "show": true, "domainId": 7, "kind": 2,
         "properties": [{"name": "DressupVisibilityControl", "value": "1"}], "entities": []})",
     "/properties/0/value: expected [\"integer\",\"null\"]"},
    {"event numbered from 0",
     R"({"type": "event", "number": 0, "show": true, "domainId": 7, "kind": 2, "properties": [], "entities": null})",
     "/number: 0 is below 1"},
    {"error number a string",
     R"({"type": "exception", "show": true, "class": "VEK.VEKSystemException", "errorNumber": "2010000001",
         "message": "m"})",
     "/errorNumber: expected \"integer\""},
    {"model of an unknown source", R"({"type": "model", "source": "stdin", "title": "t"})", "/source"},
    {"not an object", R"([1, 2])", "expected \"object\""},
};

TEST(OutputSchemaCheck, RefusesLinesThatBreakTheSchema)
{
    for (const Nonconforming& c : nonconforming) {
        const std::vector<std::string> problems = schema().problems(Json::parse(c.line));
        // One matching problem is enough, as a line may raise others too. A line the check accepts
        // gives an empty list, for which any_of is false, so the case fails.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(c.problem) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.label << ": " << ::testing::PrintToString(problems);
    }
}

} // namespace
} // namespace bpu::test
