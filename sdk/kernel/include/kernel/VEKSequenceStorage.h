#pragma once
/// \file
/// Storage blocks of framework sequences. A block comes uninitialised from
/// allocSeqData_22_9(); its user constructs the fields and returns it with
/// freeSeqData_22_9().
#include "kernel/VEKKernelExport.h"

#include <atomic>
#include <cstdint>

namespace VEK::Sequence {

/// A sequence's storage block: its element buffer's bounds and the number of
/// handles on it.
struct SeqData {
    void* begin;                        ///< The first element, or null without a buffer.
    void* end;                          ///< One past the last element.
    void* capacityEnd;                  ///< One past the buffer's room.
    std::atomic<std::int32_t> refCount; ///< The handles sharing the block.
};

/// Room for one SeqData, uninitialised; raises std::bad_alloc when exhausted.
VEK_KERNEL_API void* allocSeqData_22_9();
/// Returns a block from allocSeqData_22_9(); its fields must be destroyed.
VEK_KERNEL_API void freeSeqData_22_9(void* block);

} // namespace VEK::Sequence
