#pragma once
/// \file
/// Export macro of the kernel runtime VEKKernelUtil_22_9.
/// \def VEK_KERNEL_API
/// Marks what the kernel runtime exports (imported by its users on Windows).
#if defined(_WIN32)
#  if defined(VEKKERNELUTIL_BUILD)
#    define VEK_KERNEL_API __declspec(dllexport)
#  else
#    define VEK_KERNEL_API __declspec(dllimport)
#  endif
#else
#  define VEK_KERNEL_API __attribute__((visibility("default")))
#endif
