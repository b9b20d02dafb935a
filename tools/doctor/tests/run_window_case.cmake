# The doctor's window, as a player meets it, under wine on an X display.
#   -DWINE= -DPROBE= -DWRITE_GAME= -DDOCTOR= (the windowed program)
#   -DCONSOLE= (the console program, for the report a prompt shows)
#   -DCONVERT= (ImageMagick's convert, for the screenshot as PNG) -DCASE=
#   -DCOPY=ready|no-shop-file|none: the copy of the game made for the case
#   -DBESIDE=ON: both programs are copied into the game's folder and started
#   there with no argument, as a player double-clicks the one put there
#   -DSTART=double-click|prompt -DARGS= (GAME for the game's executable,
#   FOLDER for its folder) -DWINDOWS= (how many the doctor shows)
#   -DSTATUS= (the doctor's exit code from a prompt) [-DEXIT=] (from the
#   probe's start, when it differs) -DOPENS_FOLDER=ON|OFF
# Started as a double-click, the window's verdict, rows, advice, files read
# and buttons must be the text report's, line for line, and "Copy report"
# must put that report on the clipboard; the window's picture is left in
# the build folder as doctor-window-CASE.png.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ENV{DISPLAY} OR "$ENV{DISPLAY}" STREQUAL "")
  message("no X display: the window tests need one (./build.sh test starts Xvfb)")
  return()
endif()

set(root ${CMAKE_CURRENT_BINARY_DIR}/window-case-${CASE})
set(folder ${root}/game)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${folder})
if(NOT COPY STREQUAL "none")
  execute_process(COMMAND ${WINE} ${WRITE_GAME} ${folder} ${COPY} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "write_game failed: ${failed}")
  endif()
endif()
set(doctor ${DOCTOR})
set(console ${CONSOLE})
if(BESIDE)
  file(COPY_FILE ${DOCTOR} ${folder}/wardrift-doctor.exe)
  file(COPY_FILE ${CONSOLE} ${folder}/wardrift-doctor.com)
  set(doctor ${folder}/wardrift-doctor.exe)
  set(console ${folder}/wardrift-doctor.com)
endif()
list(TRANSFORM ARGS REPLACE "^GAME$" ${folder}/game.exe)
list(TRANSFORM ARGS REPLACE "^FOLDER$" ${folder})

# What a prompt shows for the same arguments.
execute_process(COMMAND ${WINE} ${console} ${ARGS} OUTPUT_VARIABLE report ERROR_VARIABLE error
  RESULT_VARIABLE status INPUT_FILE /dev/null)
