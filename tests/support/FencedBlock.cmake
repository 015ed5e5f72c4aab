# The fenced code block that follows a marker line of a Markdown page, as a
# reader copies it: indented alike with its fence when it stands in a list
# item, the indentation not part of the text.
#
#   bpu_fenced_block(<page text> <head> <text variable> <rest variable>)
#
# <head> is the marker line and the opening fence line, as they stand in the
# page (found by a regular expression of the caller); <text variable>
# receives the block's lines, <rest variable> the page after the closing
# fence, so that a caller can walk a page block by block.
function(bpu_fenced_block page head text_var rest_var)
  string(REGEX MATCH "\n([ ]*)```" fence "${head}")
  set(indent "${CMAKE_MATCH_1}")
  string(FIND "${page}" "${head}" at)
  string(LENGTH "${head}" head_length)
  math(EXPR start "${at} + ${head_length}")
  string(SUBSTRING "${page}" ${start} -1 rest)
  string(FIND "${rest}" "\n${indent}```" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} text)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  if(indent)
    # Line by line: a "^" of CMake's regular expressions matches again after each replacement.
    string(REPLACE "\n${indent}" "\n" text "\n${text}")
    string(SUBSTRING "${text}" 1 -1 text)
  endif()
  set(${text_var} "${text}" PARENT_SCOPE)
  set(${rest_var} "${rest}" PARENT_SCOPE)
endfunction()
