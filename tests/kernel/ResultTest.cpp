/*
 * Checks how results share attached data by reference count: copying adds a reference, assigning
 * gives up the target's old one and takes the source's, and the data is freed when the last holder
 * goes. The tests read two figures, the references on one result's data and the number of live
 * data objects. Live counts are compared with the value taken when the fixture was built, so only
 * changes made by the test matter.
 */
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKResult_22_9.h"

#include <gtest/gtest.h>

namespace {

using VEK::VEKResult_22_9;
using namespace VEK::standin;

// Every test must leave the data it made destroyed.
class ResultTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are destroyed, so results declared there have already
    // dropped their references.
    void TearDown() override { EXPECT_EQ(liveResultData(), liveBefore_); }
    const long liveBefore_ = liveResultData();
};

TEST_F(ResultTest, OnlyCodeZeroIsOk)
{
    EXPECT_TRUE(VEKResult_22_9().isOk());
    EXPECT_TRUE(VEKResult_22_9(0).isOk());
    EXPECT_FALSE(VEKResult_22_9(1).isOk());
    EXPECT_FALSE(VEKResult_22_9(-1).isOk());
    EXPECT_TRUE(makeResultWithData(0).isOk());
    EXPECT_FALSE(makeResultWithData(2010000001).isOk());
}

TEST_F(ResultTest, CopiesShareTheDataAndTheLastOneDropsIt)
{
    {
        VEKResult_22_9 first = makeResultWithData(5);
        EXPECT_EQ(liveResultData(), liveBefore_ + 1);
        EXPECT_EQ(resultDataReferences(first), 1);
        {
            VEKResult_22_9 second(first);
            EXPECT_EQ(second.data(), first.data());
            EXPECT_EQ(second.code(), 5);
            EXPECT_EQ(resultDataReferences(first), 2);
        }
        EXPECT_EQ(resultDataReferences(first), 1);
        EXPECT_EQ(liveResultData(), liveBefore_ + 1);
    }
    EXPECT_EQ(liveResultData(), liveBefore_);
}

TEST_F(ResultTest, ResultWithoutDataCountsNothing)
{
    VEKResult_22_9 plain(3);
    VEKResult_22_9 copy(plain);
    // Neither side holds data, so assignment has nothing to drop or take.
    copy = plain;
    EXPECT_EQ(copy.data(), nullptr);
    EXPECT_EQ(resultDataReferences(copy), 0);
    EXPECT_EQ(liveResultData(), liveBefore_);
}

TEST_F(ResultTest, AssignmentDropsTheOldDataAndTakesTheNew)
{
    VEKResult_22_9 target = makeResultWithData(1);
    VEKResult_22_9 source = makeResultWithData(2);
    EXPECT_EQ(liveResultData(), liveBefore_ + 2);

    target = source;
    EXPECT_EQ(target.code(), 2);
    EXPECT_EQ(target.data(), source.data());
    EXPECT_EQ(resultDataReferences(source), 2);
    // Two data objects were live; the one made with code 1 lost its only holder.
    EXPECT_EQ(liveResultData(), liveBefore_ + 1) << "the target's former data must be freed";

    target = VEKResult_22_9(7);
    EXPECT_EQ(target.code(), 7);
    EXPECT_EQ(target.data(), nullptr);
    EXPECT_EQ(resultDataReferences(source), 1);
}

TEST_F(ResultTest, AssigningTheSameDataKeepsItsReferenceButTakesTheCode)
{
    VEKResult_22_9 first = makeResultWithData(1);
    const VEKResult_22_9& alias = first;
    first = alias;
    EXPECT_EQ(resultDataReferences(first), 1);
    EXPECT_EQ(liveResultData(), liveBefore_ + 1) << "self-assignment must not free the data";

    // A second result on the same data under another code.
    VEKResult_22_9 recoded(8, first.data());
    // Building from a raw pointer takes no reference, so this call supplies the one that recoded's
    // destructor drops.
    recoded.addDataReference();
    EXPECT_EQ(resultDataReferences(first), 2);
    first = recoded;
    EXPECT_EQ(first.code(), 8);
    EXPECT_EQ(resultDataReferences(first), 2);
}

} // namespace
