#include "sequence/FrameworkSequence.h"

#include "bpu/testing/InjectionLoop.h"
#include "bpu/testing/AllocationFaults.h"
#include "TrackedElement.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using bpu::test::TrackedElement;
using VEK::FrameworkSequence;
using VEK::standin::outstandingSeqBlocks;

template <class E>
std::vector<int> values(const FrameworkSequence<E>& sequence)
{
    std::vector<int> result;
    for (const E& element : sequence) result.push_back(element.value());
    return result;
}

template <class E>
FrameworkSequence<E> sequenceOf(std::initializer_list<int> list)
{
    FrameworkSequence<E> sequence;
    for (int value : list) sequence.push_back(E(value));
    return sequence;
}

TEST(FrameworkSequenceTest, DefaultHandlesShareOneEmptyBlockMadeOnFirstUse)
{
    using E = TrackedElement<struct EmptyBlockTag>;
    const long before = outstandingSeqBlocks();
    {
        FrameworkSequence<E> a;
        EXPECT_EQ(outstandingSeqBlocks(), before + 1);
        FrameworkSequence<E> b;
        EXPECT_EQ(outstandingSeqBlocks(), before + 1) << "a second default handle must not make a block";
        EXPECT_TRUE(a.isSharedWith(b));
        // The library keeps a share of its own, so even a lone default handle
        // may not change the empty block in place.
        EXPECT_TRUE(a.isShared());
        EXPECT_EQ(a.size(), 0u);
        EXPECT_EQ(a.begin(), a.end());
    }
    FrameworkSequence<E> later;
    EXPECT_EQ(outstandingSeqBlocks(), before + 1) << "the empty block outlives its handles";
    EXPECT_TRUE(later.isShared());
}

TEST(FrameworkSequenceTest, ChangingADefaultHandleLeavesTheEmptyBlockAlone)
{
    using E = TrackedElement<struct DefaultChangeTag>;
    FrameworkSequence<E> untouched;
    FrameworkSequence<E> appended;
    appended.push_back(E(1));
    FrameworkSequence<E> cleared;
    cleared.clear();

    EXPECT_FALSE(appended.isSharedWith(untouched));
    EXPECT_FALSE(cleared.isSharedWith(untouched));
    EXPECT_FALSE(cleared.isShared());
    EXPECT_EQ(untouched.size(), 0u);
    EXPECT_EQ(values(appended), std::vector<int>{1});
    EXPECT_TRUE(FrameworkSequence<E>().isSharedWith(untouched));
}

TEST(FrameworkSequenceTest, CopiesShareTheBlockWithoutCopyingElements)
{
    using E = TrackedElement<struct ShareTag>;
    const FrameworkSequence<E> a = sequenceOf<E>({1, 2, 3});
    const long copies = E::copies();
    const long blocks = outstandingSeqBlocks();

    FrameworkSequence<E> b = a;
    FrameworkSequence<E> c;
    c = b;

    EXPECT_TRUE(b.isSharedWith(a));
    EXPECT_TRUE(c.isSharedWith(a));
    EXPECT_TRUE(a.isShared());
    EXPECT_EQ(E::copies(), copies);
    EXPECT_EQ(outstandingSeqBlocks(), blocks);
    EXPECT_EQ(values(c), (std::vector<int>{1, 2, 3}));
}

