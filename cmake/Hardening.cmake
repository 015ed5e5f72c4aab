# Hardening: the library runs inside the application's process, so its
# binaries get what a distribution gives its own packages (the flags of
# Debian's dpkg-buildflags, with BIND_NOW). The release, package and Windows
# release presets turn it on (the "hardened" preset fragment); the benchmarks
# compare builds with it and without (docs/performance.md, "Hardening").
#
# ELF: stack protector (strong), fortified libc calls, stack-clash protection,
# full RELRO with every symbol bound at load (BIND_NOW). Fortify needs
# optimisation, so a Debug build leaves it out; it is undefined first in case
# the compiler predefines another level.
# PE (MinGW-w64): a relocatable image (ASLR) with high-entropy addresses, data
# execution prevention, and the stack protector, whose runtime GCC ships as
# libssp-0.dll (shipped beside the other runtime DLLs, cmake/Windows.cmake).
# Windows code probes each page of a large stack frame already (___chkstk_ms),
# which is what stack-clash protection adds on ELF.

# bpu_harden_static_libraries(<targets...>): a static library's objects call
# the stack protector's runtime, which on MinGW is a library of its own
# (libssp) that only a hardened link adds; so the program a user links them
# into (not hardened, perhaps) gets it from the targets' usage requirements.
# Glibc holds the runtime itself: nothing to add on ELF.
function(bpu_harden_static_libraries)
  if(NOT BPU_HARDENING OR NOT MINGW)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_link_libraries(${target} INTERFACE ssp)
    endif()
  endforeach()
endfunction()

option(BPU_HARDENING "Build with the usual hardening of a distribution's binaries" OFF)
message(STATUS "Hardening: ${BPU_HARDENING}")
# The same for a build without CMake: what the testing kit's pkg-config file
# adds to its static libraries.
set(BPU_HARDENING_STATIC_LIBS "")
if(BPU_HARDENING AND MINGW)
  set(BPU_HARDENING_STATIC_LIBS " -lssp")
endif()
if(NOT BPU_HARDENING)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  message(FATAL_ERROR "BPU_HARDENING knows the flags of GCC and clang only, not of ${CMAKE_CXX_COMPILER_ID}")
endif()

# At the link too: there the MinGW driver adds the protector's runtime (libssp).
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong)
if(WIN32)
  add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
else()
  add_compile_options(-fstack-clash-protection "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=3>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

