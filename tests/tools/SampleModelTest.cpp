// The built-in sample, from the shipped file and from the text built into the
// program: the events a new user sees.
#include "HostTesting.h"
#include "dressup/SampleModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace bpu::test {
namespace {

std::string shippedSample()
{
    std::ifstream file(BPU_SAMPLE_MODEL_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class SampleModelTest : public HostTest, public ::testing::WithParamInterface<bool> {
protected:
    std::string text() const { return GetParam() ? std::string(demo::sampleModelText()) : shippedSample(); }
};

TEST_P(SampleModelTest, ShowsKeysThenValuesThenClearsTheMarkers)
{
    const HostOutcome outcome = runDescription(text());
    // Keys in the adapter manager's (ascending) order, not in the order they
    // were found (MountA, MountD, MountB); MountB comes from an entry that
    // maps nothing. Under MountA: Chassis's Bolt and Panel, then Engine's
    // Block; under MountD: Block, without the empty element and Ghost.
    EXPECT_EQ(outcome.events,
              (std::vector<std::string>{"1: MountA, MountB, MountD", "2: Bolt, Panel, Block, Block", "0:"}));
    EXPECT_EQ(outcome.dressUpInstances, (std::vector<std::string>{"Chassis", "Engine", "Cover"}));
    EXPECT_EQ(outcome.domainIds, (std::vector<long long>{7, 7, 7}));
    EXPECT_EQ(outcome.domainLookups, 1);
    EXPECT_EQ(outcome.failureOn, "");
    EXPECT_EQ(markers_.on.eventCount, 2u);
    EXPECT_EQ(markers_.off.eventCount, 1u);
    for (const app::RecordedEvent& event : model_->eventManager().events()) {
        EXPECT_FALSE(event.malformed) << event.malformation;
        EXPECT_EQ(event.kind, 2);
        EXPECT_EQ(event.properties.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SampleModelTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "BuiltIn" : "ShippedFile";
});

class SampleModelTextTest : public ReferenceBalanceTest {};

TEST_F(SampleModelTextTest, IsTheShippedFile)
{
    EXPECT_EQ(std::string(demo::sampleModelText()), shippedSample());
    EXPECT_FALSE(shippedSample().empty());
}

} // namespace
} // namespace bpu::test