// A change through one handle of a shared block never shows through the other.
TEST(FrameworkSequenceTest, ChangingASharedSequenceLeavesTheOtherHandleAlone)
{
    using E = TrackedElement<struct CopyOnWriteTag>;
    struct Case {
        const char* change;
        std::function<void(FrameworkSequence<E>&)> apply;
        std::vector<int> changed;
    };
    const Case cases[] = {
        {"append", [](FrameworkSequence<E>& s) { s.push_back(E(4)); }, {1, 2, 3, 4}},
        {"clear", [](FrameworkSequence<E>& s) { s.clear(); }, {}},
        {"append own element", [](FrameworkSequence<E>& s) { s.push_back(s[0]); }, {1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const FrameworkSequence<E> original = sequenceOf<E>({1, 2, 3});
        FrameworkSequence<E> changed = original;
        const long blocks = outstandingSeqBlocks();

        c.apply(changed);

        EXPECT_EQ(values(original), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(values(changed), c.changed);
        EXPECT_FALSE(changed.isSharedWith(original));
        EXPECT_FALSE(original.isShared());
        EXPECT_FALSE(changed.isShared());
        EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);
    }
    EXPECT_EQ(E::live(), 0);
}

TEST(FrameworkSequenceTest, ClearingAnOwnSequenceDestroysItsElementsAndKeepsTheBlock)
{
    using E = TrackedElement<struct ClearTag>;
    FrameworkSequence<E> s = sequenceOf<E>({1, 2});
    const long blocks = outstandingSeqBlocks();

    s.clear();

    EXPECT_EQ(E::live(), 0);
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.begin(), s.end());
    EXPECT_EQ(outstandingSeqBlocks(), blocks);
    s.push_back(E(7));
    EXPECT_EQ(values(s), std::vector<int>{7});
}

TEST(FrameworkSequenceTest, TheLastHandleDestroysEachElementOnceAndReturnsTheBlock)
{
    using E = TrackedElement<struct LastHandleTag>;
    FrameworkSequence<E>{}; // the empty block exists before the count is taken
    const long blocks = outstandingSeqBlocks();
    {
        auto a = std::make_unique<FrameworkSequence<E>>(sequenceOf<E>({1, 2, 3}));
        auto b = std::make_unique<FrameworkSequence<E>>(*a);
        FrameworkSequence<E> c = *b;
        EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);

        a.reset();
        b.reset();
        EXPECT_EQ(E::live(), 3) << "a shared block outlives all but its last handle";
        EXPECT_EQ(values(c), (std::vector<int>{1, 2, 3}));
    }
    EXPECT_EQ(E::live(), 0);
    EXPECT_EQ(outstandingSeqBlocks(), blocks);
}

// The first default handle of an element type makes the library's empty
// block. When that allocation fails, nothing is published: the next default
// handle tries again, and in the end exactly one block exists.
template <class E>
void firstUseOfTheEmptyBlockFails(const bpu::test::FaultKind& fault)
{
    const long blocks = outstandingSeqBlocks();
    const bpu::test::InjectionSummary summary =
        bpu::test::InjectionLoop("FrameworkSequence first use", {fault}).run([&](bpu::test::Injection& at) {
            at.run([] {
                FrameworkSequence<E> first;
                EXPECT_TRUE(first.isShared());
            });
            if (at.fired()) {
                EXPECT_EQ(outstandingSeqBlocks(), blocks);
            }
        });
    EXPECT_EQ(summary.firedKinds.count(fault.name), 1u) << fault.name << ": the fault never fired";
    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);
    EXPECT_TRUE(FrameworkSequence<E>().isSharedWith(FrameworkSequence<E>()));
    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);
}

TEST(FrameworkSequenceTest, AFailedFirstUseOfTheEmptyBlockPublishesNothing)
{
    firstUseOfTheEmptyBlockFails<TrackedElement<struct FirstUseAllocationTag>>(bpu::test::allocationFaultKind());
    firstUseOfTheEmptyBlockFails<TrackedElement<struct FirstUseKernelTag>>(
        bpu::test::FaultKind::kernelCall(VEK::standin::KernelCall::allocSeqData));
}

TEST(FrameworkSequenceTest, AMovedFromHandleHoldsNothingAndCanBeFilledAgain)
{
    using E = TrackedElement<struct MoveTag>;
    FrameworkSequence<E> source = sequenceOf<E>({1, 2});
    const long blocks = outstandingSeqBlocks();

    FrameworkSequence<E> target = std::move(source);

    EXPECT_EQ(values(target), (std::vector<int>{1, 2}));
    EXPECT_FALSE(target.isShared());
    EXPECT_EQ(source.size(), 0u); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    EXPECT_EQ(source.begin(), source.end());
    EXPECT_EQ(outstandingSeqBlocks(), blocks);

    source.push_back(E(9));
    EXPECT_EQ(values(source), std::vector<int>{9});
    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);
}

