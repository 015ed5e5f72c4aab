// A test that forgot a failure path: the fault it arms makes showing fail,
// and the framework exception leaves the test. It fails, and the report after
// GoogleTest's "Unknown C++ exception" says what escaped:
//
//   [ escaped  ] MarkerScopeEscape.AnUncheckedFailureLeavesTheTest: VEK::VEKSystemException_22,
//                error number 2090000001, message "Injected failure in VEKIEventManagerInterface.raiseEvent"
#include "markers/MarkerScope.h"

#include "bpu/application/Application.h"
#include "bpu/component/BasePluginComponent.h"
#include "bpu/testing/ReferenceBalanceTest.h"

#include <gtest/gtest.h>

namespace {

using namespace bpu::app;
using zel::quill::plugin::baseplugin::BasePluginComponent;

class MarkerScopeEscape : public bpu::test::ReferenceBalanceTest {};

TEST_F(MarkerScopeEscape, AnUncheckedFailureLeavesTheTest)
{
    ModelBuilder b;
    InstanceNode& top = b.assembly("Top");
    b.part("Bolt", &top, {concentratedRepresentation});
    b.entry(b.mapping(top), &b.detachedInstance("Key"), {&b.detachedInstance("Mapped")});
    Model& model = adopt(b.build());
    ServiceInstaller services(model);
    auto utilities = BasePluginComponent::makeUtilities();
    faults().throwOnCall("VEKIEventManagerInterface.raiseEvent", 1);
    markers::MarkerScope shown(*utilities);
}

} // namespace
