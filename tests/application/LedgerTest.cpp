// The ledger is what every other test trusts to catch a missed or extra
// release; these tests make each fault on purpose and read its verdict.
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace bpu::app {
namespace {

using zel::quill::appfw::IEntityInterface;

// Where the probe is made: the ledger finds an arena's objects through the
// arena, and an object made by itself through its own enrolment.
enum class Home { arena, itself };

struct FaultCase {
    const char* name;
    ProblemKind expected;
    std::function<void(VEK::VEKFrameworkObject*)> misuse;
    // Brings the count back to 0, so that no orphan outlives the case.
    std::function<void(VEK::VEKFrameworkObject*)> repair = [](VEK::VEKFrameworkObject*) {};
    Home home = Home::arena;
};

void takeAReferenceBehindTheHandlesBack(VEK::VEKFrameworkObject* object)
{
    VEK::VEKIService handle;
    handle.attach(object, false);
    object->addReference();
}

void dropTheReferenceTaken(VEK::VEKFrameworkObject* object)
{
    VEK::VEKPendingObjectHandle pending = object->releaseReference();
    if (pending.object) pending.object->dispose();
}

class LedgerTest : public test::ReferenceBalanceTest {};

TEST_F(LedgerTest, CatchesEveryKindOfMisuseThroughHandles)
{
    const FaultCase cases[] = {
        // (Attaching twice to one handle leaked the same way; debug builds now
        // stop at the second attach, see DebugAssertionTest.)
        {"a reference taken behind the handles' back and never dropped", ProblemKind::Leak,
         takeAReferenceBehindTheHandlesBack, dropTheReferenceTaken},
        // Found while it lives, not only when it is destroyed referenced.
        {"a leaked object made outside an arena", ProblemKind::Leak, takeAReferenceBehindTheHandlesBack,
         dropTheReferenceTaken, Home::itself},
        {"a reference dropped behind the handle's back", ProblemKind::OverRelease,
         [](VEK::VEKFrameworkObject* object) {
             VEK::VEKIService handle;
             handle.attach(object, false);
             VEK::VEKPendingObjectHandle pending = object->releaseReference();
             if (pending.object) pending.object->dispose();
         },
         [](VEK::VEKFrameworkObject* object) { object->addReference(); }},
        {"a pending object that is dropped", ProblemKind::MissingDispose,
         [](VEK::VEKFrameworkObject* object) {
             object->addReference();
             static_cast<void>(object->releaseReference());
         }},
        {"a pending object disposed twice", ProblemKind::DoubleDispose,
         [](VEK::VEKFrameworkObject* object) {
             object->addReference();
             VEK::VEKPendingObjectHandle pending = object->releaseReference();
             pending.object->dispose();
             pending.object->dispose();
         }},
    };

    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            Arena arena;
            std::unique_ptr<EntityNode> own;
            if (c.home == Home::itself) own = std::make_unique<EntityNode>("probe", 1);
            EntityNode& probe = own ? *own : arena.make<EntityNode>("probe", 1);
            ASSERT_TRUE(ledger().balanced()) << ledger().report();
            c.misuse(static_cast<IEntityInterface*>(&probe));
            EXPECT_FALSE(ledger().balanced());
            EXPECT_TRUE(ledger().has(c.expected)) << ledger().report();
            EXPECT_NE(ledger().report().find("\"probe\""), std::string::npos) << ledger().report();
            c.repair(static_cast<IEntityInterface*>(&probe));
        }
        ledger().reset();
        EXPECT_TRUE(ledger().balanced()) << ledger().report();
        EXPECT_EQ(ledger().liveCount(), 0u);
    }
}

