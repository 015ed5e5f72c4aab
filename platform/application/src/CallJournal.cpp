#include "bpu/application/CallJournal.h"

#include <new>

namespace bpu::app {

CallJournal& journal() noexcept
{
    // Made in storage of its own, so that making it cannot fail.
    alignas(CallJournal) static unsigned char storage[sizeof(CallJournal)];
    static CallJournal* const journal = new (storage) CallJournal;
    return *journal;
}

void CallJournal::set(std::atomic<bool>& flag, bool on) noexcept
{
    const std::lock_guard<std::mutex> lock(mutex_);
    flag.store(on, std::memory_order_relaxed);
    active_.store(observing_.load(std::memory_order_relaxed) || recording_.load(std::memory_order_relaxed),
                  std::memory_order_relaxed);
}

void CallJournal::observe(bool on) noexcept { set(observing_, on); }

void CallJournal::start()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        entries_.clear();
    }
    set(recording_, true);
}

void CallJournal::stop() noexcept { set(recording_, false); }

CallJournal::Observed* CallJournal::observed(const ObjectBase& object)
{
    if (!observing_.load(std::memory_order_relaxed)) return nullptr;
    anyObserved_.store(true, std::memory_order_relaxed);
    return &observed_[&object];
}

void CallJournal::noteCall(const ObjectBase& object, Operation operation)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (Observed* seen = observed(object)) ++seen->calls[static_cast<std::size_t>(operation)];
    if (!recording_.load(std::memory_order_relaxed)) return;
    entries_.push_back({&object, false, operation, {}, 0});
}

void CallJournal::noteQuery(const ObjectBase& object, const VEK::VEKInterfaceId* interface, std::int32_t status)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (Observed* seen = observed(object)) ++seen->queries;
    if (!recording_.load(std::memory_order_relaxed) || !interface) return;
    entries_.push_back({&object, true, Operation::getParent, *interface, status});
}

void CallJournal::noteQuestion(const ObjectBase& object, const icu::UnicodeString& asked)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    if (Observed* seen = observed(object)) seen->questions.push_back(asked);
}

void CallJournal::notePending(const ObjectBase& object, bool handedOut) noexcept
{
    const std::lock_guard<std::mutex> lock(mutex_);
    try {
        if (Observed* seen = observed(object)) ++(handedOut ? seen->pendings : seen->disposals);
    } catch (const std::bad_alloc&) {
        lost_.fetch_add(1, std::memory_order_relaxed);
    }
}

void CallJournal::forget(const ObjectBase& object) noexcept
{
    if (!anyObserved_.load(std::memory_order_relaxed)) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    observed_.erase(&object);
    anyObserved_.store(!observed_.empty(), std::memory_order_relaxed);
}

CallJournal::Observed CallJournal::observedOf(const ObjectBase& object) const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = observed_.find(&object);
    return found == observed_.end() ? Observed() : found->second;
}

long CallJournal::calls(const ObjectBase& object, Operation operation) const
{
    return observedOf(object).calls[static_cast<std::size_t>(operation)];
}

long CallJournal::queries(const ObjectBase& object) const { return observedOf(object).queries; }

long CallJournal::pendings(const ObjectBase& object, bool handedOut) const
{
    const Observed observed = observedOf(object);
    return handedOut ? observed.pendings : observed.disposals;
}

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
