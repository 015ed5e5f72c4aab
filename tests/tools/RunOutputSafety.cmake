# cmake -DDEMO=<binary> -DSAMPLE=<sample-model.json> -DWORK=<folder> -DCASE=<case> -P RunOutputSafety.cmake
# What the program writes never destroys what was there:
#   onto-model     --dot naming the model file itself, through a symbolic link
#                  and through a hard link, and standard output appended or
#                  written to it: refused with exit 2, the model intact
#   failed-write   a graph write, and standard output, that fail part way at a
#                  file-size limit whose signal the caller left as it is: exit
#                  5, the earlier graph intact, no file left beside it
#   targets        what --dot replaces: not a file the user may not write, nor
#                  one with another hard link (exit 5, both intact); a
#                  dangling symbolic link is written where it points; a name
#                  of 250 bytes is written; a folder that does not exist is
#                  named with the system's reason, and no temporary name is
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/SanitizerReport.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SAMPLE} sample_text)

function(run_demo)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if("${out}${err}" MATCHES "${BPU_SANITIZER_REPORT_REGEX}")
    message(FATAL_ERROR "${ARGN}: a sanitizer reported\n--- stdout\n${out}--- stderr\n${err}")
  endif()
  set(status "${status}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_file path text what)
  file(READ ${path} now)
  if(NOT now STREQUAL text)
    string(LENGTH "${now}" length)
    message(FATAL_ERROR "${what}: ${path} changed (now ${length} bytes)")
  endif()
endfunction()

if(CASE STREQUAL "onto-model")
  file(WRITE ${WORK}/m.json "${sample_text}")
  file(CREATE_LINK m.json ${WORK}/soft.dot SYMBOLIC)
  file(CREATE_LINK ${WORK}/m.json ${WORK}/hard.dot)
  foreach(dot m.json soft.dot hard.dot)
    run_demo(${DEMO} --model m.json --dot ${dot})
    if(NOT status STREQUAL 2 OR NOT err MATCHES "^dressup-demo: --dot ${dot} is the model file m.json itself")
      message(FATAL_ERROR "--dot ${dot}: exit status ${status}, expected 2 and a message naming both\n${err}")
    endif()
    expect_file(${WORK}/m.json "${sample_text}" "--dot ${dot}")
  endforeach()
  foreach(redirect ">" ">>" "1<>")
    run_demo(sh -c "exec \"$@\" ${redirect} m.json" sh ${DEMO} --model m.json)
    if(redirect STREQUAL ">")
      # The shell empties the file before the program starts: nothing is left
      # to save, but the run must still not write the description's place.
      file(READ ${WORK}/m.json now)
      if(NOT now STREQUAL "")
        message(FATAL_ERROR "stdout ${redirect} m.json: the program wrote into the model file")
      endif()
      file(WRITE ${WORK}/m.json "${sample_text}")
    else()
      if(NOT status STREQUAL 2 OR NOT err MATCHES "^dressup-demo: standard output is the model file m.json itself")
        message(FATAL_ERROR "stdout ${redirect} m.json: exit status ${status}, expected 2 and a message naming both\n${err}")
      endif()
      expect_file(${WORK}/m.json "${sample_text}" "stdout ${redirect} m.json")
    endif()
  endforeach()
elseif(CASE STREQUAL "failed-write")
  run_demo(${DEMO} --dot g.dot)
  if(NOT status STREQUAL 0)
    message(FATAL_ERROR "the first graph: exit status ${status}\n${err}")
  endif()
  file(READ ${WORK}/g.dot graph)
  string(LENGTH "${graph}" length)
  if(length LESS 2048)
    message(FATAL_ERROR "the sample's graph (${length} bytes) fits in the 1024-byte limit; the test shows nothing")
  endif()
  # 2 blocks of 512 bytes. SIGXFSZ is left as the caller has it: the program
  # itself must keep the signal from ending it, so that the write fails with
  # EFBIG and is reported.
  run_demo(sh -c "ulimit -f 2 && exec \"$@\"" sh ${DEMO} --dot g.dot)
  if(NOT status STREQUAL 5 OR NOT err MATCHES "cannot write the graph to g.dot: ")
    message(FATAL_ERROR "the limited write: exit status ${status}, expected 5 and a message\n${err}")
  endif()
  expect_file(${WORK}/g.dot "${graph}" "the failed write")
  file(GLOB left RELATIVE ${WORK} LIST_DIRECTORIES true ${WORK}/* ${WORK}/.*)
  if(NOT left STREQUAL "g.dot")
    message(FATAL_ERROR "the failed write left files behind: ${left}")
  endif()
  # Standard output past the limit (the JSON run of a larger graph's worth).
  run_demo(sh -c "ulimit -f 1 && exec \"$@\" > out.txt" sh ${DEMO} --json --explain)
  if(NOT status STREQUAL 5 OR NOT err MATCHES "cannot write the output to standard output")
    message(FATAL_ERROR "standard output past the limit: exit status ${status}, expected 5 and a message\n${err}")
  endif()
elseif(CASE STREQUAL "targets")
  # As the user who owns the folder; root writes any file, so the refusal is
  # shown as another user where the test runs as root.
  set(as_user)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(uid STREQUAL "0")
    find_program(SETPRIV setpriv REQUIRED)
    set(as_user ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups)
    execute_process(COMMAND chown 65534:65534 ${WORK})
  endif()
  file(WRITE ${WORK}/locked.dot "locked")
  file(CHMOD ${WORK}/locked.dot PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  file(WRITE ${WORK}/linked.dot "linked")
  file(CREATE_LINK ${WORK}/linked.dot ${WORK}/other-name.dot)
  if(as_user)
    execute_process(COMMAND chown 65534:65534 ${WORK}/locked.dot ${WORK}/linked.dot)
  endif()
  # <target> <exit> <message>
  set(cases
    "locked.dot|5|cannot write the graph to locked.dot: Permission denied\n"
    "linked.dot|5|cannot write the graph to linked.dot: it has 1 other hard link, which replacing it would leave with the old text\n"
    "no-folder/g.dot|5|cannot write the graph to no-folder/g.dot: cannot create a file in its folder: No such file or directory\n")
  foreach(row IN LISTS cases)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 target)
    list(GET row 1 expected)
    list(GET row 2 needle)
    run_demo(${as_user} ${DEMO} --dot ${target})
    if(NOT status STREQUAL expected OR NOT err MATCHES "${needle}")
      message(FATAL_ERROR "--dot ${target}: exit status ${status}, expected ${expected} and \"${needle}\"\n${err}")
    endif()
  endforeach()
  expect_file(${WORK}/locked.dot "locked" "--dot locked.dot")
  expect_file(${WORK}/linked.dot "linked" "--dot linked.dot")
  expect_file(${WORK}/other-name.dot "linked" "--dot linked.dot")

  # A dangling link: the graph goes where it points, the link stays a link.
  file(CREATE_LINK pointed.dot ${WORK}/dangling.dot SYMBOLIC)
  string(REPEAT "n" 246 long)
  foreach(target dangling.dot ${long}.dot)
    run_demo(${as_user} ${DEMO} --dot ${target})
    if(NOT status STREQUAL 0)
      message(FATAL_ERROR "--dot ${target}: exit status ${status}\n${err}")
    endif()
  endforeach()
  if(NOT IS_SYMLINK ${WORK}/dangling.dot OR NOT EXISTS ${WORK}/pointed.dot)
    message(FATAL_ERROR "--dot dangling.dot: the link was replaced, not followed")
  endif()
  file(READ ${WORK}/pointed.dot graph)
  if(NOT graph MATCHES "^digraph model")
    message(FATAL_ERROR "--dot dangling.dot: where it points holds no graph")
  endif()
  file(GLOB left RELATIVE ${WORK} ${WORK}/.*)
  if(left)
    message(FATAL_ERROR "files left behind: ${left}")
  endif()
else()
  message(FATAL_ERROR "unknown CASE ${CASE}")
endif()
