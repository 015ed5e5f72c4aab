// Every allocation of the markers calls failed in turn while the call journal
// observes: an observer must not turn a failed allocation into a failure of a
// path that cannot fail (a release, a dispose), which would end the program.
#include "DressUpTesting.h"
#include "bpu/testing/AllocationFaults.h"
#include "bpu/testing/InjectionLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace bpu::test {
namespace {

struct Observation {
    const char* name;
    bool recording; // the ordered entries too, beside the per-object counts
};

const Observation observations[] = {{"per-object counts", false}, {"per-object counts and entries", true}};

class MarkerAllocationTest : public DressUpTest {};

TEST_F(MarkerAllocationTest, EveryAllocationFailsWithTheJournalObserving)
{
    const FaultKind allocation = allocationFaultKind();
    for (const Observation& observation : observations) {
        for (const bool show : {true, false}) {
            const std::string operation = std::string("showDressUpVisibilityControlMarker(") +
                                          (show ? "true" : "false") + "), " + observation.name;
            const InjectionSummary summary = InjectionLoop(operation, {allocation}).run([&](Injection& at) {
                std::unique_ptr<app::Model> model = sampleModel();
                app::ServiceInstaller services(*model);
                const auto utilities = Component::makeUtilities();
                if (observation.recording) app::journal().start();
                at.run([&] { utilities->showDressUpVisibilityControlMarker(show); });
                app::journal().stop();
                if (!at.fired()) {
                    EXPECT_EQ(model->eventManager().events().size(), show ? 2u : 1u);
                }
            });
            EXPECT_EQ(summary.firedKinds.count(allocation.name), 1u) << operation << ": no allocation was failed";
        }
    }
}

} // namespace
} // namespace bpu::test
