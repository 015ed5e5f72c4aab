// What an in-memory object answers to queryInterface, and how configuring it
// reaches the handles' strict and lenient casts.
#include "bpu/testing/FrameworkThrow.h"
#include "bpu/testing/ReferenceBalanceTest.h"
#include "bpu/application/Application.h"
#include "kernel/VEKSystemException_22.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

namespace bpu::app {
namespace {

using VEK::EOM::IEOMAssemblyInterface;
using VEK::EOM::IEOMInstanceInterface;
using VEK::EOM::IEOMModelInterface;
using VEK::EOM::IEOMPartInterface;
using zel::quill::appfw::IEntityInterface;

class FrameworkObjectTest : public test::ReferenceBalanceTest {
protected:
    // Must stay above node_, which is made from it: members are initialized in the order of their
    // declaration.
    Arena arena_;
    InstanceNode& node_ = arena_.make<InstanceNode>("node", 1);
};

// Asks the node directly through queryInterface, without a handle, so a test sees the bare status
// and pointer. The pointer in found carries no reference, and the caller has nothing to release.
template <class I>
std::int32_t ask(InstanceNode& node, VEK::VEKFrameworkObject** found)
{
    const VEK::VEKInterfaceId id = I::defaultInterfaceId();
    // The node has several interface bases, so the call goes through one named base. Which one
    // must not affect the answer.
    return static_cast<IEOMInstanceInterface&>(node).queryInterface(&id, found);
}

TEST_F(FrameworkObjectTest, AnswersEachOfItsInterfacesWithItsOwnSubobjectAndTakesNoReference)
{
    VEK::VEKFrameworkObject* found = nullptr;
    EXPECT_EQ(ask<IEOMInstanceInterface>(node_, &found), 0);
    // The expected address is formed by casting through the interface asked for. The bases of one
    // node can lie at different addresses, so a pointer to the wrong one would not compare equal.
    EXPECT_EQ(found, static_cast<VEK::VEKFrameworkObject*>(static_cast<IEOMInstanceInterface*>(&node_)));
    EXPECT_EQ(ask<IEntityInterface>(node_, &found), 0);
    EXPECT_EQ(found, static_cast<VEK::VEKFrameworkObject*>(static_cast<IEntityInterface*>(&node_)));
    EXPECT_EQ(ask<IEOMAssemblyInterface>(node_, &found), 0);
    EXPECT_EQ(found, static_cast<VEK::VEKFrameworkObject*>(static_cast<IEOMAssemblyInterface*>(&node_)));
    EXPECT_EQ(ask<IEOMPartInterface>(node_, &found), 1); // not a C++ interface of the node
    // The variable still held the assembly pointer from the query before, so null here means that
    // a refusal clears it.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(node_.count(), 0);
    // Refused queries count too: three answered and one not.
    EXPECT_EQ(node_.queries(), 4);
}

struct QueryCase {
    const char* name;
    // Runs on a node made fresh for the case, before anything is asked of it.
    std::function<void(ObjectBase&)> configure;
    std::int32_t entityStatus;   // what IEntityInterface answers afterwards
    std::int32_t instanceStatus; // what IEOMInstanceInterface answers afterwards
};

TEST_F(FrameworkObjectTest, NarrowingAndInjectedStatusesChangeOnlyTheirInterface)
{
    // Withholding answers 1, the same as an interface the node never had. Injected statuses come
    // back unchanged, negative ones too. The last case injects 0 for an interface the node lacks:
    // there is no subobject to return, so the answer must remain 1.
    const QueryCase cases[] = {
        {"as built", [](ObjectBase&) {}, 0, 0},
        {"withheld entity", [](ObjectBase& o) { o.withhold<IEntityInterface>(); }, 1, 0},
        {"injected bridge status", [](ObjectBase& o) { o.answerQuery<IEntityInterface>(20005); }, 20005, 0},
        {"negative status by id", [](ObjectBase& o) { o.answerQuery(IEOMInstanceInterface::defaultInterfaceId(), -3); },
         0, -3},
        {"restored",
         [](ObjectBase& o) {
             o.withhold<IEntityInterface>();
             o.answerNormally<IEntityInterface>();
         },
         0, 0},
        {"status 0 cannot add an interface", [](ObjectBase& o) { o.answerQuery<IEOMPartInterface>(0); }, 0, 0},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new arena and node for each case, so the configuration of one case cannot reach the
        // next.
        Arena arena;
        InstanceNode& node = arena.make<InstanceNode>("node", 1);
        c.configure(node);
        VEK::VEKFrameworkObject* found = nullptr;
        EXPECT_EQ(ask<IEntityInterface>(node, &found), c.entityStatus);
        // queryStatus must report the same as a real query does, since later tests rely on it to
        // inspect a node's state.
        EXPECT_EQ(node.queryStatus<IEntityInterface>(), c.entityStatus);
        EXPECT_EQ(ask<IEOMInstanceInterface>(node, &found), c.instanceStatus);
        // Holds in every case: no configuration here turns the node into a part.
        EXPECT_EQ(ask<IEOMPartInterface>(node, &found), 1);
    }
}

TEST_F(FrameworkObjectTest, StrictAndLenientCastsSeeTheConfiguredAnswer)
{
    // Made before the answer is configured, so the first handle exists and only the casts from it
    // to the entity interface are affected.
    const VEK::VEKSmartPointer<IEOMInstanceInterface> instance = counted<IEOMInstanceInterface>(&node_);
    node_.answerQuery<IEntityInterface>(20005);

    VEK::VEKSmartPointer<IEntityInterface> lenient;
    // The second argument makes the cast lenient: a refused query leaves the handle empty where
    // the constructor below raises.
    lenient.assign(instance, false);
    EXPECT_FALSE(lenient);

    EXPECT_FRAMEWORK_THROW(
        VEK::VEKSmartPointer<IEntityInterface> strict(instance), VEK::VEKSystemException_22, 2010020005,
        "Cast from interface VEK.VEKIService to zel.quill.appfw.IEntity failed. Internal C++ bridge error=20005");

    node_.answerNormally<IEntityInterface>();
    lenient.assign(instance, false);
    ASSERT_TRUE(lenient);
    EXPECT_EQ(node_.count(), 2); // one reference per handle, none for the queries
}

// An instance node counts four operations inline; these claim them, so that
// every call of isRootAssembly afterwards is counted in the rare state.
void callFourOperations(InstanceNode& node)
{
    // The four must be different operations, as each claims a counter of its own. isRootAssembly
    // then comes as the fifth and finds none left.
    static_cast<void>(node.getObject());
    static_cast<void>(node.getSubInstances());
    static_cast<void>(node.getParent());
    static_cast<void>(node.getEntityReference());
}

// Configured answers other than "withheld" (kept beside the object's bits)
// and calls the journal observes.
void giveState(InstanceNode& node)
{
    // Meant for a fresh node. A second run would bring the isRootAssembly count to 4, and
    // hasState, which expects exactly 2, would be false.
    node.answerQuery<IEntityInterface>(20005);
    node.answerQuery<IEOMPartInterface>(7);
    callFourOperations(node);
    static_cast<void>(node.isRootAssembly());
    static_cast<void>(node.isRootAssembly());
}

bool hasState(const InstanceNode& node)
{
    // Checks all that giveState left behind, both configured statuses and the observed calls, so
    // losing any one of them is noticed.
    return node.queryStatus<IEntityInterface>() == 20005 && node.queryStatus<IEOMPartInterface>() == 7 &&
           node.calls(Operation::isRootAssembly) == 2;
}

// Room for one node, so that the next one is made exactly where the last was.
class NodeSlot {
public:
    NodeSlot() = default;
    // Not copyable, because node_ points into the slot's own memory. A copy would point into the
    // other slot and destroy the same node twice.
    NodeSlot(const NodeSlot&) = delete;
    NodeSlot& operator=(const NodeSlot&) = delete;
    ~NodeSlot() { destroy(); }

