#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKSystemException_22.h"
#include "kernel/VEKUserException_22.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace VEK;
using namespace VEK::standin;

// The flag true marks the object as heap owned, which matches the new beside it. The two creators
// are told apart by class and by the code 77.
VEKException_22* makeUser() { return new VEKUserException_22(true); }
VEKException_22* makeSystem() { return new VEKSystemException_22(77, "made by name", true); }

class CreatorRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { clearCreatorCalls(); }
    // Creators registered elsewhere may already be present, so counts are checked relative to this
    // value.
    const std::size_t countBefore_ = registeredCreatorCount();
};

TEST_F(CreatorRegistryTest, KeepsRegistrationsWithMultiplicityAndLogsInOrder)
{
    const std::string name = "VEK.Test.Multiple";
    VEKException_22::registerCreator(name, makeUser);
    VEKException_22::registerCreator(name, makeUser);
    VEKException_22::registerCreator(name, makeSystem);
    EXPECT_EQ(registeredCreatorCount(), countBefore_ + 3);

    // Only one of the two equal registrations goes: the count falls from three above the baseline
    // to two.
    VEKException_22::unregisterCreator(name, makeUser);
    EXPECT_EQ(registeredCreatorCount(), countBefore_ + 2);
    // A pair never registered removes nothing.
    VEKException_22::unregisterCreator("VEK.Test.Other", makeUser);
    EXPECT_EQ(registeredCreatorCount(), countBefore_ + 2);
    VEKException_22::unregisterCreator(name, makeSystem);
    VEKException_22::unregisterCreator(name, makeUser);
    EXPECT_EQ(registeredCreatorCount(), countBefore_);

    struct Expected {
        bool registration;
        const char* typeName;
        VEKException_22::Creator creator;
    };
    // The log records calls, not their effect. It has seven entries, three registrations and four
    // removals, and the removal of the pair that was never registered is among them.
    const Expected expected[] = {
        {true, "VEK.Test.Multiple", makeUser},   {true, "VEK.Test.Multiple", makeUser},
        {true, "VEK.Test.Multiple", makeSystem}, {false, "VEK.Test.Multiple", makeUser},
        {false, "VEK.Test.Other", makeUser},     {false, "VEK.Test.Multiple", makeSystem},
        {false, "VEK.Test.Multiple", makeUser},
    };
    const std::vector<CreatorCall> calls = creatorCalls();
    // A fatal check, because the loop below indexes expected by the size of calls.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].registration, expected[i].registration);
        EXPECT_EQ(calls[i].typeName, expected[i].typeName);
        EXPECT_EQ(calls[i].creator, expected[i].creator);
    }
}

TEST_F(CreatorRegistryTest, CreateUsesTheLatestCreatorInForce)
{
    const std::string name = "VEK.Test.Create";
    EXPECT_EQ(VEKException_22::create(name), nullptr);

    VEKException_22::registerCreator(name, makeUser);
    VEKException_22::registerCreator(name, makeSystem);
    {
        std::unique_ptr<VEKException_22> made(VEKException_22::create(name));
        ASSERT_NE(made, nullptr);
        // Code 77 comes from makeSystem, registered last, so the later registration wins over the
        // earlier one.
        EXPECT_EQ(made->code(), 77);
        EXPECT_TRUE(made->isHeapObject());
    }
    VEKException_22::unregisterCreator(name, makeSystem);
    {
        std::unique_ptr<VEKException_22> made(VEKException_22::create(name));
        ASSERT_NE(made, nullptr);
        // With the later creator removed, the earlier one is in force again.
        EXPECT_NE(dynamic_cast<VEKUserException_22*>(made.get()), nullptr);
    }
    VEKException_22::unregisterCreator(name, makeUser);
    EXPECT_EQ(VEKException_22::create(name), nullptr);
}

class ThrowitTest : public ::testing::Test {
protected:
    void SetUp() override { clearAppliedPolicies(); }
    // Runs after the test body has ended and its locals are destroyed, so a difference here means
    // an exception object was leaked or freed twice.
    void TearDown() override { EXPECT_EQ(liveExceptionCount(), liveBefore_); }
    const long liveBefore_ = liveExceptionCount();
};

TEST_F(ThrowitTest, HeapObjectIsFreedBeforeTheHandlerRuns)
{
    VEKException_22* heap = new VEKSystemException_22(2010000001, "Cast failed", true);
    EXPECT_EQ(liveExceptionCount(), liveBefore_ + 1);
    try {
        // throwit raises a copy and frees the heap object itself, so heap must be neither used nor
        // deleted after this call.
        heap->throwit("VEKException");
    } catch (const VEKSystemException_22& caught) {
        // One object above the baseline is the raised copy. If the heap original were still alive,
        // the count would be two above.
        EXPECT_EQ(liveExceptionCount(), liveBefore_ + 1) << "only the raised copy may be alive";
        EXPECT_FALSE(caught.isHeapObject()) << "a raised copy must never be deleted by a later throwit";
        EXPECT_EQ(caught.code(), 2010000001);
        EXPECT_EQ(caught.message(), "Cast failed");
        EXPECT_EQ(caught.what(), "Cast failed");
        EXPECT_TRUE(caught.isThrown());
    }
    EXPECT_EQ(appliedPolicies(), std::vector<std::string>{"VEKException"});
}

TEST_F(ThrowitTest, StackObjectStaysInPlace)
{
    VEKUserException_22 local(false);
    EXPECT_FALSE(local.isThrown());
    try {
        local.throwit("first policy");
    } catch (const VEKUserException_22& caught) {
        EXPECT_NE(&caught, &local);
        // Here the original is on the stack and survives, so both it and the raised copy are
        // counted.
        EXPECT_EQ(liveExceptionCount(), liveBefore_ + 2);
        EXPECT_TRUE(caught.isThrown());
    }
    // Raising marks the original too, not just the copy that was caught.
    EXPECT_TRUE(local.isThrown());
    EXPECT_EQ(local.getTypeCode().name(), "VEK.VEKUserException");
    // An object that has already been raised can be raised again, and its policy is added to the
    // log after the first.
    EXPECT_THROW(local.throwit("second policy"), VEKException_22);
    EXPECT_EQ(appliedPolicies(), (std::vector<std::string>{"first policy", "second policy"}));
}

TEST_F(ThrowitTest, CloneCopiesTheStateIntoAHeapOwnedObject)
{
    const VEKSystemException_22 original(12, "original", false);
    EXPECT_EQ(original.getTypeCode().name(), "VEK.VEKSystemException");
    // The caller owns the clone, hence the unique_ptr, even though the original lives on the
    // stack.
    std::unique_ptr<VEKSystemException_22> clone(original.clone());
    EXPECT_EQ(clone->code(), 12);
    EXPECT_EQ(clone->message(), "original");
    EXPECT_EQ(liveExceptionCount(), liveBefore_ + 2);
    EXPECT_TRUE(clone->log(true, 1).isOk());
    EXPECT_TRUE(clone->applyErrorPolicy("p").isOk());

    const VEKUserException_22 user(false);
    std::unique_ptr<VEKUserException_22> userClone(user.clone());
    EXPECT_EQ(userClone->getTypeCode(), user.getTypeCode());
}

} // namespace
