// A module's test built without CMake, with the flags pkg-config gives for the
// testing kit's test support (docs/installing.md, "pkg-config"):
//
//   export PKG_CONFIG_PATH=<the library's prefix>/lib/pkgconfig:<the stand-ins' prefix>/lib/pkgconfig
//   g++ -std=c++17 my_test.cpp -o my_test $(pkg-config --cflags --libs BasePluginUtilitiesTestSupport gtest_main) \
//       -Wl,-rpath,$(pkg-config --variable=libdir BasePluginUtilities)
//   ./my_test
//
// The fixture fails the test on any framework object leaked or released once
// too often; the model stands in for the application's.
#include "bpu/testing/ReferenceBalanceTest.h"

#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace bpu::app;
using zel::quill::plugin::baseplugin::BasePluginComponent;

class MarkerTest : public bpu::test::ReferenceBalanceTest {};

// Top holds Bolt, which has a concentrated representation; Top's mapping
// files Key -> Top. Showing the markers raises one event for the mapping's
// key and one for the assembly.
TEST_F(MarkerTest, ShowingTheMarkersRaisesAnEventForTheKeyAndOneForTheAssembly)
{
    ModelBuilder b;
    InstanceNode& top = b.assembly("Top");
    b.part("Bolt", &top, {concentratedRepresentation});
    InstanceNode& key = b.detachedInstance("Key");
    b.entry(b.mapping(top), &key, {&top});
    Model& model = adopt(b.build());
    ServiceInstaller services(model);

    BasePluginComponent::makeUtilities()->showDressUpVisibilityControlMarker(true);

    const auto& events = model.eventManager().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].entityNames, std::vector<std::string>{"Key"});
    EXPECT_EQ(events[1].entityNames, std::vector<std::string>{"Top"});
    model.eventManager().clearEvents(); // recorded events hold references on the model's lists
}

} // namespace