TEST_F(LedgerTest, OrdinaryHandleTrafficStaysBalanced)
{
    Arena arena;
    EntityNode& probe = arena.make<EntityNode>("probe", 1);
    {
        VEK::VEKSmartPointer<IEntityInterface> a = counted<IEntityInterface>(&probe);
        VEK::VEKSmartPointer<IEntityInterface> b = a;           // copy
        VEK::VEKSmartPointer<IEntityInterface> c(std::move(b)); // move
        VEK::VEKIService untyped;
        untyped = c;                                          // untyped assignment
        VEK::VEKSmartPointer<IEntityInterface> cast(untyped); // strict cast
        EXPECT_EQ(probe.count(), 4);
        EXPECT_FALSE(ledger().balanced()); // referenced objects are not balanced yet
    }
    EXPECT_EQ(probe.count(), 0);
    EXPECT_EQ(probe.pendingHandedOut(), 1);
    EXPECT_EQ(probe.disposals(), 1);
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

TEST_F(LedgerTest, AModelDestroyedWhileReferencedIsALeakAndStaleHandlesStaySafe)
{
    VEK::VEKSmartPointer<IEntityInterface> stale;
    {
        ModelBuilder b;
        stale = counted<IEntityInterface>(&b.assembly("Top"));
    } // the model goes with the builder
    EXPECT_TRUE(ledger().has(ProblemKind::Leak)) << ledger().report();
    // The orphan keeps its name although the model's storage of names went.
    const ObjectBase* orphan = objectBehind(static_cast<VEK::VEKFrameworkObject*>(stale.get()));
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(orphan->name(), "Top");
    EXPECT_EQ(orphan->type(), "InstanceNode");
    // The orphan is still alive: the late release counts and disposes normally.
    stale = VEK::VEKSmartPointer<IEntityInterface>();
    ledger().reset();
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

TEST_F(LedgerTest, ReclaimFreesOnlyReleasedTransientObjects)
{
    Arena arena;
    SelectionManager& selection = arena.make<SelectionManager>("selection", arena);
    auto kept = selection.createEntityReferenceList();
    static_cast<void>(selection.createEntityReferenceList()); // released at once
    EXPECT_EQ(arena.reclaim(), 1u);
    EXPECT_EQ(arena.size(), 2u); // the manager and the list still held
    kept = decltype(kept)();
    EXPECT_EQ(arena.reclaim(), 1u);

    // A model recycles the same way, and forgets the lists it freed.
    Model& model = adopt(std::make_unique<Model>());
    const auto held = model.selectionManager().createEntityReferenceList();
    static_cast<void>(model.selectionManager().createEntityReferenceList());
    EXPECT_EQ(model.recycle(), 1u);
    EXPECT_TRUE(model.selectionManager().lists().empty());
}

// At teardown a transient list nothing references is freed before the rest
// drop their state: what it still holds is released on objects still alive,
// once. Beside it, a list still referenced by a handle that outlives the
// arena goes on as an orphan, as before.
TEST_F(LedgerTest, TeardownFreesUnreferencedListsFirstAndReleasesWhatTheyHoldOnce)
{
    VEK::VEKSmartPointer<IEntityInterface> outliving;
    {
        auto arena = std::make_unique<Arena>();
        InstanceNode& node = arena->make<InstanceNode>("node", 1);
        InstanceNode& other = arena->make<InstanceNode>("other", 2);
        // Never counted, so settled from the start, yet holding references.
        EntityReferenceList& loose = arena->makeTransient<EntityReferenceList>("loose");
        loose.addEntityReference(node.getEntityReference());
        loose.addEntityReference(other.getEntityReference());
        loose.addEntityReference(node.getEntityReference());
        ASSERT_EQ(node.count(), 2);
        ASSERT_EQ(other.count(), 1);
        outliving = counted<IEntityInterface>(static_cast<IEntityInterface*>(&other));
    }
    // `other` outlived its arena as an orphan: one leak, counted once.
    std::size_t leaks = 0;
    for (const Problem& problem : ledger().problems()) {
        EXPECT_NE(problem.kind, ProblemKind::OverRelease) << problem.object;
        if (problem.kind == ProblemKind::Leak) {
            ++leaks;
            EXPECT_EQ(problem.object, "other");
            EXPECT_EQ(problem.count, 1);
        }
    }
    EXPECT_EQ(leaks, 1u);
    outliving = VEK::VEKSmartPointer<IEntityInterface>();
    ledger().reset();
    EXPECT_TRUE(ledger().balanced()) << ledger().report();
}

// The fixture must turn a leak into a failed test; run its TearDown against a
// leak under a fake reporter and read the failure it reports.
class ExposedFixture : public test::ReferenceBalanceTest {
public:
    void TestBody() override {}
    void runSetUp() { SetUp(); }
    void runTearDown() { TearDown(); }
};

TEST_F(LedgerTest, TheFixtureFailsALeakingTestAndResetsTheLedger)
{
    static ExposedFixture* fixture = nullptr;
    ExposedFixture inner;
    fixture = &inner;
    inner.runSetUp();
    VEK::VEKFrameworkObject* leaky = nullptr;
    {
        ModelBuilder b;
        leaky = static_cast<IEntityInterface*>(&b.part("Leaky"));
        leaky->addReference(); // a reference the test drops only later
    }                          // the model goes with the builder; the referenced instance becomes an orphan
    EXPECT_NONFATAL_FAILURE(fixture->runTearDown(), "leak: InstanceNode \"Leaky\" (count 1)");
    EXPECT_TRUE(ledger().balanced()) << ledger().report();

    // Still referenced, the orphan outlived the reset; once released it goes.
    VEK::VEKPendingObjectHandle pending = leaky->releaseReference();
    ASSERT_NE(pending.object, nullptr);
    pending.object->dispose();
    ledger().reset();
    EXPECT_EQ(ledger().liveCount(), 0u);
}

} // namespace
} // namespace bpu::app
