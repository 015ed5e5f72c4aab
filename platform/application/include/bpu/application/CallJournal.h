#pragma once
// The call journal: the one place that counts and remembers what is called of
// the in-memory framework objects, kept apart from the objects themselves.
// Three things are kept, each switched on and off by itself:
//
// Totals (on from the start): the calls of each operation on all objects,
// counted at the operation's entry (so also one that raises). The first
// thread that counts does so without a locked instruction, in counters no
// other thread writes; other threads add with an atomic increment (the
// mechanics are in src/CallTotals.h).
//
//   const long before = journal().total(Operation::lookupDomainId);
//
// Per-object observation (on from the start; the host switches it off and
// keeps the totals only): per object, the calls of each operation, the
// queryInterface calls, the pending objects handed out and disposed, and the
// representation classes an object-model object was asked for.
//
//   model.instance("A").calls(Operation::getParent);   // reads the journal
//   journal().observe(false);                          // totals only
//
// Recording (off until start()): every operation (at its entry) and every
// queryInterface with the status it answered, in the order they came:
//
//   journal().start();
//   utilities->showDressUpVisibilityControlMarker(true);
//   journal().stop();
//   for (const JournalEntry& entry : journal().entries()) ...
//
// Calls from any thread are counted, observed and recorded, in the order they
// reach the journal; read the entries once recording stopped. What is kept is
// told to every operation's entry through one word (EntryWatch.h): when
// nothing is kept, the journal costs a call nothing beyond that word's load. What is observed of an
// object goes when the object does; the entries name objects of the model,
// valid while it lives.
//
// Observing never makes a call fail that cannot fail otherwise: what is
// observed of releases and disposes is kept in memory the program's operator
// new does not hand out (MallocAllocator.h), and a record that cannot be made
// is dropped and counted in lostRecords().
#include "bpu/application/EntryWatch.h"
#include "bpu/application/MallocAllocator.h"
#include "bpu/application/Operation.h"
#include "bpu/application/ProcessWide.h"
#include "kernel/VEKFrameworkObject.h"

#include <unicode/unistr.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace bpu::app {

class ObjectBase;

// One recorded call: an operation, or a queryInterface with its answer.
struct JournalEntry {
    const ObjectBase* object = nullptr;
    bool isQuery = false;
    Operation operation = Operation::getParent; // an operation's (not a query's)
    VEK::VEKInterfaceId interface;              // a query's
    std::int32_t status = 0;                    // a query's answer

    static JournalEntry call(const ObjectBase& on, Operation operation) noexcept;
    static JournalEntry query(const ObjectBase& on, const VEK::VEKInterfaceId& interface, std::int32_t status) noexcept;

    bool is(Operation op, const ObjectBase* on) const noexcept { return !isQuery && operation == op && object == on; }
};

class CallJournal {
public:
    // Per-object observation on or off (what was observed stays).
    void observe(bool on) noexcept;
    // Per-operation totals on or off (the totals stay).
    void countTotals(bool on) noexcept;
    // Forgets what was recorded and records from now on.
    void start();
    void stop() noexcept;
    bool recording() const noexcept { return recording_.load(std::memory_order_relaxed); }
    const std::vector<JournalEntry>& entries() const noexcept { return entries_; }

    // Calls of `operation` on all objects, from all threads, since the totals
    // were last cleared.
    long total(Operation operation) const;
    // Zeroes the totals; exact while no other thread calls in.
    void clearTotals() noexcept;

    // What was observed of `object`.
    long calls(const ObjectBase& object, Operation operation) const;
    long queries(const ObjectBase& object) const;
    long pendingsHandedOut(const ObjectBase& object) const;
    long disposals(const ObjectBase& object) const;
    std::vector<icu::UnicodeString> questions(const ObjectBase& object) const;
    // Objects with something observed now.
    std::size_t observedObjects() const;
    // Records dropped because no memory was left for them.
    long lostRecords() const noexcept { return lost_.load(std::memory_order_relaxed); }

    // --- for the in-memory objects -------------------------------------------
    // The operations' entries count totals while totalsCounted is watched
    // (EntryWatch.h); they make the note* calls while callsObserved is.
    static bool observesCalls() noexcept { return (entryWatchers() & callsObserved) != 0; }
    // The per-object count and the entry of a call.
    void noteCall(const ObjectBase& object, Operation operation);
    void noteQuery(const ObjectBase& object, const VEK::VEKInterfaceId* interface, std::int32_t status);
    void noteQuestion(const ObjectBase& object, const icu::UnicodeString& asked);
    // On paths that cannot fail: these never raise.
    void noteHandedOut(const ObjectBase& object) noexcept;
    void noteDisposed(const ObjectBase& object) noexcept;
    // The object goes: what was observed of it goes too.
    void forget(const ObjectBase& object) noexcept;

private:
    struct Observed {
        std::array<long, operationCount> calls{};
        long queries = 0;
        long pendings = 0;
        long disposals = 0;
        std::vector<icu::UnicodeString> questions;
    };
    // Sets a switch, and what the operations' entries watch.
    void set(std::atomic<bool>& flag, bool on) noexcept;
    // The object's record, made when observing (null when not); under mutex_.
    Observed* observed(const ObjectBase& object);
    // A copy of what was observed of the object.
    Observed observedOf(const ObjectBase& object) const;
    // Counts a pending object handed out or disposed, dropping it when no
    // memory is left for the object's record.
    void notePendingCount(const ObjectBase& object, long Observed::*count) noexcept;

    std::atomic<bool> totals_{true};
    std::atomic<bool> observing_{true};
    std::atomic<bool> recording_{false};
    std::atomic<bool> anyObserved_{false}; // observed_ is not empty
    std::atomic<long> lost_{0};
    mutable std::mutex mutex_; // guards what follows
    std::vector<JournalEntry> entries_;
    // In malloc's memory (MallocAllocator.h says why).
    std::unordered_map<const ObjectBase*, Observed, std::hash<const ObjectBase*>, std::equal_to<>,
                       MallocAllocator<std::pair<const ObjectBase* const, Observed>>>
        observed_;
};

} // namespace bpu::app
