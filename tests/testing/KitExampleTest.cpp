// The worked example of docs/testing-kit.md, built and run with the suite so
// that the page cannot drift from the kit: a module tests its own code, which
// calls the library, with the fixture, the check and the driver.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <memory>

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

class RefreshMarkersTest : public bpu::test::ReferenceBalanceTest {};

TEST_F(RefreshMarkersTest, RaisesTheHidingEventThenBothShowingEvents)
{
    Model& model = adopt(oneMarkedPart());
    ServiceInstaller services(model);

    refreshMarkers(*BasePluginComponent::makeUtilities());

    EXPECT_EQ(model.eventManager().events().size(), 3u);
}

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

TEST_F(RefreshMarkersTest, EveryOutsideFailureReachesTheCallerWithNothingHeld)
{
    InjectionLoop("refreshMarkers", bpu::test::everyFaultKind()).run([](Injection& at) {
        std::unique_ptr<Model> model = oneMarkedPart();
        {
            ServiceInstaller services(*model);
            const std::unique_ptr<Utilities> utilities = BasePluginComponent::makeUtilities();
            at.run([&] { refreshMarkers(*utilities); });
        }
        if (!at.fired()) {
            EXPECT_EQ(model->eventManager().events().size(), 3u);
        }
        // Recorded events hold references on the model's lists.
        model->eventManager().clearEvents();
    });
}

} // namespace
