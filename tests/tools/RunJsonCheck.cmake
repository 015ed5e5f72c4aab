# cmake -DDEMO=<binary> -DCHECK=<json-lines-check> -DSCHEMA=<file> -DARGS=<a|b|...> -DEXIT=<status> -DNAME=<test> [-DLAUNCHER=<program>] -P RunJsonCheck.cmake
# Runs dressup-demo --json with the arguments and checks every line it prints
# against the schema; passes when the program exits with <status> and every
# line conforms.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${LAUNCHER} ${DEMO} --json ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL EXIT)
  message(FATAL_ERROR "dressup-demo --json ${args}: exit status \"${status}\", expected ${EXIT}\n--- stdout\n${out}--- stderr\n${err}")
endif()
set(lines_file ${CMAKE_CURRENT_BINARY_DIR}/${NAME}.jsonl)
file(WRITE ${lines_file} "${out}")
execute_process(COMMAND ${CHECK} ${SCHEMA} INPUT_FILE ${lines_file}
                RESULT_VARIABLE checked ERROR_VARIABLE problems)
if(NOT checked STREQUAL 0)
  message(FATAL_ERROR "dressup-demo --json ${args}: output does not conform to ${SCHEMA}\n${problems}--- stdout\n${out}")
endif()
