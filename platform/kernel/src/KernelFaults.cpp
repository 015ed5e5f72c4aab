// The kernel's fault hook and call counters.
#include "bpu/kernel/KernelFaults.h"

#include "KernelInternals.h"

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>

namespace VEK {
namespace {

using standin::KernelCall;
using standin::KernelFailure;
using standin::kernelCallCount;

// Counts kernel calls by kind and can make a chosen one fail, for code that wants to see how
// callers cope. Each entry into enterKernelCall bumps its counter, runs a pending action if one
// waits for that kind, and then counts down an armed fault. The functions in standin set up, query
// and clear the one shared state_. Setters write the details first and publish them last through
// `armed` or `action`, which enterKernelCall reads first.
struct CallInfo {
    std::string_view name;
    KernelFailure failure;
};

// Indexed by the numeric value of a KernelCall, so the rows must stay in the order of its
// enumerators.
constexpr CallInfo callInfo[] = {
#define VEK_KERNEL_CALL_INFO(name, text, failure) {text, KernelFailure::failure},
    VEK_KERNEL_CALLS(VEK_KERNEL_CALL_INFO)
#undef VEK_KERNEL_CALL_INFO
};

// Constant-initialised and trivially destructible: kernel calls arrive from
// other libraries' static initialisers and destructors, whatever the order.
struct FaultState {
    std::atomic<bool> armed{false};
    std::atomic<bool> fired{false};
    // Matching calls left until the fault fires, the failing one included. It can drop below zero
    // when several threads are past the `armed` check together.
    std::atomic<long> remaining{0};
    std::atomic<KernelCall> target{KernelCall::allocSeqData};
    std::atomic<standin::KernelFaultHook> hook{nullptr};
    std::atomic<long> calls[kernelCallCount] = {};
    // The pending action of runAtNextKernelCall: taken by exchange, so it
    // runs once even when several threads enter the call together.
    std::atomic<void (*)(void*)> action{nullptr};
    std::atomic<void*> actionContext{nullptr};
    std::atomic<KernelCall> actionTarget{KernelCall::allocSeqData};
};
FaultState state_;

std::size_t indexOf(KernelCall call) noexcept { return static_cast<std::size_t>(call); }

} // namespace

void kernel::enterKernelCall(KernelCall call)
{
    state_.calls[indexOf(call)].fetch_add(1, std::memory_order_relaxed);
    if (state_.action.load(std::memory_order_acquire) != nullptr &&
        state_.actionTarget.load(std::memory_order_relaxed) == call) {
        // The load above is only a cheap test. The exchange decides which thread gets the action;
        // the others receive null and go on.
        void (*const action)(void*) = state_.action.exchange(nullptr, std::memory_order_acq_rel);
        if (action != nullptr) action(state_.actionContext.load(std::memory_order_relaxed));
    }
    if (!state_.armed.load(std::memory_order_acquire)) return;
    if (state_.target.load(std::memory_order_relaxed) != call) return;
    // With n = 3 the fetch_sub returns 3, 2 and then 1, so the third matching call goes on to
    // fail. Only one thread can see the 1.
    if (state_.remaining.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Must be cleared before anything is raised: raiseSystemException goes through
    // applyErrorPolicy, which enters this function again and would otherwise still find the fault
    // armed.
    state_.armed.store(false, std::memory_order_relaxed);
    state_.fired.store(true, std::memory_order_relaxed);
    // The names are literals, so terminated.
    if (const standin::KernelFaultHook hook = state_.hook.load(std::memory_order_relaxed)) {
        hook(callInfo[indexOf(call)].name.data());
    }
    if (callInfo[indexOf(call)].failure == KernelFailure::Allocation) throw std::bad_alloc();
    raiseSystemException(standin::injectedKernelFailureCode,
                         "Injected failure in " + std::string(callInfo[indexOf(call)].name));
}

namespace standin {

std::string_view kernelCallName(KernelCall call) noexcept { return callInfo[indexOf(call)].name; }

std::optional<KernelCall> findKernelCall(std::string_view name) noexcept
{
    for (const KernelCall call : allKernelCalls()) {
        if (kernelCallName(call) == name) return call;
    }
    return std::nullopt;
}

KernelFailure kernelFailureOf(KernelCall call) noexcept { return callInfo[indexOf(call)].failure; }

void failKernelCall(KernelCall call, long n, KernelFaultHook onFire)
{
    // Checked before any store, so a rejected count leaves an earlier fault as it was.
    if (n < 1) throw std::invalid_argument("failKernelCall counts calls from 1");
    state_.armed.store(false, std::memory_order_relaxed);
    state_.fired.store(false, std::memory_order_relaxed);
    state_.target.store(call, std::memory_order_relaxed);
    state_.hook.store(onFire, std::memory_order_relaxed);
    state_.remaining.store(n, std::memory_order_relaxed);
    // Release pairs with the acquire load in enterKernelCall: a thread that sees this store also
    // sees the target, hook and count written above.
    state_.armed.store(true, std::memory_order_release);
}

// Leaves `fired` alone, so kernelFaultFired still answers for the fault just disarmed.
void disarmKernelFault() noexcept { state_.armed.store(false, std::memory_order_release); }

bool kernelFaultFired() noexcept { return state_.fired.load(std::memory_order_relaxed); }

long kernelCalls(KernelCall call) noexcept { return state_.calls[indexOf(call)].load(std::memory_order_relaxed); }

// The target and hook keep their old values; failKernelCall overwrites both before it arms again.
void resetKernelFaults() noexcept
{
    state_.armed.store(false, std::memory_order_relaxed);
    state_.fired.store(false, std::memory_order_relaxed);
    state_.remaining.store(0, std::memory_order_relaxed);
    for (std::atomic<long>& count : state_.calls) count.store(0, std::memory_order_relaxed);
    state_.action.store(nullptr, std::memory_order_relaxed);
}

// Waits for the next call of this kind, not of any kind. A new request replaces a pending one, and
// a null action just cancels it.
void runAtNextKernelCall(KernelCall call, void (*action)(void*), void* context) noexcept
{
    state_.action.store(nullptr, std::memory_order_relaxed);
    state_.actionTarget.store(call, std::memory_order_relaxed);
    state_.actionContext.store(context, std::memory_order_relaxed);
    state_.action.store(action, std::memory_order_release);
}

} // namespace standin
} // namespace VEK
