# Runs the wardrift-doctor program once, natively or under wine, and checks
# its exit status and its standard output and error against regexes.
#   -DTOOL= -DEMULATOR= -DARGS= -DSTATUS= [-DOUT=] [-DERR=] [-DOUTPUT_FILE=]
#   [-DCRLF_FILE=]: stdout goes to that file, and every line of it must end
#   with CR LF.
#   [-DPLUGIN=]: then a game folder is made first, with the doctor itself as a
#   program that is not the game and PLUGIN as wardrift.asi, and GAME in ARGS
#   stands for that program.
if(PLUGIN)
  set(game ${CMAKE_CURRENT_BINARY_DIR}/doctor-case-game)
  file(REMOVE_RECURSE ${game})
  file(MAKE_DIRECTORY ${game})
  file(COPY_FILE ${TOOL} ${game}/launcher.exe)
  file(COPY_FILE ${PLUGIN} ${game}/wardrift.asi)
  list(TRANSFORM ARGS REPLACE "^GAME$" ${game}/launcher.exe)
endif()
set(output OUTPUT_VARIABLE out)
if(OUTPUT_FILE)
  set(output OUTPUT_FILE ${OUTPUT_FILE})
elseif(CRLF_FILE)
  set(output OUTPUT_FILE ${CRLF_FILE})
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGS} ${output} ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(CRLF_FILE)
  file(READ ${CRLF_FILE} out)
  if(NOT out MATCHES "\n")
    message(FATAL_ERROR "stdout has no line:\n${out}")
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/line_ends.cmake)
  require_crlf_line_ends(${CRLF_FILE})
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nstderr: ${err}\nstdout: ${out}")
endif()
if(NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "stdout does not match '${OUT}':\n${out}")
endif()
if(NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "stderr does not match '${ERR}':\n${err}")
endif()
