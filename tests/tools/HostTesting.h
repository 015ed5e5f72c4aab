#pragma once
// Shared pieces of the host program's tests: the fixture (reference balance
// plus a Utilities object made by the tests' base plug-in component), and a
// run of a model description reduced to what a reader of the output sees.
#include "bpu/component/BasePluginComponent.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "dressup/MarkerRun.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bpu::test {

// What one run of the host shows.
struct HostOutcome {
    // One line per event: "<value>:" followed by " <entity>, <entity>...".
    std::vector<std::string> events;
    std::vector<long long> domainIds;
    std::vector<std::string> dressUpInstances;
    long domainLookups = 0;
    std::string failureOn; // the framework exception of the "on" call
};

class HostTest : public ReferenceBalanceTest {
protected:
    using Component = zel::quill::plugin::baseplugin::BasePluginComponent;

    // Reads `description`, runs the markers on and off, and reads back the
    // events; the model stays the fixture's.
    // With `recordCalls`, markers_.onCalls holds the journal of the "on" call.
    HostOutcome runDescription(std::string_view description, bool recordCalls = false);

    std::unique_ptr<zel::quill::plugin::baseplugin::Utilities> utilities_ = Component::makeUtilities();
    demo::MarkerRun markers_;
    app::Model* model_ = nullptr;
};

} // namespace bpu::test
