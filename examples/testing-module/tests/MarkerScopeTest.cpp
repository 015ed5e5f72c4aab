// MarkerScope against the in-memory application: the events it makes the
// library raise on models of several shapes, its two failure paths, and every
// outside failure in turn, allocations included.
#include "markers/MarkerScope.h"

#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"
#include "kernel/VEKSystemException_22.h"
#include "bpu/testing/AllocationFaults.h"
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace bpu::app;
using zel::quill::plugin::baseplugin::BasePluginComponent;

// The fixture fails a test that leaves a framework object held or released
// once too often, and resets the fault injectors around each test.
class MarkerScopeTest : public bpu::test::ReferenceBalanceTest {
protected:
    // An assembly above a part with a concentrated representation, whose
    // mapping files the mapped instance under the key "Key".
    static std::unique_ptr<Model> makeModelWithMarkers()
    {
        ModelBuilder b;
        InstanceNode& top = b.assembly("Top");
        b.part("Bolt", &top, {concentratedRepresentation});
        b.entry(b.mapping(top), &b.detachedInstance("Key"), {&b.detachedInstance("Mapped")});
        return b.build();
    }
    Model& modelWithMarkers() { return adopt(makeModelWithMarkers()); }

    static std::vector<int> markerValues(const Model& model)
    {
        std::vector<int> values;
        for (const RecordedEvent& event : model.eventManager().events())
            values.push_back(event.property("DressupVisibilityControl").value_or(-1));
        return values;
    }
};

TEST_F(MarkerScopeTest, ShowsWhileItLivesAndHidesWhenItGoes)
{
    Model& model = modelWithMarkers();
    ServiceInstaller services(model);
    auto utilities = BasePluginComponent::makeUtilities();
    {
        markers::MarkerScope shown(*utilities);
        EXPECT_EQ(markerValues(model), (std::vector<int>{1, 2}));
        EXPECT_EQ(model.eventManager().events()[0].entityNames, std::vector<std::string>{"Key"});
        EXPECT_EQ(model.eventManager().events()[1].entityNames, std::vector<std::string>{"Mapped"});
    }
    EXPECT_EQ(markerValues(model), (std::vector<int>{1, 2, 0}));
}

// One model per case, each checked for balance where its case ends, so that
// a leak names the case. A list that would be empty raises no event.
TEST_F(MarkerScopeTest, ShowsWhatEachModelHolds)
{
    const struct {
        const char* name;
        std::unique_ptr<Model> (*build)();
        std::vector<int> values;
    } cases[] = {
        {"a marked part", makeModelWithMarkers, {1, 2, 0}},
        {"a part without dress-up content",
         [] {
             ModelBuilder b;
             b.part("Bolt", &b.assembly("Top"));
             return b.build();
         },
         {0}},
        {"a key that maps nothing",
         [] {
             ModelBuilder b;
             InstanceNode& top = b.assembly("Top");
             b.part("Bolt", &top, {concentratedRepresentation});
             b.entry(b.mapping(top), &b.detachedInstance("Key"), {});
             return b.build();
         },
         {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Model& model = adopt(c.build());
            ServiceInstaller services(model);
            auto utilities = BasePluginComponent::makeUtilities();
            {
                markers::MarkerScope shown(*utilities);
            }
            EXPECT_EQ(markerValues(model), c.values);
            model.eventManager().clearEvents(); // recorded events hold references
        }
        expectBalanced(c.name);
    }
}

TEST_F(MarkerScopeTest, AFailedHideIsSwallowedAndLeavesNothingBehind)
{
    Model& model = modelWithMarkers();
    ServiceInstaller services(model);
    auto utilities = BasePluginComponent::makeUtilities();
    {
        markers::MarkerScope shown(*utilities);
        faults().throwOnCall("VEKIEventManagerInterface.raiseEvent", 1); // the hide's raise
    }
    EXPECT_TRUE(faults().fired());
    EXPECT_EQ(markerValues(model), (std::vector<int>{1, 2}));
}

TEST_F(MarkerScopeTest, AFailedShowMakesNoScopeAndHidesNothing)
{
    Model& model = modelWithMarkers();
    ServiceInstaller services(model);
    auto utilities = BasePluginComponent::makeUtilities();
    faults().throwOnCall("VEKIEventManagerInterface.raiseEvent", 2); // the mapped references' raise
    EXPECT_FRAMEWORK_THROW(markers::MarkerScope shown(*utilities), VEK::VEKSystemException_22, injectedFailureCode,
                           "Injected failure in VEKIEventManagerInterface.raiseEvent");
    EXPECT_TRUE(faults().fired());
    EXPECT_EQ(markerValues(model), (std::vector<int>{1}));
}

// Every outside call of showing fails once, of every fault kind (an
// operation's n-th call, a cast, a kernel call, an allocation, which the
// linked AllocationFaults library makes possible): the loop checks at each point
// that nothing is left held and that the failure reached the caller (a failed
// lenient cast only may be swallowed), and ends on the injector's word. The
// scope goes after the point, with nothing armed: its hiding swallows
// failures by design, which the test above covers.
TEST_F(MarkerScopeTest, EveryOutsideFailureLeavesNothingHeld)
{
    std::vector<bpu::test::FaultKind> kinds = bpu::test::everyFaultKind();
    kinds.push_back(bpu::test::allocationFaultKind());
    const bpu::test::InjectionSummary summary =
        bpu::test::InjectionLoop("MarkerScope", kinds).run([](bpu::test::Injection& at) {
            std::unique_ptr<Model> model = makeModelWithMarkers();
            {
                ServiceInstaller services(*model);
                const auto utilities = BasePluginComponent::makeUtilities();
                std::optional<markers::MarkerScope> shown;
                at.run([&] { shown.emplace(*utilities); });
                shown.reset();
            }
            model->eventManager().clearEvents(); // recorded events hold references
        });
    EXPECT_EQ(summary.firedKinds.count("allocation"), 1u);
}

} // namespace
