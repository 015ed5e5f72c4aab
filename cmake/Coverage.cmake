# Line and branch coverage of the whole test suite (the coverage preset).
#
# The preset compiles everything with --coverage; running the tests leaves the
# counts beside the objects, and the target `coverage` reads them with gcovr
# and prints one summary per part of the project, then, for the library and
# its binding, every line or branch the tests never took.
# docs/testing.md says what each untaken place is. It is a map: nothing fails
# on a figure.
option(BPU_COVERAGE "Add the coverage target (needs a build with --coverage)" OFF)
if(NOT BPU_COVERAGE)
  return()
endif()

find_program(BPU_GCOVR gcovr)
if(NOT BPU_GCOVR AND BPU_INSTALL_MISSING_DEPENDENCIES)
  message(STATUS "gcovr not found: installing gcovr")
  execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/install-dependencies.sh gcovr)
  unset(BPU_GCOVR CACHE)
  find_program(BPU_GCOVR gcovr)
endif()
if(NOT BPU_GCOVR)
  message(FATAL_ERROR "gcovr is missing: install the Debian package gcovr, "
                      "or configure with -DBPU_INSTALL_MISSING_DEPENDENCIES=ON to have it installed.")
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(coverage
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/coverage-report.py --gcovr ${BPU_GCOVR}
          --source ${PROJECT_SOURCE_DIR} --build ${PROJECT_BINARY_DIR}
  USES_TERMINAL
  COMMENT "Coverage of the last test run")
