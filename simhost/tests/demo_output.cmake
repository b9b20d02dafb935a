# The demo's output against its reference, with what the random source draws
# masked: every outfit row keeps its slot and shows "<drawn>" for the item,
# the part and their note. Run with -DWINE=... -DDEMO=... -DREFERENCE=...
# (-DWRITE=ON writes the reference instead).
cmake_minimum_required(VERSION 3.25)
get_filename_component(folder "${DEMO}" DIRECTORY)
execute_process(COMMAND ${WINE} "${DEMO}" WORKING_DIRECTORY "${folder}"
  OUTPUT_VARIABLE output RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the demo failed: ${failed}\n${output}")
endif()
string(REPLACE "\r\n" "\n" output "${output}")
string(REGEX REPLACE "\n( +[0-9]+)  [^\n]+" "\n\\1  <drawn>" masked "${output}")
if(WRITE)
  file(WRITE "${REFERENCE}" "${masked}")
else()
  file(READ "${REFERENCE}" reference)
  if(NOT masked STREQUAL reference)
    message(FATAL_ERROR "the demo's output differs from ${REFERENCE}:\n${masked}")
  endif()
  message(STATUS "the demo's output matches its reference")
endif()
