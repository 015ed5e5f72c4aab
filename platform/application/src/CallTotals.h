#pragma once
// The call journal's per-operation totals; internal to the in-memory
// application.
//
// The first thread that counts owns one array and counts in it with a
// relaxed load and store: nobody else writes it, so the count takes no
// locked instruction and writes no cache line another thread writes. Every
// other thread adds to a second array with a relaxed fetch_add. A total is
// the sum of both, read relaxed: a count orders nothing.
//
// Why not a tally per thread: reading one from another thread needs it to
// outlive its thread, and a thread_local with a destructor to hand it back
// cannot be relied on (with emulated TLS, as on MinGW, the thread's TLS can
// be freed before such destructors run) and keeps a library loaded. The role
// a thread takes here is a trivially destroyed thread_local of the caller's.
//
// Constant-initialised and never destroyed, like EntryWatch.h's word.
#include "bpu/application/Operation.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace bpu::app {

struct CallTotals {
    std::array<std::atomic<long>, operationCount> owners{};
    std::array<std::atomic<long>, operationCount> others{};
    std::atomic<bool> claimed{false};
};

extern CallTotals callTotals;

// The part a thread takes in counting; `unknown` until its first count.
enum class TotalsRole : unsigned char { unknown, owner, other };

// Counts a call of a thread that is not (yet known to be) the owner: the
// first such call claims the ownership if it is free. Out of line, so that
// the owner's count stays a few instructions.
void countNotOwned(TotalsRole& role, Operation operation) noexcept;

// Counts a call of the calling thread, whose role is `role` (a thread_local
// of the caller's, so that reaching it is a plain thread-local load).
inline void countCall(TotalsRole& role, Operation operation) noexcept
{
    if (role != TotalsRole::owner) {
        countNotOwned(role, operation);
        return;
    }
    std::atomic<long>& counter = callTotals.owners[static_cast<std::size_t>(operation)];
    counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

} // namespace bpu::app
