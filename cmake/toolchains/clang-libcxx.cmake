# clang 14 on LLVM's standard library, libc++ (the libcxx preset, which sets
# -stdlib=libc++ in the flags that the consumer projects are given too).
# GoogleTest must be built with the same standard library: .ci/libcxx-deps
# builds it from Debian's googletest sources into a cache folder, found here
# by the same variable and default as the script's.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)

if(NOT BPU_LIBCXX_DEPS)
  if(DEFINED ENV{BPU_LIBCXX_DEPS})
    set(BPU_LIBCXX_DEPS "$ENV{BPU_LIBCXX_DEPS}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(BPU_LIBCXX_DEPS "$ENV{XDG_CACHE_HOME}/bpu-libcxx-deps")
  else()
    set(BPU_LIBCXX_DEPS "$ENV{HOME}/.cache/bpu-libcxx-deps")
  endif()
endif()
set(BPU_LIBCXX_DEPS "${BPU_LIBCXX_DEPS}" CACHE PATH "Cache folder of .ci/libcxx-deps")
list(PREPEND CMAKE_PREFIX_PATH ${BPU_LIBCXX_DEPS}/prefix)
