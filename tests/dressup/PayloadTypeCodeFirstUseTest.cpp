// The first use of the library's payload type codes, from several threads at
// once. Its own program: each cache is filled once per load, so only a process
// in which no event was raised yet can watch the first fill. A lost race shows
// as a reference too many only when the threads really collide; under
// ThreadSanitizer any unsynchronised fill fails the child outright.
#include "DressUpTesting.h"
#include "bpu/testing/InjectionLoop.h"
#include "TestPlatform.h"

#include "eventmanager/VEKIEventManagerInterface.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"
#include "persistence/IEntityReferenceConstListInterface.h"
#include "persistence/IEntityReferenceListInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bpu::test {
namespace {

using ConstList = VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface>;
using List = VEK::VEKSmartPointer<VEK::PersistenceFW::CAEData::IEntityReferenceListInterface>;

// An event manager that may be called from several threads: it answers every
// lookup with id 1 and keeps the type names of each payload it receives.
class ConcurrentEventManager : public app::FrameworkObject<VEK::Framework::VEKIEventManagerInterface> {
public:
    ConcurrentEventManager() : FrameworkObject("concurrent event manager", "ConcurrentEventManager") {}

    VEK::VEKResult_22_9 lookupDomainId(std::string, long long& id) override
    {
        id = 1;
        return VEK::VEKResult_22_9();
    }

    VEK::VEKResult_22_9 raiseEvent(const VEK::Framework::DomainEvent& event, std::int32_t) override
    {
        std::vector<std::string> types{event.data.getTypeCode().name()};
        for (const VEK::standin::MarshalToken& token : VEK::standin::recordedStream(event.data)) {
            if (token.kind == VEK::standin::MarshalToken::Kind::TypeCode) types.push_back(token.typeName);
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        payloadTypes_.push_back(std::move(types));
        return VEK::VEKResult_22_9();
    }

    std::vector<std::vector<std::string>> payloadTypes() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return payloadTypes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<std::string>> payloadTypes_;
};

long countOf(const std::vector<std::string>& names, const char* name)
{
    return static_cast<long>(std::count(names.begin(), names.end(), name));
}

// What a racing first use got wrong, or nothing.
enum RaceOutcome : int {
    filledOnce = 0,
    alreadyFetched,
    neverFetched,
    eventsLost,
    wrongPayloadTypes,
    referencesLeft,
    injectionLoopFailed,
    eventDespiteFailure,
    failedFetchPublished,
};

const char* describe(int outcome)
{
    switch (outcome) {
    case filledOnce:
        return "each cache filled once, every event with the same codes";
    case alreadyFetched:
        return "an event was raised in this process before";
    case neverFetched:
        return "a type code was never fetched from the kernel";
    case eventsLost:
        return "not every thread raised its event";
    case wrongPayloadTypes:
        return "an event carried other type codes";
    case referencesLeft:
        return "type-code references beyond the caches' own";
    case injectionLoopFailed:
        return "a failed fetch did not reach the caller unchanged, or left references (see the child's output)";
    case eventDespiteFailure:
        return "an event went out although its type code could not be fetched";
    case failedFetchPublished:
        return "a cache kept something of a failed fetch";
    default:
        return "the race did not finish";
    }
}

// Threads that each raise their first marker event at the same moment. Each
// has a Utilities object and a one-reference list of its own; only the
// library's caches are shared.
int raceFirstUses(std::size_t threadCount)
{
    const char* const payload = VEK::standin::entityEventDataTypeName;
    const char* const property = VEK::standin::namedPropertyTypeName;
    if (VEK::standin::typeCodeReferences(payload) != 0 || VEK::standin::typeCodeReferences(property) != 0) {
        return alreadyFetched;
    }
    VEK::standin::clearTypeCodeLookups();

    std::unique_ptr<app::Model> model = sampleModel();
    ConcurrentEventManager events;
    app::ServiceInstaller services(*model);
    services.replace(&events);

    std::vector<std::unique_ptr<zel::quill::plugin::baseplugin::Utilities>> utilities;
    std::vector<ConstList> lists;
    for (std::size_t i = 0; i < threadCount; ++i) {
        utilities.push_back(zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities());
        const List list = model->selectionManager().createEntityReferenceList();
        list->addEntityReference(model->instance("K1").getEntityReference());
        lists.emplace_back(list);
    }

    std::atomic<std::size_t> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
            zel::quill::plugin::baseplugin::BasePluginComponent::notifyMarker(*utilities[i], lists[i], ConstList(),
                                                                              true);
        });
    }
    while (ready.load() != threadCount) std::this_thread::yield();
    go.store(true, std::memory_order_release);
    for (std::thread& thread : threads) thread.join();

    const std::vector<std::string> lookups = VEK::standin::typeCodeLookups();
    // Racing first uses may each fetch a code; the losers drop theirs.
    if (countOf(lookups, payload) < 1 || countOf(lookups, property) < 1) return neverFetched;
    const std::vector<std::vector<std::string>> received = events.payloadTypes();
    if (received.size() != threadCount) return eventsLost;
    for (const std::vector<std::string>& types : received) {
        if (types != std::vector<std::string>{payload, payload, property}) return wrongPayloadTypes;
    }
    // The events' copies and the losers' fetches are gone: only the caches' own remain.
    if (VEK::standin::typeCodeReferences(payload) != 1 || VEK::standin::typeCodeReferences(property) != 1) {
        return referencesLeft;
    }
    return filledOnce;
}

