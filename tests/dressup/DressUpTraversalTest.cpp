// Which delivered entities qualify for the dress-up markers: the walk below an
// instance, end to end through showDressUpVisibilityControlMarker(true). An
// instance qualified exactly when the object model was asked for its mappings.
#include "DressUpTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using app::InstanceNode;
using app::ModelBuilder;
using app::Operation;

constexpr const char* concentrated = app::concentratedRepresentation;
constexpr const char* computational = app::computationalRepresentation;

// Lists an instance that has a parent, as an assembly's entity list may.
void list(ModelBuilder& b, InstanceNode& node) { b.model().entityList().entities().push_back(&node); }

struct TraversalCase {
    const char* name;
    std::function<void(ModelBuilder&)> build;
    std::vector<std::string> qualifying;
    // Instance -> the representation classes its part object must have been asked for.
    std::map<std::string, std::vector<std::string>> representationQueries;
    // Instance -> how often its sub-instances must have been fetched.
    std::map<std::string, long> subInstanceFetches;
};

// Parameters print by their names.
void PrintTo(const TraversalCase& c, std::ostream* os) { *os << c.name; }

const TraversalCase traversalCases[] = {
    {"PartDirectlyBelowAnAssembly",
     [](ModelBuilder& b) { b.part("P", &b.assembly("A"), {concentrated}); },
     {"A"},
     {{"P", {"concentrated"}}},
     {}},
    {"PartThreeNestedAssembliesDeep",
     [](ModelBuilder& b) {
         InstanceNode& a = b.assembly("A");
         b.part("P", &b.assembly("A3", &b.assembly("A2", &b.assembly("A1", &a))), {concentrated});
     },
     {"A"},
     {{"P", {"concentrated"}}},
     {}},
    {"SamePartBelowAPartIsNotFound",
     [](ModelBuilder& b) { b.part("P", &b.part("Q", &b.assembly("A")), {concentrated}); },
     {},
     {{"Q", {"concentrated", "computational"}}, {"P", {}}},
     {{"Q", 0}}},
    {"BothRepresentationsNeedOnlyTheConcentratedTest",
     [](ModelBuilder& b) {
         b.part("P", &b.assembly("A"), {concentrated, computational});
     },
     {"A"},
     {{"P", {"concentrated"}}},
     {}},
    {"ComputationalOnlyNeedsBothTests",
     [](ModelBuilder& b) { b.part("P", &b.assembly("A"), {computational}); },
     {"A"},
     {{"P", {"concentrated", "computational"}}},
     {}},
    {"PartWithoutEitherRepresentation",
     [](ModelBuilder& b) { b.part("P", &b.assembly("A"), {"Part::GeomBody"}); },
     {},
     {{"P", {"concentrated", "computational"}}},
     {}},
    // The two objects below do have the representation and the part
    // interface: only their class name keeps them out.
    {"PartClassNameInAnotherCase",
     [](ModelBuilder& b) {
         b.instance("P", std::string("part::Part"), &b.assembly("A"));
         b.model().objectOf("P").addRepresentation(&b.model().text(app::unicode(concentrated)));
         b.model().objectOf("P").answerNormally<VEK::EOM::IEOMPartInterface>();
     },
     {},
     {{"P", {}}},
     {}},
    {"PartClassNameWithTrailingBlank",
     [](ModelBuilder& b) {
         b.instance("P", std::string("Part::Part "), &b.assembly("A"));
         b.model().objectOf("P").addRepresentation(&b.model().text(app::unicode(concentrated)));
         b.model().objectOf("P").answerNormally<VEK::EOM::IEOMPartInterface>();
     },
     {},
     {{"P", {}}},
     {}},
    {"AssemblyClassNameWithTrailingBlankIsNotDescended",
     [](ModelBuilder& b) {
         b.part("P", &b.instance("X", std::string("Assembly::Assembly "), &b.assembly("A")), {concentrated});
     },
     {},
     {{"P", {}}},
     {{"X", 0}}},
    {"FirstMatchEndsTheSearch",
     [](ModelBuilder& b) {
         InstanceNode& a = b.assembly("A");
         b.part("P1", &a, {concentrated});
         b.part("P2", &a, {concentrated});
     },
     {"A"},
     {{"P1", {"concentrated"}}, {"P2", {}}},
     {}},
    {"NestedAssemblyWithoutMatchDoesNotEndTheSearch",
     [](ModelBuilder& b) {
         InstanceNode& a = b.assembly("A");
         b.part("Q", &b.assembly("N", &a));
         b.part("P", &a, {computational});
     },
     {"A"},
     {{"Q", {"concentrated", "computational"}}, {"P", {"concentrated", "computational"}}},
     {}},
    {"SubInstanceWithoutObjectIsPassedOver",
     [](ModelBuilder& b) {
         InstanceNode& a = b.assembly("A");
         b.instance("E", std::nullopt, &a);
         b.part("P", &a, {concentrated});
     },
     {"A"},
     {{"P", {"concentrated"}}},
     {}},
    {"InstanceWithSubInstancesIsJudgedByThemAlone",
     [](ModelBuilder& b) {
         b.part("Q", &b.part("T1", nullptr, {concentrated}));
         b.part("P", &b.part("T2"), {concentrated});
     },
     {"T2"},
     {{"T1", {}}, {"T2", {}}, {"Q", {"concentrated", "computational"}}, {"P", {"concentrated"}}},
     {}},
    {"LeafPartIsNotAskedForRepresentations",
     [](ModelBuilder& b) { b.part("T", nullptr, {concentrated}); },
     {},
     {{"T", {}}},
     {}},
    // Fetched twice: once as the entry's leaf test, once as its own top-level entity's subtree.
    {"LeafAssemblyBelowTheRootIsItsOwnTopLevelEntity", [](ModelBuilder& b) { b.assembly("L"); }, {}, {}, {{"L", 2}}},
    {"LeafAssemblyIsJudgedByTheSubtreeOfItsTopLevelEntity",
     [](ModelBuilder& b) {
         InstanceNode& t = b.assembly("T");
         list(b, b.assembly("L", &b.assembly("M", &t)));
         b.part("P", &t, {concentrated});
     },
     {"T", "L"},
     {{"P", {"concentrated", "concentrated"}}},
     {}},
    {"LeafAssemblyWithoutRootAboveHasNoTopLevelEntity",
     [](ModelBuilder& b) {
         InstanceNode& t = b.assembly("T");
         list(b, b.assembly("L", &t));
         b.part("P", &t, {concentrated});
         b.model().assembly().setRootAssembly(false);
     },
     {"T"},
     {{"P", {"concentrated"}}},
     {}},
    {"TopLevelEntityThatIsNoInstance",
     [](ModelBuilder& b) {
         InstanceNode& t = b.assembly("T");
         list(b, b.assembly("L", &t));
         b.part("P", &t, {concentrated});
         t.withhold<VEK::EOM::IEOMInstanceInterface>();
     },
     {},
     {{"P", {}}},
     {}},
    {"LeafAssemblyThatIsNoEntity",
     [](ModelBuilder& b) {
         InstanceNode& t = b.assembly("T");
         InstanceNode& l = b.assembly("L", &t);
         list(b, l);
         b.part("P", &t, {concentrated});
         l.withhold<zel::quill::appfw::IEntityInterface>();
     },
     {"T"},
     {{"P", {"concentrated"}}},
     {}},
    {"PartObjectThatIsNoEntityGivesNoPart",
     [](ModelBuilder& b) {
         b.part("P", &b.assembly("A"), {concentrated});
         b.model().objectOf("P").withhold<zel::quill::appfw::IEntityInterface>();
     },
     {},
     {{"P", {}}},
     {}},
    {"EntitiesThatAreNoInstancesAreSkipped",
     [](ModelBuilder& b) {
         b.entity("Note");
         InstanceNode& hidden = b.assembly("Hidden");
         b.part("HiddenPart", &hidden, {concentrated});
         hidden.withhold<VEK::EOM::IEOMInstanceInterface>();
         b.part("P", &b.assembly("A"), {concentrated});
     },
     {"A"},
     {{"HiddenPart", {}}},
     {{"Hidden", 0}}},
};

