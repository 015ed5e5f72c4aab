// The kit's test support fails the tests it must fail: EXPECT_FRAMEWORK_THROW
// on anything but the class, number and message asked for, and the injection
// loop on code that swallows a failure, raises where it must go on, or leaks.
// Each case runs the check under gtest's own reporter and reads what it
// reported.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectedFaultBreakpoint.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/Application.h"
#include "bpu/kernel/KernelFaults.h"
#include "kernel/VEKAny_22_9.h"
#include "kernel/VEKSystemException_22.h"
#include "kernel/VEKUserException_22.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace bpu::app;
using bpu::test::FaultKind;
using bpu::test::Injection;
using bpu::test::InjectionLoop;
using VEK::VEKSmartPointer;

// The failures `check` reports, as their messages.
std::vector<std::string> failuresOf(const std::function<void()>& check)
{
    ::testing::TestPartResultArray results;
    {
        // While this reporter lives, failures raised on this thread land in the array and leave
        // the running test untouched. The inner scope ends it before the messages are read, so
        // later assertions count for real again.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<std::string> messages;
    messages.reserve(static_cast<std::size_t>(results.size()));
    for (int i = 0; i < results.size(); ++i) messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
}

// Each failure contains its expected text, in order; no expected text: no failure.
void expectFailures(const std::vector<std::string>& failures, const std::vector<std::string>& expected)
{
    // The fatal form leaves this function when the counts differ, which keeps the indexing below
    // within both vectors. The first unexpected message is printed to show what went wrong.
    ASSERT_EQ(failures.size(), expected.size()) << (failures.empty() ? std::string() : failures.front());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(failures[i].find(expected[i]), std::string::npos) << failures[i];
    }
}

void raiseSystem(std::int32_t code, const std::string& message)
{
    VEK::VEKSystemException_22 failure(code, message, false);
    // The table below counts on this arriving as VEKSystemException_22, with the code and message
    // given here.
    failure.throwit("VEKException");
}

class TestSupportTest : public bpu::test::ReferenceBalanceTest {};

TEST_F(TestSupportTest, FrameworkThrowChecksClassNumberAndMessageTogether)
{
    // An empty failures list means that the check must pass. "fivefold" begins with "five", so
    // that case shows that a message has to match whole, not just at its start. Asking for
    // VEKException_22 must fail too, although a handler for it would catch the exception: the
    // class has to be the exact one.
    const struct {
        const char* name;
        std::function<void()> check;
        std::vector<std::string> failures;
    } cases[] = {
        {"all three as asked",
         [] { EXPECT_FRAMEWORK_THROW(raiseSystem(5, "five"), VEK::VEKSystemException_22, 5, "five"); },
         {}},
        {"another number",
         [] { EXPECT_FRAMEWORK_THROW(raiseSystem(6, "five"), VEK::VEKSystemException_22, 5, "five"); },
         {"Actual: it raised VEK::VEKSystemException_22 with error number 6 and message \"five\""}},
        {"another message",
         [] { EXPECT_FRAMEWORK_THROW(raiseSystem(5, "fivefold"), VEK::VEKSystemException_22, 5, "five"); },
         {"with error number 5 and message \"fivefold\""}},
        {"a base class asked for",
         [] { EXPECT_FRAMEWORK_THROW(raiseSystem(5, "five"), VEK::VEKException_22, 5, "five"); },
         {"Actual: it raised VEK::VEKSystemException_22"}},
        {"another class of the family",
         [] { EXPECT_FRAMEWORK_THROW(raiseSystem(5, "five"), VEK::VEKUserException_22, 5, "five"); },
         {"Actual: it raised VEK::VEKSystemException_22"}},
        {"nothing raised",
         [] { EXPECT_FRAMEWORK_THROW(static_cast<void>(0), VEK::VEKSystemException_22, 5, "five"); },
         {"Actual: it raised nothing."}},
        {"outside the family",
         [] { EXPECT_FRAMEWORK_THROW(throw std::runtime_error("five"), VEK::VEKSystemException_22, 5, "five"); },
         {"Actual: it raised std::runtime_error (\"five\")."}},
    };
    for (const auto& c : cases) {
        // Names the case in a failure, as the cases all report from the same line.
        SCOPED_TRACE(c.name);
        expectFailures(failuresOf(c.check), c.failures);
    }
}

