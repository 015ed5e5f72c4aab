#pragma once
// The stand-in kernel's fault hook: any call of the kernel that a client makes
// can be told to fail on its n-th call, so that every error path through the
// kernel can be driven. For tests and the host program only.
//
//   VEK::standin::failKernelCall(VEK::standin::KernelCall::allocSeqData, 2);
//   // the second block allocation from now raises std::bad_alloc
//   ... run ...
//   VEK::standin::kernelFaultFired();   // true once it has failed
//   VEK::standin::disarmKernelFault();
//
// One fault is armed at a time; arming replaces the previous one. The hook is
// in the kernel itself, so it reaches the kernel's allocations from every
// module, also where a replaced operator new of the executable does not (the
// DLLs of a Windows process each have their own).
//
// A failure is either an allocation failure (std::bad_alloc) or a framework
// failure: a VEKSystemException_22 with injectedKernelFailureCode, raised
// through throwit as the kernel raises all of its own. Which one, the table
// below says per call.
#include "kernel/VEKKernelExport.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace VEK::standin {

// Error number of a framework failure injected into a kernel call.
inline constexpr std::int32_t injectedKernelFailureCode = 2090000002;

// X(enumerator, "name", failure): the kernel calls that can fail.
#define VEK_KERNEL_CALLS(X) \
  X(allocSeqData, "Sequence.allocSeqData_22_9", Allocation) \
  X(getCachedTypeCode, "getCachedTypeCode_22_9", Framework) \
  X(getCachedTypeCodeInit, "getCachedTypeCodeInit_22_9", Framework) \
  X(anyConstruct, "VEKAny_22_9.construct", Allocation) \
  X(anyAssignInt, "VEKAny_22_9.operator<<=", Framework) \
  X(initializeStream, "VEKAny_22_9.initializeStream", Allocation) \
  X(marshallerInsert, "VEKAny_22_9.marshaller_insert", Framework) \
  X(setData, "VEKAny_22_9.setData", Framework) \
  X(writeTypeCode, "VEKMarshaller_22_9.writeTypeCode", Framework) \
  X(writeObjectReference, "VEKMarshaller_22_9.writeObjectReference", Framework) \
  X(writeLength, "VEKMarshaller_22_9.writeLength", Framework) \
  X(writeString, "VEKMarshaller_22_9.writeString", Framework) \
  X(applyErrorPolicy, "VEKException_22.applyErrorPolicy", Framework) \
  X(registerCreator, "VEKException_22.registerCreator", Framework) \
  X(unregisterCreator, "VEKException_22.unregisterCreator", Framework)

enum class KernelCall : std::uint8_t {
#define VEK_KERNEL_CALL_ENUMERATOR(name, text, failure) name,
    VEK_KERNEL_CALLS(VEK_KERNEL_CALL_ENUMERATOR)
#undef VEK_KERNEL_CALL_ENUMERATOR
};

enum class KernelFailure : std::uint8_t { Allocation, Framework };

inline constexpr std::size_t kernelCallCount = 0
#define VEK_KERNEL_CALL_COUNT(name, text, failure) +1
    VEK_KERNEL_CALLS(VEK_KERNEL_CALL_COUNT)
#undef VEK_KERNEL_CALL_COUNT
    ;

// Every kernel call of the table, in its order (drives loops over all of them).
constexpr std::array<KernelCall, kernelCallCount> allKernelCalls() noexcept
{
    std::array<KernelCall, kernelCallCount> all{};
    for (std::size_t i = 0; i < kernelCallCount; ++i) all[i] = static_cast<KernelCall>(i);
    return all;
}

// "Sequence.allocSeqData_22_9", ...
VEK_KERNEL_API std::string_view kernelCallName(KernelCall call) noexcept;
VEK_KERNEL_API std::optional<KernelCall> findKernelCall(std::string_view name) noexcept;
VEK_KERNEL_API KernelFailure kernelFailureOf(KernelCall call) noexcept;

// Told the moment an armed fault strikes, inside the failing call, with the
// call's name (a debugger's breakpoint stops there); must neither throw nor
// allocate.
using KernelFaultHook = void (*)(const char* call) noexcept;

// Arms: the n-th subsequent call (n >= 1) of `call` fails, telling `onFire`
// first; later calls behave again. std::invalid_argument for n < 1.
VEK_KERNEL_API void failKernelCall(KernelCall call, long n, KernelFaultHook onFire = nullptr);
// Disarms without forgetting whether it fired.
VEK_KERNEL_API void disarmKernelFault() noexcept;
// True when the fault armed last has failed its call.
VEK_KERNEL_API bool kernelFaultFired() noexcept;
// Calls of `call` since the last reset.
VEK_KERNEL_API long kernelCalls(KernelCall call) noexcept;
// Disarms, forgets firing, drops a pending action and zeroes the counters.
VEK_KERNEL_API void resetKernelFaults() noexcept;

// Runs `action(context)` once, at the next call of `call`, on the calling
// thread and before the call does its own work: a test lets another caller
// act at exactly that point, so that a race two first uses can run (one
// fetches while the other publishes) happens the same way every time. One
// action is pending at a time; setting one replaces the previous one, and a
// null action drops it. Independent of the armed fault.
//
//   VEK::standin::runAtNextKernelCall(VEK::standin::KernelCall::allocSeqData, &useFirst, &state);
VEK_KERNEL_API void runAtNextKernelCall(KernelCall call, void (*action)(void*), void* context) noexcept;

} // namespace VEK::standin
