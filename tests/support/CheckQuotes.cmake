# Fails when a block a page quotes from a file of the project differs from
# that file, so that the code a reader copies is the code CTest builds and
# runs. A block follows a marker line:
#   <!-- quote: <path> -->          the file's whole text;
#   <!-- quote: <path> <name> -->   the lines between the file's lines
#                                   "... snippet: <name>" and "... end snippet",
#                                   less the indentation of the first;
#   <!-- excerpt: <path> -->        whole lines that follow one another in it.
# A block in a list item is indented with its fence; the indentation is not
# part of the text.
#   cmake -DSOURCE_DIR=<project> -DPAGE=<page, from the project> -P CheckQuotes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/FencedBlock.cmake)

# The lines of `file` between its markers of snippet `name`, less the first
# line's indentation; empty when the file has no such snippet.
function(snippet_of file name out_var)
  set(${out_var} "" PARENT_SCOPE)
  string(FIND "${file}" "snippet: ${name}\n" begin)
  if(begin EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${file}" ${begin} -1 text)
  string(FIND "${text}" "\n" line_end)
  math(EXPR line_end "${line_end} + 1")
  string(SUBSTRING "${text}" ${line_end} -1 text)
  string(FIND "${text}" "end snippet" end)
  string(SUBSTRING "${text}" 0 ${end} text)
  # Up to the start of the end marker's line.
  string(FIND "${text}" "\n" last_newline REVERSE)
  math(EXPR last_newline "${last_newline} + 1")
  string(SUBSTRING "${text}" 0 ${last_newline} text)
  if(text MATCHES "^( +)")
    set(indent "${CMAKE_MATCH_1}")
    string(LENGTH "${indent}" indent_length)
    string(SUBSTRING "${text}" ${indent_length} -1 text)
    string(REPLACE "\n${indent}" "\n" text "${text}")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${SOURCE_DIR}/${PAGE}" rest)
set(head_pattern "[ ]*<!-- (quote|excerpt): ([^ ]+)( [a-z-]+)? -->\n[ ]*```[a-z]*\n")
set(failed)
set(blocks 0)
# Block by block from the top, so that two blocks of one file are each read.
while(TRUE)
  string(REGEX MATCH "${head_pattern}" head "${rest}")
  if(NOT head)
    break()
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(path "${CMAKE_MATCH_2}")
  string(STRIP "${CMAKE_MATCH_3}" name)
  math(EXPR blocks "${blocks} + 1")
  file(READ "${SOURCE_DIR}/${path}" expected)
  bpu_fenced_block("${rest}" "${head}" quoted rest)
  if(kind STREQUAL "excerpt")
    # Whole lines: the excerpt starts the file or follows a line break in it.
    string(FIND "\n${expected}" "\n${quoted}" found)
    if(found LESS 0 OR quoted STREQUAL "")
      list(APPEND failed "${path} (excerpt)")
    endif()
    continue()
  endif()
  if(name)
    snippet_of("${expected}" "${name}" expected)
    if(expected STREQUAL "")
      list(APPEND failed "${path} (no snippet ${name})")
      continue()
    endif()
  endif()
  if(NOT quoted STREQUAL expected)
    list(APPEND failed ${path})
  endif()
endwhile()
if(blocks EQUAL 0)
  message(FATAL_ERROR "${PAGE} quotes no file")
endif()
if(failed)
  message(FATAL_ERROR "${PAGE} quotes an older text of: ${failed}")
endif()