// The first fetch of each code fails in turn. The failure reaches the caller,
// no event goes out, the cache stays empty, and the next use fetches again.
int failFirstFetches()
{
    const char* const payload = VEK::standin::entityEventDataTypeName;
    const char* const property = VEK::standin::namedPropertyTypeName;
    if (VEK::standin::typeCodeReferences(payload) != 0 || VEK::standin::typeCodeReferences(property) != 0) {
        return alreadyFetched;
    }
    int outcome = filledOnce;
    const auto found = [&outcome](int fault) {
        if (outcome == filledOnce) outcome = fault;
    };
    InjectionLoop("notifyMDP2ModifyMarker, first use of the payload type codes",
                  {FaultKind::kernelCall(VEK::standin::KernelCall::getCachedTypeCodeInit)})
        .run([&](Injection& at) {
            std::unique_ptr<app::Model> model = sampleModel();
            std::size_t events = 0;
            {
                app::ServiceInstaller services(*model);
                const auto utilities = zel::quill::plugin::baseplugin::BasePluginComponent::makeUtilities();
                const List list = model->selectionManager().createEntityReferenceList();
                list->addEntityReference(model->instance("K1").getEntityReference());
                const ConstList keys(list);
                at.run([&] {
                    zel::quill::plugin::baseplugin::BasePluginComponent::notifyMarker(*utilities, keys, ConstList(),
                                                                                      true);
                });
                events = model->eventManager().events().size();
            }
            model->eventManager().clearEvents();
            if (!at.fired()) {
                if (events != 1) found(eventsLost);
                return;
            }
            if (events != 0) found(eventDespiteFailure);
            // The payload's code is fetched first: only its cache may be filled yet.
            if (VEK::standin::typeCodeReferences(payload) != (at.n() == 1 ? 0 : 1) ||
                VEK::standin::typeCodeReferences(property) != 0) {
                found(failedFetchPublished);
            }
        });
    if (::testing::Test::HasFailure()) return injectionLoopFailed;
    if (outcome != filledOnce) return outcome;
    // Only the caches' own references remain.
    if (VEK::standin::typeCodeReferences(payload) != 1 || VEK::standin::typeCodeReferences(property) != 1) {
        return referencesLeft;
    }
    return filledOnce;
}

TEST_F(DressUpTest, AFailedFirstFetchIsTriedAgainAtTheNextUse)
{
    const int outcome = platform::exitStatusOfChild([] {
        const int status = failFirstFetches();
        std::cout << std::flush;
        return status;
    });
    EXPECT_EQ(outcome, filledOnce) << describe(outcome);
}

// A lost race is a matter of timing, so it is run in several children of this
// process, each starting with empty caches as this process still has them.
TEST_F(DressUpTest, RacingFirstUsesFillEachCacheOnce)
{
    constexpr int runs = 10;
    for (int run = 0; run < runs; ++run) {
        const int outcome = platform::exitStatusOfChild([] { return raceFirstUses(12); });
        EXPECT_EQ(outcome, filledOnce) << "run " << run << ": " << describe(outcome);
    }
    EXPECT_EQ(VEK::standin::typeCodeReferences(VEK::standin::entityEventDataTypeName), 0);
}

} // namespace
} // namespace bpu::test
