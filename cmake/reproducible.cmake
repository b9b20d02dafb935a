# The same commit gives the same release bytes: every time stamp the release
# holds is the commit's time, never the clock's. SOURCE_DATE_EPOCH, the
# common convention, wins when set (a source archive has no history);
# otherwise the time of the last commit. The plug-in's own build is given the
# value of the build around it.
if(NOT WARDRIFT_SOURCE_DATE_EPOCH)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(WARDRIFT_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
  else()
    execute_process(COMMAND git log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE no_commit
      OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(no_commit)
      message(WARNING "No commit time and no SOURCE_DATE_EPOCH: the Windows programs "
        "carry the clock's time, and the release zip cannot be packed.")
    else()
      set(WARDRIFT_SOURCE_DATE_EPOCH ${commit_time})
      # A new commit or checkout configures again, so the time is never stale.
      execute_process(COMMAND git rev-parse --path-format=absolute --git-path logs/HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
      endif()
    endif()
  endif()
endif()

if(WIN32 AND WARDRIFT_SOURCE_DATE_EPOCH)
  # GNU ld writes the PE time stamps (the file header's, the export
  # directory's) from SOURCE_DATE_EPOCH when it is set, else from the clock.
  # windres writes none: its resource directories hold 0.
  foreach(lang C CXX)
    set(CMAKE_${lang}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env
      SOURCE_DATE_EPOCH=${WARDRIFT_SOURCE_DATE_EPOCH})
  endforeach()
endif()