class DressUpTraversalTest : public DressUpTest, public ::testing::WithParamInterface<TraversalCase> {};

TEST_P(DressUpTraversalTest, QualifiesExactlyTheExpectedInstances)
{
    const TraversalCase& c = GetParam();
    ModelBuilder b;
    c.build(b);
    app::Model& model = adopt(b.build());
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);

    EXPECT_EQ(qualifyingInstances(model), c.qualifying);
    for (const auto& [instance, queries] : c.representationQueries) {
        EXPECT_EQ(representationQueries(model, instance), queries) << instance;
    }
    for (const auto& [instance, fetches] : c.subInstanceFetches) {
        EXPECT_EQ(model.instance(instance).calls(Operation::getSubInstances), fetches) << instance;
    }
}

INSTANTIATE_TEST_SUITE_P(Walk, DressUpTraversalTest, ::testing::ValuesIn(traversalCases),
                         [](const ::testing::TestParamInfo<TraversalCase>& info) { return info.param.name; });

// A listed leaf assembly whose parent chain ends without a root assembly has
// no top-level entity: it does not qualify, even though the topmost entity of
// its chain is an instance with dress-up content, and that topmost entity is
// only asked for its parent and its assembly answer, never cast to an
// instance.
TEST_F(DressUpTest, AParentChainWithoutRootAssemblyGivesNoTopLevelEntity)
{
    ModelBuilder b;
    InstanceNode& top = b.assembly("T");
    InstanceNode& leaf = b.assembly("L", &top);
    list(b, leaf);
    b.part("P", &top, {concentrated});
    top.identity().parent = nullptr; // T is the end of the chain
    app::Model& model = adopt(b.build());
    app::ServiceInstaller services(model);

    const long topQueriesBefore = top.queries();
    utilities_->showDressUpVisibilityControlMarker(true);

    EXPECT_EQ(qualifyingInstances(model), (std::vector<std::string>{"T"}));
    EXPECT_EQ(top.calls(Operation::getParent), 1);
    EXPECT_EQ(top.calls(Operation::isRootAssembly), 1);
    // T's own queries: as a delivered entity (to an instance) and as L's
    // parent (to an assembly); nothing more.
    EXPECT_EQ(top.queries() - topQueriesBefore, 2);
    EXPECT_EQ(representationQueries(model, "P"), (std::vector<std::string>{"concentrated"}));
}

// Nothing is remembered between entities: a subtree reachable from two
// delivered entities is walked for each of them.
TEST_F(DressUpTest, EachEntityIsWalkedAfresh)
{
    ModelBuilder b;
    InstanceNode& t = b.assembly("T");
    list(b, t);
    b.part("P", &t, {computational});
    app::Model& model = adopt(b.build());
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);
    utilities_->showDressUpVisibilityControlMarker(true);

    EXPECT_EQ(qualifyingInstances(model), (std::vector<std::string>{"T", "T", "T", "T"}));
    EXPECT_EQ(representationQueries(model, "P").size(), 8u);
}

} // namespace
} // namespace bpu::test
