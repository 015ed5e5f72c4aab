# cmake -DDEMO=<binary> -DARGS=<a|b|...> -DEXIT=<status> -DOUTPUT=<regex> [-DSTDOUT=<file>] -P RunDemo.cmake
# With STDOUT the program's standard output goes to that file (OUTPUT then
# matches standard error alone).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SanitizerReport.cmake)
string(REPLACE "|" ";" args "${ARGS}")
set(out "")
if(STDOUT)
  execute_process(COMMAND ${EMULATOR} ${DEMO} ${args} RESULT_VARIABLE status OUTPUT_FILE ${STDOUT} ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${EMULATOR} ${DEMO} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if("${out}${err}" MATCHES "${BPU_SANITIZER_REPORT_REGEX}")
  message(FATAL_ERROR "dressup-demo ${args}: a sanitizer reported (exit status \"${status}\")\n"
                      "--- stdout\n${out}--- stderr\n${err}")
endif()
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "dressup-demo ${args}: exit status \"${status}\", expected ${EXIT}\n"
                      "--- stdout\n${out}--- stderr\n${err}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "dressup-demo ${args}: output does not match \"${OUTPUT}\"\n"
                      "--- stdout\n${out}--- stderr\n${err}")
endif()
