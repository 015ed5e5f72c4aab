// What the kit keeps for the whole process grows with what lives, not with
// what has lived: after a model goes, the journal and the ledger are back at
// their sizes, however the model was observed.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "bpu/application/CallJournal.h"

#include <gtest/gtest.h>

#include <string>

namespace bpu::app {
namespace {

class JournalTablesTest : public test::ReferenceBalanceTest {};

TEST_F(JournalTablesTest, AModelThatGoesTakesWhatWasObservedOfItsObjectsWithIt)
{
    const std::size_t observed = journal().observedObjects();
    const std::size_t live = ledger().liveCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        {
            // Texts of its own each round: nothing of them may stay behind.
            const std::string tag = std::to_string(round);
            ModelBuilder b;
            InstanceNode& top = b.assembly("Top" + tag);
            b.part("Bolt" + tag, &top, {"Rep" + tag});
            std::unique_ptr<Model> model = b.build();
            static_cast<void>(model->instance("Top" + tag).isRootAssembly());
            EXPECT_FALSE(model->objectOf("Bolt" + tag).hasRepresentation(unicode("Asked" + tag)));
            VEK::VEKFrameworkObject* found = nullptr;
            const VEK::VEKInterfaceId id = zel::quill::appfw::IEntityInterface::defaultInterfaceId();
            static_cast<VEK::EOM::IEOMInstanceInterface&>(model->instance("Top" + tag)).queryInterface(&id, &found);
            EXPECT_EQ(journal().observedObjects(), observed + 2);
            EXPECT_GT(ledger().liveCount(), live);
        }
        EXPECT_EQ(journal().observedObjects(), observed);
        EXPECT_EQ(ledger().liveCount(), live);
    }
}

TEST_F(JournalTablesTest, ObservationOffKeepsNothingAndTheFaultCountersStillCount)
{
    ModelBuilder b;
    b.assembly("Top");
    Model& model = adopt(b.build());
    const std::size_t observed = journal().observedObjects();
    const long before = journal().total(Operation::isRootAssembly);
    journal().observe(false);
    static_cast<void>(model.instance("Top").isRootAssembly());
    journal().observe(true);
    EXPECT_EQ(journal().observedObjects(), observed);
    EXPECT_EQ(model.instance("Top").calls(Operation::isRootAssembly), 0);
    EXPECT_EQ(journal().total(Operation::isRootAssembly), before + 1);
    static_cast<void>(model.instance("Top").isRootAssembly());
    EXPECT_EQ(model.instance("Top").calls(Operation::isRootAssembly), 1);
}

} // namespace
} // namespace bpu::app
