# cmake -DDEMO=<binary> -DARGS=<a|b|c> -DFROM=<KiB> -DSTEP=<KiB> -P RunMemoryLimits.cmake
# Out of memory ends as documented at every address-space limit, not only at
# some: from FROM KiB up, STEP KiB at a time, until the run completes, every
# run that started must end with exit 5 and "out of memory" (never an abort
# because the teardown after the failure allocated and failed again). Below
# the limit at which the program starts at all the shell reports that it
# could not run it; those limits are passed over.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SanitizerReport.cmake)
string(REPLACE "|" ";" args "${ARGS}")
set(limit ${FROM})
set(failed 0)
set(started OFF)
foreach(attempt RANGE 1 400)
  execute_process(COMMAND sh -c "ulimit -v ${limit} && exec \"$@\"" sh ${DEMO} ${args}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(status STREQUAL 0)
    break()
  endif()
  if(status STREQUAL 5 AND err MATCHES "^dressup-demo: out of memory\n$")
    set(started ON)
    math(EXPR failed "${failed} + 1")
  elseif(started OR err MATCHES "terminate called|Aborted")
    string(SUBSTRING "${err}" 0 500 head)
    message(FATAL_ERROR "ulimit -v ${limit}: exit status ${status}, expected 5 and \"out of memory\"\n${head}")
  endif()
  math(EXPR limit "${limit} + ${STEP}")
endforeach()
if(NOT status STREQUAL 0)
  message(FATAL_ERROR "the run did not complete below ulimit -v ${limit}")
endif()
if(failed LESS 10)
  message(FATAL_ERROR "only ${failed} limits ended out of memory below ${limit} KiB: the sweep shows nothing")
endif()
message(STATUS "${failed} limits ended with exit 5; the run completes at ulimit -v ${limit}")
