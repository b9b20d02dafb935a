# Runs the wardrift-doctor program on a game folder of each verdict (see
# verdict_folders.cpp) and on a game that is not there, with the system's
# language that LOCALE gives (as LC_ALL), natively or under wine, and checks
# that it answers in LANGUAGE:
# - its text and error are those of --lang LANGUAGE, and not English's
#   (unless LANGUAGE is English);
# - --lang wins over the system's language;
# - its JSON is English's, byte for byte.
#   -DTOOL= -DEMULATOR= -DFOLDERS= -DLOCALE= -DLANGUAGE= [-DTERMINAL=ON]
# With TERMINAL, the ready folder's report is also read off a terminal (a
# pseudo terminal made by script, as from a shell prompt, so that under wine
# it goes through the console): whole, with no '?' standing for a letter.

# Runs the doctor with LC_ALL=`locale` and `args`: its stdout and stderr in
# out_var and err_var.
function(run_doctor locale out_var err_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} ${EMULATOR} ${TOOL} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err INPUT_FILE /dev/null)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

function(require_same what got expected)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "${what} differs:\n${got}\n-- expected --\n${expected}")
  endif()
endfunction()

set(english C.UTF-8)
set(cases ready not-installed defaults-only will-not-work not-the-game missing)
foreach(case IN LISTS cases)
  set(game ${FOLDERS}/${case}/game.exe)
  run_doctor(${LOCALE} out err ${game})
  run_doctor(${english} asked_out asked_err --lang ${LANGUAGE} ${game})
  require_same("${case}: the text in the system's language (${LOCALE})" "${out}${err}"
    "${asked_out}${asked_err}")
  run_doctor(${english} english_out english_err ${game})
  if(NOT LANGUAGE STREQUAL "en" AND "${out}${err}" STREQUAL "${english_out}${english_err}")
    message(FATAL_ERROR "${case}: English under ${LOCALE}:\n${out}${err}")
  endif()
  if("${out}${err}" STREQUAL "")
    message(FATAL_ERROR "${case}: no text at all")
  endif()

  run_doctor(${LOCALE} out err --lang en ${game})
  require_same("${case}: --lang en under ${LOCALE}" "${out}${err}"
    "${english_out}${english_err}")

  run_doctor(${LOCALE} out err --json ${game})
  run_doctor(${english} english_out english_err --json ${game})
  require_same("${case}: the JSON under ${LOCALE}" "${out}" "${english_out}")
endforeach()

if(TERMINAL)
  set(game ${FOLDERS}/ready/game.exe)
  run_doctor(${LOCALE} expected err ${game})
  list(JOIN EMULATOR " " emulator)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${LOCALE}
    timeout 120 script -qec "${emulator} ${TOOL} ${game}" /dev/null
    OUTPUT_VARIABLE shown INPUT_FILE /dev/null)
  # What the terminal shows, without its control sequences; wine's console
  # may move the cursor over a space instead of writing one, and wraps at
  # the terminal's width, so the words are compared without white space.
  string(ASCII 27 escape)
  string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" shown "${shown}")
  string(REGEX REPLACE "[ \t\r\n]" "" shown "${shown}")
  string(REGEX REPLACE "[ \t\r\n]" "" expected "${expected}")
  string(FIND "${shown}" "${expected}" at)
  if(at EQUAL -1 OR shown MATCHES "[?]")
    message(FATAL_ERROR "the terminal under ${LOCALE} shows:\n${shown}\n-- expected --\n${expected}")
  endif()
endif()
