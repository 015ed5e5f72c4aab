// Handles of one block used on several threads at once, and the race for the
// first use of an element type's empty block. Meant to run under
// ThreadSanitizer as well: every check here also holds in the plain build.
#include "sequence/FrameworkSequence.h"

#include "TrackedElement.h"
#include "bpu/kernel/KernelFaults.h"
#include "bpu/kernel/KernelInspection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using bpu::test::TrackedElement;
using VEK::FrameworkSequence;
using VEK::standin::outstandingSeqBlocks;

constexpr int threadCount = 8;

// Releases the threads together, so that their first steps overlap.
class StartLine {
public:
    void wait() const
    {
        while (!open_.load(std::memory_order_acquire)) std::this_thread::yield();
    }
    void open() { open_.store(true, std::memory_order_release); }

private:
    std::atomic<bool> open_{false};
};

template <class E>
bool holds(const FrameworkSequence<E>& sequence, int count, int extra = -1)
{
    int expected = 0;
    for (const E& element : sequence) {
        const int want = expected < count ? expected : extra;
        if (element.value() != want) return false;
        ++expected;
    }
    return expected == count + (extra >= 0 ? 1 : 0);
}

// Each thread copies its handle of a shared block, reads through the copies,
// changes some of them (each change copies the shared elements first) and
// releases everything, while the main thread drops the original. Every
// element is destroyed exactly once and every block goes back to the kernel.
TEST(FrameworkSequenceConcurrencyTest, HandlesOfOneBlockAreCopiedChangedAndReleasedOnManyThreads)
{
    using E = TrackedElement<struct ManyThreadsTag>;
    constexpr int elementCount = 64;
    FrameworkSequence<E>{};
    const long blocks = outstandingSeqBlocks();
    {
        auto original = std::make_unique<FrameworkSequence<E>>();
        for (int i = 0; i < elementCount; ++i) original->push_back(E(i));

        std::vector<FrameworkSequence<E>> handed(threadCount, *original);
        std::vector<int> intact(threadCount, 0);
        StartLine start;
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t, mine = std::move(handed[static_cast<std::size_t>(t)])]() mutable {
                start.wait();
                bool ok = true;
                for (int round = 0; round < 50; ++round) {
                    FrameworkSequence<E> copy = mine;
                    ok = ok && holds(copy, elementCount);
                    if (round % 3 == t % 3) {
                        copy.push_back(E(elementCount));
                        ok = ok && !copy.isSharedWith(mine) && holds(copy, elementCount, elementCount);
                    } else if (round % 7 == 0) {
                        copy.clear();
                        ok = ok && copy.size() == 0 && holds(mine, elementCount);
                    }
                }
                intact[static_cast<std::size_t>(t)] = ok;
                // `mine` goes when the thread ends: possibly the last handle.
            });
        }
        start.open();
        original.reset();
        for (std::thread& thread : threads) thread.join();
        for (int t = 0; t < threadCount; ++t) EXPECT_TRUE(intact[static_cast<std::size_t>(t)]) << "thread " << t;
    }
    EXPECT_EQ(E::live(), 0);
    EXPECT_EQ(outstandingSeqBlocks(), blocks);
}

// A handle whose partners went on other threads owns the block again and may
// change it in place; the partners' last reads must come before the change.
TEST(FrameworkSequenceConcurrencyTest, ABlockLeftByOtherThreadsIsChangedInPlace)
{
    using E = TrackedElement<struct LeftBehindTag>;
    constexpr int elementCount = 16;
    FrameworkSequence<E> kept;
    for (int i = 0; i < elementCount; ++i) kept.push_back(E(i));
    const long blocks = outstandingSeqBlocks();

    std::vector<int> intact(threadCount, 0);
    std::vector<std::thread> readers;
    for (int t = 0; t < threadCount; ++t) {
        readers.emplace_back([&intact, t, share = kept]() mutable {
            intact[static_cast<std::size_t>(t)] = holds(share, elementCount);
            FrameworkSequence<E> gone = std::move(share); // released here, on this thread
        });
    }
    while (kept.isShared()) std::this_thread::yield();
    kept.clear(); // in place: destroys the elements the readers have read
    EXPECT_EQ(E::live(), 0);
    EXPECT_EQ(outstandingSeqBlocks(), blocks);
    for (std::thread& reader : readers) reader.join();
    for (int t = 0; t < threadCount; ++t) EXPECT_TRUE(intact[static_cast<std::size_t>(t)]) << "thread " << t;
}

// Threads that make the first default handle of a fresh element type at the
// same moment end up on one empty block, and the blocks of those that lost
// the race go back to the kernel. Each round uses a type never used before.
template <int Round>
struct FirstUseTag;

template <int Round>
void raceForAFreshEmptyBlock()
{
    using E = TrackedElement<FirstUseTag<Round>>;
    const long blocks = outstandingSeqBlocks();
    std::vector<std::unique_ptr<FrameworkSequence<E>>> handles(threadCount);
    StartLine start;
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < handles.size(); ++t) {
        threads.emplace_back([&, t] {
            start.wait();
            handles[t] = std::make_unique<FrameworkSequence<E>>();
        });
    }
    start.open();
    for (std::thread& thread : threads) thread.join();

    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1) << "round " << Round << ": one block published, the rest returned";
    for (const auto& handle : handles) {
        EXPECT_TRUE(handle->isSharedWith(*handles.front())) << "round " << Round;
        EXPECT_EQ(handle->size(), 0u);
    }
    handles.clear();
    FrameworkSequence<E> after;
    EXPECT_TRUE(after.isShared()) << "round " << Round << ": the library's share keeps the block";
    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1);
}

template <int... Rounds>
void raceRounds(std::integer_sequence<int, Rounds...>)
{
    (raceForAFreshEmptyBlock<Rounds>(), ...);
}

// The rounds run in a process of their own, which this one never made the
// types' empty blocks for: every pass of a repeated run (--gtest_repeat) is a
// first use again. The child's failures are printed on its standard output.
TEST(FrameworkSequenceConcurrencyTest, FirstUsersOfAnEmptyBlockShareOneAndReturnTheRest)
{
    EXPECT_EXIT(
        {
            raceRounds(std::make_integer_sequence<int, 32>());
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The same race lost on purpose: while the first user of a fresh element type
// is in the kernel getting its block, another thread makes a default handle of
// that type and publishes its block first. The first user must hand its own
// block back and share the published one; a loser that kept or published its
// block would leave a block too many or two handles on different blocks.
TEST(FrameworkSequenceConcurrencyTest, TheFirstUserThatLosesTheRaceHandsItsBlockBack)
{
    using E = TrackedElement<struct LostRaceTag>;
    using Handle = std::unique_ptr<FrameworkSequence<E>>;
    const long blocks = outstandingSeqBlocks();
    Handle winner;
    const auto publishFirst = [](void* slot) {
        std::thread other([slot] { *static_cast<Handle*>(slot) = std::make_unique<FrameworkSequence<E>>(); });
        other.join();
    };
    VEK::standin::runAtNextKernelCall(VEK::standin::KernelCall::allocSeqData, publishFirst, &winner);
    const FrameworkSequence<E> loser;

    ASSERT_TRUE(winner) << "the other thread did not run inside the first user's block allocation";
    EXPECT_TRUE(loser.isSharedWith(*winner));
    EXPECT_EQ(outstandingSeqBlocks(), blocks + 1) << "the loser's block went back to the kernel";
    winner.reset();
    EXPECT_TRUE(loser.isShared()) << "the library's share still holds the published block";
}

} // namespace
