#include "bpu/testing/InjectedFaultBreakpoint.h"

#include <atomic>

namespace bpu::test {

namespace {
std::atomic<long> fired_{0};
// The last kind, for a debugger that stops here and asks which one struck.
std::atomic<const char*> lastKind_{nullptr};
} // namespace

void injectedFaultFired(const char* kind) noexcept
{
    // Real work through atomics, so that the call stays a call an optimiser
    // keeps, wherever it is made from.
    lastKind_.store(kind, std::memory_order_relaxed);
    fired_.fetch_add(1, std::memory_order_relaxed);
}

long injectedFaultsFired() noexcept { return fired_.load(std::memory_order_relaxed); }

} // namespace bpu::test
