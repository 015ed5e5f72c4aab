#pragma once
// Storage blocks of framework sequences. A block comes uninitialised from
// allocSeqData_22_9(); its user constructs the fields and returns it with
// freeSeqData_22_9().
#include "kernel/VEKKernelExport.h"

#include <atomic>
#include <cstdint>

namespace VEK::Sequence {

struct SeqData {
    void* begin;
    void* end;
    void* capacityEnd;
    std::atomic<std::int32_t> refCount;
};

VEK_KERNEL_API void* allocSeqData_22_9();
VEK_KERNEL_API void freeSeqData_22_9(void* block);

} // namespace VEK::Sequence
