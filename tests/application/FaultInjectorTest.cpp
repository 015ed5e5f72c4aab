// The fault injector raises on exactly the n-th call of the armed operation
// and says so; loops over n end on its word.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace bpu::app {
namespace {

using VEK::EOM::IEOMInstanceInterface;

// The injector, the journal and adopt() come from the base class, so the tests need no members of
// their own. Each test makes its nodes in a local arena or adopts a built model.
class FaultInjectorTest : public test::ReferenceBalanceTest {};

// A raiser chooses what the fault raises; one that does not raise leaves the
// injector's own failure to do it.
TEST_F(FaultInjectorTest, ARaiserChoosesWhatTheFaultRaises)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    // Starts as an operation other than the armed one, so the later check proves that the raiser
    // ran and was told which operation it strikes.
    Operation seen = Operation::getParent;
    // The raiser writes to a local by reference, so that local must live for as long as this fault
    // can still fire.
    faults().throwOnCall(Operation::getSubInstances, 2, [&seen](Operation operation) {
        seen = operation;
        VEK::VEKSystemException_22 failure(77, "chosen", false);
        failure.throwit("VEKException");
    });
    // The first call passes; the fault is armed for the second.
    EXPECT_NO_THROW(node.getSubInstances());
    EXPECT_FRAMEWORK_THROW(node.getSubInstances(), VEK::VEKSystemException_22, 77, "chosen");
    EXPECT_EQ(seen, Operation::getSubInstances);

    // This raiser returns without throwing. The call must still fail, now with the injector's own
    // code.
    faults().throwOnCall(Operation::getObject, 1, [](Operation) {});
    try {
        node.getObject();
        ADD_FAILURE() << "a raiser that returns left the call without a failure";
    } catch (const VEK::VEKSystemException_22& failure) {
        EXPECT_EQ(failure.code(), injectedFailureCode);
    }
    // Arming without a raiser forgets the earlier one.
    faults().throwOnCall(Operation::getObject, 1);
    try {
        node.getObject();
        ADD_FAILURE() << "did not raise";
    } catch (const VEK::VEKSystemException_22& failure) {
        EXPECT_EQ(failure.code(), injectedFailureCode);
    }
}

TEST_F(FaultInjectorTest, RaisesOnTheNthCallOnlyAndSaysItFired)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    // Armed by name here, while other tests use the enumeration; both must lead to the same
    // operation.
    faults().throwOnCall("IEOMInstanceInterface.getObject", 3);

    // Calls one and two of getObject pass, the third raises and the fourth passes again. The
    // getSubInstances in between must not move the count, or the fault would strike one call
    // early.
    EXPECT_NO_THROW(node.getObject());
    EXPECT_NO_THROW(node.getSubInstances()); // another operation does not count
    EXPECT_NO_THROW(node.getObject());
    EXPECT_FALSE(faults().fired());
    EXPECT_FRAMEWORK_THROW(node.getObject(), VEK::VEKSystemException_22, injectedFailureCode,
                           "Injected failure in IEOMInstanceInterface.getObject");
    EXPECT_TRUE(faults().fired());
    EXPECT_NO_THROW(node.getObject()); // fires once
    // The call that raised is counted too: three that returned and one that did not. The node and
    // the journal must agree on it.
    EXPECT_EQ(node.calls("IEOMInstanceInterface.getObject"), 4);
    EXPECT_EQ(journal().total(Operation::getObject), 4);
}

