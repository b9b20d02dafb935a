# The release zip for players: what goes into it, and how CPack packs it.
#   cpack --preset windows    build/windows/package/wardrift-<version>.zip

# The texts with CR LF line ends, for Windows editors; the version from project().
set(release_texts ${CMAKE_BINARY_DIR}/release)
configure_file(packaging/CHANGELOG.txt ${release_texts}/CHANGELOG.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${release_texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
# The players' text in each of its languages (Wardrift.txt in English,
# Wardrift.ru.txt and so on), UTF-8 behind a byte order mark: without one,
# Notepad before Windows 10 reads a text as the system's code page.
string(ASCII 239 187 191 utf8_byte_order_mark)
file(GLOB players_texts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/packaging
  ${PROJECT_SOURCE_DIR}/packaging/Wardrift*.txt.in)
set(release_players_texts "")
foreach(text IN LISTS players_texts)
  string(REGEX REPLACE "\\.in$" "" name ${text})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/${text})
  file(READ packaging/${text} body)
  file(CONFIGURE OUTPUT ${release_texts}/${name} CONTENT "${utf8_byte_order_mark}${body}" @ONLY
    NEWLINE_STYLE CRLF)
  list(APPEND release_players_texts ${release_texts}/${name})
endforeach()

# The plug-in of its own win32 thread model build (see src/plugin).
install(PROGRAMS ${WARDRIFT_PLUGIN_DLL} DESTINATION .)
install(TARGETS wardrift-doctor wardrift-doctor-console wardrift-catalogue RUNTIME DESTINATION .)
install(FILES ${release_players_texts} ${release_texts}/CHANGELOG.txt ${release_texts}/LICENSE.txt
  DESTINATION .)

# CPack stages what the rules above install; cmake/release_zip.cmake adds
# SHA256SUMS.txt and packs the zip, the same bytes from every build of one
# commit. (CPack's own ZIP generator stores the builder's user and group ids
# and the files in the order the file system lists them.)
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/release_zip.cmake)
set(CPACK_PACKAGE_FILE_NAME wardrift-${PROJECT_VERSION})
set(CPACK_WARDRIFT_SOURCE_DATE_EPOCH ${WARDRIFT_SOURCE_DATE_EPOCH})
include(CPack)
