// The in-memory application's own bookkeeping, which every other test reads:
// call counts per object, objects by name, the live list of the ledger, the
// copies a list keeps, mappings per instance and a model's texts.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace bpu::app {
namespace {

using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelInterface;
using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using zel::quill::appfw::IEntityInterface;

class BookkeepingTest : public test::ReferenceBalanceTest {};

// Every operation of an instance node, with a call that makes it once. More
// operations than an object counts inline, so the last ones overflow.
struct OperationCall {
    Operation operation;
    void (*call)(InstanceNode&);
};
const OperationCall instanceCalls[] = {
    {Operation::getObject, [](InstanceNode& n) { static_cast<void>(n.getObject()); }},
    {Operation::getSubInstances, [](InstanceNode& n) { static_cast<void>(n.getSubInstances()); }},
    {Operation::getParent, [](InstanceNode& n) { static_cast<void>(n.getParent()); }},
    {Operation::getEntityReference, [](InstanceNode& n) { static_cast<void>(n.getEntityReference()); }},
    {Operation::isRootAssembly, [](InstanceNode& n) { static_cast<void>(n.isRootAssembly()); }},
};

TEST_F(BookkeepingTest, EveryOperationOfAnObjectIsCountedApartBeyondTheInlineCounters)
{
    // Distinct counts per operation, first used in an order other than the
    // declaration's, so that a slot mixed up with another shows.
    const std::size_t order[] = {2, 0, 3, 1, 4};
    const long times[] = {5, 1, 7, 2, 3};
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    InstanceNode& other = arena.make<InstanceNode>("other", 2);
    for (std::size_t k = 0; k < 5; ++k) {
        const OperationCall& c = instanceCalls[order[k]];
        for (long i = 0; i < times[k]; ++i) c.call(node);
    }
    instanceCalls[0].call(other);
    for (std::size_t k = 0; k < 5; ++k) {
        const Operation operation = instanceCalls[order[k]].operation;
        SCOPED_TRACE(std::string(operationName(operation)));
        EXPECT_EQ(node.calls(operation), times[k]);
    }
    EXPECT_EQ(node.calls(Operation::raiseEvent), 0);
    EXPECT_EQ(other.calls(Operation::getObject), 1);
    EXPECT_EQ(other.calls(Operation::getParent), 0);
}

TEST_F(BookkeepingTest, CallsFromManyThreadsOnOneObjectAreAllCounted)
{
    constexpr int threadCount = 8;
    constexpr long rounds = 500;
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // Each thread starts with another operation, so the slots are claimed in a race.
        threads.emplace_back([&node, t] {
            for (long r = 0; r < rounds; ++r) {
                for (std::size_t k = 0; k < 5; ++k) instanceCalls[(k + static_cast<std::size_t>(t)) % 5].call(node);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const OperationCall& c : instanceCalls) {
        SCOPED_TRACE(std::string(operationName(c.operation)));
        EXPECT_EQ(node.calls(c.operation), threadCount * rounds);
    }
    EXPECT_EQ(node.count(), 0);
}

TEST_F(BookkeepingTest, AModelFindsEachOfThousandsOfObjectsByItsOwnName)
{
    // Names that are prefixes and near copies of each other.
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        names.push_back("e" + std::to_string(i));
        if (i % 100 == 0) names.push_back("e" + std::to_string(i) + " ");
    }
    ModelBuilder b;
    for (const std::string& name : names) b.entity(name);
    Model& model = adopt(b.build());
    for (const std::string& name : names) {
        const ObjectBase* found = model.find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name(), name);
    }
    for (const char* missing : {"", "e", "e3000", "E1", "e1 "}) EXPECT_EQ(model.find(missing), nullptr) << missing;
    EXPECT_EQ(model.find("RootAssembly"), &model.assembly());
    EXPECT_THROW(ModelBuilder().entity("RootAssembly"), std::invalid_argument);
}

// An object larger than one of the arena's blocks.
class Bulky : public FrameworkObject<IEntityInterface> {
public:
    explicit Bulky(std::string_view name) : FrameworkObject(name, "Bulky") {}
    VEKSmartPointer<IEntityInterface> getParent() override { return {}; }
    VEK::PersistenceFW::CAEData::EntityReference getEntityReference() override { return {}; }

