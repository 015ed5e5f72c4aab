// The names an arena keeps for its objects: a name that is a prefix of the
// text stored just before it, or extends it, shares those bytes. Every reader
// (the view, the copy, the ledger, the fault injector) sees each name whole,
// and an orphan keeps its name after the arena is gone.
#include "testing/ReferenceBalanceTest.h"
#include "application/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bpu::app {
namespace {

using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using zel::quill::appfw::IEntityInterface;

class ArenaNamesTest : public test::ReferenceBalanceTest {};

struct NamesInARow {
    std::vector<std::string> names;   // made in this order
    std::vector<bool> sharesPrevious; // its bytes are those of the name made before it
};

const NamesInARow rows[] = {
    {{"X", "X.object"}, {false, true}},
    {{"X.object", "X"}, {false, true}},
    {{"ab", "abc", "a", "abcd", "abcd"}, {false, true, true, true, true}},
    {{"abc", "abd", "ab"}, {false, false, true}},
    {{"", "a", ""}, {false, true, true}},
    {{"I7", "I7.object", "I7.A1", "I7.A1.object", "I7.P"}, {false, true, false, true, false}},
};

TEST_F(ArenaNamesTest, NamesThatArePrefixesOfEachOtherShareBytesAndReadWhole)
{
    for (const NamesInARow& row : rows) {
        SCOPED_TRACE(row.names.back());
        Arena arena;
        std::vector<InstanceNode*> made;
        for (const std::string& name : row.names) made.push_back(&arena.make<InstanceNode>(name, 1));
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->nameView(), row.names[i]) << i;
            EXPECT_EQ(made[i]->name(), row.names[i]) << i;
            if (i > 0) {
                EXPECT_EQ(made[i]->nameView().data() == made[i - 1]->nameView().data(), row.sharesPrevious[i]) << i;
            }
        }
    }
}

TEST_F(ArenaNamesTest, TheLedgerAndTheFaultInjectorNameAPrefixByItsOwnLength)
{
    Arena arena;
    InstanceNode& shorter = arena.make<InstanceNode>("X", 1);
    InstanceNode& longer = arena.make<InstanceNode>("X.object", 2);
    ASSERT_EQ(shorter.nameView().data(), longer.nameView().data());

    const VEKSmartPointer<IEOMInstanceInterface> held = counted<IEOMInstanceInterface>(&shorter);
    const std::vector<Problem> problems = ledger().problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].object, "X");

    faults().failQuery(1);
    VEKSmartPointer<IEntityInterface> entity;
    entity.assign(held, false);
    EXPECT_TRUE(entity.isEmpty());
    EXPECT_EQ(faults().failedQueryObject(), "X");
}

TEST_F(ArenaNamesTest, AnExtensionThatDoesNotFitTheBlockIsCopiedWholeIntoTheNext)
{
    // Far more text than one block holds, in pairs whose second name extends
    // the first by more than most of a block's tail: some extensions meet a
    // block's end.
    Arena arena;
    std::vector<std::pair<InstanceNode*, InstanceNode*>> pairs;
    const auto nameOf = [](std::size_t i, bool extended) {
        std::string name = std::string(100, static_cast<char>('a' + i % 26)) + std::to_string(i);
        return extended ? name + std::string(5000, '.') + "object" : name;
    };
    for (std::size_t i = 0; i < 800; ++i) {
        InstanceNode& base = arena.make<InstanceNode>(nameOf(i, false), 1);
        pairs.emplace_back(&base, &arena.make<InstanceNode>(nameOf(i, true), 2));
    }
    std::size_t shared = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        ASSERT_EQ(pairs[i].first->nameView(), nameOf(i, false)) << i;
        ASSERT_EQ(pairs[i].second->nameView(), nameOf(i, true)) << i;
        if (pairs[i].first->nameView().data() == pairs[i].second->nameView().data()) ++shared;
    }
    EXPECT_GT(shared, 0u);
    EXPECT_LT(shared, pairs.size()) << "no extension met the end of a block";
}

TEST_F(ArenaNamesTest, ANameTooLongForItsLengthFieldKeepsACopyOfItsOwn)
{
    for (const std::size_t length : {std::size_t{0xfffe}, std::size_t{0xffff}, std::size_t{0x10000}}) {
        SCOPED_TRACE(length);
        Arena arena;
        const std::string name(length, 'n');
        const std::string names[] = {name, name + ".object", name.substr(0, 3), name};
        std::vector<InstanceNode*> made;
        for (const std::string& each : names) made.push_back(&arena.make<InstanceNode>(each, 1));
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i]->nameView(), names[i]) << i;
            EXPECT_EQ(made[i]->name(), names[i]) << i;
        }
    }
}

TEST_F(ArenaNamesTest, OrphansKeepTheirSharedNamesAfterTheArenaIsGone)
{
    auto arena = std::make_unique<Arena>();
    InstanceNode& shorter = arena->make<InstanceNode>("Top", 1);
    InstanceNode& longer = arena->make<InstanceNode>("Top.object", 2);
    arena->make<InstanceNode>("Top.A1", 3);
    // A transient orphan too, which outlives the orphans in the blocks.
    InstanceNode& transient = arena->makeTransient<InstanceNode>("Top.A1.list", 4);
    VEKSmartPointer<IEntityInterface> heldShorter = counted<IEntityInterface>(&shorter);
    VEKSmartPointer<IEntityInterface> heldLonger = counted<IEntityInterface>(&longer);
    VEKSmartPointer<IEntityInterface> heldTransient = counted<IEntityInterface>(&transient);
    arena.reset();
    std::vector<std::string> leaked;
    for (const Problem& problem : ledger().problems()) leaked.push_back(problem.object);
    std::sort(leaked.begin(), leaked.end());
    EXPECT_EQ(leaked, (std::vector<std::string>{"Top", "Top.A1.list", "Top.object"}));
    EXPECT_EQ(shorter.nameView(), "Top");
    EXPECT_EQ(longer.name(), "Top.object");
    heldShorter = VEKSmartPointer<IEntityInterface>();
    heldLonger = VEKSmartPointer<IEntityInterface>();
    // The orphans in the blocks are freed, and the blocks with them.
    ledger().reset();
    EXPECT_EQ(transient.name(), "Top.A1.list");
    heldTransient = VEKSmartPointer<IEntityInterface>();
    ledger().reset();
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

} // namespace
} // namespace bpu::app
