# Compiles one source with the project's compiler, syntax only, and checks the
# outcome.
#   cmake -DCOMPILER=<c++> -DFLAGS=<a|b> -DINCLUDES=<dir|dir> -DSOURCE=<file>
#         -DEXPECT=<compiles|misuse> -P CompileCheck.cmake
# compiles: the source must compile.
# misuse:   the source must compile with -DBPU_CORRECT_USE (its control, which
#           shows the file is sound otherwise) and must fail without it.
string(REPLACE "|" ";" flags "${FLAGS}")
string(REPLACE "|" ";" includes "${INCLUDES}")
set(include_flags "")
foreach(dir IN LISTS includes)
  if(dir)
    list(APPEND include_flags "-I${dir}")
  endif()
endforeach()

function(compile result_var output_var)
  execute_process(
    COMMAND ${COMPILER} ${flags} ${include_flags} ${ARGN} -fsyntax-only ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

if(EXPECT STREQUAL "compiles")
  compile(result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE} does not compile:\n${output}")
  endif()
elseif(EXPECT STREQUAL "misuse")
  compile(result output -DBPU_CORRECT_USE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the correct use in ${SOURCE} does not compile, so the check proves nothing:\n${output}")
  endif()
  compile(result output)
  if(result EQUAL 0)
    message(FATAL_ERROR "the misuse in ${SOURCE} compiles")
  endif()
  message(STATUS "rejected as expected:\n${output}")
else()
  message(FATAL_ERROR "EXPECT must be compiles or misuse, not '${EXPECT}'")
endif()
