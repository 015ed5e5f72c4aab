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
if(NOT BPU_WINDOWS_DEPS)
  if(DEFINED ENV{BPU_WINDOWS_DEPS})
    set(BPU_WINDOWS_DEPS "$ENV{BPU_WINDOWS_DEPS}")
  elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(BPU_WINDOWS_DEPS "$ENV{XDG_CACHE_HOME}/bpu-windows-deps")
  else()
    set(BPU_WINDOWS_DEPS "$ENV{HOME}/.cache/bpu-windows-deps")
  endif()
endif()
set(BPU_WINDOWS_DEPS "${BPU_WINDOWS_DEPS}" CACHE PATH "Cache folder of .ci/windows-deps")
set(CMAKE_FIND_ROOT_PATH /usr/${BPU_MINGW_TRIPLET} ${BPU_WINDOWS_DEPS}/prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
