// What the marker operation hands to its events when switching on: the key
// list in the adapter manager's order, each key once, and the keys' lists one
// after another; and what switching off examines (nothing).
#include "DressUpTesting.h"
#include "bpu/application/CallJournal.h"
#include "persistence/IEntityReferenceConstListInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace bpu::test {
namespace {

using app::InstanceNode;
using app::ModelBuilder;
using app::Operation;
using app::ReferenceOrder;

// Two qualifying instances, A then B, and detached keys and mapped instances
// made in the order K1, K2, X, Y, Z (so ascending ids).
struct Mapped {
    InstanceNode* a;
    InstanceNode* b;
    InstanceNode* k1;
    InstanceNode* k2;
    InstanceNode* x;
    InstanceNode* y;
    InstanceNode* z;
};

Mapped twoQualifyingInstances(ModelBuilder& b)
{
    Mapped m{};
    m.a = &b.assembly("A");
    b.part("A.part", m.a, {app::concentratedRepresentation});
    m.b = &b.assembly("B");
    b.part("B.part", m.b, {app::computationalRepresentation});
    m.k1 = &b.detachedInstance("K1");
    m.k2 = &b.detachedInstance("K2");
    m.x = &b.detachedInstance("X");
    m.y = &b.detachedInstance("Y");
    m.z = &b.detachedInstance("Z");
    return m;
}

struct ListCase {
    const char* name;
    std::function<void(ModelBuilder&, const Mapped&)> map;
    ReferenceOrder order;
    std::vector<std::string> keys;
    std::vector<std::string> values;
};

// Parameters print by their names.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

const ListCase listCases[] = {
    {"KeysInAdapterOrderNotDeliveryOrder",
     [](ModelBuilder& b, const Mapped& m) {
         b.entry(b.mapping(*m.a), m.k2, {m.x, m.y});
         b.entry(b.mapping(*m.b), m.k1, {m.z});
     },
     ReferenceOrder::Ascending,
     {"K1", "K2"},
     {"Z", "X", "Y"}},
    {"KeysInDescendingAdapterOrder",
     [](ModelBuilder& b, const Mapped& m) {
         b.entry(b.mapping(*m.a), m.k1, {m.z});
         b.entry(b.mapping(*m.b), m.k2, {m.x, m.y});
     },
     ReferenceOrder::Descending,
     {"K2", "K1"},
     {"X", "Y", "Z"}},
    {"SharedKeyListedOnceWithOneList",
     [](ModelBuilder& b, const Mapped& m) {
         b.entry(b.mapping(*m.a), m.k1, {m.x});
         b.entry(b.mapping(*m.b), m.k1, {m.y, m.z});
     },
     ReferenceOrder::Ascending,
     {"K1"},
     {"X", "Y", "Z"}},
    {"ValueListKeepsDuplicates",
     [](ModelBuilder& b, const Mapped& m) {
         b.entry(b.mapping(*m.a), m.k1, {m.x});
         b.entry(b.mapping(*m.a), m.k2, {m.x});
         b.entry(b.mapping(*m.b), m.k2, {m.x});
     },
     ReferenceOrder::Ascending,
     {"K1", "K2"},
     {"X", "X", "X"}},
};

class DressUpListsTest : public DressUpTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(DressUpListsTest, KeyEventThenValueEventWithTheListsInKeyOrder)
{
    const ListCase& c = GetParam();
    ModelBuilder b;
    c.map(b, twoQualifyingInstances(b));
    app::Model& model = adopt(b.build());
    model.adapterManager().setOrder(c.order);
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);

    // The last two lists made are the key list and the value list; the ones
    // before are the keys' own lists.
    const std::vector<app::EntityReferenceList*>& lists = model.selectionManager().lists();
    ASSERT_EQ(lists.size(), c.keys.size() + 2);
    const app::EntityReferenceList& keyList = *lists[lists.size() - 2];
    const app::EntityReferenceList& valueList = *lists.back();
    EXPECT_EQ(keyList.names(), c.keys);
    EXPECT_EQ(valueList.names(), c.values);
    // Each key's list is appended once, always with an empty second argument.
    EXPECT_EQ(valueList.calls(Operation::addEntityReferences), static_cast<long>(c.keys.size()));
    EXPECT_EQ(valueList.nonEmptySecondArguments(), 0u);

    const std::vector<app::RecordedEvent>& events = model.eventManager().events();
    ASSERT_EQ(markerValues(model.eventManager()), (std::vector<int>{1, 2}));
    EXPECT_EQ(nameOf(events[0].targetListObject), keyList.name());
    EXPECT_EQ(events[0].entityNames, c.keys);
    EXPECT_EQ(nameOf(events[1].targetListObject), valueList.name());
    EXPECT_EQ(events[1].entityNames, c.values);
}

