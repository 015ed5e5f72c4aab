/*
 * Tests how EntityCompare orders two entity pointers: it asks each for its reference and leaves
 * the answer to the adapter manager. The fixture builds a model with entities A and B and keeps a
 * counted pointer to each. Each test installs services over that model for its own scope,
 * compares, then reads the call counters, recorded arguments, reference counts or heap
 * allocations. The last test lets go of the fixture's pointers and also drives
 * EntityReferenceCompare, making calls fail in turn.
 */
#include "Utilities/EntityCompare.h"

#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/testing/AllocationFaults.h"
#include "bpu/application/Application.h"
#include "kernel/VEKException_22.h"
#include "Utilities/EntityReferenceCompare.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bpu::app;
using VEK::VEKSmartPointer;
using VEK::PersistenceFW::CAEData::EntityReference;
using zel::quill::appfw::IEntityInterface;
using zel::quill::plugin::baseplugin::EntityCompare;
using zel::quill::plugin::baseplugin::EntityReferenceCompare;

class EntityCompareTest : public bpu::test::ReferenceBalanceTest {
protected:
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        ModelBuilder b;
        b.entity("A");
        b.entity("B");
        model_ = &adopt(b.build());
        a_ = counted<IEntityInterface>(&model_->entity("A"));
        b_ = counted<IEntityInterface>(&model_->entity("B"));
    }
    void TearDown() override
    {
        // Emptied before the base teardown: as members they would otherwise be destroyed only
        // after TearDown returns, and would still count on A and B while the base class runs.
        a_ = VEKSmartPointer<IEntityInterface>();
        b_ = VEKSmartPointer<IEntityInterface>();
        ReferenceBalanceTest::TearDown();
    }

    // Sums the calls on both entities since the model was built, including those a test makes
    // itself, so a test that asks for references directly has to compare differences.
    long referenceCalls() const
    {
        return model_->entity("A").calls(Operation::getEntityReference) +
               model_->entity("B").calls(Operation::getEntityReference);
    }

    Model* model_ = nullptr;
    VEKSmartPointer<IEntityInterface> a_;
    VEKSmartPointer<IEntityInterface> b_;
    const VEKSmartPointer<IEntityInterface> none_{};
};

TEST_F(EntityCompareTest, WithoutTheAdapterManagerEveryPairIsEquivalentAndNoEntityIsAsked)
{
    // Only the adapter manager is left out, so the false answers below come from its absence and
    // not from another missing service.
    ServiceInstaller services(*model_, ServiceSet::all().without(Service::AdapterManager));
    const EntityCompare less;
    // Holds addresses of the smart pointers, so building the table copies none of them. Both
    // orders of a pair are listed because equivalence means less is false in each direction.
    const std::pair<const VEKSmartPointer<IEntityInterface>*, const VEKSmartPointer<IEntityInterface>*> pairs[] = {
        {&a_, &b_}, {&b_, &a_}, {&a_, &a_}, {&a_, &none_}, {&none_, &a_}, {&none_, &none_},
    };
    for (const auto& [x, y] : pairs) EXPECT_FALSE(less(*x, *y));
    EXPECT_EQ(referenceCalls(), 0);
}

// The adapter manager answers, with a's reference first; its answer is the
// comparator's, whichever order it keeps.
TEST_F(EntityCompareTest, AsksTheAdapterManagerWithTheFirstEntitysReferenceFirst)
{
    ServiceInstaller services(*model_);
    AdapterManager& adapter = model_->adapterManager();
    adapter.recordArguments(true);
    const EntityCompare less;
    const ReferenceRecord recordA = recordOf(a_->getEntityReference());
    const ReferenceRecord recordB = recordOf(b_->getEntityReference());
    // Read after the two recordOf lines, which ask A and B once each; read before them, the
    // difference at the end would be 14 instead of 12.
    const long callsBefore = referenceCalls();

    struct Case {
        ReferenceOrder order;
        bool aBeforeB;
    };
    // Running both orders shows the comparator adds no order of its own: less(a_, b_) turns from
    // true to false when the manager's order is reversed.
    for (const Case c : {Case{ReferenceOrder::Ascending, true}, Case{ReferenceOrder::Descending, false}}) {
        adapter.setOrder(c.order);
        EXPECT_EQ(less(a_, b_), c.aBeforeB);
        EXPECT_EQ(less(b_, a_), !c.aBeforeB);
        EXPECT_FALSE(less(a_, a_));
    }
    // Two orders times three comparisons. The assertion stops the test before the indexing below
    // could run past the end; entries 0 and 1 are the first pass's less(a_, b_) and less(b_, a_).
    ASSERT_EQ(adapter.arguments().size(), 6u);
    EXPECT_EQ(adapter.arguments()[0].first, recordA);
    EXPECT_EQ(adapter.arguments()[0].second, recordB);
    EXPECT_EQ(adapter.arguments()[1].first, recordB);
    EXPECT_EQ(adapter.arguments()[1].second, recordA);
    EXPECT_EQ(adapter.comparisons(), 6);
    // One reference asked of each entity per comparison.
    EXPECT_EQ(referenceCalls() - callsBefore, 12);
}

