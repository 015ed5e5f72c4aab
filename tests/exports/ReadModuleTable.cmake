# cmake -DMODE=exports|imports -DFORMAT=ELF|PE -DTOOL=<nm or objdump> -DMODULE=<file>
#       -DEXPECTED=<file> [-DFROM=<DLL name>] [-DDEMANGLER=<c++filt>] -P ReadModuleTable.cmake
#
# exports: the module's export table must be the expected list, one mangled
#   name a line (the ELF list; a PE module exports no typeinfo names, _ZTS*,
#   so they are left out of the comparison there). Both sides are compared
#   demangled, with the standard library's own namespaces and ABI tags taken
#   out (std::__cxx11::, std::__1::, [abi:cxx11], ...): the library's
#   signatures mention std::string and std::map, which each standard library
#   mangles its own way, and the record is to speak for every one. Each name
#   counts as often as it occurs, so a constructor's or destructor's variants
#   (complete, base, deleting: one demangled name) must all be there.
# imports: every name of the expected list must be imported from the module
#   FROM (PE: the import table's entries under "DLL Name: FROM"; ELF: the
#   undefined dynamic symbols, bound at load).
file(STRINGS ${EXPECTED} expected)
list(FILTER expected EXCLUDE REGEX "^(#|$)")

if(FORMAT STREQUAL "ELF")
  if(MODE STREQUAL "exports")
    set(nm_args --dynamic --defined-only)
  else()
    set(nm_args --dynamic --undefined-only)
  endif()
  execute_process(COMMAND ${TOOL} ${nm_args} ${MODULE} RESULT_VARIABLE status OUTPUT_VARIABLE table)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} failed on ${MODULE}")
  endif()
  string(REGEX MATCHALL "[^\n]+" lines "${table}")
  set(names)
  foreach(line ${lines})
    if(line MATCHES "([^ ]+)$")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
else()
  execute_process(COMMAND ${TOOL} -p ${MODULE} RESULT_VARIABLE status OUTPUT_VARIABLE table)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} -p failed on ${MODULE}")
  endif()
  string(REPLACE ";" "\\;" table "${table}")
  string(REGEX MATCHALL "[^\n]*\n" lines "${table}")
  set(names)
  set(section "")
  foreach(line ${lines})
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[Ordinal/Name Pointer\\] Table")
      set(section exports)
    elseif(line MATCHES "^DLL Name: (.+)$")
      set(section "import:${CMAKE_MATCH_1}")
    elseif(line STREQUAL "")
      if(section STREQUAL "exports")
        set(section "")
      endif()
    elseif(section STREQUAL "exports" AND line MATCHES "^\\[ *[0-9]+\\] (.+)$")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(MODE STREQUAL "imports" AND section STREQUAL "import:${FROM}"
           AND line MATCHES "^[0-9a-f]+[ \t]+[0-9]+[ \t]+([^ \t]+)")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(MODE STREQUAL "exports")
    list(FILTER expected EXCLUDE REGEX "^_ZTS")
  endif()
endif()

# normalised(<list variable>): the names demangled, without what one standard
# library adds to the names of another's (its versioning namespaces, its ABI
# tags), one per name, in the same order.
function(normalised names_var)
  string(RANDOM LENGTH 12 tag)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/ReadModuleTable-${tag}.txt)
  list(JOIN ${names_var} "\n" text)
  file(WRITE ${file} "${text}\n")
  execute_process(COMMAND ${DEMANGLER} --no-strip-underscore INPUT_FILE ${file}
                  RESULT_VARIABLE status OUTPUT_VARIABLE demangled)
  file(REMOVE ${file})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${DEMANGLER} failed")
  endif()
  string(REGEX REPLACE "std::__(cxx11|1|debug)::" "std::" demangled "${demangled}")
  string(REGEX REPLACE "\\[abi:[A-Za-z0-9_]+\\]" "" demangled "${demangled}")
  string(REGEX MATCHALL "[^\n]+" demangled "${demangled}")
  set(${names_var} ${demangled} PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "exports")
  if(NOT DEMANGLER)
    message(FATAL_ERROR "exports: DEMANGLER (c++filt) is needed")
  endif()
  normalised(names)
  normalised(expected)
  list(SORT names)
  list(SORT expected)
  # Multiset difference: each expected name takes away one occurrence.
  set(extra ${names})
  set(missing)
  foreach(name IN LISTS expected)
    list(FIND extra "${name}" at)
    if(at EQUAL -1)
      list(APPEND missing "${name}")
    else()
      list(REMOVE_AT extra ${at})
    endif()
  endforeach()
else()
  list(REMOVE_DUPLICATES names)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${names})
  set(extra)
endif()
if(missing OR extra)
  list(JOIN missing "\n  " missing_text)
  list(JOIN extra "\n  " extra_text)
  message(FATAL_ERROR "${MODULE}: the ${MODE} differ from ${EXPECTED}\n"
                      "missing:\n  ${missing_text}\nnot expected:\n  ${extra_text}\n")
endif()
message(STATUS "${MODULE}: ${MODE} as expected")
