#pragma once
// The process-wide fault injector of the in-memory application: it arms and
// fires faults; counting calls is the call journal's (CallJournal.h).
//
//   faults().throwOnCall("IEOMInstanceInterface.getObject", 3);
//   // the third getObject after this line raises VEKSystemException_22
//   // (code injectedFailureCode) through throwit; later calls behave again
//   faults().fired();   // true once it has raised
//
//   faults().failQuery(4);
//   // the fourth queryInterface after this line, on whatever object, answers
//   // 1: a strict cast raises its cast failure, a lenient one ends empty
//   faults().failedQueryObject();      // the object that was asked
//   faults().failedQueryInterface();   // and the interface it was asked for
//
// One fault is armed at a time; arming replaces the previous one, of either
// kind. A raiser chooses what the fault raises (another class of the family,
// another error number or message). A loop that
// drives every error path ends on the injector's own word:
//
//   for (long n = 1;; ++n) {
//       faults().throwOnCall(op, n);
//       try { run(); } catch (const VEK::VEKException_22&) {}
//       if (!faults().fired()) break;   // the operation ran fewer than n times
//       ...check what the failure left behind...
//   }
//
// Every in-memory operation enters through enter(), which raises when the
// armed fault is due. An armed fault is told to the operations' entries
// (faultArmed, EntryWatch.h): with nothing armed, they do not call in at all.
// An armed fault counts down the calls of its own operation. Every member may
// be called from any thread; arm from one thread at a time. Unknown operation
// names are rejected (std::invalid_argument), so a typo cannot make a loop end
// at once and look like a pass.
#include "bpu/application/EntryWatch.h"
#include "bpu/application/ProcessWide.h"
#include "bpu/application/Operation.h"
#include "kernel/VEKFrameworkObject.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace bpu::app {

// Error number of an injected failure.
inline constexpr std::int32_t injectedFailureCode = 2090000001;

class FaultInjector {
public:
    // Raises the armed fault; it must leave by an exception (one of the
    // framework's family, through throwit). One that returns is followed by
    // the injector's own failure.
    using Raiser = std::function<void(Operation)>;
    // Told the moment an armed cast failure strikes, inside the failing
    // queryInterface (a debugger's breakpoint stops there); must neither
    // throw nor allocate.
    using FiringHook = void (*)(const char* what) noexcept;

    // Arms: the n-th subsequent call (n >= 1) of `operation` raises, by
    // default VEKSystemException_22 with injectedFailureCode, else as
    // `raise` does.
    void throwOnCall(std::string_view operation, long n);
    void throwOnCall(Operation operation, long n, Raiser raise = {});
    // Arms a failed cast instead: the n-th subsequent queryInterface (n >= 1)
    // on any in-memory object answers `status` (1: no such interface) in
    // place of the object's own answer, telling `onFire` first.
    void failQuery(long n, std::int32_t status = 1, FiringHook onFire = nullptr);
    // Disarms without forgetting whether it fired.
    void disarm() noexcept;
    // True when the fault armed last has raised.
    bool fired() const noexcept { return fired_.load(std::memory_order_relaxed); }

    // Disarms and forgets firing.
    void reset() noexcept;

    // Entry check of an in-memory operation while faultArmed is watched:
    // raises when the armed fault is due.
    void enter(Operation operation)
    {
        // Acquire pairs with the release that arms: a caller that sees armed_
        // sees the target and the count set before it.
        if (armed_.load(std::memory_order_acquire)) enterArmed(operation);
    }
    // Entry check of a queryInterface while faultArmed is watched: the status to answer when the
    // armed cast failure is due, else 0 (the object answers for itself).
    // `id` is the interface asked for, null when the query named none.
    std::int32_t enterQuery(std::string_view objectName, const VEK::VEKInterfaceId* id);
    // The object whose query the cast failure armed last answered ("" when none).
    std::string failedQueryObject() const;
    // The interface that query asked for (nullopt when none fired or it named none).
    std::optional<VEK::VEKInterfaceId> failedQueryInterface() const;

private:
    // Counts the call down when it is the armed operation's; raises at 0.
    void enterArmed(Operation operation);
    [[noreturn]] void raise(Operation operation);

    std::atomic<bool> armed_{false};
    std::atomic<bool> fired_{false};
    std::atomic<long> remaining_{0};
    std::atomic<Operation> target_{Operation::getParent};
    mutable std::mutex mutex_; // guards raiser_ and the failed query's object and interface
    Raiser raiser_;
    std::atomic<bool> queryArmed_{false};
    std::atomic<long> queryRemaining_{0};
    std::atomic<std::int32_t> queryStatus_{1};
    std::atomic<FiringHook> queryHook_{nullptr};
    std::string failedQueryObject_;                           // guarded by mutex_
    std::optional<VEK::VEKInterfaceId> failedQueryInterface_; // guarded by mutex_
};

} // namespace bpu::app
