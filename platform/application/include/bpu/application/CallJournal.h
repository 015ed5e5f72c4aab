#pragma once
// The call journal: what tests observe of the in-memory framework objects,
// kept apart from the objects themselves.
//
// Observing (on from the start; the host switches it off for large runs):
// per object, the calls of each operation, the queryInterface calls, the
// pending objects handed out and disposed, and the representation classes
// an object-model object was asked for.
//
//   model.instance("A").calls(Operation::getParent);   // reads the journal
//   journal().observe(false);                          // a run that needs no counts
//
// Recording (off until start()): every operation (at its entry, so also one
// that raises) and every queryInterface with the status it answered, in the
// order they came:
//
//   journal().start();
//   utilities->showDressUpVisibilityControlMarker(true);
//   journal().stop();
//   for (const JournalEntry& entry : journal().entries()) ...
//
// Calls from any thread are observed and recorded, in the order they reach
// the journal; read the entries once recording stopped. When neither is on,
// the journal costs each call one relaxed load. What is observed of an object
// goes when the object does; the entries name objects of the model, valid
// while it lives.
#include "bpu/application/MallocAllocator.h"
#include "bpu/application/ProcessWide.h"
#include "bpu/application/Operation.h"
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

struct JournalEntry {
    const ObjectBase* object = nullptr;
    bool isQuery = false;
    Operation operation = Operation::getParent; // an operation's
    VEK::VEKInterfaceId interface;              // a query's
    std::int32_t status = 0;                    // a query's answer

    bool is(Operation op, const ObjectBase* on) const noexcept { return !isQuery && operation == op && object == on; }
};

class CallJournal {
public:
    // Per-object observation on or off (what was observed stays).
    void observe(bool on) noexcept;
    // Forgets what was recorded and records from now on.
    void start();
    void stop() noexcept;
    bool recording() const noexcept { return recording_.load(std::memory_order_relaxed); }
    const std::vector<JournalEntry>& entries() const noexcept { return entries_; }

    // What was observed of `object`.
    long calls(const ObjectBase& object, Operation operation) const;
    long queries(const ObjectBase& object) const;
    // Pending objects the object handed out (true) or had disposed (false).
    long pendings(const ObjectBase& object, bool handedOut) const;
    std::vector<icu::UnicodeString> questions(const ObjectBase& object) const;
    // Objects with something observed now.
    std::size_t observedObjects() const;

    // --- for the in-memory objects -------------------------------------------
    // True while observing or recording: only then are the note* calls made.
    bool observing() const noexcept { return active_.load(std::memory_order_relaxed); }
    void noteCall(const ObjectBase& object, Operation operation);
    void noteQuery(const ObjectBase& object, const VEK::VEKInterfaceId* interface, std::int32_t status);
    void noteQuestion(const ObjectBase& object, const icu::UnicodeString& asked);
    // Never raises: a record that cannot be made is dropped and counted in
    // lostRecords(), so a release or a dispose observed stays one that cannot fail.
    void notePending(const ObjectBase& object, bool handedOut) noexcept;
    // Records dropped for want of memory since the process started.
    long lostRecords() const noexcept { return lost_.load(std::memory_order_relaxed); }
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
    // Sets a switch, and whether the objects call in at all.
    void set(std::atomic<bool>& flag, bool on) noexcept;
    // The object's record, made when observing (null when not); under mutex_.
    Observed* observed(const ObjectBase& object);
    // A copy of what was observed of the object.
    Observed observedOf(const ObjectBase& object) const;

    std::atomic<bool> active_{true};
    std::atomic<bool> observing_{true};
    std::atomic<bool> recording_{false};
    std::atomic<bool> anyObserved_{false}; // observed_ is not empty
    mutable std::mutex mutex_;             // guards what follows
    std::vector<JournalEntry> entries_;
    // In malloc's memory (MallocAllocator.h says why).
    std::unordered_map<const ObjectBase*, Observed, std::hash<const ObjectBase*>, std::equal_to<>,
                       MallocAllocator<std::pair<const ObjectBase* const, Observed>>>
        observed_;
    std::atomic<long> lost_{0};
};

} // namespace bpu::app
