# Where the host program's folder stands, and whether its shop file is read.
#
# Where the folder is long: in a folder of 242 characters (last backslash
# included) it reads the shop file beside it, a path of 259 characters; in
# one of 243 it reads none. With a program path too long for 260 characters,
# it reads no shop file either, not even the one that a path cut at 259
# characters would lead to.
#
# Where the folder's name has characters outside the ANSI code page (Cyrillic
# on a Western system): the shop file beside it is read.
#
# Run with -DWINE=... -DPROGRAM=... -DPLUGIN=... -DITEMS=... -DSHOP=... -DWORKDIR=...
cmake_minimum_required(VERSION 3.25)

# A folder whose name, as the program sees it (Z: and this path), has
# `length` characters with its last backslash.
function(folder_of_length parent length result)
  string(LENGTH "Z:${parent}/" used)
  math(EXPR filler "${length} - ${used} - 1")
  if(filler LESS 1)
    message(FATAL_ERROR "the work folder ${WORKDIR} is too long for this test")
  endif()
  string(REPEAT "f" ${filler} name)
  set(${result} "${parent}/${name}" PARENT_SCOPE)
endfunction()

# Runs the program from `folder`, with the shop file in `shopFolder`; any
# further argument goes to the program after the plug-in's path.
function(draw_outfits folder shopFolder result)
  file(MAKE_DIRECTORY "${folder}" "${shopFolder}/data")
  file(COPY_FILE "${PROGRAM}" "${folder}/host.exe")
  file(COPY_FILE "${ITEMS}" "${folder}/items.txt")
  file(COPY_FILE "${SHOP}" "${shopFolder}/data/shopping.dat")
  execute_process(COMMAND ${WINE} "${folder}/host.exe" --draw-outfits "${PLUGIN}" ${ARGN}
    OUTPUT_VARIABLE output RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the host in ${folder} failed: ${failed}")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

set(catalogue_names "shirt_|vest_|jeans_|shorts_|slacks_|tracksuit_|boots_|sneakers_|sandals_|loafers_|chain_|scarf_|watch_|bracelet_|cap_|hat_|shades_|glasses_|mask_")

function(expect_only_defaults output what)
  string(REGEX MATCHALL "\n" lines "${output}")
  list(LENGTH lines count)
  if(output MATCHES "${catalogue_names}" OR NOT count EQUAL 24)
    message(FATAL_ERROR "${what} gave more than the defaults:\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORKDIR}")

folder_of_length("${WORKDIR}/242" 242 fits)
draw_outfits("${fits}" "${fits}" output)
if(NOT output MATCHES "${catalogue_names}")
  message(FATAL_ERROR "a folder of 242 characters gave no catalogue pick:\n${output}")
endif()

folder_of_length("${WORKDIR}/243" 243 too_long)
draw_outfits("${too_long}" "${too_long}" output)
expect_only_defaults("${output}" "a folder of 243 characters")

# The program's path passes 260 characters inside the folder name that
# follows `outer`; a path cut at 259 would end in `outer`, beside a shop file.
folder_of_length("${WORKDIR}/cut" 180 outer)
folder_of_length("${outer}" 350 inner)
draw_outfits("${inner}" "${outer}" output)
expect_only_defaults("${output}" "a program path over 260 characters")

# A Western system's code page, whatever this machine's locale: the ANSI
# form of the folder's name is all question marks. The simulated host reads
# its own item list by an ANSI path, so it gets the one in the build folder.
set(ENV{LC_ALL} C.UTF-8)
draw_outfits("${WORKDIR}/Игра" "${WORKDIR}/Игра" output "${ITEMS}")
if(NOT output MATCHES "${catalogue_names}")
  message(FATAL_ERROR "a folder with a Cyrillic name gave no catalogue pick:\n${output}")
endif()

message(STATUS "242 and Cyrillic: the catalogue is read; 243 and a cut path: only the defaults")
