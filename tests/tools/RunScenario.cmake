# cmake -DDEMO=<binary> -DSCENARIO=<docs/scenarios/name.json> -DACTUAL=<file> -P RunScenario.cmake
# Runs dressup-demo on a scenario from the scenario's folder and compares what
# it prints with the scenario's .expected file beside it: standard output,
# then standard error after "--- standard error" when there is any, then
# "--- exit status N".
get_filename_component(folder ${SCENARIO} DIRECTORY)
get_filename_component(file ${SCENARIO} NAME)
get_filename_component(stem ${SCENARIO} NAME_WE)
set(expected_file ${folder}/${stem}.expected)
if(NOT EXISTS ${expected_file})
  message(FATAL_ERROR "${file}: no expected output beside it (${stem}.expected)")
endif()
execute_process(COMMAND ${EMULATOR} ${DEMO} --model ${file} WORKING_DIRECTORY ${folder}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(actual "${out}")
if(NOT err STREQUAL "")
  string(APPEND actual "--- standard error\n${err}")
endif()
string(APPEND actual "--- exit status ${status}\n")
file(READ ${expected_file} expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${ACTUAL} "${actual}")
  message(FATAL_ERROR "${file}: the output differs from ${stem}.expected (the output is in ${ACTUAL})\n"
                      "--- expected\n${expected}--- printed\n${actual}")
endif()
