# cmake -DDEMO=<binary> -DCHECK=<json-lines-check> -DSCHEMA=<file> -DARGS=<a|b|...> -DEXIT=<status> -DNAME=<test> -P RunJsonCheck.cmake
# Runs dressup-demo --json with the arguments and checks every line it prints
# against the schema; passes when the program exits with <status> and every
# line conforms.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SanitizerReport.cmake)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${EMULATOR} ${DEMO} --json ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# A report fails the check whatever the status: outside the presets a
# sanitizer exits with 1, which EXIT ANY would take for the program's own.
if("${out}${err}" MATCHES "${BPU_SANITIZER_REPORT_REGEX}")
  message(FATAL_ERROR "dressup-demo --json ${args}: a sanitizer reported (exit status \"${status}\")\n"
                      "--- stdout\n${out}--- stderr\n${err}")
endif()
# EXIT ANY: any of the program's own statuses (0 to 5), never a crash.
if(EXIT STREQUAL "ANY")
  if(NOT status MATCHES "^[0-5]$")
    message(FATAL_ERROR "dressup-demo --json ${args}: exit status \"${status}\"\n--- stdout\n${out}--- stderr\n${err}")
  endif()
elseif(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "dressup-demo --json ${args}: exit status \"${status}\", expected ${EXIT}\n--- stdout\n${out}--- stderr\n${err}")
endif()
set(lines_file ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.jsonl)
file(WRITE ${lines_file} "${out}")
execute_process(COMMAND ${EMULATOR} ${CHECK} ${SCHEMA} INPUT_FILE ${lines_file}
                RESULT_VARIABLE checked ERROR_VARIABLE problems)
if(NOT checked STREQUAL 0)
  message(FATAL_ERROR "dressup-demo --json ${args}: output does not conform to ${SCHEMA}\n${problems}--- stdout\n${out}")
endif()
