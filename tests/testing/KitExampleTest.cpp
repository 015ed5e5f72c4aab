// The worked example of docs/testing-kit.md, built and run with the suite so
// that the page cannot drift from the kit: a module tests its own code, which
// calls the library, with the fixture, the check and the driver. The page
// quotes the parts between the snippet lines.
#include "bpu/testing/AllocationFaults.h"
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace bpu::app;
using bpu::test::Injection;
using bpu::test::InjectionLoop;
using zel::quill::plugin::baseplugin::BasePluginComponent;
using zel::quill::plugin::baseplugin::Utilities;

// The module's own code: hides the markers, then shows them again.
void refreshMarkers(Utilities& utilities)
{
    utilities.showDressUpVisibilityControlMarker(false);
    utilities.showDressUpVisibilityControlMarker(true);
}

// Top holds a part with a concentrated representation; Top's mapping files Key -> Top.
std::unique_ptr<Model> oneMarkedPart()
{
    ModelBuilder b;
    InstanceNode& top = b.assembly("Top");
    b.part("Bolt", &top, {concentratedRepresentation});
    InstanceNode& key = b.detachedInstance("Key");
    b.entry(b.mapping(top), &key, {&top});
    return b.build();
}

// snippet: fixture
class RefreshMarkersTest : public bpu::test::ReferenceBalanceTest {};

TEST_F(RefreshMarkersTest, RaisesTheHidingEventThenBothShowingEvents)
{
    Model& model = adopt(oneMarkedPart());
    ServiceInstaller services(model);

    refreshMarkers(*BasePluginComponent::makeUtilities());

    EXPECT_EQ(model.eventManager().events().size(), 3u);
}
// end snippet

// snippet: per-case
TEST_F(RefreshMarkersTest, RaisesWhatEachModelHolds)
{
    const struct {
        const char* name;
        std::unique_ptr<Model> (*build)();
        std::size_t events;
    } cases[] = {
        {"one marked part", oneMarkedPart, 3},
        {"an empty model", [] { return ModelBuilder().build(); }, 1}, // the hiding event only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Model& model = adopt(c.build());
            ServiceInstaller services(model);
            refreshMarkers(*BasePluginComponent::makeUtilities());
            EXPECT_EQ(model.eventManager().events().size(), c.events);
            model.eventManager().clearEvents(); // recorded events hold references on lists
        }
        expectBalanced(c.name); // destroys this case's model and names the case on a leak
    }
}
// end snippet

// snippet: check
TEST_F(RefreshMarkersTest, AModelObjectThatIsNoModelReachesTheCaller)
{
    Model& model = adopt(oneMarkedPart());
    model.eomModel().withhold<VEK::EOM::IEOMModelInterface>();
    ServiceInstaller services(model);

    EXPECT_FRAMEWORK_THROW(refreshMarkers(*BasePluginComponent::makeUtilities()), VEK::VEKSystemException_22,
                           2010000001,
                           "Cast from interface VEK.VEKIService to VEK.EOM.IEOMModel failed. "
                           "Object does not implement the desired interface.");
    EXPECT_TRUE(model.eventManager().events().empty());
}
// end snippet

// snippet: driver
TEST_F(RefreshMarkersTest, EveryOutsideFailureReachesTheCallerWithNothingHeld)
{
    std::vector<bpu::test::FaultKind> kinds = bpu::test::everyFaultKind();
    kinds.push_back(bpu::test::allocationFaultKind()); // the program links AllocationFaults
    InjectionLoop("refreshMarkers", kinds).run([](Injection& at) {
        std::unique_ptr<Model> model = oneMarkedPart(); // a fresh world at each point
        {
            ServiceInstaller services(*model);
            const std::unique_ptr<Utilities> utilities = BasePluginComponent::makeUtilities();
            at.run([&] { refreshMarkers(*utilities); }); // armed, run, caught, disarmed
        }
        if (!at.fired()) {
            EXPECT_EQ(model->eventManager().events().size(), 3u);
        }
        model->eventManager().clearEvents(); // recorded events hold references on lists
    });
}
// end snippet

} // namespace