// The ASSERT_ form shares the EXPECT_ form's body: the same verdicts, and a
// failure ends the function it is in.
TEST_F(TestSupportTest, AssertFrameworkThrowEndsTheTestOnAFailureOnly)
{
    const struct {
        const char* name;
        std::function<void()> raise;
        const char* failure; // null: none
    } cases[] = {
        {"all three as asked", [] { raiseSystem(5, "five"); }, nullptr},
        {"another message", [] { raiseSystem(5, "fivefold"); }, "with error number 5 and message \"fivefold\""},
        {"nothing raised", [] {}, "Actual: it raised nothing."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool wentOn = false;
        ::testing::TestPartResultArray results;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            [&] {
                ASSERT_FRAMEWORK_THROW(c.raise(), VEK::VEKSystemException_22, 5, "five");
                wentOn = true;
            }();
        }
        if (!c.failure) {
            EXPECT_EQ(results.size(), 0);
            EXPECT_TRUE(wentOn);
            continue;
        }
        ASSERT_EQ(results.size(), 1);
        EXPECT_TRUE(results.GetTestPartResult(0).fatally_failed());
        EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find(c.failure), std::string::npos)
            << results.GetTestPartResult(0).message();
        EXPECT_FALSE(wentOn);
    }
}

// Code under test for the loop: one instance node, asked for a strict
// assembly and a lenient entity, and for its sub-instances.
using CodeUnderTest = std::function<void(const VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>&)>;

void correctCode(const VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>& instance)
{
    // This constructor is the strict form and raises when the cast fails, whereas assign with
    // false below leaves the pointer empty and lets the code go on. The table of strict casts in
    // the test must agree with this choice.
    const VEKSmartPointer<VEK::EOM::IEOMAssemblyInterface> assembly(instance);
    VEKSmartPointer<zel::quill::appfw::IEntityInterface> entity;
    entity.assign(instance, false);
    static_cast<void>(instance->getSubInstances());
}

