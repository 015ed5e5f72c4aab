#pragma once
// The call journal's per-thread totals; internal to the in-memory application.
#include "bpu/application/CallJournal.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace bpu::app {

// Only its own thread writes a tally, with a relaxed load and store (no
// read-modify-write: nobody else writes the counter); other threads read it
// under the journal's mutex, relaxed, since a total is a count and orders
// nothing.
struct CallJournal::Tally {
    std::array<std::atomic<long>, operationCount> calls{};
    Tally* previous = nullptr;
    Tally* next = nullptr;

    void count(Operation operation) noexcept
    {
        std::atomic<long>& counter = calls[static_cast<std::size_t>(operation)];
        counter.store(counter.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
};

// Counts a call of the calling thread in the tally `slot` points at: a
// thread-local pointer of the caller's, constant-initialised to null, so that
// reaching it is a plain thread-local load in the caller's own file.
inline void countOnThisThread(CallJournal::Tally*& slot, Operation operation) noexcept;

// Counts the calling thread's call while `slot` (its tally pointer) is null:
// makes the thread's tally, links it into the journal, points `slot` at it
// until the thread ends (null again after) and counts there. A call counted
// while the thread ends, after its tally went, goes to the journal's own
// totals. Out of line, so that the count made on every operation stays a few
// instructions without this first-use path: `valgrind --tool=callgrind` of the host's markers call
// shows the difference (docs/performance.md).
void countFirstOnThisThread(CallJournal::Tally*& slot, Operation operation) noexcept;

inline void countOnThisThread(CallJournal::Tally*& slot, Operation operation) noexcept
{
    if (CallJournal::Tally* tally = slot) {
        tally->count(operation);
    } else {
        countFirstOnThisThread(slot, operation);
    }
}

} // namespace bpu::app
