// The kernel's fault hook fails exactly the n-th call of the armed kernel
// call, in the way its table gives, and says so; loops over n end on its word.
// Its action hook runs a test's code once at the next call of a kind.
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKAny_22_9.h"
#include "kernel/VEKMarshaller_22_9.h"
#include "kernel/VEKSequenceStorage.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace VEK;
using namespace VEK::standin;

// The cases need only its address, to register and unregister it; they never ask for an exception
// to be created.
VEKException_22* makeNothing() { return nullptr; }

// Ties one kernel call to the shortest code that reaches it. That code may make other kernel calls
// on the way, such as constructing an Any before assigning to it, but its own call must happen
// exactly once.
struct Case {
    KernelCall call;
    std::function<void()> once; // makes the call exactly once
};

// A stream of the kernel's, for the marshaller's writes.
VEKMarshaller_22_9& stream()
{
    // Static, so the returned reference stays valid between cases. The anyConstruct and
    // initializeStream cases use an Any of their own instead, because reaching this stream makes
    // those same calls and would upset their counts.
    static VEKAny_22_9 holder;
    return *holder.initializeStream();
}

const Case cases[] = {
    {KernelCall::allocSeqData, [] { Sequence::freeSeqData_22_9(Sequence::allocSeqData_22_9()); }},
    {KernelCall::getCachedTypeCode, [] { static_cast<void>(getCachedTypeCode_22_9("VEK.VEKInt32", false)); }},
    {KernelCall::getCachedTypeCodeInit,
     [] {
         VEKTypeCode_22_9 code;
         getCachedTypeCodeInit_22_9(0x15378eb49a553f95ULL, 0x93b1653700b6739bULL, code);
     }},
    {KernelCall::anyConstruct, [] { VEKAny_22_9 any; }},
    {KernelCall::anyAssignInt,
     [] {
         VEKAny_22_9 any;
         any <<= 5;
     }},
    {KernelCall::initializeStream,
     [] {
         VEKAny_22_9 any;
         any.initializeStream();
     }},
    {KernelCall::marshallerInsert,
     [] {
         VEKAny_22_9 any;
         any.marshaller_insert(stream());
     }},
    {KernelCall::setData,
     [] {
         VEKAny_22_9 any;
         any.setData(VEKTypeCode_22_9(), nullptr);
     }},
    {KernelCall::writeTypeCode, [] { stream().writeTypeCode(VEKTypeCode_22_9()); }},
    {KernelCall::writeObjectReference, [] { stream().writeObjectReference(nullptr); }},
    {KernelCall::writeLength, [] { stream().writeLength(1); }},
    {KernelCall::writeString, [] { stream().writeString("text"); }},
    {KernelCall::applyErrorPolicy, [] { VEKSystemException_22(1, "x", false).applyErrorPolicy("policy"); }},
    {KernelCall::registerCreator,
     [] {
         VEKException_22::registerCreator("test.Faulted", &makeNothing);
         // Undoes the registration so that repeated runs leave the registry as it was. If the
         // armed fault stops registerCreator, this line is skipped.
         VEKException_22::unregisterCreator("test.Faulted", &makeNothing);
     }},
    {KernelCall::unregisterCreator, [] { VEKException_22::unregisterCreator("test.NeverRegistered", &makeNothing); }},
};

class KernelFaultsTest : public ::testing::Test {
protected:
    // Counts and the armed fault are shared by the whole program. Resetting before and after keeps
    // earlier calls out of this test and leaves no fault behind for the next one.
    void SetUp() override { resetKernelFaults(); }
    void TearDown() override { resetKernelFaults(); }
};

TEST_F(KernelFaultsTest, EveryCallOfTheTableHasACaseHere)
{
    std::set<KernelCall> covered;
    for (const Case& c : cases) covered.insert(c.call);
    for (const KernelCall call : allKernelCalls()) {
        // Counting in a set gives 0 or 1, so this asks whether the call has a case at all. A call
        // added to the kernel's table without one fails here under its own name.
        EXPECT_EQ(covered.count(call), 1u) << kernelCallName(call);
    }
}

