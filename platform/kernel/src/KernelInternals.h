#pragma once
#include <cstddef>
// Kernel-internal services shared between the kernel's translation units.
// Nothing here is exported.
#include "bpu/kernel/KernelFaults.h"
#include "kernel/VEKTypeCode_22_9.h"

#include <cstdint>
#include <string>

namespace VEK::kernel {

// Keeps a record of calls bounded: once it holds twice `recentEntries`, the
// oldest go, so that it always holds at least the most recent ones and a
// process that loads and unloads a library over and over does not grow.
inline constexpr std::size_t recentEntries = 4096;
template <class Record>
void keepRecent(Record& record)
{
    if (record.size() > 2 * recentEntries)
        record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(record.size() - recentEntries));
}

// Error number of a type-code lookup that finds no registered type.
inline constexpr std::int32_t unknownTypeErrorNumber = 2020000001;

// The registered type under `name`, without recording the lookup (the
// kernel's own uses are not what the framework's clients asked for). Raises
// like getCachedTypeCode_22_9 when the name is unknown.
VEKTypeCode_22_9 kernelTypeCode(const std::string& name);

// Entry of every kernel call that can fail: counts it, and fails it when the
// armed fault is due (KernelFaults.h).
void enterKernelCall(standin::KernelCall call);

// Raises a VEKSystemException_22 through its throwit.
[[noreturn]] void raiseSystemException(std::int32_t code, const std::string& message);

} // namespace VEK::kernel
