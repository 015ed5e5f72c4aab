# cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -DCOMPONENTS=<a|b|...> -P InstallPrefix.cmake
# Installs the named components of a build into a fresh prefix.
file(REMOVE_RECURSE ${PREFIX})
string(REPLACE "|" ";" COMPONENTS "${COMPONENTS}")
foreach(component IN LISTS COMPONENTS)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --component ${component}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the component ${component} failed")
  endif()
endforeach()
