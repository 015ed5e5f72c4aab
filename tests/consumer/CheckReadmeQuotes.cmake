# Fails when a block the README quotes from a file of the project differs from
# that file, so that the examples a user copies from the README are the ones
# CTest builds and runs. A quote is a line "<!-- quote: <path> -->" followed by
# a fenced code block holding the file's whole text; an excerpt is a line
# "<!-- excerpt: <path> -->" followed by a fenced block holding whole lines
# that follow one another in that file.
#   cmake -DSOURCE_DIR=<project> -P CheckReadmeQuotes.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${SOURCE_DIR}/README.md" readme)
set(head_pattern "<!-- (quote|excerpt): ([^ ]+) -->\n```[a-z]*\n")
set(failed)
set(blocks 0)
# Block by block from the top, so that two excerpts of one file are each read.
set(rest "${readme}")
while(TRUE)
  string(REGEX MATCH "${head_pattern}" head "${rest}")
  if(NOT head)
    break()
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  math(EXPR blocks "${blocks} + 1")
  file(READ "${SOURCE_DIR}/${path}" expected)
  string(FIND "${rest}" "${head}" at)
  string(LENGTH "${head}" head_length)
  math(EXPR start "${at} + ${head_length}")
  string(SUBSTRING "${rest}" ${start} -1 rest)
  string(FIND "${rest}" "\n```\n" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} quoted)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  if(kind STREQUAL "quote")
    if(NOT quoted STREQUAL expected)
      list(APPEND failed ${path})
    endif()
  else()
    # Whole lines: the excerpt starts the file or follows a line break in it.
    string(FIND "\n${expected}" "\n${quoted}" found)
    if(found LESS 0 OR quoted STREQUAL "")
      list(APPEND failed "${path} (excerpt)")
    endif()
  endif()
endwhile()
if(blocks EQUAL 0)
  message(FATAL_ERROR "README.md quotes no file")
endif()
if(failed)
  message(FATAL_ERROR "README.md quotes an older text of: ${failed}")
endif()
