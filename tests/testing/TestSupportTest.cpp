// The kit's test support fails the tests it must fail: EXPECT_FRAMEWORK_THROW
// on anything but the class, number and message asked for, and the injection
// loop on code that swallows a failure, raises where it must go on, or leaks.
// Each case runs the check under gtest's own reporter and reads what it
// reported.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/Application.h"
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
    ASSERT_EQ(failures.size(), expected.size()) << (failures.empty() ? std::string() : failures.front());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(failures[i].find(expected[i]), std::string::npos) << failures[i];
    }
}

void raiseSystem(std::int32_t code, const std::string& message)
{
    VEK::VEKSystemException_22 failure(code, message, false);
    failure.throwit("VEKException");
}

class TestSupportTest : public bpu::test::ReferenceBalanceTest {};

TEST_F(TestSupportTest, FrameworkThrowChecksClassNumberAndMessageTogether)
{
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
        SCOPED_TRACE(c.name);
        expectFailures(failuresOf(c.check), c.failures);
    }
}

// Code under test for the loop: one instance node, asked for a strict
// assembly and a lenient entity, and for its sub-instances.
using CodeUnderTest = std::function<void(const VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>&)>;

void correctCode(const VEKSmartPointer<VEK::EOM::IEOMInstanceInterface>& instance)
{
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
    // and all three queries (the strict one, the lenient one, and none more).
    const bpu::test::InjectionSummary summary =
        InjectionLoop("correct code", kinds, strictCasts).run([&](Injection& at) {
            const auto instance = counted<VEK::EOM::IEOMInstanceInterface>(&node);
            at.run([&] { correctCode(instance); });
        });
    EXPECT_EQ(summary.points, 3);
    EXPECT_EQ(summary.firedKinds, (std::set<std::string>{"IEOMInstanceInterface.getSubInstances", "queryInterface"}));
    EXPECT_EQ(summary.strictCastsFailedOn, std::set<std::string>{"node"});
}

} // namespace
