// Utilities::getEntitiesFromModelMapping: which mappings and entries count,
// what the map holds afterwards, and what a failure leaves behind. Every test
// runs under the reference-balance fixture, so a missed release on any path
// fails it.
#include "bpu/component/BasePluginComponent.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "kernel/VEKException_22.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bpu::app;
using VEK::VEKSmartPointer;
using VEK::EOM::IEOMModelMappingInterface;
using zel::quill::appfw::IEntityInterface;
using zel::quill::plugin::baseplugin::BasePluginComponent;
using zel::quill::plugin::baseplugin::EntityReferenceMap;
using zel::quill::plugin::baseplugin::Utilities;

// The map as names: each key in map order with the names in its list.
using Contents = std::vector<std::pair<std::string, std::vector<std::string>>>;

Contents contentsOf(const EntityReferenceMap& map)
{
    Contents contents;
    for (const auto& [key, list] : map) {
        const auto* inMemory = dynamic_cast<const EntityReferenceList*>(objectBehind(list.heldObject()));
        contents.emplace_back(entityName(key), inMemory ? inMemory->names() : std::vector<std::string>{"<no list>"});
    }
    return contents;
}

class ModelMappingCollectionTest : public bpu::test::ReferenceBalanceTest {
protected:
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        utilities_ = BasePluginComponent::makeUtilities();
    }
    void TearDown() override
    {
        map_.clear();
        utilities_.reset();
        ReferenceBalanceTest::TearDown();
    }

    void collect(ModelMapping* mapping, EntityReferenceMap& map)
    {
        BasePluginComponent::collectEntities(*utilities_, counted<IEOMModelMappingInterface>(mapping), map);
    }
    void collect(ModelMapping& mapping) { collect(&mapping, map_); }
    Contents contents() const { return contentsOf(map_); }

    std::unique_ptr<Utilities> utilities_;
    EntityReferenceMap map_;
};

