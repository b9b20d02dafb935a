# Runs wardrift-catalogue once and checks its exit status; then, with status
# 0 or 1 (--check's "not clean"), its output byte for byte against EXPECTED
# and against each regex in MATCH, and with status 2 that stdout stays empty
# and stderr holds exactly one line. With CRLF on, every line of the output
# must end with CR LF, and the comparisons ignore the CRs.
#   -DTOOL= -DEMULATOR= -DARGS= -DSTATUS= -DOUTPUT= [-DEXPECTED=] [-DMATCH=] [-DCRLF=ON]
execute_process(
  COMMAND ${EMULATOR} ${TOOL} ${ARGS}
  OUTPUT_FILE ${OUTPUT}
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
file(READ ${OUTPUT} out)

if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstderr: ${err}\nstdout: ${out}")
endif()

set(eol "")
if(CRLF)
  include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/line_ends.cmake)
  require_crlf_line_ends(${OUTPUT})
  set(eol --ignore-eol)
endif()

if(NOT STATUS EQUAL 2)
  if(EXPECTED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${eol} ${OUTPUT} ${EXPECTED}
                    RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}")
    endif()
  endif()
  foreach(regex IN LISTS MATCH)
    if(NOT out MATCHES "${regex}")
      message(FATAL_ERROR "output does not match '${regex}':\n${out}")
    endif()
  endforeach()
else()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "a failure printed to stdout:\n${out}")
  endif()
  # Windows' stderr is in text mode and ends the line with CR LF.
  if(NOT err MATCHES "^wardrift-catalogue: [^\r\n]+\r?\n$")
    message(FATAL_ERROR "stderr is not one line:\n${err}")
  endif()
  foreach(regex IN LISTS MATCH)
    if(NOT err MATCHES "${regex}")
      message(FATAL_ERROR "stderr does not match '${regex}': ${err}")
    endif()
  endforeach()
endif()
