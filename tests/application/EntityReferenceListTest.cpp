// The storage of entity-reference lists: counted copies in order at every
// size and across growth, appending a list to itself, and what releasing a
// list or a failed call leaves.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "bpu/application/EntityReferenceStore.h"
#include "kernel/VEKException_22.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace bpu::app {
namespace {

using VEK::VEKSmartPointer;
using VEK::PersistenceFW::CAEData::EntityReference;
using VEK::PersistenceFW::CAEData::IEntityReferenceConstListInterface;
using VEK::PersistenceFW::CAEData::IEntityReferenceListInterface;
using zel::quill::appfw::IEntityInterface;

// The tests fill a list or store with references to a few entities and then check two things
// apart: the entries themselves, by order and parts, and the entities' reference counts, which
// show a copy that was lost, doubled or kept too long. The helpers below make both exact, since
// modelWith creates each entity once and referenceTo leaves one count per reference a test keeps.
class EntityReferenceListTest : public test::ReferenceBalanceTest {
protected:
    // A model with the entities `names` (each once).
    Model& modelWith(const std::vector<std::string>& names)
    {
        ModelBuilder b;
        std::map<std::string, bool> made;
        for (const std::string& name : names) {
            // Looking up a name the map lacks inserts false, so the first occurrence makes the
            // entity and repeats are skipped.
            if (!made[name]) b.entity(name);
            made[name] = true;
        }
        return adopt(b.build());
    }

