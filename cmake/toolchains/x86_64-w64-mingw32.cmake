# 64-bit Windows with MinGW-w64, posix threads (std::thread over winpthreads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BPU_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BPU_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BPU_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${BPU_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${BPU_MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${BPU_MINGW_TRIPLET}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${BPU_MINGW_TRIPLET}-objdump CACHE FILEPATH "")

# The dependencies that .ci/windows-deps prepared, in its cache folder (the
# same default and the same environment variable as the script), and the cross
# compiler's own root. Programs are the build machine's.
include(${CMAKE_CURRENT_LIST_DIR}/DependencyCache.cmake)
bpu_dependency_cache(BPU_WINDOWS_DEPS bpu-windows-deps)
set(CMAKE_FIND_ROOT_PATH /usr/${BPU_MINGW_TRIPLET} ${BPU_WINDOWS_DEPS}/prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
