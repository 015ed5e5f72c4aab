# cmake -DPKG_CONFIG=<pkg-config> -DPKG_CONFIG_DIR=<dirs of the .pc files, ":"-separated>
#       -DPACKAGES=<a|b|...> -DCXX=<compiler> -DCXX_FLAGS=<flags> -DSOURCES=<a|b|...> -DOUTPUT=<program>
#       [-DPKG_CONFIG_LIBDIR=<dirs> -DEMULATOR=<emulator> -DDLL_PATH=<dirs>] -P PkgConfigConsumer.cmake
# Builds sources as a build without CMake would, with the flags pkg-config
# gives, then runs the program with no library path in the environment. The
# library's prefix is not the system's, so the program gets a run path to its
# library folder, as the installing guide says; the stand-ins' file gives its
# own.
set(ENV{PKG_CONFIG_PATH} ${PKG_CONFIG_DIR})
if(DEFINED PKG_CONFIG_LIBDIR)
  # A cross build: none of the build machine's own .pc files.
  set(ENV{PKG_CONFIG_LIBDIR} ${PKG_CONFIG_LIBDIR})
endif()
string(REPLACE "|" ";" PACKAGES "${PACKAGES}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${PACKAGES}
                OUTPUT_VARIABLE package_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know ${PACKAGES} in ${PKG_CONFIG_DIR}")
endif()
execute_process(COMMAND ${PKG_CONFIG} --variable=libdir BasePluginUtilities
                OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(package_flags UNIX_COMMAND "${package_flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
set(run_path -Wl,-rpath,${libdir})
if(DEFINED EMULATOR)
  set(run_path) # PE has no run path: DLL_PATH is the search path of the run
endif()
execute_process(COMMAND ${CXX} -std=c++17 ${cxx_flags} ${SOURCES} -o ${OUTPUT} ${package_flags} ${run_path}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building ${SOURCES} with the pkg-config flags of ${PACKAGES} failed")
endif()
if(DEFINED EMULATOR)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "BPU_WINE_PATH=${DLL_PATH}" ${EMULATOR} ${OUTPUT} RESULT_VARIABLE result)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${OUTPUT} RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OUTPUT} failed")
endif()