TEST_F(TestSupportTest, InjectionLoopFailsWhatTheCodeGetsWrongAndOnlyThat)
{
    // In this table the assembly cast is strict and the entity cast lenient.
    const bpu::test::StrictCasts strictCasts = {{VEK::EOM::IEOMAssemblyInterface::defaultInterfaceName(),
                                                 VEK::EOM::IEOMAssemblyInterface::defaultInterfaceId(), "the node"}};
    const std::vector<FaultKind> kinds = {FaultKind::operation(Operation::getSubInstances), FaultKind::castFailure()};
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    std::vector<VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> kept;

    const struct {
        const char* name;
        CodeUnderTest code;
        std::vector<std::string> failures;
    } cases[] = {
        {"correct code", correctCode, {}},
        {"a strict cast's failure caught",
         [](const auto& instance) {
             try {
                 const VEKSmartPointer<VEK::EOM::IEOMAssemblyInterface> assembly(instance);
             } catch (const VEK::VEKException_22&) {
             }
             VEKSmartPointer<zel::quill::appfw::IEntityInterface> entity;
             entity.assign(instance, false);
             static_cast<void>(instance->getSubInstances());
         },
         {"the strict cast to VEK.EOM.IEOMAssembly of node (the node) failed, and nothing arrived instead of its cast "
          "failure VEK::VEKSystemException_22 2010000001 \"Cast from interface VEK.VEKIService to VEK.EOM.IEOMAssembly "
          "failed. Object does not implement the desired interface.\": the failure was swallowed"}},
        {"a lenient cast's failure raised",
         [](const auto& instance) {
             VEKSmartPointer<zel::quill::appfw::IEntityInterface> entity;
             entity.assign(instance, false);
             if (entity.isEmpty()) raiseSystem(2010000001, "no entity");
         },
         {"failed, and VEK::VEKSystemException_22 2010000001 \"no entity\" arrived instead of the code going on"}},
        {"an operation's failure caught",
         [](const auto& instance) {
             try {
                 static_cast<void>(instance->getSubInstances());
             } catch (const VEK::VEKException_22&) {
             }
         },
         {"IEOMInstanceInterface.getSubInstances call 1: the failure did not arrive unchanged: expected "
          "VEK::VEKSystemException_22 2090000001 \"Injected failure in IEOMInstanceInterface.getSubInstances\", got "
          "nothing"}},
        {"an operation's failure replaced by one of the same class and number",
         [](const auto& instance) {
             try {
                 static_cast<void>(instance->getSubInstances());
             } catch (const VEK::VEKException_22& failure) {
                 raiseSystem(failure.code(), "the sub-instances could not be listed");
             }
         },
         {"IEOMInstanceInterface.getSubInstances call 1: the failure did not arrive unchanged: expected "
          "VEK::VEKSystemException_22 2090000001 \"Injected failure in IEOMInstanceInterface.getSubInstances\", got "
          "VEK::VEKSystemException_22 2090000001 \"the sub-instances could not be listed\""}},
        {"a reference kept",
         [&kept](const auto& instance) {
             kept.push_back(instance);
             static_cast<void>(instance->getSubInstances());
         },
         // Every point leaks, also those where the fault did not strike.
         {"getSubInstances call 1: out of balance:\nleak: InstanceNode \"node\" (count 1)",
          "getSubInstances call 2: out of balance:\nleak: InstanceNode \"node\" (count 2)",
          "queryInterface call 1: out of balance:\nleak: InstanceNode \"node\" (count 3)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> failures = failuresOf([&] {
            InjectionLoop(c.name, kinds, strictCasts).run([&](Injection& at) {
                const auto instance = counted<VEK::EOM::IEOMInstanceInterface>(&node);
                at.run([&] { c.code(instance); });
            });
        });
        kept.clear();
        ledger().reset();
        expectFailures(failures, c.failures);
    }

    // The correct code is driven through every point: the sub-instances call
    // and all three queries (the strict one, the lenient one, and none more);
    // the breakpoint function is called once at each.
    const long breakpointHits = bpu::test::injectedFaultsFired();
    const bpu::test::InjectionSummary summary =
        InjectionLoop("correct code", kinds, strictCasts).run([&](Injection& at) {
            const auto instance = counted<VEK::EOM::IEOMInstanceInterface>(&node);
            at.run([&] { correctCode(instance); });
        });
    EXPECT_EQ(summary.points, 3);
    EXPECT_EQ(summary.firedKinds, (std::set<std::string>{"IEOMInstanceInterface.getSubInstances", "queryInterface"}));
    EXPECT_EQ(summary.strictCastsFailedOn, std::set<std::string>{"node"});
    EXPECT_EQ(bpu::test::injectedFaultsFired() - breakpointHits, summary.points);
}

// A kind of a test's own: the kit's failed cast, armed without its hook.
FaultKind withoutHook(FaultKind kind)
{
    kind.arm = [status = kind.castStatus](long n) { faults().failQuery(n, status); };
    kind.announcesFiring = false;
    return kind;
}

// Every kind the kit makes calls the breakpoint function from inside the
// failing call, so a debugger stops with the call on the stack; a kind of the
// test's own, without a hook, gets it from the loop once the call returned.
TEST_F(TestSupportTest, TheBreakpointFunctionIsCalledWhereTheFaultStrikes)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    const struct {
        FaultKind kind;
        bool insideTheCall;
    } cases[] = {
        {FaultKind::operation(Operation::getSubInstances), true},
        {FaultKind::castFailure(), true},
        {FaultKind::castFailure(20005), true},
        {FaultKind::kernelCall(VEK::standin::KernelCall::anyConstruct), true},
        {withoutHook(FaultKind::castFailure()), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.name);
        long hitsInside = -1;
        long hitsAfter = -1;
        InjectionLoop(c.kind.name, {c.kind}, {}).run([&](Injection& at) {
            const auto instance = counted<VEK::EOM::IEOMInstanceInterface>(&node);
            const long before = bpu::test::injectedFaultsFired();
            long atTheEndOfTheCall = -1;
            at.run([&] {
                try {
                    VEKSmartPointer<VEK::EOM::IEOMAssemblyInterface> assembly;
                    assembly.assign(instance, false);
                    static_cast<void>(instance->getSubInstances());
                    const VEK::VEKAny_22_9 value;
                } catch (...) {
                    atTheEndOfTheCall = bpu::test::injectedFaultsFired() - before;
                    throw;
                }
                atTheEndOfTheCall = bpu::test::injectedFaultsFired() - before;
            });
            if (at.fired()) {
                hitsInside = atTheEndOfTheCall;
                hitsAfter = bpu::test::injectedFaultsFired() - before;
            }
        });
        EXPECT_EQ(hitsInside, c.insideTheCall ? 1 : 0);
        EXPECT_EQ(hitsAfter, 1);
    }
}

