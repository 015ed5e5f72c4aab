#pragma once
// Export macro of the kernel runtime VEKKernelUtil_22_9.
#if defined(_WIN32)
#  if defined(VEKKERNELUTIL_BUILD)
#    define VEK_KERNEL_API __declspec(dllexport)
#  else
#    define VEK_KERNEL_API __declspec(dllimport)
#  endif
#else
#  define VEK_KERNEL_API __attribute__((visibility("default")))
#endif
