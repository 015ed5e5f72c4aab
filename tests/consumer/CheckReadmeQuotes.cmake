# Fails when a block the README quotes from a file of the project differs from
# that file, so that the examples a user copies from the README are the ones
# CTest builds and runs. A quote is a line "<!-- quote: <path> -->" followed by
# a fenced code block holding the file's whole text.
#   cmake -DSOURCE_DIR=<project> -P CheckReadmeQuotes.cmake
file(READ "${SOURCE_DIR}/README.md" readme)
string(REGEX MATCHALL "<!-- quote: [^ ]+ -->\n```[a-z]*\n" heads "${readme}")
if(NOT heads)
  message(FATAL_ERROR "README.md quotes no file")
endif()
set(failed)
foreach(head IN LISTS heads)
  string(REGEX REPLACE "<!-- quote: ([^ ]+) -->.*" "\\1" path "${head}")
  file(READ "${SOURCE_DIR}/${path}" expected)
  string(FIND "${readme}" "${head}" at)
  string(LENGTH "${head}" head_length)
  math(EXPR start "${at} + ${head_length}")
  string(SUBSTRING "${readme}" ${start} -1 rest)
  string(FIND "${rest}" "\n```\n" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} quoted)
  if(NOT quoted STREQUAL expected)
    list(APPEND failed ${path})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "README.md quotes an older text of: ${failed}")
endif()
