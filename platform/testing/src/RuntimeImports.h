#pragma once
// Points the shared libraries loaded so far at the program's own definitions
// of functions they take from the C++ runtime, named by their mangled names:
// for a program whose replaced global allocation functions must serve the
// libraries' allocations too. ELF does so by itself (the program's
// definitions interpose); on Windows each DLL imports them from the runtime's
// DLL, and this rewrites those imports. Libraries loaded later keep the
// runtime's.
#include <cstddef>

namespace bpu::test::detail {

struct RuntimeReplacement {
    const char* mangledName;
    void* function;
};

void replaceRuntimeFunctionsOfLoadedLibraries(const RuntimeReplacement* replacements, std::size_t count) noexcept;

} // namespace bpu::test::detail
