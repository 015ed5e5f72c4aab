# cmake -DPKG_CONFIG=<pkg-config> -DPKG_CONFIG_DIR=<dir of the .pc file> -DCXX=<compiler>
#       -DCXX_FLAGS=<flags> -DSOURCE=<file> -DOUTPUT=<program> -P PkgConfigConsumer.cmake
# Builds one source as a build without CMake would, with the flags pkg-config
# gives, then runs it with no library path in the environment.
set(ENV{PKG_CONFIG_PATH} ${PKG_CONFIG_DIR})
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs BasePluginUtilities
                OUTPUT_VARIABLE package_flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know BasePluginUtilities in ${PKG_CONFIG_DIR}")
endif()
execute_process(COMMAND ${PKG_CONFIG} --variable=libdir BasePluginUtilities
                OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(package_flags UNIX_COMMAND "${package_flags}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
execute_process(COMMAND ${CXX} -std=c++17 ${cxx_flags} ${SOURCE} -o ${OUTPUT} ${package_flags} -Wl,-rpath,${libdir}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building ${SOURCE} with the pkg-config flags failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${OUTPUT} failed")
endif()
