# The release zip for players: what goes into it, and how CPack packs it.
#   cpack --preset windows    build/windows/package/wardrift-<version>.zip

# The texts with CR LF line ends, for Windows editors; the version from project().
set(release_texts ${CMAKE_BINARY_DIR}/release)
configure_file(packaging/Wardrift.txt.in ${release_texts}/Wardrift.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(packaging/CHANGELOG.txt ${release_texts}/CHANGELOG.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${release_texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)

# The plug-in of its own win32 thread model build (see src/plugin).
install(PROGRAMS ${WARDRIFT_PLUGIN_DLL} DESTINATION .)
install(TARGETS wardrift-doctor wardrift-doctor-console wardrift-catalogue RUNTIME DESTINATION .)
install(FILES ${release_texts}/Wardrift.txt ${release_texts}/CHANGELOG.txt
  ${release_texts}/LICENSE.txt DESTINATION .)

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
