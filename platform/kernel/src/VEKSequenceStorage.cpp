// Storage blocks of framework sequences.
#include "kernel/VEKSequenceStorage.h"

#include "KernelInternals.h"
#include "bpu/kernel/KernelInspection.h"

#include <atomic>
#include <new>

namespace VEK {
namespace {
// Trivially destructible: blocks are returned from other libraries' static
// destructors, possibly after this library's statics are gone.
std::atomic<long> outstandingSeqBlocks_{0};
} // namespace

namespace Sequence {

void* allocSeqData_22_9()
{
    static_assert(alignof(SeqData) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
                  "plain operator new must suffice for a storage block");
    kernel::enterKernelCall(standin::KernelCall::allocSeqData);
    void* block = ::operator new(sizeof(SeqData));
    outstandingSeqBlocks_.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void freeSeqData_22_9(void* block)
{
    if (block == nullptr) return;
    outstandingSeqBlocks_.fetch_sub(1, std::memory_order_relaxed);
    ::operator delete(block);
}

} // namespace Sequence

long standin::outstandingSeqBlocks() { return outstandingSeqBlocks_.load(std::memory_order_relaxed); }

} // namespace VEK
