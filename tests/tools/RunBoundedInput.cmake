# cmake -DDEMO=<binary> -DPEAK=<peak-memory> -DWORK=<folder> -DCASE=<case> -P RunBoundedInput.cmake
# What a hostile description may cost the host program (Linux, no sanitizer):
#   brackets        64 MiB of "[" under a 3 GB address-space limit: exit 2, the
#                   nesting limit named
#   comment-nesting 2 MB of nested arrays in a comment: exit 2, at most 70 MB
#                   resident at the peak
#   long-token      a 30 MB unterminated string and a 10 MB undefined name:
#                   exit 2, a message of at most 4 kB each
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SanitizerReport.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs the program on `file` through peak-memory; sets status, peak_kb, err.
function(run_on file)
  execute_process(COMMAND ${PEAK} ${WORK}/peak.txt ${ARGN} ${DEMO} --model ${file}
                  RESULT_VARIABLE helper OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT helper STREQUAL 0)
    message(FATAL_ERROR "peak-memory failed (${helper})\n${err}")
  endif()
  file(READ ${WORK}/peak.txt result)
  string(REGEX MATCH "^([0-9]+) ([0-9]+)" matched "${result}")
  set(status ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(peak_kb ${CMAKE_MATCH_2} PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_refused what needle)
  if(NOT status STREQUAL 2 OR NOT err MATCHES "${needle}")
    string(SUBSTRING "${err}" 0 2000 head)
    message(FATAL_ERROR "${what}: exit status ${status}, expected 2 and \"${needle}\"\n${head}")
  endif()
endfunction()

if(CASE STREQUAL "brackets")
  string(REPEAT "[" 67108864 text)
  file(WRITE ${WORK}/brackets.json "${text}")
  # An ignored SIGXFSZ is not at stake here; the limit is on the address space.
  run_on(${WORK}/brackets.json sh -c "ulimit -v 3000000 && exec \"$@\"" sh)
  expect_refused("64 MiB of [" "arrays and objects nest too deeply: more than 100 levels")
elseif(CASE STREQUAL "comment-nesting")
  string(REPEAT "[" 1048576 open)
  string(REPEAT "]" 1048576 close)
  file(WRITE ${WORK}/nested.json "{\"comment\": ${open}${close}}")
  run_on(${WORK}/nested.json)
  expect_refused("2 MB of nesting in a comment" "/comment/0/0/0.*nest too deeply")
  math(EXPR peak_mb "${peak_kb} / 1024")
  if(peak_kb GREATER 71680)
    message(FATAL_ERROR "2 MB of nesting in a comment: ${peak_mb} MB at the peak, more than 70 MB")
  endif()
elseif(CASE STREQUAL "long-token")
  string(REPEAT "x" 30000000 long)
  file(WRITE ${WORK}/unterminated.json "{\"description\": \"${long}")
  string(REPEAT "y" 10000000 name)
  file(WRITE ${WORK}/undefined.json "{\"entityList\": [\"${name}\"]}")
  foreach(file unterminated.json undefined.json)
    run_on(${WORK}/${file})
    expect_refused(${file} "${file}: ")
    string(LENGTH "${err}" length)
    if(length GREATER 4096)
      message(FATAL_ERROR "${file}: a message of ${length} bytes, more than 4 kB")
    endif()
  endforeach()
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
