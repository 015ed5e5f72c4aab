// The race of two first uses of the library's payload type codes, lost on
// purpose. Its own program, and in the test's own process: each cache is
// filled once per load, so only a process in which no event was raised yet can
// watch the first fill.
//
// While the first use is in the kernel fetching the payload's code, a second
// use on another thread fetches both codes, publishes them and raises its
// event. The first use then finds the payload's code published, drops the one
// it fetched and uses the published one; the property's code it finds already
// there. A loser that published, kept or leaked its copy shows as a reference
// too many on the type.
#include "DressUpTesting.h"

#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace bpu::test {
namespace {

using ConstList = VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>;
using List = VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>;

long countOf(const std::vector<std::string>& names, const char* name)
{
    return static_cast<long>(std::count(names.begin(), names.end(), name));
}

// The second use, run by the kernel's action inside the first use's fetch.
struct SecondUse {
    zel::quill::plugin::baseplugin::Utilities* utilities = nullptr;
    const ConstList* keys = nullptr;
    bool ran = false;

    static void run(void* context)
    {
        auto* use = static_cast<SecondUse*>(context);
        std::thread other([use] {
            zel::quill::plugin::baseplugin::BasePluginComponent::notifyMarker(*use->utilities, *use->keys, ConstList(),
                                                                              true);
        });
        other.join();
        use->ran = true;
    }
};

TEST_F(DressUpTest, AFirstUseThatLosesTheRaceDropsItsOwnCode)
{
    const char* const payload = VEK::standin::entityEventDataTypeName;
    const char* const property = VEK::standin::namedPropertyTypeName;
    ASSERT_EQ(VEK::standin::typeCodeReferences(payload), 0) << "an event was raised in this process before";
    ASSERT_EQ(VEK::standin::typeCodeReferences(property), 0) << "an event was raised in this process before";
    VEK::standin::clearTypeCodeLookups();

    std::unique_ptr<app::Model> model = sampleModel();
    {
        const app::ServiceInstaller services(*model);
        const auto second = Component::makeUtilities();
        const List list = model->selectionManager().createEntityReferenceList();
        list->addEntityReference(model->instance("K1").getEntityReference());
        const ConstList keys(list);

        SecondUse secondUse{second.get(), &keys};
        VEK::standin::runAtNextKernelCall(VEK::standin::KernelCall::getCachedTypeCodeInit, &SecondUse::run, &secondUse);
        Component::notifyMarker(*utilities_, keys, ConstList(), true);
        ASSERT_TRUE(secondUse.ran) << "the second use did not run inside the first one's fetch";
    }

    // The payload's code fetched twice (the second use's, then the loser's),
    // the property's once, by the second use.
    const std::vector<std::string> lookups = VEK::standin::typeCodeLookups();
    EXPECT_EQ(countOf(lookups, payload), 2);
    EXPECT_EQ(countOf(lookups, property), 1);
    const std::vector<app::RecordedEvent>& events = model->eventManager().events();
    ASSERT_EQ(events.size(), 2u);
    for (const app::RecordedEvent& event : events) {
        EXPECT_EQ(event.dataType, payload);
        EXPECT_EQ(event.typeCodes, (std::vector<std::string>{payload, property}));
    }
    model->eventManager().clearEvents();
    // The events' copies and the loser's fetch are gone: only the caches' own remain.
    EXPECT_EQ(VEK::standin::typeCodeReferences(payload), 1);
    EXPECT_EQ(VEK::standin::typeCodeReferences(property), 1);
}

} // namespace
} // namespace bpu::test
