# clang 14 on LLVM's standard library, libc++ (the libcxx preset, which sets
# -stdlib=libc++ in the flags that the consumer projects are given too).
# GoogleTest must be built with the same standard library: .ci/libcxx-deps
# builds it from Debian's googletest sources into a cache folder, found here
# by the same variable and default as the script's.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)

include(${CMAKE_CURRENT_LIST_DIR}/DependencyCache.cmake)
bpu_dependency_cache(BPU_LIBCXX_DEPS bpu-libcxx-deps)
list(PREPEND CMAKE_PREFIX_PATH ${BPU_LIBCXX_DEPS}/prefix)
