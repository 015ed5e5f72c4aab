#include "application/CallJournal.h"

namespace bpu::app {

CallJournal& journal() noexcept
{
    static CallJournal journal;
    return journal;
}

void CallJournal::start()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    recording_.store(true, std::memory_order_relaxed);
}

void CallJournal::recordCall(const ObjectBase& object, Operation operation)
{
    JournalEntry entry;
    entry.object = &object;
    entry.operation = operation;
    const std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(entry);
}

void CallJournal::recordQuery(const ObjectBase& object, const VEK::VEKInterfaceId& interface, std::int32_t status)
{
    JournalEntry entry;
    entry.object = &object;
    entry.isQuery = true;
    entry.interface = interface;
    entry.status = status;
    const std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(entry);
}

} // namespace bpu::app