TEST_F(KernelFaultsTest, FailsTheNthCallOnlyInItsOwnWay)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kernelCallName(c.call)));
        // Clears what the previous case counted, so the check for exactly one call starts from
        // zero.
        resetKernelFaults();
        c.once();
        ASSERT_EQ(kernelCalls(c.call), 1) << "the case must make the call once";

        // With n = 2 the first run passes, the second fails and the third passes again, which
        // covers both sides of the faulted call.
        failKernelCall(c.call, 2);
        c.once(); // the first armed call passes
        EXPECT_FALSE(kernelFaultFired());
        bool failed = false;
        try {
            c.once();
        } catch (const std::bad_alloc&) {
            failed = true;
            // The kind of exception caught has to agree with the table's entry for this call:
            // bad_alloc for Allocation, the system exception for Framework.
            EXPECT_EQ(kernelFailureOf(c.call), KernelFailure::Allocation);
        } catch (const VEKSystemException_22& failure) {
            failed = true;
            EXPECT_EQ(kernelFailureOf(c.call), KernelFailure::Framework);
            EXPECT_EQ(failure.code(), injectedKernelFailureCode);
            EXPECT_NE(failure.message().find(std::string(kernelCallName(c.call))), std::string::npos)
                << failure.message();
        }
        // Without this flag, a run that threw nothing would enter neither handler and go
        // unnoticed.
        EXPECT_TRUE(failed);
        EXPECT_TRUE(kernelFaultFired());
        EXPECT_NO_THROW(c.once()) << "a fault fails one call only";
    }
}

TEST_F(KernelFaultsTest, DisarmingKeepsTheWordAndNamesRoundTrip)
{
    failKernelCall(KernelCall::writeLength, 1);
    // The fault was armed for the very next call, so the write below passes only because of the
    // disarming, and the fault still counts as not fired.
    disarmKernelFault();
    EXPECT_NO_THROW(stream().writeLength(3));
    EXPECT_FALSE(kernelFaultFired());
    // Calls are numbered from 1, so 0 is refused.
    EXPECT_THROW(failKernelCall(KernelCall::writeLength, 0), std::invalid_argument);
    for (const KernelCall call : allKernelCalls()) {
        EXPECT_EQ(findKernelCall(kernelCallName(call)), call) << kernelCallName(call);
    }
    // The loop above shows that this call is found under its full name, so the bare method name
    // must be a different string and finds nothing.
    EXPECT_FALSE(findKernelCall("writeLength").has_value());
}

// The action set for the next call of one kind runs once, before that call and
// at no other call; a call it makes itself is not intercepted again; reset
// drops a pending one.
TEST_F(KernelFaultsTest, AnActionRunsOnceAtTheNextCallOfItsKind)
{
    struct Seen {
        long writesBefore = -1;
        int runs = 0;
    } seen;
    const auto action = [](void* context) {
        auto* observed = static_cast<Seen*>(context);
        ++observed->runs;
        observed->writesBefore = kernelCalls(KernelCall::writeLength);
        stream().writeLength(1); // the same call, inside the action
    };
    runAtNextKernelCall(KernelCall::writeLength, action, &seen);
    stream().writeString("text");
    EXPECT_EQ(seen.runs, 0) << "another kind of call";
    stream().writeLength(2);
    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.writesBefore, 1) << "ran when the call was entered, before the action's own";
    stream().writeLength(3);
    EXPECT_EQ(seen.runs, 1) << "once only";

    runAtNextKernelCall(KernelCall::writeLength, action, &seen);
    resetKernelFaults();
    stream().writeLength(4);
    EXPECT_EQ(seen.runs, 1) << "reset drops the pending action";
}

} // namespace
