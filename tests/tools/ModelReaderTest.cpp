// What each part of a description does to the model, seen where it matters:
// in the events the library raises for it and in the instances it finds.
#include "HostTesting.h"
#include "LabelTestName.h"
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
    long domainLookups = -1;               // -1: not checked
    const char* failureOn = "";            // a fragment; "" for none
    const char* failureOff = "";           // a fragment of the "off" call's failure; "" for none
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
        {"name": "T", "class": "Assembly::Assembly", "subInstances": ["P", "L"])" +
           topExtra + R"(},
        {"name": "P", "class": "Part::Part", "representations": ["Part::ConcentratedPartRep"]},
        {"name": "L", "class": "Assembly::Assembly")" +
           leafExtra + R"(},
        {"name": "K", "class": null}, {"name": "X", "class": null}],
      "otherEntities": [{"name": "N"}],
      "entityList": ["L"],
      "mappings": [{"owner": "L", "entries": [{"key": "K", "mapped": ["X"]}]}])" +
           extra + "}";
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
        {"descending order",
         withTree(R"(, "referenceOrder": "descending")"),
         {"1: K3, K2, K1", "2: Z, X, Y", "0:"},
         {"T"}},
        {"ranked names first, the rest ascending",
         withTree(R"(, "referenceOrder": ["K2"])"),
         {"1: K2, K1, K3", "2: X, Y, Z", "0:"},
         {"T"}},
        {"fully ranked order",
         withTree(R"(, "referenceOrder": ["K3", "K1", "K2"])"),
         {"1: K3, K1, K2", "2: Z, Y, X", "0:"},
         {"T"}},
        // Without the adapter manager no key orders before another: every
        // accepted entry lands in the first key's list.
        {"no adapter manager", withTree(R"(, "referenceOrder": null)"), {"1: K2", "2: X, Y, Z", "0:"}, {"T"}},

        {"domain id answered",
         withTree(R"(, "domains": {"zel.quill.appfw.Entity": {"id": -5}})"),
         ascending,
         {"T"},
         {-5, -5, -5},
         1},
        // A failed lookup is not cached: each of the three events asks again.
        {"domain lookup fails writing a value",
         withTree(R"(, "domains": {"zel.quill.appfw.Entity": {"failure": {"writes": 42}}})"),
         ascending,
         {"T"},
         {42, 42, 42},
         3},
        {"domain lookup fails writing nothing",
         withTree(R"(, "domains": {"zel.quill.appfw.Entity": {"failure": {}}})"),
         ascending,
         {"T"},
         {0, 0, 0},
         3},
        // The framework's unusual answers. Missing services and a missing
        // current model end both calls silently.
        {"no framework-access service", withTree(R"(, "services": {"frameworkAccess": false})"), {}, {}, {}, 0},
        {"no object-factory service", withTree(R"(, "services": {"objectFactory": false})"), {}, {}, {}, 0},
        {"no selection-manager service", withTree(R"(, "services": {"selectionManager": false})"), {}, {}, {}, 0},
        // Without the event manager the walk still runs; the notice sends nothing.
        {"no event-manager service", withTree(R"(, "services": {"eventManager": false})"), {}, {"T"}, {}, 0},
        {"no adapter-manager service",
         withTree(R"(, "services": {"adapterManager": false})"),
         {"1: K2", "2: X, Y, Z", "0:"},
         {"T"}},
        {"no persistence framework", withTree(R"(, "persistence": {"framework": false})"), {}, {}},
        {"no session", withTree(R"(, "persistence": {"session": {"given": false}})"), {}, {}},
        {"session query failing, session filled",
         withTree(R"(, "persistence": {"session": {"result": 3, "fills": true}})"),
         {},
         {}},
        {"session query failing, nothing filled",
         withTree(R"(, "persistence": {"session": {"result": 3, "fills": false}})"),
         {},
         {}},
        {"session without a model", withTree(R"(, "persistence": {"model": {"given": false}})"), {}, {}},
        // The model query's result is not looked at: a filled model is used.
        {"model query failing, model filled",
         withTree(R"(, "persistence": {"model": {"result": 3, "fills": true}})"),
         ascending,
         {"T"}},
        {"model query succeeding, nothing filled", withTree(R"(, "persistence": {"model": {"fills": false}})"), {}, {}},
        {"getEOMObject gives nothing", withTree(R"(, "objectFactory": {"answers": "nothing"})"), {}, {}},
        {"getEOMObject gives no object-model model",
         withTree(R"(, "objectFactory": {"answers": "notAModel"})"),
         {},
         {},
         {},
         -1,
         "to VEK.EOM.IEOMModel failed",
         "to VEK.EOM.IEOMModel failed"},
        {"getModelAssembly gives nothing", withTree(R"(, "assembly": {"given": false})"), offOnly, {}},
        {"getIterator gives nothing", withTree(R"(, "entityListIterator": false)"), offOnly, {}},
        // Without lists no key finds a place; the key and value lists are
        // missing too, so nothing is sent for the "on" call.
        // The "off" event goes out without a list.
        {"createEntityReferenceList gives nothing",
         withTree(R"(, "selectionManager": {"lists": "nothing"})"),
         {"0:"},
         {"T"}},
        {"lists without the constant-list interface",
         withTree(R"(, "selectionManager": {"lists": "withoutConstList"})"),
         {},
         {"T"},
         {},
         -1,
         "to VEK.PersistenceFW.CAEData.IEntityReferenceConstList failed",
         "to VEK.PersistenceFW.CAEData.IEntityReferenceConstList failed"},
        // A failed raise is not looked at: the next event is raised all the same.
        {"raiseEvent failing", withTree(R"(, "eventManager": {"failingRaises": [1, 3]})"), ascending, {"T"}},
        {"an operation raising on its n-th call",
         withTree(R"(, "fault": {"operation": "IEOMInstanceInterface.getObject", "call": 1})"),
         {"0:"},
         {},
         {},
         -1,
         "VEK.VEKSystemException 2090000001: Injected failure in IEOMInstanceInterface.getObject"},
        {"an operation raising an error number and message of its own",
         withTree(R"(, "fault": {"operation": "VEKIEventManagerInterface.raiseEvent", "call": 2,
                                 "errorNumber": -7, "message": "the event bus is down"})"),
         {"1: K1, K2, K3", "0:"},
         {"T"},
         {},
         -1,
         "VEK.VEKSystemException -7: the event bus is down"},
        {"an operation raising a class the framework creates",
         withTree(
             R"(, "fault": {"operation": "IEOMModelInterface.getModelMappings", "class": "VEK.EOM.EOMException"})"),
         {"0:"},
         {"T"},
         {},
         -1,
         "VEK.EOM.EOMException 0: "},
        // The off call raises: the fault counts calls over both.
        {"a fault in the second call",
         withTree(R"(, "fault": {"operation": "ISelectionManagerInterface.createEntityReferenceList", "call": 6})"),
         {"1: K1, K2, K3", "2: Y, X, Z"},
         {"T"},
         {},
         -1,
         "",
         "Injected failure in ISelectionManagerInterface"},
        {"a cast answered with a status",
         withTree(R"(, "casts": [{"object": "EomModel", "interface": "VEK.EOM.IEOMModel", "status": 20005}])"),
         {},
         {},
         {},
         -1,
         "VEK.EOM.IEOMModel",
         "VEK.EOM.IEOMModel"},
        {"an instance refusing its instance interface",
         withTree(R"(, "casts": [{"object": "T", "interface": "VEK.EOM.IEOMInstance", "status": 1}])"),
         offOnly,
         {}},
        // K3 stands for K1: its entry's references join K1's list.
        {"references the adapter manager holds equivalent",
         withTree(R"(, "equivalentReferences": [["K1", "K3"]])"),
         {"1: K1, K2", "2: Y, Z, X", "0:"},
         {"T"}},
        {"equivalent references under a ranked order",
         withTree(R"(, "referenceOrder": ["K2"], "equivalentReferences": [["K3", "K1"]])"),
         {"1: K2, K1", "2: X, Y, Z", "0:"},
         {"T"}},
        // A failed lookup is not cached, a successful one is: 5, then 8 for
        // the rest of the run.
        {"a domain answer that changes between lookups",
         withTree(R"(, "domains": {"zel.quill.appfw.Entity": [{"failure": {"writes": 5}}, {"id": 8}, {"id": 9}]})"),
         ascending,
         {"T"},
         {5, 8, 8},
         2},

        // A comment is allowed in every object, the domains' too; it names
        // no domain.
        {"comment among the domains",
         withTree(R"(, "domains": {"comment": "the entity domain answers 4", "zel.quill.appfw.Entity": {"id": 4}})"),
         ascending,
         {"T"},
         {4, 4, 4},
         1},
        {"answers for other domains change nothing",
         withTree(R"(, "domains": {"other": {"id": 9}})"),
         ascending,
         {"T"},
         {1, 1, 1},
         1},

        {"assembly without the base plug-in's interface",
         withTree(R"(, "assembly": {"isBasePluginAssembly": false})"),
         offOnly,
         {}},
        {"no entity list",
         R"({"instances": [{"name": "T", "class": "Assembly::Assembly"}], "entityList": null})",
         offOnly,
         {}},

        {"a mapping condition false",
         replaced(withTree(""), R"("owner": "T")", R"("owner": "T", "conditions": [true, true, false])"),
         offOnly,
         {"T"}},
        {"entry conditions false",
         withTree("", "", R"({"key": "K2", "conditions": [false, true], "mapped": ["X"]},
                                                     {"key": "K1", "conditions": [true, false], "mapped": ["Y"]},
                                                     {"key": "K3", "mapped": ["Z"]})"),
         {"1: K3", "2: Z", "0:"},
         {"T"}},
        {"empty entry and empty mapped element",
         withTree("", "", R"(null, {"key": "K1", "mapped": [null, "Y"]})"),
         {"1: K1", "2: Y", "0:"},
         {"T"}},
        {"empty key",
         withTree("", "", R"({"key": null, "mapped": ["X"]}, {"key": "K1", "mapped": ["Y"]})"),
         {"1: K1", "2: Y", "0:"},
         {"T"}},
        {"key and mapped instance that are no entities",
         replaced(replaced(withTree(""), R"({"name": "K2", "class": null})",
                           R"({"name": "K2", "class": null, "isEntity": false})"),
                  R"({"name": "Y", "class": null})", R"({"name": "Y", "class": null, "isEntity": false})"),
         {"1: K1, K3", "2: Z", "0:"},
         {"T"}},

        {"part whose object is no entity", withTree("", R"(, "objectIsEntity": false)"), offOnly, {}},
        {"part without a dress-up representation",
         replaced(withTree(""), "Part::ConcentratedPartRep", "Part::MeshRep"),
         offOnly,
         {}},
        {"computational representation",
         replaced(withTree(""), "Part::ConcentratedPartRep", "CompPart::ComputationalPartRep"),
         ascending,
         {"T"}},
        // A part-class object that is an entity but no IEOMPart makes the
        // strict cast raise; the markers still go off.
        {"part object without the part interface",
         withTree("", R"(, "objectIsPart": false)"),
         offOnly,
         {},
         {},
         -1,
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
         {"1: PB, PA", "2: B, A", "0:"},
         {"B", "A"}},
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
    if (*c.failureOff == '\0') {
        EXPECT_FALSE(markers_.off.failure.has_value()) << markers_.off.failure->text();
    } else {
        ASSERT_TRUE(markers_.off.failure.has_value());
        EXPECT_NE(markers_.off.failure->text().find(c.failureOff), std::string::npos) << markers_.off.failure->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Descriptions, ModelReaderTest, ::testing::ValuesIn(describedCases()), LabelTestName());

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