INSTANTIATE_TEST_SUITE_P(Mappings, DressUpListsTest, ::testing::ValuesIn(listCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST_F(DressUpTest, SampleModelGivesItsKeysAndValues)
{
    app::Model& model = adopt(sampleModel());
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);

    EXPECT_EQ(qualifyingInstances(model), (std::vector<std::string>{"A", "B"}));
    const std::vector<app::RecordedEvent>& events = model.eventManager().events();
    ASSERT_EQ(markerValues(model.eventManager()), (std::vector<int>{1, 2}));
    EXPECT_EQ(events[0].entityNames, sampleKeys);
    EXPECT_EQ(events[1].entityNames, sampleValues);
}

// Both lists are made and handed on even when empty; the notice then raises
// nothing and asks for no domain id.
TEST_F(DressUpTest, NoQualifyingEntityMakesBothListsAndRaisesNothing)
{
    ModelBuilder b;
    b.part("Leaf", nullptr, {app::concentratedRepresentation});
    b.entity("Note");
    b.entry(b.mapping(b.assembly("Empty")), &b.detachedInstance("K"), {&b.detachedInstance("X")});
    app::Model& model = adopt(b.build());
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(true);

    EXPECT_TRUE(qualifyingInstances(model).empty());
    EXPECT_EQ(model.selectionManager().listsCreated(), 2u);
    EXPECT_EQ(model.selectionManager().lists()[0]->calls(Operation::getCount), 1);
    EXPECT_EQ(model.selectionManager().lists()[1]->calls(Operation::getCount), 1);
    EXPECT_TRUE(model.eventManager().events().empty());
    EXPECT_EQ(model.eventManager().lookups(), 0);
}

TEST_F(DressUpTest, SwitchingOffExaminesNothingAndRaisesOneEmptyEvent)
{
    app::Model& model = adopt(sampleModel());
    app::ServiceInstaller services(model);

    utilities_->showDressUpVisibilityControlMarker(false);

    ASSERT_EQ(markerValues(model.eventManager()), (std::vector<int>{0}));
    ASSERT_EQ(model.selectionManager().listsCreated(), 1u);
    const app::RecordedEvent& event = model.eventManager().events().front();
    EXPECT_EQ(nameOf(event.targetListObject), model.selectionManager().lists()[0]->name());
    EXPECT_TRUE(event.entityNames.empty());
    for (const Operation walked :
         {Operation::getModelAssembly, Operation::getEntityList, Operation::getIterator, Operation::nextEntity,
          Operation::getSubInstances, Operation::getModelMappings, Operation::getCount}) {
        EXPECT_EQ(app::journal().total(walked), 0) << app::operationName(walked);
    }
}

// The order of the outside calls around the lists, read from the call
// journal on the smallest model that makes all of them: one qualifying
// instance with one entry K -> M. An accepted entry's mapped instances are
// fetched, then its key's reference, and only then is a list made for the new
// key; after the walk the key goes into the key list before its list is cast
// to the constant-list view, and then the value list is cast, then the key
// list.
TEST_F(DressUpTest, ListsAreMadeAndCastInTheirOrder)
{
    ModelBuilder b;
    InstanceNode& top = b.assembly("T");
    b.part("P", &top, {app::concentratedRepresentation});
    InstanceNode& key = b.detachedInstance("K");
    b.entry(b.mapping(top), &key, {&b.detachedInstance("M")});
    app::Model& model = adopt(b.build());
    app::ServiceInstaller services(model);

    app::journal().start();
    utilities_->showDressUpVisibilityControlMarker(true);
    app::journal().stop();

    const std::vector<app::JournalEntry>& calls = app::journal().entries();
    const auto firstWhere = [&](auto match) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (match(calls[i])) return i;
        }
        return calls.size();
    };
    const auto firstCall = [&](Operation operation, const app::ObjectBase* on) {
        return firstWhere([&](const app::JournalEntry& e) {
            return !e.isQuery && e.operation == operation && (on == nullptr || e.object == on);
        });
    };
    const std::size_t mappedFetched = firstCall(Operation::getMappedInstances, nullptr);
    const std::size_t keyAsked = firstCall(Operation::getEntityReference, &key);
    const std::size_t listMade = firstCall(Operation::createEntityReferenceList, nullptr);
    ASSERT_LT(listMade, calls.size());
    EXPECT_LT(mappedFetched, keyAsked);
    EXPECT_LT(keyAsked, listMade);

    // lists() in the order made: K's list, then the key list, then the value list.
    const auto& lists = model.selectionManager().lists();
    ASSERT_EQ(lists.size(), 3u);
    const VEK::VEKInterfaceId constList =
        VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface::defaultInterfaceId();
    const auto castToConst = [&](const app::ObjectBase* list) {
        return firstWhere(
            [&](const app::JournalEntry& e) { return e.isQuery && e.interface == constList && e.object == list; });
    };
    const std::size_t mapListCast = castToConst(lists[0]);
    const std::size_t keyListCast = castToConst(lists[1]);
    const std::size_t valueListCast = castToConst(lists[2]);
    ASSERT_LT(keyListCast, calls.size());
    EXPECT_LT(firstCall(Operation::addEntityReference, lists[1]), mapListCast) << "each key goes in before its list";
    EXPECT_LT(mapListCast, valueListCast);
    EXPECT_LT(valueListCast, keyListCast);
    EXPECT_LT(keyListCast, firstCall(Operation::raiseEvent, nullptr));
}

} // namespace
} // namespace bpu::test
