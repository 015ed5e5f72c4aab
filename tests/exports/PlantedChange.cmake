# cmake -DRECORD=<file> -DFROM=<mangled name> -DTO=<mangled name> -DOUTPUT=<folder>
#       -DTABLE_ARGS=<ReadModuleTable.cmake's -D arguments, "|"-separated> -P PlantedChange.cmake
#
# The export comparison must still see a change of the library's own names
# through the standard library's names it normalises away: the record with
# FROM replaced by TO (one export of the library changed) must fail against
# the unchanged module, naming the changed name as missing and the module's
# own as not expected.
file(READ ${RECORD} record)
string(FIND "${record}" "${FROM}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${FROM} is not in ${RECORD}")
endif()
string(REPLACE "${FROM}\n" "${TO}\n" planted "${record}")
file(MAKE_DIRECTORY ${OUTPUT})
set(planted_record ${OUTPUT}/planted.exports)
file(WRITE ${planted_record} "${planted}")

string(REPLACE "|" ";" table_args "${TABLE_ARGS}")
execute_process(COMMAND ${CMAKE_COMMAND} ${table_args} -DEXPECTED=${planted_record}
                        -P ${CMAKE_CURRENT_LIST_DIR}/ReadModuleTable.cmake
                WORKING_DIRECTORY ${OUTPUT} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the planted change ${FROM} -> ${TO} went unnoticed")
endif()

# The report names each side of the change, demangled as it compares them.
foreach(side IN ITEMS TO FROM)
  execute_process(COMMAND ${DEMANGLER} --no-strip-underscore ${${side}} OUTPUT_VARIABLE ${side}_shown
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "std::__(cxx11|1|debug)::" "std::" ${side}_shown "${${side}_shown}")
endforeach()
# CMake indents and spaces out an error's lines: compared with every run of
# blanks as one space.
string(REGEX REPLACE "[ \n]+" " " report "${err}")
string(FIND "${report}" " missing: ${TO_shown} not expected: ${FROM_shown} " at)
if(at EQUAL -1)
  message(FATAL_ERROR "the planted change was reported, but not as the one change ${FROM_shown} -> ${TO_shown}:\n${err}")
endif()
message(STATUS "the planted change was reported as missing ${TO_shown}, not expected ${FROM_shown}")