// A moved-from handle holds no block at all, not even the empty one: a copy of
// it holds none either, clearing it leaves it so, and it shares with nothing.
// Each of these reads the block, so each must test for it first.
TEST(FrameworkSequenceTest, AMovedFromHandleCopiesClearsAndComparesAsHoldingNothing)
{
    using E = TrackedElement<struct MovedFromTag>;
    FrameworkSequence<E> source = sequenceOf<E>({1, 2});
    const FrameworkSequence<E> target = std::move(source);
    const long blocks = outstandingSeqBlocks();

    // NOLINTBEGIN(bugprone-use-after-move): the moved-from state is the point
    FrameworkSequence<E> copy = source;
    EXPECT_EQ(copy.size(), 0u);
    EXPECT_FALSE(copy.isShared());
    EXPECT_FALSE(copy.isSharedWith(source)) << "two handles without a block share nothing";
    EXPECT_FALSE(source.isSharedWith(target));
    source.clear();
    EXPECT_EQ(source.size(), 0u);
    EXPECT_EQ(outstandingSeqBlocks(), blocks) << "neither the copy nor the clear took a block";
    // NOLINTEND(bugprone-use-after-move)

    copy.push_back(E(3));
    EXPECT_EQ(values(copy), std::vector<int>{3});
    EXPECT_EQ(values(target), (std::vector<int>{1, 2}));
}

// Capacity grows to capacity + capacity / 2, at least size + 1, and a growth
// copies every element into the new buffer. Counting the copies of each append
// shows where the buffer grew: 0 -> 1 -> 2 -> 3 -> 4 -> 6 -> 9 -> 13 -> 19 -> 28.
TEST(FrameworkSequenceTest, GrowsByHalfItsCapacity)
{
    using E = TrackedElement<struct GrowthTag>;
    const std::vector<std::size_t> growsAtSize = {0, 1, 2, 3, 4, 6, 9, 13, 19};
    FrameworkSequence<E> s;
    const E value(0);
    for (std::size_t size = 0; size < 25; ++size) {
        const long before = E::copies();
        s.push_back(value);
        const bool grew = std::find(growsAtSize.begin(), growsAtSize.end(), size) != growsAtSize.end();
        EXPECT_EQ(E::copies() - before, grew ? static_cast<long>(size) + 1 : 1) << "append at size " << size;
    }
    EXPECT_EQ(s.size(), 25u);
}

// Appending to a shared sequence copies each element once, into a buffer with
// the capacity an exact copy would have grown to (5 -> 7): the next append
// fits, the one after grows again by half.
TEST(FrameworkSequenceTest, AppendToASharedSequenceCopiesEachElementOnceIntoTheGrownCapacity)
{
    using E = TrackedElement<struct OwnCapacityTag>;
    const FrameworkSequence<E> original = sequenceOf<E>({1, 2, 3, 4, 5}); // capacity 6
    FrameworkSequence<E> s = original;
    const E value(6);
    const struct {
        const char* append;
        long copies;
    } appends[] = {
        {"to the shared block: 5 into the own block, then the new one", 5 + 1},
        {"at size 6: room for 7", 1},
        {"at size 7: grows to 10", 7 + 1},
        {"at size 8: room for 10", 1},
    };
    for (const auto& append : appends) {
        const long before = E::copies();
        s.push_back(value);
        EXPECT_EQ(E::copies() - before, append.copies) << append.append;
    }
    EXPECT_EQ(values(s), (std::vector<int>{1, 2, 3, 4, 5, 6, 6, 6, 6}));
    EXPECT_EQ(values(original), (std::vector<int>{1, 2, 3, 4, 5}));
}

// The first append to a default sequence takes a block from the kernel and one
// buffer; the empty block it leaves is not touched.
TEST(FrameworkSequenceTest, TheFirstAppendTakesOneBlockAndOneBuffer)
{
    using E = TrackedElement<struct FirstAppendTag>;
    FrameworkSequence<E> s;
    const E value(1);
    const long blocks = outstandingSeqBlocks();
    const long allocations = bpu::test::allocationCount();
    s.push_back(value);
    EXPECT_EQ(bpu::test::allocationCount() - allocations, 2) << "the block and a buffer of one";
    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);
    EXPECT_FALSE(s.isShared());
    EXPECT_TRUE(FrameworkSequence<E>().empty());
}

TEST(FrameworkSequenceTest, AppendingItsOwnElementAcrossAGrowthCopiesALiveElement)
{
    using E = TrackedElement<struct AliasTag>;
    FrameworkSequence<E> s = sequenceOf<E>({5, 6}); // full at capacity 2
    s.push_back(s[0]);
    s.push_back(s[2]);
    EXPECT_EQ(values(s), (std::vector<int>{5, 6, 5, 5}));
}

