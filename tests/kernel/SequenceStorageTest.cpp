/*
 * Checks that sequence blocks are counted as outstanding from allocation until return, and that
 * returning null leaves the count alone.
 */
#include "bpu/kernel/KernelInspection.h"
#include "kernel/VEKSequenceStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <vector>

namespace {

using namespace VEK::Sequence;
using VEK::standin::outstandingSeqBlocks;

TEST(SequenceStorageTest, BlocksAreCountedUntilReturned)
{
    const long before = outstandingSeqBlocks();
    std::vector<void*> blocks;
    for (int i = 0; i < 3; ++i) blocks.push_back(allocSeqData_22_9());
    EXPECT_EQ(outstandingSeqBlocks(), before + 3);
    EXPECT_NE(blocks[0], blocks[1]);

    for (void* block : blocks) {
        // Stops the test before construction, since building a SeqData at a misaligned address is
        // undefined.
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(SeqData), 0u);
        // The block is raw storage: its user constructs the fields in place.
        auto* data = new (block) SeqData{nullptr, nullptr, nullptr, {1}};
        EXPECT_EQ(data->refCount.load(), 1);
        // The block goes back as a plain pointer, so whoever constructed the fields ends their
        // lifetime first.
        data->~SeqData();
        freeSeqData_22_9(block);
    }
    EXPECT_EQ(outstandingSeqBlocks(), before);
}

TEST(SequenceStorageTest, ReturningNullIsNotCounted)
{
    const long before = outstandingSeqBlocks();
    freeSeqData_22_9(nullptr);
    EXPECT_EQ(outstandingSeqBlocks(), before);
}

} // namespace