// The loop's options: invariants of the test's own, checked at every point,
// and the strong guarantee against the body's snapshot. The code under test
// opens a session and appends to a log; correct code does either only once
// nothing can fail any more.
TEST_F(TestSupportTest, InjectionLoopChecksInvariantsAndTheStrongGuarantee)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    int openSessions = 0;
    std::vector<std::string> log;
    const auto logText = [&log] {
        std::string text;
        for (const std::string& line : log) text += line + ";";
        return text;
    };
    const std::vector<FaultKind> kinds = {FaultKind::operation(Operation::getSubInstances)};

    const struct {
        const char* name;
        std::function<void(const VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>&)> code;
        std::vector<std::string> failures;
    } cases[] = {
        {"correct code",
         [&](const auto& instance) {
             static_cast<void>(instance->getSubInstances());
             log.push_back("listed");
         },
         {}},
        {"a session left open on failure",
         [&](const auto& instance) {
             ++openSessions;
             static_cast<void>(instance->getSubInstances());
             --openSessions;
         },
         // Checked at every point: the session left open stays open.
         {"getSubInstances call 1: no session is left open does not hold: 1 open",
          "getSubInstances call 2: no session is left open does not hold: 1 open"}},
        {"the log changed before the failure",
         [&](const auto& instance) {
             log.push_back("listing");
             static_cast<void>(instance->getSubInstances());
         },
         {"getSubInstances call 1: the failed call changed the state (no strong guarantee):\n  before: \n  after:  "
          "listing;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> failures = failuresOf([&] {
            // snippet: options
            InjectionLoop(c.name, kinds, {})
                .withInvariant("no session is left open",
                               [&] {
                                   if (openSessions == 0) return ::testing::AssertionSuccess();
                                   return ::testing::AssertionFailure() << openSessions << " open";
                               })
                .run([&](Injection& at) {
                    log.clear();
                    const auto instance = counted<VEK::EOM::IEOMInstanceInterface>(&node);
                    at.run([&] { c.code(instance); }, logText); // logText(): the state, as text
                });
            // end snippet
        });
        openSessions = 0;
        expectFailures(failures, c.failures);
    }
}

// The per-case check names the case that leaked, and only that one: once the
// leaked handle is released, the next case and the end-of-test check start
// afresh.
TEST_F(TestSupportTest, ExpectBalancedNamesTheCaseThatLeaked)
{
    Arena arena;
    InstanceNode& node = arena.make<InstanceNode>("node", 1);
    std::vector<VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>> kept;
    const struct {
        const char* name;
        bool keepsAHandle;
    } cases[] = {{"a model of its own", false}, {"a handle kept", true}, {"the case after", false}};
    std::vector<std::string> failures;
    for (const auto& c : cases) {
        {
            ModelBuilder b;
            b.part("Bolt", &b.assembly("Top"), {concentratedRepresentation});
            Model& model = adopt(b.build());
            ServiceInstaller services(model);
            if (c.keepsAHandle) kept.push_back(counted<VEK::EOM::IEOMInstanceInterface>(&node));
        }
        for (const std::string& failure : failuresOf([&] { expectBalanced(c.name); })) failures.push_back(failure);
        kept.clear();
    }
    expectFailures(failures, {"framework objects out of balance after case \"a handle kept\":\nleak: InstanceNode "
                              "\"node\" (count 1)"});
}

} // namespace
