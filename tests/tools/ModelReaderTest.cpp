// What each part of a description does to the model, seen where it matters:
// in the events the library raises for it and in the instances it finds.
#include "HostTesting.h"
#include "dressup/ModelReader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using Strings = std::vector<std::string>;

struct Described {
    const char* label;
    std::string text;
    Strings events;
    Strings dressUpInstances;
    std::vector<long long> domainIds = {}; // empty: not checked
    long domainLookups = -1;          // -1: not checked
    const char* failureOn = "";       // a fragment; "" for none
};

// T qualifies through its concentrated part P. Its mapping files X under K2,
// Y under K1 and Z under K3; the keys are declared K1, K2, K3, so ascending
// order lists them that way.
std::string withTree(const std::string& extra, const std::string& instancesExtra = "",
                     const std::string& entriesExtra = "")
{
    return R"({"instances": [
        {"name": "T", "class": "Assembly::Assembly", "subInstances": ["P"]},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"])" +
           instancesExtra + R"(},
        {"name": "K1", "class": null}, {"name": "K2", "class": null}, {"name": "K3", "class": null},
        {"name": "X", "class": null}, {"name": "Y", "class": null}, {"name": "Z", "class": null}],
      "entityList": ["T"],
      "mappings": [{"owner": "T", "entries": [)" +
           (entriesExtra.empty() ? std::string(R"({"key": "K2", "mapped": ["X"]}, {"key": "K1", "mapped": ["Y"]},
                                                  {"key": "K3", "mapped": ["Z"]})")
                                 : entriesExtra) +
           "]}]" + extra + "}";
}

// L is an assembly without sub-instances inside T; listed alone it qualifies
// only through the instance that findTopLevelEntity reaches from it.
std::string withLeaf(const std::string& leafExtra, const std::string& extra = "", const std::string& topExtra = "")
{
    return R"({"instances": [
        {"name": "T", "class": "Assembly::Assembly", "subInstances": ["P", "L"])" + topExtra + R"(},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]},
        {"name": "L", "class": "Assembly::Assembly")" + leafExtra + R"(},
        {"name": "K", "class": null}, {"name": "X", "class": null}],
      "otherEntities": [{"name": "N"}],
      "entityList": ["L"],
      "mappings": [{"owner": "L", "entries": [{"key": "K", "mapped": ["X"]}]}])" + extra + "}";
}

// `text` with its first `from` replaced by `to`; `from` must occur in it.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("the case's text holds no " + from);
    return text.replace(at, from.size(), to);
}

const Strings ascending{"1: K1, K2, K3", "2: Y, X, Z", "0:"};
const Strings offOnly{"0:"};

std::vector<Described> describedCases()
{
    return {
        {"ascending by default", withTree(""), ascending, {"T"}, {1, 1, 1}, 1},
        {"descending order", withTree(R"(, "referenceOrder": "descending")"), {"1: K3, K2, K1", "2: Z, X, Y", "0:"}, {"T"}},
        {"ranked names first, the rest ascending", withTree(R"(, "referenceOrder": ["K2"])"),
         {"1: K2, K1, K3", "2: X, Y, Z", "0:"}, {"T"}},
        {"fully ranked order", withTree(R"(, "referenceOrder": ["K3", "K1", "K2"])"),
         {"1: K3, K1, K2", "2: Z, Y, X", "0:"}, {"T"}},
        // Without the adapter manager no key orders before another: every
        // accepted entry lands in the first key's list.
        {"no adapter manager", withTree(R"(, "referenceOrder": null)"), {"1: K2", "2: X, Y, Z", "0:"}, {"T"}},

        {"domain id answered", withTree(R"(, "domains": {"zel.quill.appfw.Entity": {"id": -5}})"), ascending, {"T"},
         {-5, -5, -5}, 1},
        // A failed lookup is not cached: each of the three events asks again.
        {"domain lookup fails writing a value",
         withTree(R"(, "domains": {"zel.quill.appfw.Entity": {"failure": {"writes": 42}}})"), ascending, {"T"},
         {42, 42, 42}, 3},
        {"domain lookup fails writing nothing", withTree(R"(, "domains": {"zel.quill.appfw.Entity": {"failure": {}}})"),
         ascending, {"T"}, {0, 0, 0}, 3},
        // A comment is allowed in every object, the domains' too; it names
        // no domain.
        {"comment among the domains",
         withTree(R"(, "domains": {"comment": "the entity domain answers 4", "zel.quill.appfw.Entity": {"id": 4}})"),
         ascending, {"T"}, {4, 4, 4}, 1},
        {"answers for other domains change nothing", withTree(R"(, "domains": {"other": {"id": 9}})"), ascending,
         {"T"}, {1, 1, 1}, 1},

        {"assembly without the base plug-in's interface", withTree(R"(, "assembly": {"isBasePluginAssembly": false})"),
         offOnly, {}},
        {"no entity list", R"({"instances": [{"name": "T", "class": "Assembly::Assembly"}], "entityList": null})",
         offOnly, {}},

        {"a mapping condition false",
         replaced(withTree(""), R"("owner": "T")", R"("owner": "T", "conditions": [true, true, false])"), offOnly,
         {"T"}},
        {"entry conditions false", withTree("", "", R"({"key": "K2", "conditions": [false, true], "mapped": ["X"]},
                                                     {"key": "K1", "conditions": [true, false], "mapped": ["Y"]},
                                                     {"key": "K3", "mapped": ["Z"]})"),
         {"1: K3", "2: Z", "0:"}, {"T"}},
        {"empty entry and empty mapped element", withTree("", "", R"(null, {"key": "K1", "mapped": [null, "Y"]})"),
         {"1: K1", "2: Y", "0:"}, {"T"}},
        {"empty key", withTree("", "", R"({"key": null, "mapped": ["X"]}, {"key": "K1", "mapped": ["Y"]})"),
         {"1: K1", "2: Y", "0:"}, {"T"}},
        {"key and mapped instance that are no entities",
         replaced(replaced(withTree(""), R"({"name": "K2", "class": null})",
                           R"({"name": "K2", "class": null, "isEntity": false})"),
                  R"({"name": "Y", "class": null})", R"({"name": "Y", "class": null, "isEntity": false})"),
         {"1: K1, K3", "2: Z", "0:"}, {"T"}},

        {"part whose object is no entity", withTree("", R"(, "objectIsEntity": false)"), offOnly, {}},
        {"part without a dress-up representation",
         replaced(withTree(""), "Part::ConcentratedPartRep", "Part::MeshRep"), offOnly, {}},
        {"computational representation",
         replaced(withTree(""), "Part::ConcentratedPartRep", "CompPart::ComputationalPartRep"), ascending, {"T"}},
        // A part-class object that is an entity but no IEOMPart makes the
        // strict cast raise; the markers still go off.
        {"part object without the part interface", withTree("", R"(, "objectIsPart": false)"), offOnly, {}, {}, -1,
         "VEK.EOM.IEOMPart"},

        {"leaf assembly below a top-level instance", withLeaf(""), {"1: K", "2: X", "0:"}, {"L"}},
        {"leaf assembly without a parent", withLeaf(R"(, "parent": null)"), offOnly, {}},
        {"leaf assembly whose parent is a root assembly", withLeaf("", "", R"(, "isRootAssembly": true)"), offOnly, {}},
        {"model assembly that is no root", withLeaf("", R"(, "assembly": {"isRootAssembly": false})"), offOnly, {}},
        {"leaf assembly that is no entity", withLeaf(R"(, "isEntity": false)"), offOnly, {}},
        {"leaf assembly whose parent is an other entity", withLeaf(R"(, "parent": "N")"), offOnly, {}},

        // Without "entityList": the instances that are nobody's sub-instance,
        // then the other entities, in the order given.
        {"default entity list",
         R"({"instances": [
              {"name": "B", "class": "Assembly::Assembly", "subInstances": ["PB"]},
              {"name": "PB", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]},
              {"name": "A", "class": "Assembly::Assembly", "subInstances": ["PA"]},
              {"name": "PA", "class": "Part::Part", "representations": ["CompPart::ComputationalPartRep"]}],
            "otherEntities": [{"name": "N"}],
            "mappings": [{"owner": "A", "entries": [{"key": "PA", "mapped": ["A"]}]},
                         {"owner": "B", "entries": [{"key": "PB", "mapped": ["B"]}]}]})",
         {"1: PB, PA", "2: B, A", "0:"}, {"B", "A"}},
    };
}