// A failed cast strikes the n-th query on whatever object, once: a strict
// cast then raises the cast failure, a lenient one ends empty.
TEST_F(FaultInjectorTest, FailsTheNthQueryOnAnyObjectOnceAndNamesIt)
{
    Arena arena;
    InstanceNode& first = arena.make<InstanceNode>("first", 1);
    InstanceNode& second = arena.make<InstanceNode>("second", 2);
    const VEK::VEKSmartPointer<IEOMInstanceInterface> one = counted<IEOMInstanceInterface>(&first);
    const VEK::VEKSmartPointer<IEOMInstanceInterface> two = counted<IEOMInstanceInterface>(&second);
    // Armed after both handles exist, so whatever their making asks of the objects stays outside
    // the count. The count runs across objects: the query on "first" is number one, the query on
    // "second" number two.
    faults().failQuery(2);

    VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> entity;
    entity.assign(one, false);
    EXPECT_FALSE(entity.isEmpty());
    EXPECT_FALSE(faults().fired());
    entity.assign(two, false);
    EXPECT_TRUE(entity.isEmpty()) << "the second query must fail";
    EXPECT_TRUE(faults().fired());
    EXPECT_EQ(faults().failedQueryObject(), "second");
    EXPECT_EQ(faults().failedQueryInterface(), zel::quill::appfw::IEntityInterface::defaultInterfaceId());
    // The same cast on the same object succeeds now, which shows that the failure belonged to one
    // query and did not stick to the object.
    entity.assign(two, false);
    EXPECT_FALSE(entity.isEmpty()) << "a failed query fails once";

    // The status to fail with can be chosen. The strict cast carries it in its own code: 20005 is
    // found again in 2010020005.
    faults().failQuery(1, 20005);
    try {
        const VEK::VEKSmartPointer<zel::quill::appfw::IEntityInterface> strict(one);
        ADD_FAILURE() << "the strict cast did not raise";
    } catch (const VEK::VEKSystemException_22& failure) {
        EXPECT_EQ(failure.code(), 2010020005);
    }
    EXPECT_EQ(faults().failedQueryObject(), "first");
    EXPECT_EQ(faults().failedQueryInterface(), zel::quill::appfw::IEntityInterface::defaultInterfaceId());
    // Queries are counted from one, so zero names none of them. A status of zero is refused as
    // well, since that is what a successful query answers.
    EXPECT_THROW(faults().failQuery(0), std::invalid_argument);
    EXPECT_THROW(faults().failQuery(1, 0), std::invalid_argument);
    faults().throwOnCall(Operation::getObject, 1);
    EXPECT_EQ(faults().failedQueryObject(), "") << "arming another fault forgets the failed query";
    // No failed query is reported as no value at all, where the object's name is reported as an
    // empty string.
    EXPECT_EQ(faults().failedQueryInterface(), std::nullopt);
}

TEST_F(FaultInjectorTest, RejectsNamesNoObjectHas)
{
    // A misspelt name is rejected while arming. Accepted silently, it would never fire, and a test
    // waiting for the fault would prove nothing.
    EXPECT_THROW(faults().throwOnCall("IEOMInstanceInterface.getObjects", 1), std::invalid_argument);
    EXPECT_THROW(faults().throwOnCall("IEOMInstanceInterface.getObject", 0), std::invalid_argument);
    // Each operation must be found again by its own name, which would fail if two shared one or a
    // name were missing.
    for (Operation operation : allOperations()) {
        EXPECT_EQ(findOperation(operationName(operation)), operation) << operationName(operation);
    }
}

// A walk over the builder's tree that releases what it holds when a call raises.
int countParts(const VEK::VEKSmartPointer<IEOMInstanceInterface>& instance)
{
    // Counts the parts below the instance, not the instance itself. For Top it finds Hub, which is
    // no part, then Bolt below Hub, then Nut: two in all.
    int parts = 0;
    // The returned list and each sub-instance are held by handles, so an exception from any depth
    // releases them while the stack unwinds.
    for (const VEK::VEKSmartPointer<IEOMInstanceInterface>& sub : instance->getSubInstances()) {
        const VEK::VEKSmartPointer<VEK::EOM::IEOMObjectInterface> object = sub->getObject();
        if (object && object->getClassName() == unicode(partClassName)) ++parts;
        parts += countParts(sub);
    }
    return parts;
}

TEST_F(FaultInjectorTest, ALoopOverEveryCallEndsWhenTheFaultNoLongerFires)
{
    ModelBuilder b;
    InstanceNode& top = b.assembly("Top");
    InstanceNode& hub = b.assembly("Hub", &top);
    b.part("Bolt", &hub);
    b.part("Nut", &top);
    Model& model = adopt(b.build());
    const VEK::VEKSmartPointer<IEOMInstanceInterface> root = counted<IEOMInstanceInterface>(&model.instance("Top"));
    // A walk without a fault comes first. It confirms the result and supplies the number of calls
    // the loop below has to cover.
    ASSERT_EQ(countParts(root), 2);
    // The walk asks each of the four instances once, leaves included, which makes four calls.
    const long callsPerWalk = journal().total(Operation::getSubInstances);

    long failures = 0;
    for (long n = 1;; ++n) {
        // Arming anew starts the count again and clears the fired mark, so n refers to the walk
        // that follows and not to all calls so far.
        faults().throwOnCall(Operation::getSubInstances, n);
        try {
            countParts(root);
        } catch (const VEK::VEKSystemException_22&) {
            ++failures;
        }
        // Here n runs from 1 to 5. The first four walks fail; the fifth has no fifth call to
        // strike, so the fault does not fire and the loop ends.
        if (!faults().fired()) break;
        ASSERT_EQ(model.instance("Bolt").count(), 0) << "a sub-instance leaked at call " << n;
    }
    // Shows that the loop neither stopped early nor skipped a call: one failure for every call of
    // a walk.
    EXPECT_EQ(failures, callsPerWalk);
}

} // namespace
} // namespace bpu::app
