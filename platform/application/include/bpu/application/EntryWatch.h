#pragma once
// What watches the entry of the in-memory operations: one word that every
// operation reads first, so that an operation nobody watches pays one relaxed
// load and nothing else (no call, no locked instruction, no write).
//
//   totalsCounted   the call journal counts per operation (CallJournal.h)
//   callsObserved   the journal observes per object or records entries
//   faultArmed      the fault injector has a fault armed (FaultInjector.h)
//
// The journal and the injector each keep their own state and set their bit
// when they change it; the bit only says "look". A reader that sees
// faultArmed still takes the injector's own acquire load before it trusts
// the armed fault, so the relaxed load here orders nothing.
//
// One word for the process, constant-initialised (so usable before any
// dynamic initialisation and by objects with static storage) and never
// destroyed; defined once, in the application library, like the objects of
// ProcessWide.h.
#include <atomic>

namespace bpu::app {

enum EntryWatcher : unsigned {
    totalsCounted = 1u << 0,
    callsObserved = 1u << 1,
    faultArmed = 1u << 2,
};

extern std::atomic<unsigned> entryWatch;

inline unsigned entryWatchers() noexcept { return entryWatch.load(std::memory_order_relaxed); }

// Set and clear one watcher's bit; the callers change their own state first.
void startWatching(EntryWatcher watcher) noexcept;
void stopWatching(EntryWatcher watcher) noexcept;

} // namespace bpu::app
