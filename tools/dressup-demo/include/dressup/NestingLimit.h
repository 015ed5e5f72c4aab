#pragma once
// The deepest nesting the host hands to the library. The library walks an
// assembly's sub-instances and an entity's parents recursively, one call per
// level, on the caller's stack. A default 8 MiB stack overflows near 47000
// levels in a debug build, 26000 in a release build, 24500 under
// AddressSanitizer and 20500 under ThreadSanitizer; this limit keeps the walk
// to a twentieth of that or less.
//
// Counted as `--depth` counts: the instances strictly between a top-level
// instance and the deepest one below it, or the entities strictly between an
// entity and the last entity of its parent chain.
#include <cstddef>

namespace bpu::demo {

inline constexpr std::size_t largestNesting = 1000;

} // namespace bpu::demo
