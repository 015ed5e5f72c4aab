// The call journal records operations and casts in the order they came, only
// while recording, and a raising operation too.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "bpu/application/CallJournal.h"
#include "kernel/VEKException_22.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace bpu::app {
namespace {

using VEK::EOM::IEOMInstanceInterface;
using zel::quill::appfw::IEntityInterface;

// Runs one node through plain calls, two interface queries and a call made to raise, then compares
// the journal entry by entry. The journal and the faults are reached through accessor functions
// rather than held by the test, so TearDown stops recording before the base class tears down. That
// matters because the test ends with the journal started again and never stopped.
class CallJournalTest : public test::ReferenceBalanceTest {
protected:
    void TearDown() override
    {
        journal().stop();
        test::ReferenceBalanceTest::TearDown();
    }
};

TEST_F(CallJournalTest, RecordsCallsAndCastsInOrderWhileRecording)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    // Withholding this interface is what makes the first query below answer status 1, while the
    // instance query answers 0; both must be journaled.
    node.withhold<IEntityInterface>();
    node.getSubInstances(); // before recording: not journaled

    journal().start();
    node.getObject();
    VEK::VEKFrameworkObject* found = nullptr; // a query takes no reference
    const VEK::VEKInterfaceId entity = IEntityInterface::defaultInterfaceId();
    const VEK::VEKInterfaceId instance = IEOMInstanceInterface::defaultInterfaceId();
    static_cast<IEOMInstanceInterface&>(node).queryInterface(&entity, &found);
    static_cast<IEOMInstanceInterface&>(node).queryInterface(&instance, &found);
    faults().throwOnCall(Operation::getParent, 1);
    EXPECT_THROW(node.getParent(), VEK::VEKException_22);
    journal().stop();
    node.getObject(); // after: not journaled

    const std::vector<JournalEntry>& entries = journal().entries();
    // One getObject, two queries and the raising getParent; the calls before start and after stop
    // would make it six.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].is(Operation::getObject, &node));
    EXPECT_TRUE(entries[1].isQuery);
    EXPECT_EQ(entries[1].interface, entity);
    EXPECT_EQ(entries[1].status, 1);
    EXPECT_EQ(entries[2].interface, instance);
    EXPECT_EQ(entries[2].status, 0);
    EXPECT_TRUE(entries[3].is(Operation::getParent, &node)) << "a call that raises is journaled at its entry";

    journal().start();
    EXPECT_TRUE(journal().entries().empty()) << "start forgets what was recorded";
}

// Each thread counts into a tally of its own: the total sums the threads that
// run and keeps what ended threads counted, with per-object observation on or off.
TEST_F(CallJournalTest, TotalsCountTheCallsOfEveryThreadAndKeepThoseOfEndedThreads)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    for (const bool observing : {true, false}) {
        SCOPED_TRACE(observing ? "observing" : "totals only");
        journal().observe(observing);
        const long before = journal().total(Operation::getObject);
        const long otherBefore = journal().total(Operation::getParent);
        constexpr int threadCount = 4;
        constexpr int rounds = 1000;
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&node] {
                for (int i = 0; i < rounds; ++i) node.getObject();
            });
        }
        for (std::thread& thread : threads) thread.join();
        node.getObject(); // and this thread's, which still runs
        EXPECT_EQ(journal().total(Operation::getObject), before + threadCount * rounds + 1);
        EXPECT_EQ(journal().total(Operation::getParent), otherBefore) << "another operation counted";
    }
    journal().observe(true);

    journal().countTotals(false);
    const long before = journal().total(Operation::getObject);
    node.getObject();
    journal().countTotals(true);
    EXPECT_EQ(journal().total(Operation::getObject), before) << "counted with the totals off";
    journal().clearTotals();
    EXPECT_EQ(journal().total(Operation::getObject), 0);
}

} // namespace
} // namespace bpu::app
