# The files Debian expects of every package: the copyright statement and the changelog in
# share/doc/ristgrad/, and the notes that tell lintian which of its findings are deliberate.
# `ristgrad_gzip` compresses a file of the build folder into FILE.gz the way Debian keeps manual
# pages and changelogs (maximum compression, no name or time stamp, so that the package is the
# same from build to build).

find_program(GZIP_PROGRAM gzip REQUIRED)

function(ristgrad_gzip file)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${GZIP_PROGRAM} -n -9 -f -k ${file}
    DEPENDS ${file} VERBATIM)
endfunction()

# The rest belongs to the Debian package only.
if(WIN32)
  return()
endif()

set(DEBIAN_SOURCES ${CMAKE_SOURCE_DIR}/data/debian)

# The changelog's newest entry must be the version being packaged: a new version gets its entry.
file(STRINGS ${DEBIAN_SOURCES}/changelog newest_entry LIMIT_COUNT 1)
string(FIND "${newest_entry}" "ristgrad (${PROJECT_VERSION}) " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "data/debian/changelog does not begin with an entry for "
                      "${PROJECT_VERSION}: \"${newest_entry}\"")
endif()

configure_file(${DEBIAN_SOURCES}/changelog ${CMAKE_BINARY_DIR}/debian/changelog COPYONLY)
ristgrad_gzip(${CMAKE_BINARY_DIR}/debian/changelog)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)

set(DEBIAN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ristgrad)
install(FILES ${DEBIAN_SOURCES}/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${DEBIAN_DOC_DIR})
install(FILES ${DEBIAN_SOURCES}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ristgrad)