// Every allocation and every element copy of a change may fail. A failed change
// leaves the elements of both handles as they were and, once the handles go,
// no element and no block behind.
TEST(FrameworkSequenceTest, AFailedChangeLeavesEverythingAsItWas)
{
    using E = TrackedElement<struct FailureTag>;
    using Seq = FrameworkSequence<E>;
    struct Case {
        const char* change;
        std::function<std::pair<Seq, Seq>()> make; // the handle changed, and a second one
        std::function<void(Seq&)> apply;
        std::vector<int> after;
        bool allocates = true; // meets the allocation fault
    };
    const Case cases[] = {
        {"append to a shared sequence",
         [] {
             Seq a = sequenceOf<E>({1, 2, 3});
             Seq b = a;
             return std::pair{a, b};
         },
         [](Seq& s) { s.push_back(E(4)); },
         {1, 2, 3, 4}},
        {"append to a full own sequence",
         [] {
             return std::pair{sequenceOf<E>({1, 2, 3}), Seq()};
         },
         [](Seq& s) { s.push_back(E(4)); },
         {1, 2, 3, 4}},
        // Five elements leave room for a sixth (capacity 6): the append that
        // needs no new block or buffer, where only the element copy can fail.
        {"append to an own sequence with room left",
         [] {
             return std::pair{sequenceOf<E>({1, 2, 3, 4, 5}), Seq()};
         },
         [](Seq& s) { s.push_back(E(6)); },
         {1, 2, 3, 4, 5, 6},
         false},
        {"append to a default sequence",
         [] {
             return std::pair{Seq(), Seq()};
         },
         [](Seq& s) { s.push_back(E(1)); },
         {1}},
        {"append to a moved-from sequence",
         [] {
             Seq source = sequenceOf<E>({1, 2});
             Seq target = std::move(source);
             return std::pair{std::move(source), std::move(target)};
         },
         [](Seq& s) { s.push_back(E(3)); },
         {3}},
        {"clear a shared sequence",
         [] {
             Seq a = sequenceOf<E>({1, 2});
             Seq b = a;
             return std::pair{a, b};
         },
         [](Seq& s) { s.clear(); },
         {}},
    };
    struct Fault {
        bpu::test::FaultKind kind;
        bool everyChange; // every change above meets this fault at least once
    };
    const Fault faults[] = {
        {bpu::test::allocationFaultKind(), true},
        {{"element copy", [](long n) { E::failCopy(n); }, [] { return !E::copyFailureArmed(); }, [] { E::failCopy(0); },
          bpu::test::Arrival::otherException("std::runtime_error")},
         false},
        {bpu::test::FaultKind::kernelCall(VEK::standin::KernelCall::allocSeqData), false},
    };
    Seq{}; // the empty block exists before the first count is taken
    for (const Case& c : cases) {
        for (const Fault& fault : faults) {
            const bpu::test::InjectionSummary summary =
                bpu::test::InjectionLoop(std::string("FrameworkSequence, ") + c.change, {fault.kind})
                    .run([&](bpu::test::Injection& at) {
                        const long blocks = outstandingSeqBlocks();
                        {
                            // Named references, not a structured binding: C++17 lets no
                            // lambda capture a binding.
                            std::pair<Seq, Seq> made = c.make();
                            Seq& changed = made.first;
                            Seq& other = made.second;
                            const std::vector<int> changedBefore = values(changed);
                            const std::vector<int> otherBefore = values(other);
                            const long blocksHeld = outstandingSeqBlocks();

                            at.run([&] { c.apply(changed); });
                            EXPECT_EQ(values(changed), at.fired() ? changedBefore : c.after);
                            EXPECT_EQ(values(other), otherBefore);
                            // Not only the elements: a failed change keeps no block either.
                            if (at.fired()) {
                                EXPECT_EQ(outstandingSeqBlocks(), blocksHeld);
                            }
                        }
                        // Whatever a failure left half made went with the handles.
                        EXPECT_EQ(E::live(), 0);
                        EXPECT_EQ(outstandingSeqBlocks(), blocks);
                    });
            if (fault.everyChange && c.allocates) {
                EXPECT_EQ(summary.firedKinds.count(fault.kind.name), 1u)
                    << c.change << ", failing " << fault.kind.name << ": the fault never fired";
            }
        }
    }
    EXPECT_EQ(E::live(), 0);
}

} // namespace