// An empty pointer stands for the empty reference: empty handle, zero parts,
// and no entity asked.
TEST_F(EntityCompareTest, AnEmptyPointerGivesTheEmptyReferenceWithoutAnyCall)
{
    ServiceInstaller services(*model_);
    AdapterManager& adapter = model_->adapterManager();
    adapter.recordArguments(true);
    const EntityCompare less;
    const ReferenceRecord empty = recordOf(EntityReference());

    // The answers are ignored, since only the recorded arguments matter. The call count is read
    // before the next comparison, which does ask A for its reference.
    less(none_, none_);
    EXPECT_EQ(referenceCalls(), 0);
    less(none_, a_);

    ASSERT_EQ(adapter.arguments().size(), 2u);
    EXPECT_EQ(adapter.arguments()[0].first, empty);
    EXPECT_EQ(adapter.arguments()[0].second, empty);
    EXPECT_EQ(adapter.arguments()[1].first, empty);
    EXPECT_EQ(adapter.arguments()[1].second, recordOf(a_->getEntityReference()));
    // The cast moves from the interface pointer to its framework base, whose address may differ
    // within the same object, so that like is compared with like.
    EXPECT_EQ(adapter.arguments()[1].second.object, static_cast<const VEK::VEKFrameworkObject*>(a_.get()));
}

// While the adapter manager compares, each reference holds a counted reference
// of its own on its entity; once the comparison is over, both are gone.
TEST_F(EntityCompareTest, EachReferenceCountsOnItsEntityDuringTheComparisonOnly)
{
    ServiceInstaller services(*model_);
    const EntityNode& nodeA = model_->entity("A");
    const EntityNode& nodeB = model_->entity("B");
    // The baselines already include the fixture's own pointers, so the checks below look at
    // changes and not at absolute counts.
    const long countA = nodeA.count();
    const long countB = nodeB.count();
    std::vector<std::pair<long, long>> seen;
    // The callback runs inside the comparison, the one moment when the comparator's temporary
    // references can be observed. Its fixed true is also the answer expected below.
    model_->adapterManager().setOrder([&](const EntityReference&, const EntityReference&) {
        seen.emplace_back(nodeA.count(), nodeB.count());
        return true;
    });

    EXPECT_TRUE(EntityCompare()(a_, b_));

    ASSERT_EQ(seen.size(), 1u);
    // Exactly one more on each entity: a further copy of A's reference held at this moment would
    // show as countA + 2.
    EXPECT_EQ(seen[0], std::make_pair(countA + 1, countB + 1));
    EXPECT_EQ(nodeA.count(), countA);
    EXPECT_EQ(nodeB.count(), countB);
}

TEST_F(EntityCompareTest, AComparisonTakesNothingFromTheHeap)
{
    ServiceInstaller services(*model_);
    const EntityCompare less;
    less(a_, b_); // the in-memory objects set up their call counters on first use
    const long before = bpu::test::allocationCount();
    bool answers = true;
    // The && chain skips the remaining comparisons after a wrong answer, so the final check of
    // answers also proves that all 300 ran.
    for (int i = 0; i < 100; ++i) answers = answers && less(a_, b_) && !less(b_, a_) && !less(none_, none_);
    EXPECT_EQ(bpu::test::allocationCount(), before);
    EXPECT_TRUE(answers);
}

// Every call either comparator makes fails once, in turn: the failure reaches
// the caller unchanged and the references taken for the comparison are gone.
// Each point installs the services and takes its pointers and references
// itself, so that the loop's balance check sees every reference: the
// fixture's pointers are let go first.
TEST_F(EntityCompareTest, EveryFailureOfTheComparatorsCallsPassesThroughWithNothingHeld)
{
    a_ = VEKSmartPointer<IEntityInterface>();
    b_ = VEKSmartPointer<IEntityInterface>();
    // One signature serves both comparators; each entry uses the arguments it needs and ignores
    // the rest.
    struct Comparison {
        const char* name;
        std::function<bool(const VEKSmartPointer<IEntityInterface>&, const VEKSmartPointer<IEntityInterface>&,
                           const EntityReference&, const EntityReference&)>
            compare;
    };
    const Comparison comparisons[] = {
        {"EntityCompare", [](const auto& a, const auto& b, const auto&, const auto&) { return EntityCompare()(a, b); }},
        {"EntityCompare with an empty pointer",
         [&](const auto& a, const auto&, const auto&, const auto&) { return EntityCompare()(none_, a); }},
        {"EntityReferenceCompare", [](const auto&, const auto&, const auto& refA,
                                      const auto& refB) { return EntityReferenceCompare()(refA, refB); }},
    };
    for (const Comparison& c : comparisons) {
        // Runs one comparison in a world of its own; true when it answered `answer`.
        const auto compareOnce = [&](const std::function<void(const std::function<void()>&)>& run) {
            // Locals are destroyed in reverse order, so the references and pointers below are gone
            // before the services are.
            ServiceInstaller services(*model_);
            const auto a = counted<IEntityInterface>(&model_->entity("A"));
            const auto b = counted<IEntityInterface>(&model_->entity("B"));
            const EntityReference refA = a->getEntityReference();
            const EntityReference refB = b->getEntityReference();
            // Taken with the two pointers and two references already held, so any rise after the
            // run is something the comparison left behind.
            const long heldA = model_->entity("A").count();
            const long heldB = model_->entity("B").count();
            // Stays false when the comparison throws before the assignment, so it means something
            // only if no fault fired.
            bool result = false;
            run([&] { result = c.compare(a, b, refA, refB); });
            EXPECT_EQ(model_->entity("A").count(), heldA);
            EXPECT_EQ(model_->entity("B").count(), heldB);
            return result;
        };
        // A run without faults supplies the expected answer for this comparator.
        const bool answer = compareOnce([](const std::function<void()>& compare) { compare(); });
        bpu::test::InjectionLoop(c.name, bpu::test::everyFaultKind()).run([&](bpu::test::Injection& at) {
            const bool result = compareOnce([&](const std::function<void()>& compare) { at.run(compare); });
            // A pass in which a fault fired has no answer to check, but compareOnce has still
            // checked the counts.
            if (!at.fired()) {
                EXPECT_EQ(result, answer);
            }
        });
    }
}

} // namespace
