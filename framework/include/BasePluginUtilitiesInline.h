#pragma once
/// \file
/// Inlining hints of BasePluginUtilities, spelled for each compiler it builds
/// with, so that no header of the library carries a GNU-only attribute.
/// Each use says in a comment which measurement asked for it.
/// \def BPU_ALWAYS_INLINE
/// Inlines the function at every call the compiler can. Put it on an inline
/// function only: GCC warns when it cannot inline an out-of-line one.
/// \def BPU_NEVER_INLINE
/// Keeps the function out of line at every call.
/// \def BPU_COLD
/// Marks a function as rarely called, so that callers lay out its calls away
/// from their hot path. Nothing on MSVC, which has no such hint.
#if defined(_MSC_VER) && !defined(__clang__)
#  define BPU_ALWAYS_INLINE __forceinline
#  define BPU_NEVER_INLINE __declspec(noinline)
#  define BPU_COLD
#elif defined(__GNUC__) || defined(__clang__)
#  define BPU_ALWAYS_INLINE [[gnu::always_inline]] inline
#  define BPU_NEVER_INLINE [[gnu::noinline]]
#  define BPU_COLD [[gnu::cold]]
#else
#  define BPU_ALWAYS_INLINE inline
#  define BPU_NEVER_INLINE
#  define BPU_COLD
#endif
