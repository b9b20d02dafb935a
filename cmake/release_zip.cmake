# CPack's packing step for the release (see cmake/release.cmake): the staged
# files, their SHA256SUMS.txt, and the zip. Nothing of the build machine goes
# in: names in sorted order, every file at the commit's time, permissions as
# the install rules set them, no owner.
if(NOT CPACK_WARDRIFT_SOURCE_DATE_EPOCH)
  message(FATAL_ERROR "the release zip needs the commit's time: build from a git "
    "checkout, or set SOURCE_DATE_EPOCH when configuring")
endif()
find_program(ZIP_PROGRAM zip REQUIRED)
find_program(TOUCH_PROGRAM touch REQUIRED)
set(stage ${CPACK_TEMPORARY_DIRECTORY})

# file(GLOB) sorts its results.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
set(sums "")
foreach(file IN LISTS files)
  file(SHA256 ${stage}/${file} sum)
  string(APPEND sums "${sum}  ${file}\r\n")
endforeach()
file(WRITE ${stage}/SHA256SUMS.txt "${sums}")
file(CHMOD ${stage}/SHA256SUMS.txt PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND files SHA256SUMS.txt)
list(SORT files)

# zip writes a file's time as local time: in UTC, it is the same everywhere.
# -X leaves out the owner's ids and the extra time fields, -D the folders.
execute_process(COMMAND ${TOUCH_PROGRAM} -d @${CPACK_WARDRIFT_SOURCE_DATE_EPOCH} ${files}
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
set(zip ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -q -X -D ${zip} ${files}
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
set(CPACK_EXTERNAL_BUILT_PACKAGES ${zip})
