# cmake -DDOCUMENT=<page.md> -DSNIPPET=<name> -DWORK_DIR=<dir> [-DREPLACE=<from=>to|...>]
#       [-DCOPY=<files to put into WORK_DIR, a|b>] -P RunSnippet.cmake
# Runs a block of shell commands of a page as a user copies it: the fenced
# block after the line "<!-- snippet: <name> -->", its indentation (a block
# in a list item) removed, run by bash in WORK_DIR (emptied first), failing
# on the first command that fails. REPLACE names the page's placeholders and
# what they are here (the page's /opt/bpu is a folder of the test's, its
# build/release this build tree); nothing else of the text changes.
include(${CMAKE_CURRENT_LIST_DIR}/../support/FencedBlock.cmake)
file(READ "${DOCUMENT}" page)
string(REGEX MATCH "<!-- snippet: ${SNIPPET} -->\n[ ]*```[a-z]*\n" head "${page}")
if(NOT head)
  message(FATAL_ERROR "${DOCUMENT} has no snippet ${SNIPPET}")
endif()
bpu_fenced_block("${page}" "${head}" text rest)
string(REPLACE "|" ";" REPLACE "${REPLACE}")
foreach(pair IN LISTS REPLACE)
  string(FIND "${pair}" "=>" arrow)
  string(SUBSTRING "${pair}" 0 ${arrow} from)
  math(EXPR to_start "${arrow} + 2")
  string(SUBSTRING "${pair}" ${to_start} -1 to)
  string(REPLACE "${from}" "${to}" text "${text}")
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
string(REPLACE "|" ";" COPY "${COPY}")
foreach(file IN LISTS COPY)
  file(COPY "${file}" DESTINATION "${WORK_DIR}")
endforeach()
file(WRITE "${WORK_DIR}/snippet.sh" "set -euo pipefail\n${text}")
message(STATUS "${DOCUMENT}, snippet ${SNIPPET}, as run:\n${text}")
execute_process(COMMAND bash -x "${WORK_DIR}/snippet.sh" WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the snippet ${SNIPPET} of ${DOCUMENT} failed (status ${result})")
endif()
