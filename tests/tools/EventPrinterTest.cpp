// The two ways the host prints events say the same thing, and the summary of
// a generated model counts what the events carry.
#include "HostTesting.h"
#include "bpu/application/ModelGenerator.h"
#include "dressup/EventPrinter.h"
#include "dressup/SampleModel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

namespace bpu::test {
namespace {

using Json = nlohmann::json;

// The tests print recorded events as text and as JSON lines and hold the two forms against each
// other, by turning each text event back into the JSON fields. Further tests format a hand-made
// event, a refused raise and the totals of a generated model. The tests of a description call
// runDescription first, since it fills both the model whose event manager is read and the markers
// that the printers take. Output is split here on line breaks, and a final line break adds no
// empty entry: "a\nb\n" gives two lines.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// An event line of the text form, read back into the JSON form's fields.
Json readTextEvent(const std::string& line, bool show)
{
    // The pattern takes exactly one property with an integer value and a list that is present.
    // Group 6 is the stated number of references and group 8 the names, which are absent when
    // nothing follows the number.
    static const std::regex form(
        R"(^  event (\d+): domain (-?\d+), kind (\d+), (\w+) = (\d+), (\d+) references?(: (.*))?$)");
    std::smatch m;
    // A null value stands for an unreadable line; the caller tests for it.
    if (!std::regex_match(line, m, form)) return Json();
    // Starting from an empty array matters: an event with no references then compares as [],
    // whereas null is how the JSON form says that there is no list.
    Json entities = Json::array();
    if (m[8].matched) {
        const std::string names = m[8];
        for (std::size_t start = 0;;) {
            const std::size_t comma = names.find(", ", start);
            // For the last name comma is npos, so the length is far too large and substr cuts it
            // at the end of the text.
            entities.push_back(names.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 2;
        }
    }
    // The stated number must agree with the names found. "4 references: Bolt, Panel, Block, Block"
    // passes; a name that itself contains a comma and a space would be split in two and fail here.
    if (entities.size() != std::stoul(m[6])) return Json();
    // The objects are compared whole, so this must have exactly the keys of a printed event; one
    // more on either side is a difference. Key order does not matter, and integers compare by
    // value whether signed or unsigned.
    return Json{{"type", "event"},
                {"number", std::stoul(m[1])},
                {"show", show},
                {"domainId", std::stoll(m[2])},
                {"kind", std::stoi(m[3])},
                {"properties", Json::array({Json{{"name", m[4]}, {"value", std::stoi(m[5])}}})},
                {"entities", entities}};
}

class EventPrinterTest : public HostTest {};

TEST_F(EventPrinterTest, JsonLinesParseAndMatchTheTextForm)
{
    runDescription(demo::sampleModelText());
    const std::vector<app::RecordedEvent>& recorded = model_->eventManager().events();
    std::ostringstream text;
    std::ostringstream json;
    demo::printRunText(text, recorded, markers_);
    demo::printRunJson(json, recorded, markers_);

    std::vector<Json> fromText;
    // An event line does not say which call it belongs to. The "markers off" heading does, so
    // events before it count as shown and those after it as not.
    bool show = true;
    for (const std::string& line : lines(text.str())) {
        if (line.rfind("markers off", 0) == 0) show = false;
        if (line.rfind("  event ", 0) == 0) {
            fromText.push_back(readTextEvent(line, show));
            EXPECT_FALSE(fromText.back().is_null()) << "unreadable event line: " << line;
        }
    }
    std::vector<Json> fromJson;
    for (const std::string& line : lines(json.str())) {
        Json parsed = Json::parse(line);
        // The other line types have no counterpart in fromText and are left out.
        if (parsed["type"] == "event") fromJson.push_back(std::move(parsed));
    }

    // This stops the test on a wrong count, before the second event is indexed below.
    ASSERT_EQ(fromJson.size(), 3u) << json.str();
    EXPECT_EQ(fromJson, fromText) << text.str() << json.str();
    // Order and repeats are kept: Block is referred to twice and is listed twice.
    EXPECT_EQ(fromJson[1]["entities"], Json({"Bolt", "Panel", "Block", "Block"}));
}

TEST_F(EventPrinterTest, TextNamesTheInstancesFoundAndTheLookups)
{
    runDescription(demo::sampleModelText());
    std::ostringstream text;
    demo::printRunText(text, model_->eventManager().events(), markers_);
    EXPECT_NE(text.str().find("  instances with dress-up content: Chassis, Engine, Cover\n"), std::string::npos)
        << text.str();
    // The three events of both calls together cost a single lookup of the domain id.
    EXPECT_NE(text.str().find("3 events; the event manager was asked for a domain id 1 time\n"), std::string::npos)
        << text.str();
}

// Events the library never raises still print without loss.
TEST_F(EventPrinterTest, FormsShowWhatTheDecoderCouldNotRead)
{
    // The entity list is left unset, which is different from an empty one: the text has to say "no
    // list" and the JSON has to give null.
    app::RecordedEvent event;
    event.domainId = -3;
    event.kind = 2;
    event.properties = {{"DressupVisibilityControl", std::nullopt}, {"Other", 4}};
    event.malformed = true;
    event.malformation = "writes after the target list (token 7 of 8)";

    // eventText returns the line without the two leading spaces that the printed run has and that
    // readTextEvent expects.
    EXPECT_EQ(demo::eventText(event, 5),
              "event 5: domain -3, kind 2, DressupVisibilityControl = (not an int), Other = 4, no list "
              "(malformed payload: writes after the target list (token 7 of 8))");
    // Going through dump and parse checks the value as a reader of the output would get it.
    const Json json = Json::parse(demo::eventJson(event, 5, true).dump());
    // Properties are an array of name and value pairs, so their order survives; the value that is
    // not an int becomes null.
    EXPECT_EQ(json["properties"], Json::parse(R"([{"name": "DressupVisibilityControl", "value": null},
                                                   {"name": "Other", "value": 4}])"));
    EXPECT_TRUE(json["entities"].is_null());
    EXPECT_EQ(json["malformed"], event.malformation);
}

// A raise the event manager refused is said so in both forms, and only that
// one: the library raises the next event all the same.
TEST_F(EventPrinterTest, BothFormsMarkTheRefusedRaiseOnly)
{
    // failingRaises counts from 1, so the entry 2 refuses the raise that is recorded at index 1.
    runDescription(R"({"instances": [
        {"name": "T", "class": "Assembly::Assembly", "subInstances": ["P"]},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]},
        {"name": "K", "class": null}],
      "entityList": ["T"],
      "mappings": [{"owner": "T", "entries": [{"key": "K", "mapped": ["P"]}]}],
      "eventManager": {"failingRaises": [2]}})");
    const std::vector<app::RecordedEvent>& recorded = model_->eventManager().events();
    // The refused raise is recorded like the others, so three events are expected and not two.
    ASSERT_EQ(recorded.size(), 3u);
    const std::string refusedMark = " (raiseEvent answered failure)";
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const bool refused = i == 1;
        const std::string text = demo::eventText(recorded[i], i + 1);
        // An ends-with test. The size is compared first because the subtraction would wrap around
        // for a text shorter than the mark.
        EXPECT_EQ(text.size() >= refusedMark.size() &&
                      text.compare(text.size() - refusedMark.size(), refusedMark.size(), refusedMark) == 0,
                  refused)
            << text;
        // The first two events belong to the "on" call and the third to the "off" call, hence i <
        // 2.
        const Json json = Json::parse(demo::eventJson(recorded[i], i + 1, i < 2).dump());
        // The key is left out of the other events altogether, not written as false.
        EXPECT_EQ(json.contains("refused"), refused) << json.dump();
        if (refused) {
            EXPECT_EQ(json["refused"], true);
        }
    }
}

