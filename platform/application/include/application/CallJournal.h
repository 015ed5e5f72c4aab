#pragma once
// The journal of the calls made on in-memory framework objects: every
// operation (at its entry, so also one that raises) and every queryInterface
// with the status it answered, in the order they came, while recording.
//
//   journal().start();
//   utilities->showDressUpVisibilityControlMarker(true);
//   journal().stop();
//   for (const JournalEntry& entry : journal().entries()) ...
//
// Calls from any thread are recorded, in the order they reach the journal;
// read the entries once recording stopped. When not recording, the journal
// costs each call one relaxed load. The objects named are the
// model's; entries are valid while the model lives.
#include "application/Operation.h"
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cstdint>
#include <mutex>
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
    // Forgets what was recorded and records from now on.
    void start();
    void stop() noexcept { recording_.store(false, std::memory_order_relaxed); }
    bool recording() const noexcept { return recording_.load(std::memory_order_relaxed); }
    const std::vector<JournalEntry>& entries() const noexcept { return entries_; }

    // --- for ObjectBase ------------------------------------------------------
    void recordCall(const ObjectBase& object, Operation operation);
    void recordQuery(const ObjectBase& object, const VEK::VEKInterfaceId& interface, std::int32_t status);

private:
    std::atomic<bool> recording_{false};
    std::mutex mutex_; // guards entries_ while recording
    std::vector<JournalEntry> entries_;
};

// The one journal of the process (defined in the application library).
CallJournal& journal() noexcept;

} // namespace bpu::app