void PrintTo(const Described& c, std::ostream* out) { *out << c.label; }

class ModelReaderTest : public HostTest, public ::testing::WithParamInterface<Described> {};

TEST_P(ModelReaderTest, DescribesTheModelTheOperationSees)
{
    const Described& c = GetParam();
    const HostOutcome outcome = runDescription(c.text);
    EXPECT_EQ(outcome.events, c.events);
    EXPECT_EQ(outcome.dressUpInstances, c.dressUpInstances);
    if (!c.domainIds.empty()) {
        EXPECT_EQ(outcome.domainIds, c.domainIds);
    }
    if (c.domainLookups >= 0) {
        EXPECT_EQ(outcome.domainLookups, c.domainLookups);
    }
    if (*c.failureOn == '\0') {
        EXPECT_EQ(outcome.failureOn, "");
    } else {
        EXPECT_NE(outcome.failureOn.find(c.failureOn), std::string::npos) << outcome.failureOn;
    }
    EXPECT_FALSE(markers_.off.failure.has_value()) << markers_.off.failure->text();
}

INSTANTIATE_TEST_SUITE_P(Descriptions, ModelReaderTest, ::testing::ValuesIn(describedCases()),
                         [](const ::testing::TestParamInfo<Described>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.label)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

class ModelConditionTest : public ReferenceBalanceTest {};

// Each condition lands where the description puts it; the events alone could
// not tell two rejecting conditions apart.
TEST_F(ModelConditionTest, KeepTheirPlaces)
{
    demo::LoadedModel loaded = demo::readModel(R"({
        "instances": [{"name": "T", "class": null}, {"name": "K", "class": null}],
        "mappings": [{"owner": "T", "conditions": [false, true, false],
                      "entries": [{"key": "K", "conditions": [false, true]}, {"key": "K", "conditions": [true, false]}]},
                     {"owner": "T", "conditions": [true, false, true]}]})");
    app::Model& model = adopt(std::move(loaded.model));

    auto& first = model.get<app::ModelMapping>("T.mapping1");
    EXPECT_EQ((std::vector<bool>{first.firstMappingCondition(), first.secondMappingCondition(),
                                 first.thirdMappingCondition()}),
              (std::vector<bool>{false, true, false}));
    auto& second = model.get<app::ModelMapping>("T.mapping2");
    EXPECT_EQ((std::vector<bool>{second.firstMappingCondition(), second.secondMappingCondition(),
                                 second.thirdMappingCondition()}),
              (std::vector<bool>{true, false, true}));
    auto& entry1 = model.get<app::MappingEntry>("T.mapping1.entry1");
    auto& entry2 = model.get<app::MappingEntry>("T.mapping1.entry2");
    EXPECT_EQ((std::vector<bool>{entry1.firstEntryCondition(), entry1.secondEntryCondition(),
                                 entry2.firstEntryCondition(), entry2.secondEntryCondition()}),
              (std::vector<bool>{false, true, true, false}));
}

} // namespace
} // namespace bpu::test