    static EntityReference referenceTo(Model& model, const std::string& name)
    {
        // The temporary handle is gone when the call returns; what stays is the count held by the
        // returned reference, so an entity with one kept reference reads 1.
        return counted<IEntityInterface>(&model.entity(name))->getEntityReference();
    }
};

// The i-th reference of a store under test: one of a few entities, and parts
// that tell the position, so that a misplaced entry shows.
EntityReference numbered(const EntityReference& of, std::size_t i)
{
    // The copy takes a count of its own on the same entity; only the parts are rewritten. Position
    // 2 gives parts 2, -2 and 15.
    EntityReference reference = of;
    reference.partA = static_cast<std::int32_t>(i);
    reference.partB = -static_cast<std::int32_t>(i);
    reference.partC = static_cast<std::int32_t>(7 * i + 1);
    return reference;
}

TEST_F(EntityReferenceListTest, AStoreKeepsCountedCopiesInOrderAtEverySizeAndAcrossGrowth)
{
    const std::vector<std::string> entities{"e0", "e1", "e2"};
    Model& model = modelWith(entities);
    std::vector<EntityReference> bases;
    // Plain pointers for comparing identity. They take no count, so each entity starts with just
    // the one in bases.
    std::vector<VEK::VEKFrameworkObject*> objects;
    for (const std::string& name : entities) {
        bases.push_back(referenceTo(model, name));
        objects.push_back(bases.back().handle.heldObject());
    }
    const auto countOf = [&](std::size_t entity) { return model.entity(entities[entity]).count(); };
    // Counts beside the ones `bases` holds.
    const auto extraCounts = [&] {
        std::vector<long> counts;
        for (std::size_t e = 0; e < entities.size(); ++e) counts.push_back(countOf(e) - 1);
        return counts;
    };
    // The first position at which the store does not hold copy i % n of the
    // numbered references, or -1.
    const auto firstMismatch = [&](const EntityReferenceStore& store, std::size_t n) -> long {
        // The modulus is the length of the sequence before it was appended to itself. With n = 5,
        // position 7 must repeat entry 2 (parts 2, -2, 15), and position 5 starts again at the
        // first entity although 5 % 3 is 2.
        for (std::size_t i = 0; i < store.size(); ++i) {
            const std::size_t k = i % n;
            // This copy holds a count only until the iteration ends, so checking the entries does
            // not disturb the counts compared afterwards.
            const EntityReference copy = store[i];
            if (store.object(i) != objects[k % objects.size()] || copy.handle.heldObject() != store.object(i) ||
                copy.partA != static_cast<std::int32_t>(k) || copy.partB != -static_cast<std::int32_t>(k) ||
                copy.partC != static_cast<std::int32_t>(7 * k + 1))
                return static_cast<long>(i);
        }
        return -1;
    };

    // Around the growth steps of a vector (powers of two) and beyond.
    const std::size_t sizes[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 1023, 1024, 1025, 4096, 12293};
    for (const std::size_t n : sizes) {
        SCOPED_TRACE(n);
        {
            EntityReferenceStore store;
            for (std::size_t i = 0; i < n; ++i) store.push_back(numbered(bases[i % bases.size()], i));
            ASSERT_EQ(store.size(), n);
            EXPECT_EQ(store.empty(), n == 0);
            // An empty store never enters the loop; passing 1 for n = 0 keeps a store that wrongly
            // reports entries from causing a division by zero.
            EXPECT_EQ(firstMismatch(store, n == 0 ? 1 : n), -1);
            std::vector<long> expected(entities.size(), 0);
            // Entities are used in rotation, so n = 5 expects counts of 2, 2 and 1.
            for (std::size_t i = 0; i < n; ++i) ++expected[i % entities.size()];
            EXPECT_EQ(extraCounts(), expected);

            // Itself again: the entries it held when the append began, once.
            store.append(store);
            ASSERT_EQ(store.size(), 2 * n);
            EXPECT_EQ(firstMismatch(store, n == 0 ? 1 : n), -1);
            // Appending the store to itself adds one more count per original entry: 2, 2, 1
            // becomes 4, 4, 2.
            for (long& count : expected) count *= 2;
            EXPECT_EQ(extraCounts(), expected);

            // Moved: the new store holds the references, the old one none.
            EntityReferenceStore moved(std::move(store));
            EXPECT_EQ(store.size(), 0u);
            EXPECT_EQ(moved.size(), 2 * n);
            EXPECT_EQ(firstMismatch(moved, n == 0 ? 1 : n), -1);
            // Unchanged counts show that the move passed the references on, neither copying nor
            // releasing them.
            EXPECT_EQ(extraCounts(), expected);
            // The emptied store is used again on purpose: it must accept entries without touching
            // those now in the new store.
            store.push_back(bases[0]);
            // One count from bases, those in the moved store, and the one just added: for n = 5
            // that is 1 + 4 + 1 = 6.
            EXPECT_EQ(countOf(0), 1 + expected[0] + 1);
        }
        // Both stores have been destroyed here, so only the counts of bases may remain.
        EXPECT_EQ(extraCounts(), std::vector<long>(entities.size(), 0));
    }
}

TEST_F(EntityReferenceListTest, ClearingAStoreReleasesEveryCopyAndItCanBeFilledAgain)
{
    Model& model = modelWith({"A"});
    const EntityReference a = referenceTo(model, "A");
    EntityReferenceStore store;
    for (int i = 0; i < 40; ++i) store.push_back(a);
    // Forty copies in the store and the local reference itself.
    EXPECT_EQ(model.entity("A").count(), 41);
    store.clear();
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(model.entity("A").count(), 1);
    for (int i = 0; i < 6; ++i) store.push_back(a);
    EXPECT_EQ(store.size(), 6u);
    EXPECT_EQ(model.entity("A").count(), 7);
}

// A constant list that is not one of the in-memory application's.
class ForeignList : public FrameworkObject<IEntityReferenceConstListInterface> {
public:
    ForeignList() : FrameworkObject("foreign", "ForeignList") {}
    // Claims three entries, so an append that went by the count alone would show in the list's
    // size.
    std::int64_t getCount() override { return 3; }
};

TEST_F(EntityReferenceListTest, AForeignListAddsNothingAndOnlyANonEmptySecondArgumentIsCounted)
{
    Model& model = modelWith({"A"});
    SelectionManager& selection = model.selectionManager();
    // Declared before the handles that refer to it: locals are destroyed in reverse order, so the
    // handles release it while it still exists.
    ForeignList foreign;
    VEKSmartPointer<IEntityReferenceListInterface> list = selection.createEntityReferenceList();
    // The newest list is the last one. The concrete object gives the names and the tally of second
    // arguments that the checks below read.
    EntityReferenceList& raw = *selection.lists().back();
    list->addEntityReference(referenceTo(model, "A"));
    const VEKSmartPointer<IEntityReferenceConstListInterface> other =
        counted<IEntityReferenceConstListInterface>(&foreign);
    const VEKSmartPointer<IEntityReferenceConstListInterface> itself(list);
    // (source, second): what each call adds to the list, and whether it counts its second argument.
    struct Call {
        const VEKSmartPointer<IEntityReferenceConstListInterface>* source;
        const VEKSmartPointer<IEntityReferenceConstListInterface>* second;
        std::size_t added;
        std::size_t seconds;
    };
    const VEKSmartPointer<IEntityReferenceConstListInterface> none;
    // The third row passes the list itself as second argument and still adds nothing: only the
    // first argument supplies entries.
    const Call calls[] = {
        {&other, &none, 0, 0},
        {&other, &other, 0, 1},
        {&none, &itself, 0, 1},
        {&itself, &other, 1, 1},
    };
    // Running totals, since all calls act on one list: the size goes 1, 1, 1, 2 and the tally 0,
    // 1, 2, 3.
    std::size_t size = 1;
    std::size_t seconds = 0;
    for (const Call& call : calls) {
        list->addEntityReferences(*call.source, *call.second);
        size += call.added;
        seconds += call.seconds;
        EXPECT_EQ(raw.names(), std::vector<std::string>(size, "A"));
        EXPECT_EQ(raw.nonEmptySecondArguments(), seconds);
    }
    // Nothing outside the list holds a reference to A, so the count equals its two entries.
    EXPECT_EQ(model.entity("A").count(), 2);
}

TEST_F(EntityReferenceListTest, AnInjectedFailureLeavesTheListAsItWas)
{
    const Operation operations[] = {Operation::addEntityReference, Operation::addEntityReferences};
    for (const Operation operation : operations) {
        SCOPED_TRACE(std::string(operationName(operation)));
        Model& model = modelWith({"A"});
        SelectionManager& selection = model.selectionManager();
        VEKSmartPointer<IEntityReferenceListInterface> list = selection.createEntityReferenceList();
        EntityReferenceList& raw = *selection.lists().back();
        for (int i = 0; i < 5; ++i) list->addEntityReference(referenceTo(model, "A"));
        // Armed only after the five entries are in, so the next call of the operation is the one
        // that raises.
        faults().throwOnCall(operation, 1);
        const std::string message = "Injected failure in " + std::string(operationName(operation));
        if (operation == Operation::addEntityReference) {
            EXPECT_FRAMEWORK_THROW(list->addEntityReference(referenceTo(model, "A")), VEK::VEKSystemException_22,
                                   injectedFailureCode, message);
        } else {
            // Had this append succeeded, the list would hold ten entries.
            EXPECT_FRAMEWORK_THROW(
                list->addEntityReferences(VEKSmartPointer<IEntityReferenceConstListInterface>(list), {}),
                VEK::VEKSystemException_22, injectedFailureCode, message);
        }
        EXPECT_TRUE(faults().fired());
        faults().disarm();
        EXPECT_EQ(raw.names(), std::vector<std::string>(5, "A"));
        // Five also shows that the reference built for the failed call was released while the
        // exception unwound.
        EXPECT_EQ(model.entity("A").count(), 5);
        // The handle is dropped before the models are destroyed, so the list is not still
        // referenced when its model goes. The next round starts with a new model.
        list = VEKSmartPointer<IEntityReferenceListInterface>();
        destroyModels();
    }
}

} // namespace
} // namespace bpu::app