    unsigned char payload[600 * 1024] = {};
};

TEST_F(BookkeepingTest, AnArenaListsItsObjectsInOrderAcrossManyBlocksAndOversizedOnes)
{
    // Enough nodes for several blocks, with objects larger than a block
    // between them: each is listed at its place, newest first when visited.
    auto arena = std::make_unique<Arena>();
    std::vector<const ObjectBase*> made;
    for (int i = 0; i < 12000; ++i) {
        const std::string name = "n" + std::to_string(i);
        if (i % 5000 == 1) made.push_back(&arena->make<Bulky>(name));
        else made.push_back(&arena->make<InstanceNode>(name, i));
    }
    ASSERT_EQ(arena->ownedCount(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        ASSERT_EQ(arena->owned(i), made[i]) << i;
        EXPECT_EQ(arena->owned(i)->nameView(), "n" + std::to_string(i));
    }
    std::vector<const ObjectBase*> visited;
    arena->visit([&](const ObjectBase& object) { visited.push_back(&object); });
    EXPECT_EQ(visited, std::vector<const ObjectBase*>(made.rbegin(), made.rend()));
    arena.reset();
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

TEST_F(BookkeepingTest, TheLedgerFollowsObjectsLeavingFromEveryPlaceOfItsList)
{
    // Objects leave first, last and in the middle of the live list while one
    // of them stays referenced: it is reported until it is released.
    for (std::size_t referenced = 0; referenced < 3; ++referenced) {
        SCOPED_TRACE(referenced);
        const std::size_t live = ledger().liveCount();
        auto arena = std::make_unique<Arena>();
        InstanceNode* nodes[] = {&arena->make<InstanceNode>("n0", 1), &arena->make<InstanceNode>("n1", 2),
                                 &arena->make<InstanceNode>("n2", 3)};
        EXPECT_EQ(ledger().liveCount(), live + 3);
        VEKSmartPointer<IEntityInterface> held = counted<IEntityInterface>(nodes[referenced]);
        const std::vector<Problem> problems = ledger().problems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].object, "n" + std::to_string(referenced));
        held = VEKSmartPointer<IEntityInterface>();
        EXPECT_TRUE(ledger().balanced()) << ledger().report();
        arena.reset();
        EXPECT_EQ(ledger().liveCount(), live);
    }
}

TEST_F(BookkeepingTest, AListAppendsItsOwnCopiesOnceAndReleasingItDropsThem)
{
    ModelBuilder b;
    b.entity("A");
    b.entity("B");
    Model& model = adopt(b.build());
    SelectionManager& selection = model.selectionManager();
    auto list = selection.createEntityReferenceList();
    list->addEntityReference(counted<IEntityInterface>(&model.entity("A"))->getEntityReference());
    list->addEntityReference(counted<IEntityInterface>(&model.entity("B"))->getEntityReference());
    VEKSmartPointer<IEntityReferenceConstListInterface> itself(list);
    list->addEntityReferences(itself, {}); // appends its own references once
    const std::vector<std::string> added{"A", "B", "A", "B"};
    EntityReferenceList& first = *selection.lists()[0];
    EXPECT_EQ(first.names(), added);
    EXPECT_EQ(model.entity("A").count(), 2);
    EXPECT_EQ(itself->getCount(), 4);

    itself = VEKSmartPointer<IEntityReferenceConstListInterface>();
    list = decltype(list)(); // disposed: the copies go
    EXPECT_EQ(model.entity("A").count(), 0);
    EXPECT_EQ(model.entity("B").count(), 0);
    EXPECT_TRUE(first.names().empty());
    EXPECT_EQ(counted<IEntityReferenceConstListInterface>(&first)->getCount(), 0);
}

TEST_F(BookkeepingTest, MappingsAreAnsweredPerInstanceInTheOrderTheyWereRegistered)
{
    ModelBuilder b;
    InstanceNode& first = b.assembly("First");
    InstanceNode& second = b.assembly("Second");
    // Registered interleaved, and the later instance first.
    ModelMapping* made[] = {&b.mapping(second), &b.mapping(first), &b.mapping(second), &b.mapping(first)};
    Model& model = adopt(b.build());
    const VEKSmartPointer<IEOMModelInterface> eom(model.objectFactory().getEOMObject({}));
    const auto mappingsOf = [&eom](InstanceNode& instance) {
        std::vector<const ObjectBase*> found;
        for (const auto& mapping : eom->getModelMappings(counted<IEOMInstanceInterface>(&instance))) {
            found.push_back(objectBehind(mapping.get()));
        }
        return found;
    };
    EXPECT_EQ(mappingsOf(first), (std::vector<const ObjectBase*>{made[1], made[3]}));
    EXPECT_EQ(mappingsOf(second), (std::vector<const ObjectBase*>{made[0], made[2]}));
    // Registered after the first question: found too, after the others.
    ModelMapping& late = model.make<ModelMapping>("late");
    model.eomModel().addMapping(&first, &late);
    EXPECT_EQ(mappingsOf(first), (std::vector<const ObjectBase*>{made[1], made[3], &late}));
    EXPECT_EQ(mappingsOf(second).size(), 2u);
}

TEST_F(BookkeepingTest, AModelKeepsOneCopyOfEachTextForItsObjects)
{
    ModelBuilder b;
    b.part("P1", nullptr, {concentratedRepresentation});
    b.part("P2", nullptr, {concentratedRepresentation, computationalRepresentation});
    Model& model = adopt(b.build());
    const icu::UnicodeString& part = model.text(unicode(partClassName));
    EXPECT_EQ(&model.text(unicode("Part::Part")), &part);
    EXPECT_NE(&model.text(unicode("Part::Part ")), &part);
    EXPECT_NE(&model.text(unicode("part::part")), &part);
    EXPECT_TRUE(part == unicode(partClassName));
    // The builder's objects refer to the model's copies.
    EXPECT_EQ(&model.objectOf("P1").className(), &part);
    EXPECT_EQ(&model.objectOf("P2").className(), &part);

    ModelBuilder other;
    other.part("P1");
    const std::unique_ptr<Model> second = other.build();
    EXPECT_NE(&second->objectOf("P1").className(), &part) << "each model keeps its own texts";
    EXPECT_TRUE(second->objectOf("P1").className() == part);
}

} // namespace
} // namespace bpu::app
