// Utilities objects on many threads over one model and one set of services,
// with other threads copying and releasing what the calls hand out. Bounded
// in time; meant for ThreadSanitizer as much as for the plain build: every
// check here holds in both.
#include "DressUpTesting.h"
#include "Utilities/EntityCompare.h"
#include "bpu/application/Application.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bpu::test {
namespace {

using VEK::VEKSmartPointer;
using VEK::EOM::IEOMInstanceInterface;
using VEK::PersistenceFW::CAEData::IModelInterface;
using zel::quill::appfw::IEntityInterface;
using zel::quill::plugin::baseplugin::EntityCompare;

using SubInstances = VEK::FrameworkSequence<VEKSmartPointer<IEOMInstanceInterface>>;

constexpr int callerCount = 8;
constexpr int releaserCount = 3;
constexpr auto runFor = std::chrono::milliseconds(400);

// What the callers hand over to be copied and released elsewhere.
class Handover {
public:
    void put(VEKSmartPointer<IModelInterface> model, SubInstances subInstances)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        models_.push_back(std::move(model));
        sequences_.push_back(std::move(subInstances));
    }
    // False when there was nothing to take.
    bool take(VEKSmartPointer<IModelInterface>& model, SubInstances& subInstances)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (models_.empty()) return false;
        model = std::move(models_.front());
        subInstances = std::move(sequences_.front());
        models_.pop_front();
        sequences_.pop_front();
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<VEKSmartPointer<IModelInterface>> models_;
    std::deque<SubInstances> sequences_;
};

// What one cycle of a caller does to the shared application, counted on one
// thread before the threads start: the concurrent run must count exactly
// `cycles` times as much.
struct CycleCost {
    long raises = 0;
    std::size_t lists = 0;
};

class ConcurrentUtilitiesTest : public DressUpTest {};

TEST_F(ConcurrentUtilitiesTest, CallersOnEightThreadsShareOneModelAndTheLedgerBalances)
{
    app::Model& model = adopt(sampleModel());
    IEOMInstanceInterface* const walked = &model.instance("A");
    {
        const VEKSmartPointer<IEntityInterface> first = app::counted<IEntityInterface>(&model.instance("K1"));
        const VEKSmartPointer<IEntityInterface> second = app::counted<IEntityInterface>(&model.instance("K2"));
        app::ServiceInstaller services(model);

        CycleCost cost;
        {
            const long raisesBefore = static_cast<long>(model.eventManager().raises());
            const std::size_t listsBefore = model.selectionManager().listsCreated();
            utilities_->showDressUpVisibilityControlMarker(true);
            utilities_->showDressUpVisibilityControlMarker(false);
            cost.raises = static_cast<long>(model.eventManager().raises()) - raisesBefore;
            cost.lists = model.selectionManager().listsCreated() - listsBefore;
            ASSERT_GT(cost.raises, 0);
        }
        const long raisesBefore = static_cast<long>(model.eventManager().raises());
        const std::size_t listsBefore = model.selectionManager().listsCreated();
        const long raiseCallsBefore = model.eventManager().calls(app::Operation::raiseEvent);

        Handover handover;
        std::atomic<bool> callersDone{false};
        std::atomic<long> cycles{0};
        std::atomic<long> handedOver{0};
        std::atomic<long> copiedBack{0};
        std::atomic<int> failures{0};
        std::vector<long long> entityDomain(callerCount, -1);
        std::vector<long long> otherDomain(callerCount, -1);
        const auto deadline = std::chrono::steady_clock::now() + runFor;

        std::vector<std::thread> threads;
        for (int t = 0; t < callerCount; ++t) {
            threads.emplace_back([&, t] {
                const std::unique_ptr<Utilities> utilities = Component::makeUtilities();
                const EntityCompare less;
                for (long done = 0; done == 0 || std::chrono::steady_clock::now() < deadline; ++done) {
                    try {
                        utilities->showDressUpVisibilityControlMarker(true);
                        utilities->showDressUpVisibilityControlMarker(false);
                        const long long entity = utilities->getDomainId(app::entityDomainName);
                        const long long other = utilities->getDomainId("thread.domain");
                        // Cached per object, and the event manager keeps one id per name.
                        if (done > 0 && (entity != entityDomain[t] || other != otherDomain[t])) ++failures;
                        entityDomain[t] = entity;
                        otherDomain[t] = other;
                        // The ascending order of the adapter manager: K1 was made first.
                        if (!less(first, second) || less(second, first)) ++failures;
                        handover.put(utilities->getCurrentModel(), walked->getSubInstances());
                        ++handedOver;
                    } catch (...) {
                        ++failures;
                    }
                    ++cycles;
                }
            });
        }
        for (int r = 0; r < releaserCount; ++r) {
            threads.emplace_back([&, r] {
                for (long n = 0;; ++n) {
                    VEKSmartPointer<IModelInterface> handle;
                    SubInstances sequence;
                    if (!handover.take(handle, sequence)) {
                        if (callersDone.load()) return;
                        std::this_thread::yield();
                        continue;
                    }
                    // Copies share the block and each take their own references.
                    const VEKSmartPointer<IModelInterface> copy = handle;
                    SubInstances copies = sequence;
                    SubInstances changed = sequence;
                    changed.push_back(VEKSmartPointer<IEOMInstanceInterface>()); // detaches from the others
                    if (!copy || copies.size() != 1 || changed.size() != 2 || !changed[0]) ++failures;
                    // Recorded events hold lists and references; letting them go
                    // here releases them away from the threads that raised them.
                    if (r == 0 && n % 16 == 0) model.eventManager().clearEvents();
                    ++copiedBack;
                }
            });
        }
        for (int t = 0; t < callerCount; ++t) threads[static_cast<std::size_t>(t)].join();
        callersDone.store(true);
        for (std::size_t t = callerCount; t < threads.size(); ++t) threads[t].join();

        EXPECT_EQ(failures.load(), 0);
        EXPECT_EQ(copiedBack.load(), handedOver.load());
        for (int t = 1; t < callerCount; ++t) {
            EXPECT_EQ(entityDomain[static_cast<std::size_t>(t)], entityDomain[0]);
            EXPECT_EQ(otherDomain[static_cast<std::size_t>(t)], otherDomain[0]);
        }
        // No call was lost or counted twice by the shared services.
        const long raised = static_cast<long>(model.eventManager().raises()) - raisesBefore;
        EXPECT_EQ(raised, cycles.load() * cost.raises);
        EXPECT_EQ(model.eventManager().calls(app::Operation::raiseEvent) - raiseCallsBefore, raised);
        EXPECT_EQ(model.selectionManager().listsCreated() - listsBefore,
                  static_cast<std::size_t>(cycles.load()) * cost.lists);
    }
    model.eventManager().clearEvents();
    EXPECT_TRUE(app::ledger().balanced()) << app::ledger().report();
}

} // namespace
} // namespace bpu::test
