# Runs the wardrift-doctor program once, natively or under wine, and checks
# its exit status and its standard output and error against regexes.
#   -DTOOL= -DEMULATOR= -DARGS= -DSTATUS= [-DOUT=] [-DERR=] [-DOUTPUT_FILE=]
#   [-DCRLF_FILE=]: stdout goes to that file, and every line of it must end
#   with CR LF.
#   [-DABSENT=]: a regex that stdout must not match.
#   [-DTERMINAL=ON]: the program runs in a terminal of its own (a pseudo
#   terminal made by script), as from a shell prompt; stdout is then what
#   the terminal shows.
#   [-DPLUGIN=] [-DPLUGIN_NAME=] [-DFOLDER=] [-DCASE=]: then a game folder is
#   made first (named FOLDER, in a folder of the case's own), with the doctor
#   itself as a program that is not the game, PLUGIN as PLUGIN_NAME
#   (wardrift.asi by default) and a shop file, and GAME in ARGS stands for
#   that program.
if(PLUGIN)
  if(NOT PLUGIN_NAME)
    set(PLUGIN_NAME wardrift.asi)
  endif()
  set(root ${CMAKE_CURRENT_BINARY_DIR}/doctor-case-${CASE})
  set(game ${root}/${FOLDER})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${game})
  file(COPY_FILE ${TOOL} ${game}/launcher.exe)
  file(COPY_FILE ${PLUGIN} ${game}/${PLUGIN_NAME})
  file(WRITE ${game}/data/shopping.dat "section prices\nsection Clothes\nshirt, x, shirt, 0\n")
  list(TRANSFORM ARGS REPLACE "^GAME$" ${game}/launcher.exe)
endif()
set(output OUTPUT_VARIABLE out)
if(OUTPUT_FILE)
  set(output OUTPUT_FILE ${OUTPUT_FILE})
elseif(CRLF_FILE)
  set(output OUTPUT_FILE ${CRLF_FILE})
endif()
set(command ${EMULATOR} ${TOOL} ${ARGS})
if(TERMINAL)
  list(JOIN command " " line)
  set(command timeout 120 script -qec "${line}" /dev/null)
endif()
execute_process(COMMAND ${command} ${output} ERROR_VARIABLE err RESULT_VARIABLE status
                INPUT_FILE /dev/null)
if(TERMINAL)
  # The terminal's control sequences out: what it shows.
  string(ASCII 27 escape)
  string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" out "${out}")
endif()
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
if(ABSENT AND out MATCHES "${ABSENT}")
  message(FATAL_ERROR "stdout matches '${ABSENT}':\n${out}")
endif()
if(NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "stderr does not match '${ERR}':\n${err}")
endif()
