#include "bpu/application/FaultInjector.h"

#include "kernel/VEKSystemException_22.h"

#include <new>
#include <stdexcept>

namespace bpu::app {

FaultInjector& faults() noexcept
{
    // Made in storage of its own, so that making it cannot fail.
    alignas(FaultInjector) static unsigned char storage[sizeof(FaultInjector)];
    // No destructor runs for it, so objects torn down late in the program can still call enter.
    static FaultInjector* const injector = new (storage) FaultInjector;
    return *injector;
}

void FaultInjector::throwOnCall(std::string_view operation, long n) { throwOnCall(operationNamed(operation), n); }

void FaultInjector::throwOnCall(Operation operation, long n, Raiser raise)
{
    if (n < 1) throw std::invalid_argument("throwOnCall counts calls from 1");
    queryArmed_.store(false, std::memory_order_relaxed);
    // Disarmed first, armed last with release: a caller sees either the old
    // fault off or the whole new one, never the new target with an old count.
    armed_.store(false, std::memory_order_relaxed);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        raiser_ = std::move(raise);
    }
    fired_.store(false, std::memory_order_relaxed);
    target_.store(operation, std::memory_order_relaxed);
    remaining_.store(n, std::memory_order_relaxed);
    armed_.store(true, std::memory_order_release);
    startWatching(faultArmed);
}

void FaultInjector::failQuery(long n, std::int32_t status, FiringHook onFire)
{
    if (n < 1) throw std::invalid_argument("failQuery counts queries from 1");
    if (status == 0) throw std::invalid_argument("a failed query answers a status other than 0");
    armed_.store(false, std::memory_order_relaxed);
    queryArmed_.store(false, std::memory_order_relaxed);
    fired_.store(false, std::memory_order_relaxed);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        failedQueryObject_.clear();
        failedQueryInterface_.reset();
    }
    queryStatus_.store(status, std::memory_order_relaxed);
    queryHook_.store(onFire, std::memory_order_relaxed);
    queryRemaining_.store(n, std::memory_order_relaxed);
    queryArmed_.store(true, std::memory_order_release);
    startWatching(faultArmed);
}

void FaultInjector::disarm() noexcept
{
    armed_.store(false, std::memory_order_release);
    queryArmed_.store(false, std::memory_order_release);
    stopWatching(faultArmed);
}

std::int32_t FaultInjector::enterQuery(std::string_view objectName, const VEK::VEKInterfaceId* id)
{
    if (!queryArmed_.load(std::memory_order_acquire)) return 0;
    if (queryRemaining_.fetch_sub(1, std::memory_order_acq_rel) != 1) return 0;
    queryArmed_.store(false, std::memory_order_relaxed);
    stopWatching(faultArmed);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        failedQueryObject_ = objectName;
        failedQueryInterface_ = id ? std::optional<VEK::VEKInterfaceId>(*id) : std::nullopt;
    }
    fired_.store(true, std::memory_order_release);
    if (const FiringHook hook = queryHook_.load(std::memory_order_relaxed)) hook("queryInterface");
    return queryStatus_.load(std::memory_order_relaxed);
}

std::string FaultInjector::failedQueryObject() const
{
    if (!fired_.load(std::memory_order_acquire)) return {};
    const std::lock_guard<std::mutex> lock(mutex_);
    return failedQueryObject_;
}

std::optional<VEK::VEKInterfaceId> FaultInjector::failedQueryInterface() const
{
    if (!fired_.load(std::memory_order_acquire)) return std::nullopt;
    const std::lock_guard<std::mutex> lock(mutex_);
    return failedQueryInterface_;
}

void FaultInjector::reset() noexcept
{
    armed_.store(false, std::memory_order_relaxed);
    queryArmed_.store(false, std::memory_order_relaxed);
    queryRemaining_.store(0, std::memory_order_relaxed);
    fired_.store(false, std::memory_order_relaxed);
    remaining_.store(0, std::memory_order_relaxed);
    stopWatching(faultArmed);
}

void FaultInjector::enterArmed(Operation operation)
{
    // Only the call that takes the count from 1 to 0 fires, so among racing
    // callers exactly one does.
    if (target_.load(std::memory_order_relaxed) != operation) return;
    if (remaining_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    armed_.store(false, std::memory_order_relaxed);
    stopWatching(faultArmed);
    fired_.store(true, std::memory_order_relaxed);
    raise(operation);
}

void FaultInjector::raise(Operation operation)
{
    Raiser raiser;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Copied so that it can run without the lock; a raiser may then arm the injector again.
        raiser = raiser_;
    }
    if (raiser) raiser(operation);
    // Reached without a raiser, or when the raiser returns instead of throwing.
    VEK::VEKSystemException_22 failure(injectedFailureCode,
                                       "Injected failure in " + std::string(operationName(operation)), false);
    failure.throwit("VEKException");
}

} // namespace bpu::app
