// The test that CONTRIBUTING's "Adding a test" walks through, step by step:
// the fixture, a model from the builder, the services installed, a Utilities
// object from the base plug-in's component, and what the library did read
// from the model's event manager. Registered as the page shows (the page
// quotes CMakeLists.txt here).
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bpu::app;
using zel::quill::plugin::baseplugin::BasePluginComponent;

class ExampleTest : public bpu::test::ReferenceBalanceTest {
protected:
    // Top holds Bolt (with a concentrated representation when `marked`) and
    // Rim (without); Top's mapping files Key -> Top.
    Model& topWithBoltAndRim(bool marked)
    {
        ModelBuilder b;
        InstanceNode& top = b.assembly("Top");
        if (marked) {
            b.part("Bolt", &top, {concentratedRepresentation});
        } else {
            b.part("Bolt", &top);
        }
        b.part("Rim", &top);
        InstanceNode& key = b.detachedInstance("Key");
        b.entry(b.mapping(top), &key, {&top});
        return adopt(b.build());
    }

    // What each event carried: its DressupVisibilityControl and the names of its targets.
    static std::vector<std::pair<int, std::vector<std::string>>> shown(Model& model)
    {
        std::vector<std::pair<int, std::vector<std::string>>> events;
        for (const RecordedEvent& event : model.eventManager().events()) {
            events.emplace_back(event.property("DressupVisibilityControl").value_or(-1), event.entityNames);
        }
        return events;
    }
};

TEST_F(ExampleTest, ShowingTheMarkersNamesTheMappingKeyThenTheAssemblyOfTheMarkedPart)
{
    Model& model = topWithBoltAndRim(true);
    ServiceInstaller services(model);

    BasePluginComponent::makeUtilities()->showDressUpVisibilityControlMarker(true);

    using Shown = std::vector<std::pair<int, std::vector<std::string>>>;
    EXPECT_EQ(shown(model), (Shown{{1, {"Key"}}, {2, {"Top"}}}));
    model.eventManager().clearEvents(); // recorded events hold references on the model's lists
}

TEST_F(ExampleTest, AModelWithoutARepresentationGetsNoMarker)
{
    Model& model = topWithBoltAndRim(false);
    ServiceInstaller services(model);

    BasePluginComponent::makeUtilities()->showDressUpVisibilityControlMarker(true);

    EXPECT_TRUE(model.eventManager().events().empty());
}

} // namespace
