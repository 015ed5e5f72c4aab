# Windows builds. The DLLs carry the names the application loads them by (no
# "lib" prefix); executables and DLLs share one folder, where the loader looks
# first, and the compiler's runtime DLLs lie beside them, as they ship with the
# library. When cross-compiling, the tests run under Wine (cmake/wine-run.sh.in).
set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")
set(BPU_WINDOWS_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${BPU_WINDOWS_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${BPU_WINDOWS_BIN_DIR})

set(BPU_RUNTIME_DLLS)
if(MINGW)
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "The compiler's runtime DLL ${dll} was not found")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND BPU_RUNTIME_DLLS "${path}")
  endforeach()
endif()
# bpu_stripped(<out> <dlls...>): copies of the DLLs without their debug
# information, for the install (libstdc++-6.dll: 23.7 MB with it, 2.0 MB
# without); the build folder keeps them whole for debugging.
function(bpu_stripped out)
  find_program(BPU_MINGW_STRIP NAMES ${BPU_MINGW_TRIPLET}-strip x86_64-w64-mingw32-strip REQUIRED)
  set(stripped_dlls)
  foreach(dll IN LISTS ARGN)
    get_filename_component(dll_name ${dll} NAME)
    set(stripped ${PROJECT_BINARY_DIR}/stripped-dlls/${dll_name})
    if(NOT EXISTS ${stripped} OR ${dll} IS_NEWER_THAN ${stripped})
      file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/stripped-dlls)
      execute_process(COMMAND ${BPU_MINGW_STRIP} --strip-unneeded -o ${stripped} ${dll} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    list(APPEND stripped_dlls ${stripped})
  endforeach()
  set(${out} ${stripped_dlls} PARENT_SCOPE)
endfunction()

# They ship with the library: every module that shares C++ objects with it
# must use the same ones.
if(BPU_RUNTIME_DLLS)
  bpu_stripped(bpu_installed_runtime_dlls ${BPU_RUNTIME_DLLS})
  install(FILES ${bpu_installed_runtime_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Library)
endif()

# ICU's DLLs belong to the platform: the build folder gets them so that the
# programs run, and the stand-in platform's component installs them, with
# ICU's licence beside them (cmake/Install.cmake). .ci/windows-deps puts the
# licence of the sources it built them from into its prefix.
string(REGEX MATCH "^[0-9]+" bpu_icu_major "${ICU_VERSION}")
set(bpu_icu_dlls)
foreach(name uc dt)
  find_file(BPU_ICU_${name}_DLL NAMES icu${name}${bpu_icu_major}.dll PATH_SUFFIXES bin REQUIRED)
  list(APPEND bpu_icu_dlls ${BPU_ICU_${name}_DLL})
endforeach()
file(COPY ${BPU_RUNTIME_DLLS} ${bpu_icu_dlls} DESTINATION ${BPU_WINDOWS_BIN_DIR})
bpu_stripped(bpu_installed_icu_dlls ${bpu_icu_dlls})
get_filename_component(bpu_icu_prefix ${BPU_ICU_uc_DLL} DIRECTORY)
get_filename_component(bpu_icu_prefix ${bpu_icu_prefix} DIRECTORY)
set(BPU_ICU_LICENSE ${bpu_icu_prefix}/share/doc/icu/LICENSE)
if(NOT EXISTS ${BPU_ICU_LICENSE})
  message(FATAL_ERROR "ICU's licence ${BPU_ICU_LICENSE} is missing: run .ci/windows-deps again")
endif()

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(BPU_WINE NAMES wine REQUIRED)
  find_program(BPU_WINESERVER NAMES wineserver REQUIRED)
  set(BPU_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
  set(BPU_WINE_PATH ${BPU_WINDOWS_BIN_DIR})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(BPU_WINE_RUN ${PROJECT_BINARY_DIR}/wine-run)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${BPU_WINE_RUN})
endif()
