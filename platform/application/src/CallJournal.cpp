#include "bpu/application/CallJournal.h"

#include "CallTotals.h"

#include <new>

namespace bpu::app {

JournalEntry JournalEntry::call(const ObjectBase& on, Operation operation) noexcept
{
    JournalEntry entry;
    entry.object = &on;
    entry.operation = operation;
    return entry;
}

JournalEntry JournalEntry::query(const ObjectBase& on, const VEK::VEKInterfaceId& interface,
                                 std::int32_t status) noexcept
{
    JournalEntry entry;
    entry.object = &on;
    entry.isQuery = true;
    entry.interface = interface;
    entry.status = status;
    return entry;
}

CallJournal& journal() noexcept
{
    // Made in storage of its own, so that making it cannot fail.
    alignas(CallJournal) static unsigned char storage[sizeof(CallJournal)];
    // The static is only a pointer, so no destructor runs at exit and late releases can still
    // reach the journal.
    static CallJournal* const journal = new (storage) CallJournal;
    return *journal;
}

void CallJournal::set(std::atomic<bool>& flag, bool on) noexcept
{
    const std::lock_guard<std::mutex> lock(mutex_);
    flag.store(on, std::memory_order_relaxed);
    if (totals_.load(std::memory_order_relaxed)) {
        startWatching(totalsCounted);
    } else {
        stopWatching(totalsCounted);
    }
    if (observing_.load(std::memory_order_relaxed) || recording_.load(std::memory_order_relaxed)) {
        startWatching(callsObserved);
    } else {
        stopWatching(callsObserved);
    }
}

void CallJournal::observe(bool on) noexcept { set(observing_, on); }

void CallJournal::countTotals(bool on) noexcept { set(totals_, on); }

void CallJournal::start()
{
    {
        // The inner block releases the mutex before set takes it again; holding it across that
        // call would deadlock.
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }
    set(recording_, true);
}

void CallJournal::stop() noexcept { set(recording_, false); }

long CallJournal::total(Operation operation) const
{
    const auto index = static_cast<std::size_t>(operation);
    return callTotals.owners[index].load(std::memory_order_relaxed) +
           callTotals.others[index].load(std::memory_order_relaxed);
}

void CallJournal::clearTotals() noexcept
{
    for (std::atomic<long>& counter : callTotals.owners) counter.store(0, std::memory_order_relaxed);
    for (std::atomic<long>& counter : callTotals.others) counter.store(0, std::memory_order_relaxed);
}

CallJournal::Observed* CallJournal::observed(const ObjectBase& object)
{
    if (!observing_.load(std::memory_order_relaxed)) return nullptr;
    Observed* record = &observed_[&object];
    anyObserved_.store(true, std::memory_order_relaxed);
    return record;
}

void CallJournal::noteCall(const ObjectBase& object, Operation operation)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (Observed* seen = observed(object)) ++seen->calls[static_cast<std::size_t>(operation)];
    if (recording_.load(std::memory_order_relaxed)) entries_.push_back(JournalEntry::call(object, operation));
}

void CallJournal::noteQuery(const ObjectBase& object, const VEK::VEKInterfaceId* interface, std::int32_t status)
{
    if (!observing_.load(std::memory_order_relaxed) && !recording_.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (Observed* seen = observed(object)) ++seen->queries;
    if (recording_.load(std::memory_order_relaxed) && interface) {
        entries_.push_back(JournalEntry::query(object, *interface, status));
    }
}

void CallJournal::noteQuestion(const ObjectBase& object, const icu::UnicodeString& asked)
{
    if (!observing_.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    if (Observed* seen = observed(object)) seen->questions.push_back(asked);
}

void CallJournal::notePendingCount(const ObjectBase& object, long Observed::*count) noexcept
{
    if (!observing_.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    try {
        if (Observed* seen = observed(object)) ++(seen->*count);
    } catch (const std::bad_alloc&) {
        lost_.fetch_add(1, std::memory_order_relaxed);
    }
}

void CallJournal::noteHandedOut(const ObjectBase& object) noexcept { notePendingCount(object, &Observed::pendings); }

void CallJournal::noteDisposed(const ObjectBase& object) noexcept { notePendingCount(object, &Observed::disposals); }

void CallJournal::forget(const ObjectBase& object) noexcept
{
    // Lets objects go without taking the mutex while no tallies exist.
    if (!anyObserved_.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    observed_.erase(&object);
    anyObserved_.store(!observed_.empty(), std::memory_order_relaxed);
}

CallJournal::Observed CallJournal::observedOf(const ObjectBase& object) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = observed_.find(&object);
    // Uses find, so asking about an unknown object yields empty tallies without adding one.
    return found == observed_.end() ? Observed() : found->second;
}

long CallJournal::calls(const ObjectBase& object, Operation operation) const
{
    return observedOf(object).calls[static_cast<std::size_t>(operation)];
}

long CallJournal::queries(const ObjectBase& object) const { return observedOf(object).queries; }

long CallJournal::pendingsHandedOut(const ObjectBase& object) const { return observedOf(object).pendings; }

long CallJournal::disposals(const ObjectBase& object) const { return observedOf(object).disposals; }

std::vector<icu::UnicodeString> CallJournal::questions(const ObjectBase& object) const
{
    return observedOf(object).questions;
}

std::size_t CallJournal::observedObjects() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return observed_.size();
}

} // namespace bpu::app