    // Ends the previous node before making the next in the same place. The reference returned is
    // good until the next make or destroy.
    InstanceNode& make(const char* name)
    {
        destroy();
        // Placement new into the slot's own storage, so nothing is allocated. If the constructor
        // throws, node_ is still null from the destroy above and nothing is destroyed later.
        node_ = new (memory_) InstanceNode(name, 1);
        return *node_;
    }
    void destroy() noexcept
    {
        // The destructor is called by hand because the storage is part of the slot and is not to
        // be freed. Clearing the pointer makes a further destroy, from make or the slot's own
        // destructor, do nothing.
        if (node_) node_->~InstanceNode();
        node_ = nullptr;
    }

private:
    // A plain byte array guarantees no alignment for a node, so the node's own is requested.
    alignas(InstanceNode) unsigned char memory_[sizeof(InstanceNode)];
    InstanceNode* node_ = nullptr;
};

TEST_F(FrameworkObjectTest, AnObjectMadeWhereAnotherWasDestroyedStartsClean)
{
    // Counts are compared with this starting value, so objects observed earlier do not disturb the
    // test.
    const std::size_t before = journal().observedObjects();
    NodeSlot slot;
    InstanceNode& first = slot.make("first");
    giveState(first);
    ASSERT_TRUE(hasState(first));
    EXPECT_EQ(journal().observedObjects(), before + 1);
    slot.destroy();
    EXPECT_EQ(journal().observedObjects(), before);

    InstanceNode& second = slot.make("second");
    // The premise of the test: state remembered by address could only show through if both nodes
    // have the same one. The first reference serves for its address alone from here on.
    ASSERT_EQ(&second, &first);
    // The statuses of an untouched node: 0 for an interface it has, 1 for one it lacks. Remains of
    // the first node would show as 20005 and 7.
    EXPECT_EQ(second.queryStatus<IEntityInterface>(), 0);
    EXPECT_EQ(second.queryStatus<IEOMPartInterface>(), 1);
    for (const Operation operation : allOperations()) EXPECT_EQ(second.calls(operation), 0) << operationName(operation);

    // State of its own: the first object's must not show through it.
    callFourOperations(second);
    static_cast<void>(second.isRootAssembly());
    // Configures other interfaces than the first node did, so that the creation of new state
    // cannot bring old entries back unnoticed.
    second.answerQuery<IEOMInstanceInterface>(-3);
    second.answerQuery<IEOMModelInterface>(9);
    EXPECT_EQ(journal().observedObjects(), before + 1);
    // One call, where the first node had two; a counter taken over would give 3.
    EXPECT_EQ(second.calls(Operation::isRootAssembly), 1);
    EXPECT_EQ(second.calls(Operation::getParent), 1);
    EXPECT_EQ(second.queryStatus<IEOMInstanceInterface>(), -3);
    EXPECT_EQ(second.queryStatus<IEntityInterface>(), 0);
    EXPECT_EQ(second.queryStatus<IEOMModelInterface>(), 9);
    EXPECT_EQ(second.queryStatus<IEOMPartInterface>(), 1);
    VEK::VEKFrameworkObject* found = nullptr;
    EXPECT_EQ(ask<IEntityInterface>(second, &found), 0);
    EXPECT_NE(found, nullptr);
}

struct EndCase {
    const char* name;
    // Makes one object with state and ends it the case's way; `alive`
    // is called while the object still lives.
    std::function<void(const std::function<void(InstanceNode&)>& alive)> makeAndEnd;
};

TEST_F(FrameworkObjectTest, WhatIsObservedOfAnObjectGoesWithItHoweverTheObjectIsFreed)
{
    // The ways a node can end: with its arena, by reclaim, on its own, or as an orphan that a
    // handle kept alive past its arena.
    const EndCase cases[] = {
        {"with its arena",
         [](const auto& alive) {
             Arena arena;
             alive(arena.make<InstanceNode>("owned", 1));
         }},
        {"a transient object with its arena",
         [](const auto& alive) {
             Arena arena;
             alive(arena.makeTransient<InstanceNode>("transient", 1));
         }},
        {"a transient object freed by reclaim",
         [](const auto& alive) {
             Arena arena;
             alive(arena.makeTransient<InstanceNode>("transient", 1));
             // The transient node has no references, so reclaim frees exactly this one while the
             // arena lives on.
             EXPECT_EQ(arena.reclaim(), 1u);
             arena.make<InstanceNode>("stays", 2); // the arena outlives the check below
         }},
        {"an object of its own",
         [](const auto& alive) {
             const auto loose = std::make_unique<InstanceNode>("loose", 1);
             alive(*loose);
         }},
        {"an orphan of an arena's blocks, freed by the ledger",
         [](const auto& alive) {
             // Declared outside the arena's block, so that the handle still holds the node when
             // the arena goes.
             VEK::VEKSmartPointer<IEntityInterface> stale;
             {
                 Arena arena;
                 InstanceNode& node = arena.make<InstanceNode>("orphan", 1);
                 stale = counted<IEntityInterface>(&node);
                 alive(node);
             }
             // Still alive as an orphan: its state is too.
             EXPECT_TRUE(hasState(static_cast<InstanceNode&>(*stale)));
             // The handle is let go before the reset. The other way round it would refer to a node
             // already freed.
             stale = VEK::VEKSmartPointer<IEntityInterface>();
             ledger().reset();
         }},
        {"a transient orphan, freed by the ledger",
         [](const auto& alive) {
             // The same course as the case before, for a node made as transient.
             VEK::VEKSmartPointer<IEntityInterface> stale;
             {
                 Arena arena;
                 InstanceNode& node = arena.makeTransient<InstanceNode>("orphan", 1);
                 stale = counted<IEntityInterface>(&node);
                 alive(node);
             }
             EXPECT_TRUE(hasState(static_cast<InstanceNode&>(*stale)));
             stale = VEK::VEKSmartPointer<IEntityInterface>();
             ledger().reset();
         }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for every case, so each is measured on its own.
        const std::size_t before = journal().observedObjects();
        bool reached = false;
        c.makeAndEnd([&](InstanceNode& node) {
            giveState(node);
            EXPECT_TRUE(hasState(node));
            EXPECT_EQ(journal().observedObjects(), before + 1);
            // Without this mark, a case that never called alive would pass without having tested
            // anything.
            reached = true;
        });
        EXPECT_TRUE(reached);
        EXPECT_EQ(journal().observedObjects(), before);
        EXPECT_TRUE(ledger().balanced()) << ledger().report();
    }
}

TEST_F(FrameworkObjectTest, CallsFromManyThreadsAreAllObservedOnTheirObjects)
{
    // The threads start together and walk the nodes in the same order, so
    // they meet on each node's first observation.
    constexpr int threadCount = 8;
    constexpr long rounds = 20;
    constexpr std::size_t nodeCount = 200;
    const std::size_t before = journal().observedObjects();
    Arena arena;
    std::vector<InstanceNode*> nodes;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        nodes.push_back(&arena.make<InstanceNode>("n" + std::to_string(i), static_cast<std::int32_t>(i)));
        // Done by this thread for every node beforehand, so the calls of isRootAssembly made by
        // the threads are counted in the rare state from the first one on.
        callFourOperations(*nodes.back());
    }
    // The four calls are enough for a node to count as observed, so all 200 are expected before
    // any thread starts.
    ASSERT_EQ(journal().observedObjects(), before + nodeCount);

    // A simple starting gate: each thread takes one off and waits until the number is zero, which
    // happens only when the last thread has arrived.
    std::atomic<int> waiting{threadCount};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) std::this_thread::yield();
            for (InstanceNode* node : nodes) {
                for (long r = 0; r < rounds; ++r) static_cast<void>(node->isRootAssembly());
                // Reading while others still count and make: never fewer than this thread's own.
                EXPECT_GE(node->calls(Operation::isRootAssembly), rounds);
            }
        });
    }
    // The exact totals may be read only once no thread is counting any more.
    for (std::thread& thread : threads) thread.join();

    for (const InstanceNode* node : nodes) {
        // Eight threads with 20 calls each make 160 on every node; a lost update would leave
        // fewer.
        ASSERT_EQ(node->calls(Operation::isRootAssembly), threadCount * rounds) << node->name();
        // The counts made before the threads started must come through unchanged while
        // isRootAssembly is counted beside them.
        EXPECT_EQ(node->calls(Operation::getParent), 1) << node->name();
    }
}

} // namespace
} // namespace bpu::app
