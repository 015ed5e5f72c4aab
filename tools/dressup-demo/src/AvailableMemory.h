#pragma once
// availableMemory(): the bytes this process can still take before the system
// would have to kill it, as far as the system tells: the smaller of the
// kernel's estimate of available memory and what the process's memory
// control group has left. nullopt when the system tells nothing (then a
// caller cannot refuse on memory and does not).
#include <optional>

namespace bpu::demo {

std::optional<double> availableMemory();

} // namespace bpu::demo
