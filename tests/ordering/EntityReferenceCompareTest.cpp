/*
 * Tests that EntityReferenceCompare passes its two references straight to the adapter manager and
 * returns its answer, or false for every pair tried when that service is absent. The fixture keeps
 * one reference each to entities A, B and C; the tests install services over the model, set the
 * manager's order or a callback, and compare directly or through a std::set.
 */
#include "Utilities/EntityReferenceCompare.h"

#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace bpu::app;
using VEK::PersistenceFW::CAEData::EntityReference;
using zel::quill::plugin::baseplugin::EntityReferenceCompare;

class EntityReferenceCompareTest : public bpu::test::ReferenceBalanceTest {
protected:
    void SetUp() override
    {
        ReferenceBalanceTest::SetUp();
        ModelBuilder b;
        for (const char* name : {"A", "B", "C"}) b.entity(name);
        model_ = &adopt(b.build());
        for (const char* name : {"A", "B", "C"}) references_.push_back(model_->entity(name).getEntityReference());
    }
    void TearDown() override
    {
        // The references go before the base teardown, since they would otherwise outlive it as
        // members.
        references_.clear();
        ReferenceBalanceTest::TearDown();
    }

    Model* model_ = nullptr;
    std::vector<EntityReference> references_; // A, B, C in ascending order
};

TEST_F(EntityReferenceCompareTest, WithoutTheAdapterManagerEveryPairIsEquivalent)
{
    ServiceInstaller services(*model_, ServiceSet::all().without(Service::AdapterManager));
    const EntityReferenceCompare less;
    const EntityReference empty;
    for (const EntityReference& x : references_) {
        EXPECT_FALSE(less(x, empty));
        EXPECT_FALSE(less(empty, x));
        for (const EntityReference& y : references_) EXPECT_FALSE(less(x, y));
    }
    // The model's manager can still be read although it is not installed; zero shows that none of
    // the 15 comparisons above reached it.
    EXPECT_EQ(model_->adapterManager().comparisons(), 0);
}

// The comparator hands its own arguments on, in order and uncopied, so no
// count changes on the referenced entities.
TEST_F(EntityReferenceCompareTest, ForwardsItsArgumentsUncopiedInOrder)
{
    ServiceInstaller services(*model_);
    const EntityReference& a = references_[0];
    const EntityReference& b = references_[1];
    const long countA = model_->entity("A").count();
    std::vector<const EntityReference*> seen;
    // No real count is -1, so a callback that never ran cannot pass for an unchanged count.
    long countDuring = -1;
    model_->adapterManager().setOrder([&](const EntityReference& first, const EntityReference& second) {
        // Keeps addresses, not values: a copy would hold an equal reference but sit at another
        // address.
        seen = {&first, &second};
        countDuring = model_->entity("A").count();
        return referenceAscending(first, second);
    });

    EXPECT_TRUE(EntityReferenceCompare()(a, b));

    EXPECT_EQ(seen, (std::vector<const EntityReference*>{&a, &b}));
    EXPECT_EQ(countDuring, countA);
}

// The order is the adapter manager's, whatever it is: a sorted container
// follows it.
TEST_F(EntityReferenceCompareTest, ASortedContainerFollowsTheAdapterManagersOrder)
{
    ServiceInstaller services(*model_);
    struct Case {
        ReferenceOrder order;
        std::vector<std::string> sorted;
    };
    for (const Case& c :
         {Case{ReferenceOrder::Ascending, {"A", "B", "C"}}, Case{ReferenceOrder::Descending, {"C", "B", "A"}}}) {
        model_->adapterManager().setOrder(c.order);
        // A new set for each order, created after the order is chosen, because a set's contents
        // rely on one order for as long as it lives.
        std::set<EntityReference, EntityReferenceCompare> set;
        // Inserts B, C, A, B, which is sorted in neither order. The second B is equivalent to the
        // first, as less is false both ways, so the set drops it and three names remain.
        for (const EntityReference& reference : {references_[1], references_[2], references_[0], references_[1]})
            set.insert(reference);
        std::vector<std::string> names;
        for (const EntityReference& reference : set) names.push_back(entityName(reference));
        EXPECT_EQ(names, c.sorted);
    }
}

} // namespace