// The mapping's three conditions are asked in order, the selection manager is
// needed from the second on, and the first "no" ends the call: no entry is
// fetched and the map stays as it was.
TEST_F(ModelMappingCollectionTest, MappingConditionsAreAskedInOrderUntilTheFirstNo)
{
    struct Case {
        const char* name;
        bool first, second, third, selectionManager;
        long firstCalls, secondCalls, thirdCalls;
    };
    const Case cases[] = {
        {"first condition false", false, true, true, true, 1, 0, 0},
        {"first condition false, no selection manager", false, true, true, false, 1, 0, 0},
        {"no selection manager", true, true, true, false, 1, 0, 0},
        {"second condition false", true, false, true, true, 1, 1, 0},
        {"third condition false", true, true, false, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b;
        ModelMapping& mapping = b.mapping(b.assembly("Owner"));
        MappingEntry& entry = b.entry(mapping, &b.detachedInstance("K"), {&b.detachedInstance("M")});
        mapping.setConditions(c.first, c.second, c.third);
        Model& model = adopt(b.build());
        ServiceInstaller services(model, c.selectionManager ? ServiceSet::all()
                                                            : ServiceSet::all().without(Service::SelectionManager));
        collect(mapping);

        EXPECT_EQ(mapping.calls(Operation::firstMappingCondition), c.firstCalls);
        EXPECT_EQ(mapping.calls(Operation::secondMappingCondition), c.secondCalls);
        EXPECT_EQ(mapping.calls(Operation::thirdMappingCondition), c.thirdCalls);
        EXPECT_EQ(mapping.calls(Operation::getMappingEntries), 0);
        EXPECT_EQ(entry.calls(Operation::firstEntryCondition), 0);
        EXPECT_EQ(model.selectionManager().listsCreated(), 0u);
        EXPECT_TRUE(map_.empty());
    }
}

TEST_F(ModelMappingCollectionTest, AnEmptyMappingPointerChangesNothing)
{
    ModelBuilder b;
    ModelMapping& mapping = b.mapping(b.assembly("Owner"));
    b.entry(mapping, &b.detachedInstance("K"), {&b.detachedInstance("M")});
    Model& model = adopt(b.build());
    ServiceInstaller services(model);
    collect(mapping);
    const Contents before = contents();

    collect(nullptr, map_);

    EXPECT_EQ(contents(), before);
}

TEST_F(ModelMappingCollectionTest, WithoutTheSelectionManagerAMappingIsIgnoredEvenWhenItsKeysArePresent)
{
    ModelBuilder b;
    ModelMapping& mapping = b.mapping(b.assembly("Owner"));
    b.entry(mapping, &b.detachedInstance("K"), {&b.detachedInstance("M")});
    Model& model = adopt(b.build());
    ServiceInstaller services(model);
    collect(mapping);
    ASSERT_EQ(contents(), (Contents{{"K", {"M"}}}));

    services.remove(Service::SelectionManager);
    collect(mapping);

    EXPECT_EQ(contents(), (Contents{{"K", {"M"}}}));
    EXPECT_EQ(mapping.calls(Operation::firstMappingCondition), 2);
    EXPECT_EQ(mapping.calls(Operation::secondMappingCondition), 1);
}

// A rejected entry adds nothing, and the entries after it are still taken.
// The second entry condition is asked only of an entry whose key is an entity.
TEST_F(ModelMappingCollectionTest, EntriesAreSkippedByTheirConditionsAndKeys)
{
    struct Case {
        const char* name;
        void (*reject)(MappingEntry& entry, InstanceNode& key);
        long keyCalls, secondConditionCalls;
    };
    const Case cases[] = {
        {"first entry condition false", [](MappingEntry& e, InstanceNode&) { e.setConditions(false, true); }, 0, 0},
        {"no key instance", [](MappingEntry& e, InstanceNode&) { e.setKey(nullptr); }, 1, 0},
        {"key is not an entity", [](MappingEntry&, InstanceNode& k) { k.withhold<IEntityInterface>(); }, 1, 0},
        {"second entry condition false", [](MappingEntry& e, InstanceNode&) { e.setConditions(true, false); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b;
        ModelMapping& mapping = b.mapping(b.assembly("Owner"));
        InstanceNode& rejectedKey = b.detachedInstance("Rejected");
        MappingEntry& rejected = b.entry(mapping, &rejectedKey, {&b.detachedInstance("M1")});
        mapping.entries().push_back(nullptr); // an element holding nothing
        b.entry(mapping, &b.detachedInstance("K"), {&b.detachedInstance("M2")});
        c.reject(rejected, rejectedKey);
        Model& model = adopt(b.build());
        ServiceInstaller services(model);

        map_.clear();
        collect(mapping);

        EXPECT_EQ(contents(), (Contents{{"K", {"M2"}}}));
        EXPECT_EQ(rejected.calls(Operation::firstEntryCondition), 1);
        EXPECT_EQ(rejected.calls(Operation::getKeyInstance), c.keyCalls);
        EXPECT_EQ(rejected.calls(Operation::secondEntryCondition), c.secondConditionCalls);
        EXPECT_EQ(rejected.calls(Operation::getMappedInstances), 0);
        EXPECT_EQ(model.instance("M1").calls(Operation::getEntityReference), 0);
        EXPECT_EQ(model.selectionManager().listsCreated(), 1u);
    }
}

// An accepted entry makes its key present even when it files nothing: a new
// key gets a new, empty list; a present key keeps its list as it was.
TEST_F(ModelMappingCollectionTest, AnAcceptedEntryWithoutMappedEntitiesStillMakesItsKeyPresent)
{
    struct Case {
        const char* name;
        bool mappedEntity; // false: the one mapped instance is not an entity
        bool mappedEmpty;  // true: the entry maps an element holding nothing
        bool none;         // true: the entry maps nothing at all
    };
    const Case cases[] = {
        {"no mapped instances", false, false, true},
        {"an empty mapped element", false, true, false},
        {"a mapped instance that is not an entity", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBuilder b;
        ModelMapping& first = b.mapping(b.assembly("Owner"));
        ModelMapping& second = b.mapping(b.assembly("Other"));
        InstanceNode& key = b.detachedInstance("K");
        InstanceNode& notAnEntity = b.detachedInstance("N");
        const std::vector<InstanceNode*> mapped =
            c.none ? std::vector<InstanceNode*>{} : std::vector<InstanceNode*>{c.mappedEmpty ? nullptr : &notAnEntity};
        b.entry(first, &key, mapped);
        b.entry(second, &b.detachedInstance("K2"), {&b.detachedInstance("M")});
        b.entry(second, &key, mapped);
        notAnEntity.withhold<IEntityInterface>();
        Model& model = adopt(b.build());
        ServiceInstaller services(model);

        map_.clear();
        collect(first);
        EXPECT_EQ(contents(), (Contents{{"K", {}}}));
        EXPECT_EQ(model.selectionManager().listsCreated(), 1u);

        collect(second);
        EXPECT_EQ(contents(), (Contents{{"K", {}}, {"K2", {"M"}}}));
        EXPECT_EQ(model.selectionManager().listsCreated(), 2u) << "the present key needs no new list";
    }
}

// Keys that the adapter manager finds equivalent share one list, across the
// entries of one mapping and across mappings: later references are appended in
// sequence order, nothing is de-duplicated, and only one list is made per key.
// The map's order is the adapter manager's.
TEST_F(ModelMappingCollectionTest, EquivalentKeysShareOneListInTheAdapterManagersOrder)
{
    struct Case {
        ReferenceOrder order;
        Contents expected;
    };
    const Case cases[] = {
        {ReferenceOrder::Ascending, {{"K1", {"M3", "M1", "M2", "M1", "M4"}}, {"K2", {"M2"}}}},
        {ReferenceOrder::Descending, {{"K2", {"M2"}}, {"K1", {"M3", "M1", "M2", "M1", "M4"}}}},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        ModelMapping& first = b.mapping(b.assembly("Owner"));
        ModelMapping& second = b.mapping(b.assembly("Other"));
        InstanceNode& k1 = b.detachedInstance("K1");
        InstanceNode& k2 = b.detachedInstance("K2");
        InstanceNode& m1 = b.detachedInstance("M1");
        InstanceNode& m2 = b.detachedInstance("M2");
        InstanceNode& m3 = b.detachedInstance("M3");
        InstanceNode& m4 = b.detachedInstance("M4");
        b.entry(first, &k1, {&m3, &m1, &m2});
        b.entry(first, &k2, {&m2});
        b.entry(first, &k1, {&m1});
        b.entry(second, &k1, {&m4});
        Model& model = adopt(b.build());
        model.adapterManager().setOrder(c.order);
        ServiceInstaller services(model);

        map_.clear();
        collect(first);
        collect(second);

        EXPECT_EQ(contents(), c.expected);
        EXPECT_EQ(model.selectionManager().listsCreated(), 2u);
    }
}

// Without the adapter manager every key is equivalent to every other: the map
// keeps the first key, and every accepted entry files into its list.
TEST_F(ModelMappingCollectionTest, WithoutTheAdapterManagerAllEntriesShareTheFirstKeysList)
{
    ModelBuilder b;
    ModelMapping& first = b.mapping(b.assembly("Owner"));
    ModelMapping& second = b.mapping(b.assembly("Other"));
    b.entry(first, &b.detachedInstance("K2"), {&b.detachedInstance("M1")});
    b.entry(first, &b.detachedInstance("K1"), {&b.detachedInstance("M2")});
    b.entry(second, &b.detachedInstance("K3"), {&b.detachedInstance("M3")});
    Model& model = adopt(b.build());
    ServiceInstaller services(model, ServiceSet::all().without(Service::AdapterManager));

    collect(first);
    collect(second);

    EXPECT_EQ(contents(), (Contents{{"K2", {"M1", "M2", "M3"}}}));
    EXPECT_EQ(model.selectionManager().listsCreated(), 1u);
}

// A selection manager that hands back no list would leave nothing to file
// into: the key stays out of the map and its mapped instances are not asked.
TEST_F(ModelMappingCollectionTest, AKeyWithoutAListStaysOutOfTheMap)
{
    ModelBuilder b;
    ModelMapping& mapping = b.mapping(b.assembly("Owner"));
    b.entry(mapping, &b.detachedInstance("K"), {&b.detachedInstance("M")});
    Model& model = adopt(b.build());
    ServiceInstaller services(model);
    model.selectionManager().setYieldsList(false);

    collect(mapping);

    EXPECT_TRUE(map_.empty());
    EXPECT_EQ(model.instance("M").calls(Operation::getEntityReference), 0);

    model.selectionManager().setYieldsList(true);
    collect(mapping);
    EXPECT_EQ(contents(), (Contents{{"K", {"M"}}}));
}

// Any outside operation may raise. The exception passes through, every
// reference the call held is released (the ledger is balanced once the map
// goes), and what was filed before the failure stays: each list is a prefix
// of the one a run without failure makes.
TEST_F(ModelMappingCollectionTest, AFailureKeepsWhatWasFiledAndReleasesEverythingElse)
{
    struct Scenario {
        std::unique_ptr<Model> model;
        ModelMapping* first;
        ModelMapping* second;
    };
    const auto build = [] {
        ModelBuilder b;
        ModelMapping& first = b.mapping(b.assembly("Owner"));
        ModelMapping& second = b.mapping(b.assembly("Other"));
        InstanceNode& k1 = b.detachedInstance("K1");
        InstanceNode& k2 = b.detachedInstance("K2");
        InstanceNode& m1 = b.detachedInstance("M1");
        InstanceNode& m2 = b.detachedInstance("M2");
        b.entry(first, &k2, {&m1, nullptr, &m2});
        b.entry(first, &k1, {&m2});
        b.entry(second, &k2, {&m1});
        b.entry(second, &k1, {});
        return Scenario{b.build(), &first, &second};
    };
    const auto run = [this](Scenario& s, EntityReferenceMap& map) {
        collect(s.first, map);
        collect(s.second, map);
    };
    const auto isPrefix = [](const std::vector<std::string>& part, const std::vector<std::string>& whole) {
        return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
    };

    Contents full;
    {
        Scenario s = build();
        ServiceInstaller services(*s.model);
        EntityReferenceMap map;
        run(s, map);
        full = contentsOf(map);
    }
    ASSERT_EQ(full, (Contents{{"K1", {"M2"}}, {"K2", {"M1", "M2", "M1"}}}));

    // A failed lenient cast leaves the entry or the reference out, which no
    // prefix describes: what it leaves is the loop's to check (balance, no
    // error), the contents are checked where a failure arrived.
    const bpu::test::InjectionSummary summary =
        bpu::test::InjectionLoop("getEntitiesFromModelMapping", bpu::test::everyFaultKind())
            .run([&](bpu::test::Injection& at) {
                Scenario s = build();
                ServiceInstaller services(*s.model);
                EntityReferenceMap map;
                at.run([&] { run(s, map); });
                const Contents partial = contentsOf(map);
                if (!at.fired()) {
                    EXPECT_EQ(partial, full);
                } else if (at.failed()) {
                    for (const auto& [key, names] : partial) {
                        const auto match = std::find_if(full.begin(), full.end(),
                                                        [&key = key](const auto& e) { return e.first == key; });
                        ASSERT_NE(match, full.end()) << key;
                        EXPECT_TRUE(isPrefix(names, match->second)) << key;
                    }
                }
            });
    std::set<Operation> failed;
    for (const std::string& kind : summary.firedKinds) {
        if (const std::optional<Operation> operation = findOperation(kind)) failed.insert(*operation);
    }
    const std::set<Operation> called = {
        Operation::firstMappingCondition, Operation::secondMappingCondition,    Operation::thirdMappingCondition,
        Operation::getMappingEntries,     Operation::firstEntryCondition,       Operation::getKeyInstance,
        Operation::secondEntryCondition,  Operation::getMappedInstances,        Operation::getEntityReference,
        Operation::isEntityReferenceLess, Operation::createEntityReferenceList, Operation::addEntityReference,
    };
    EXPECT_EQ(failed, called) << "every outside operation of the collection, and only those, failed at least once";
}

} // namespace
