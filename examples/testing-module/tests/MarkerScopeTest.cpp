// MarkerScope against the in-memory application: the events it makes the
// library raise, and its two failure paths.
#include "BalancedTest.h"
#include "markers/MarkerScope.h"

#include "application/Application.h"
#include "component/BasePluginComponent.h"
#include "kernel/VEKException_22.h"

#include <gtest/gtest.h>

namespace {

using namespace bpu::app;
using zel::quill::plugin::baseplugin::BasePluginComponent;

class MarkerScopeTest : public BalancedTest {
protected:
    // An assembly above a part with a concentrated representation, whose
    // mapping files the mapped instance under the key "Key".
    Model& modelWithMarkers()
    {
        ModelBuilder b;
        InstanceNode& top = b.assembly("Top");
        b.part("Bolt", &top, {concentratedRepresentation});
        b.entry(b.mapping(top), &b.detachedInstance("Key"), {&b.detachedInstance("Mapped")});
        return adopt(b.build());
    }

    static std::vector<int> markerValues(Model& model)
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
    EXPECT_THROW(markers::MarkerScope shown(*utilities), VEK::VEKException_22);
    EXPECT_TRUE(faults().fired());
    EXPECT_EQ(markerValues(model), (std::vector<int>{1}));
}

} // namespace
