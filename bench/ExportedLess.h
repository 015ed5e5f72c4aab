#pragma once
// The ustring baseline that carries the library's linkage: ICU's code-unit
// comparison as a free function exported from a shared library of its own
// (bpu_bench_exported), so the call goes through the procedure linkage table
// as a call of the library's comparator does. What the comparator adds beyond
// it is its member call's `this`.
#include <unicode/unistr.h>

#if defined(_WIN32)
#  if defined(BPU_BENCH_EXPORTED_BUILD)
#    define BPU_BENCH_EXPORTED __declspec(dllexport)
#  else
#    define BPU_BENCH_EXPORTED __declspec(dllimport)
#  endif
#else
#  define BPU_BENCH_EXPORTED __attribute__((visibility("default")))
#endif

namespace bpu::bench {

// The same as icuCodeUnitLess (OutOfLine.h), from another module.
BPU_BENCH_EXPORTED bool exportedCodeUnitLess(const icu::UnicodeString& a, const icu::UnicodeString& b);

} // namespace bpu::bench
