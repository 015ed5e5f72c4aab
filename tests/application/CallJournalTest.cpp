// The call journal records operations and casts in the order they came, only
// while recording, and a raising operation too.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "bpu/application/CallJournal.h"
#include "kernel/VEKException_22.h"

#include <gtest/gtest.h>

namespace bpu::app {
namespace {

using VEK::EOM::IEOMInstanceInterface;
using zel::quill::appfw::IEntityInterface;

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

} // namespace
} // namespace bpu::app