class GeneratedSummaryTest : public HostTest {};

// Ten instances, one mapping of two entries each, two mapped parts an entry:
// every instance is a key, and 10 * 2 * 2 references are mapped.
TEST_F(GeneratedSummaryTest, CountsKeysAndReferencesOfEachCall)
{
    app::ModelShape shape;
    shape.instances = 10;
    shape.depth = 3;
    shape.mappingsPerInstance = 1;
    shape.entriesPerMapping = 2;
    shape.mappedPerEntry = 2;
    app::Model& model = adopt(app::generateModel(shape));
    markers_ = demo::runMarkers(model, app::ServiceSet::all(), *utilities_);
    const std::vector<app::RecordedEvent>& recorded = model.eventManager().events();

    // recorded holds the events of both calls, and the phase passed in selects which of them are
    // summed: two for on, one for off.
    const demo::PhaseSummary on = demo::summarize(recorded, markers_.on);
    EXPECT_EQ(on.events, 2u);
    // Ten instances with two entries each make 20 entries but 10 keys, so a key shared by entries
    // counts once. References are not reduced that way: 10 * 2 * 2 = 40.
    EXPECT_EQ(on.keys, 10u);
    EXPECT_EQ(on.references, 40u);
    // The time varies from run to run, so only its lower bound can be checked.
    EXPECT_GE(on.milliseconds, 0.0);
    const demo::PhaseSummary off = demo::summarize(recorded, markers_.off);
    EXPECT_EQ(off.events, 1u);
    // Neither count can be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(off.keys + off.references, 0u);
    EXPECT_EQ(markers_.dressUpInstances.size(), 10u);

    std::ostringstream json;
    demo::printSummaryJson(json, recorded, markers_);
    std::vector<Json> phases;
    // This stays null if no such line is printed; indexing it below then yields null, and the
    // comparison with 10 fails without an exception.
    Json instances;
    for (const std::string& line : lines(json.str())) {
        Json parsed = Json::parse(line);
        if (parsed["type"] == "phase") phases.push_back(parsed);
        if (parsed["type"] == "dressUpInstances") instances = parsed;
    }
    // Both phases must be there before the first is taken; the "on" phase is printed first.
    ASSERT_EQ(phases.size(), 2u) << json.str();
    EXPECT_EQ(instances["count"], 10) << json.str();
    EXPECT_FALSE(instances.contains("instances")) << "a generated model's instances are counted, not listed";
    const Json& first = phases[0];
    EXPECT_EQ(first["show"], true);
    // The printed figures have to repeat what summarize returned for the same phase above.
    EXPECT_EQ(first["events"], 2);
    EXPECT_EQ(first["keys"], 10);
    EXPECT_EQ(first["references"], 40);
}

} // namespace
} // namespace bpu::test
