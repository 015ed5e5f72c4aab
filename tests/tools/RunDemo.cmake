# cmake -DDEMO=<binary> -DARGS=<a|b|...> -DEXIT=<status> -DOUTPUT=<regex> -P RunDemo.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SanitizerReport.cmake)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${DEMO} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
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