string(REPLACE "\r\n" "\n" report "${report}${error}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "from a prompt: exit status ${status}, expected ${STATUS}\n${report}")
endif()

set(shot ${CMAKE_CURRENT_BINARY_DIR}/doctor-window-${CASE})
if(START STREQUAL "prompt")
  set(probe_args --prompt ${doctor} ${ARGS})
else()
  set(probe_args --double-click ${shot}.bmp ${doctor} ${ARGS})
endif()
execute_process(COMMAND timeout 120 ${WINE} ${PROBE} ${probe_args} OUTPUT_VARIABLE seen
  ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the probe failed (${failed}): ${error}\n${seen}")
endif()

function(expect what pattern)
  string(FIND "${seen}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: no '${pattern}' in what the probe saw:\n${seen}")
  endif()
endfunction()
expect("its windows" "windows: ${WINDOWS}\n")
if(NOT DEFINED EXIT OR EXIT STREQUAL "")
  set(EXIT ${STATUS})
endif()
expect("its exit code" "exit: ${EXIT}\n")

if(START STREQUAL "prompt")
  # The report reaches the prompt's console (which breaks long lines).
  string(REGEX MATCH "^[^\n]*" first "${report}")
  string(SUBSTRING "${first}" 0 40 first)
  expect("the console" "${first}")
  return()
endif()
expect("its console" "console: none\n")
if(WINDOWS EQUAL 0)
  return()
endif()
if(EXISTS ${shot}.bmp AND CONVERT)
  execute_process(COMMAND ${CONVERT} ${shot}.bmp ${shot}.png RESULT_VARIABLE failed)
  if(NOT failed)
    file(REMOVE ${shot}.bmp)
    message(STATUS "the window: ${shot}.png")
  endif()
endif()

# The window, line for line from the report (wrapped at 80 columns, which
# the window leaves to its own width): its first line the verdict (a
# refusal's without the program's name before it, its further lines indented
# by two), up to a blank line what
# stops Wardrift; then each row with its mark, "[!!]" a warning or a
# problem, and its "What to do" (a row's further lines indented by seven);
# the details stay in the report; the files read (a path's further lines
# indented by four) folded away; the version at its foot.
string(REPLACE ";" "<semicolon>" text "${report}")
string(REPLACE "\n" ";" lines "${text}")
set(part head)
set(verdict "")
set(reason "")
set(rows "")
set(files "")
foreach(line IN LISTS lines)
  if(part STREQUAL "head")
    if(line STREQUAL "")
      set(part rows)
    elseif(line MATCHES "^  (.*)$" AND reason STREQUAL "")
      string(APPEND verdict " ${CMAKE_MATCH_1}")  # a refusal's further line
    elseif(verdict STREQUAL "")
      string(REGEX REPLACE "^wardrift-doctor: " "" verdict "${line}")
    else()
      string(APPEND reason "${reason_space}${line}")
      set(reason_space " ")
    endif()
  elseif(part STREQUAL "rows")
    if(line STREQUAL "")
      set(part files)
    elseif(line MATCHES "^       (What to do: .*)$")
      list(APPEND rows "${CMAKE_MATCH_1}")
      set(last row)
    elseif(line MATCHES "^       Details: ")
      set(last details)
    elseif(line MATCHES "^       (.*)$")
      if(last STREQUAL "row")
        list(POP_BACK rows previous)
        list(APPEND rows "${previous} ${CMAKE_MATCH_1}")
      endif()
    elseif(line MATCHES "^  (\\[..\\] .*)$")
      list(APPEND rows "${CMAKE_MATCH_1}")
      set(last row)
    endif()
  elseif(line MATCHES "^    (.*)$")
    list(POP_BACK files previous)
    list(APPEND files "${previous}${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  (.*)$")
    list(APPEND files "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(JOIN files " | " files)
string(REPLACE "<semicolon>" ";" files "${files}")
string(REPLACE "<semicolon>" ";" reason "${reason}")
string(REPLACE "<semicolon>" ";" verdict "${verdict}")

# The window's rows in the report's marks.
string(REGEX MATCH "\ncontrol: Static: ([^\n]*(✔|ℹ|⚠|✖)  [^\n]*)\n" content "${seen}")
set(content "${CMAKE_MATCH_1}")
if(reason)
  string(FIND "${content}" "${reason} |  | " at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "the window's text does not begin with '${reason}':\n${content}")
  endif()
  string(LENGTH "${reason} |  | " skip)
  string(SUBSTRING "${content}" ${skip} -1 content)
endif()
string(REPLACE "✔  " "[ok] " content "${content}")
string(REPLACE "ℹ  " "[..] " content "${content}")
string(REPLACE "⚠  " "[!!] " content "${content}")
string(REPLACE "✖  " "[!!] " content "${content}")
string(REPLACE " |       What to do: " " | What to do: " content "${content}")
list(JOIN rows " | " rows)
string(REPLACE "<semicolon>" ";" rows "${rows}")
if(rows AND NOT content STREQUAL rows)
  message(FATAL_ERROR "the window's rows:\n${content}\nare not the report's:\n${rows}")
endif()

expect("the title" "title: Wardrift doctor\n")
expect("the verdict" "control: Static: ${verdict}\n")
if(files)
  expect("the files read, folded away" "control: Static (hidden): ${files}\n")
  expect("the files read's button" "control: Button: Files read\n")
endif()
expect("the version" "control: Static: (wardrift-doctor ")
expect("the copy button" "control: Button: Copy report\n")
expect("the close button" "control: Button: Close\n")
# "Open the game's folder", where there is one, opens a window of the
# folder (titled with its name).
string(FIND "${seen}" "control: Button: Open the game's folder\n" open)
if(OPENS_FOLDER AND open EQUAL -1)
  message(FATAL_ERROR "no button to open the game's folder:\n${seen}")
elseif(NOT OPENS_FOLDER AND NOT open EQUAL -1)
  message(FATAL_ERROR "a button to open a game's folder where there is none:\n${seen}")
endif()
if(OPENS_FOLDER)
  expect("the game's folder opened" "opened: game\n")
else()
  expect("no folder opened" "opened: nothing\n")
endif()

# "Copy report": the report as a prompt shows it, and the window says so.
string(REGEX MATCH "--- clipboard\n(.*)\n--- end of clipboard" clipboard "${seen}")
string(REPLACE "\r\n" "\n" clipboard "${CMAKE_MATCH_1}")
if(NOT clipboard STREQUAL report)
  message(FATAL_ERROR "the clipboard:\n${clipboard}\nis not the report:\n${report}")
endif()
expect("the word that the report was copied" "control: Static: The report is on the clipboard")

# [-DSCALE=200]: the same window at twice the display's scaling (wine's
# LogPixels, read by each program as it starts) is drawn twice as large, not
# cut, its picture left as doctor-window-CASE-200.png; the scaling the test
# found is put back.
if(NOT SCALE)
  return()
endif()
string(REGEX MATCH "size: ([0-9]+) x" size "${seen}")
set(width ${CMAKE_MATCH_1})
math(EXPR scaled "96 * ${SCALE} / 100")  # 96 dots per inch are 100 %
set(key "HKCU\\Control Panel\\Desktop")
execute_process(COMMAND ${WINE} reg query ${key} /v LogPixels OUTPUT_VARIABLE before
  ERROR_QUIET RESULT_VARIABLE absent)
execute_process(COMMAND ${WINE} reg add ${key} /v LogPixels /t REG_DWORD /d ${scaled} /f
  OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND timeout 120 ${WINE} ${PROBE} --double-click ${shot}-${SCALE}.bmp ${doctor}
  ${ARGS} OUTPUT_VARIABLE seen ERROR_VARIABLE error RESULT_VARIABLE failed)
if(absent)
  execute_process(COMMAND ${WINE} reg delete ${key} /v LogPixels /f OUTPUT_QUIET ERROR_QUIET)
else()
  string(REGEX MATCH "0x[0-9a-fA-F]+" before "${before}")
  math(EXPR before "${before}")
  execute_process(COMMAND ${WINE} reg add ${key} /v LogPixels /t REG_DWORD /d ${before} /f
    OUTPUT_QUIET ERROR_QUIET)
endif()
if(failed)
  message(FATAL_ERROR "the probe failed at ${SCALE} %: ${error}\n${seen}")
endif()
string(REGEX MATCH "size: ([0-9]+) x" size "${seen}")
math(EXPR least "${width} * ${SCALE} * 9 / 1000")
if(CMAKE_MATCH_1 LESS least)
  message(FATAL_ERROR "at ${SCALE} % the window is ${CMAKE_MATCH_1} wide, at 100 % ${width}")
endif()
expect("the verdict at ${SCALE} %" "control: Static: ${verdict}\n")
if(EXISTS ${shot}-${SCALE}.bmp AND CONVERT)
  execute_process(COMMAND ${CONVERT} ${shot}-${SCALE}.bmp ${shot}-${SCALE}.png RESULT_VARIABLE failed)
  if(NOT failed)
    file(REMOVE ${shot}-${SCALE}.bmp)
    message(STATUS "the window at ${SCALE} %: ${shot}-${SCALE}.png")
  endif()
endif()
