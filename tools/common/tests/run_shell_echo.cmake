# Runs the shell-echo tool with ARGS, natively or under wine, and checks that
# what it writes arrives whole: redirected to a file, the UTF-8 bytes of the
# arguments, one a line; in a terminal (a pseudo terminal made by script, as
# from a shell prompt, so that under wine it goes through the console), every
# letter as it is, none shown as '?' or as the bytes of another code page.
#   -DTOOL= -DEMULATOR= -DARGS=
set(expected "")
foreach(arg IN LISTS ARGS)
  if(NOT arg STREQUAL "--err")
    string(APPEND expected "${arg}\n")
  endif()
endforeach()

execute_process(COMMAND ${EMULATOR} ${TOOL} ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err
  RESULT_VARIABLE status INPUT_FILE /dev/null)
string(REPLACE "\r\n" "\n" written "${out}${err}")
if(NOT status EQUAL 0 OR NOT written STREQUAL expected)
  message(FATAL_ERROR "redirected, exit status ${status}:\n${written}\n-- expected --\n${expected}")
endif()

list(JOIN EMULATOR " " emulator)
set(line "${emulator} ${TOOL}")
foreach(arg IN LISTS ARGS)
  string(APPEND line " '${arg}'")
endforeach()
execute_process(COMMAND timeout 120 script -qec "${line}" /dev/null OUTPUT_VARIABLE shown
  RESULT_VARIABLE status INPUT_FILE /dev/null)
# What the terminal shows, without its control sequences; wine's console may
# move the cursor over a space instead of writing one, so the words are
# compared without white space.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" shown "${shown}")
string(REGEX REPLACE "[ \t\r\n]" "" shown "${shown}")
string(REGEX REPLACE "[ \t\r\n]" "" expected "${expected}")
if(NOT status EQUAL 0 OR NOT shown STREQUAL expected)
  message(FATAL_ERROR "the terminal shows, exit status ${status}:\n${shown}\n-- expected --\n${expected}")
endif()
