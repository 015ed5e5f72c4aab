# Dependencies from the system, each with the Debian package that provides it.
#
# Configuring changes nothing on the machine unless asked: with
# BPU_INSTALL_MISSING_DEPENDENCIES=ON a missing package is installed through
# cmake/install-dependencies.sh (apt-get, as root or through sudo); with it OFF
# (the default) a missing package stops the configure with find_package's own
# message and one line naming the Debian package.
option(BPU_INSTALL_MISSING_DEPENDENCIES
       "Install missing build dependencies (Debian packages) while configuring" OFF)

# bpu_find_dependency(<package> DEBIAN <debian packages...> [OPTION <option>]
#                     [ARGS <find_package arguments...>])
# OPTION names the option whose OFF spares the dependency (none: the library
# itself needs it). A macro, so that what find_package defines stays in the
# caller's scope.
macro(bpu_find_dependency bpu_dep_name)
  cmake_parse_arguments(bpu_dep "" "OPTION" "DEBIAN;ARGS" ${ARGN})
  string(REPLACE ";" " " bpu_dep_debian "${bpu_dep_DEBIAN}")
  if(BPU_INSTALL_MISSING_DEPENDENCIES)
    find_package(${bpu_dep_name} ${bpu_dep_ARGS} QUIET)
    if(NOT ${bpu_dep_name}_FOUND)
      message(STATUS "${bpu_dep_name} not found: installing ${bpu_dep_debian}")
      execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/install-dependencies.sh ${bpu_dep_DEBIAN}
                      RESULT_VARIABLE bpu_dep_result)
      if(NOT bpu_dep_result EQUAL 0)
        set(bpu_dep_what "could not be installed (see above)")
        set(bpu_dep_choices "install the Debian package(s) ${bpu_dep_debian}")
      else()
        set(bpu_dep_what "is still not found after installing ${bpu_dep_debian}")
        set(bpu_dep_choices "name its folder with CMAKE_PREFIX_PATH or ${bpu_dep_name}_DIR")
      endif()
    endif()
  else()
    set(bpu_dep_what "is missing")
    set(bpu_dep_choices "install the Debian package(s) ${bpu_dep_debian}, or configure with -DBPU_INSTALL_MISSING_DEPENDENCIES=ON to have them installed")
  endif()
  if(NOT ${bpu_dep_name}_FOUND)
    find_package(${bpu_dep_name} ${bpu_dep_ARGS})
  endif()
  if(NOT ${bpu_dep_name}_FOUND)
    # What the user can do from here, and doing without what needs it.
    if(bpu_dep_OPTION)
      string(APPEND bpu_dep_choices ", or configure with -D${bpu_dep_OPTION}=OFF, which needs none of it")
    endif()
    message(FATAL_ERROR "${bpu_dep_name} ${bpu_dep_what}: ${bpu_dep_choices}.")
  endif()
endmacro()
