# Installation (`cmake --install`): the program in games/ (where Debian and the FHS keep games:
# /usr/games, /usr/local/games; the program finds its files from there as from bin/), the
# shipped game folder in share/ristgrad/, a desktop menu entry, its icon, the manual page and
# the Debian package's own documents. The Debian package is made from the same rules:
# `cmake --build <build> --target package`.
include(cmake/DebianPackage.cmake)
install(TARGETS ristgrad RUNTIME DESTINATION games)
install(DIRECTORY ${GAME_STAGE}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ristgrad
        PATTERN info EXCLUDE PATTERN "*.part" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/ristgrad.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/icons/ristgrad.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page with the version filled in, compressed as Debian keeps manual pages.
configure_file(${CMAKE_SOURCE_DIR}/data/man/ristgrad.6 ${CMAKE_BINARY_DIR}/man/ristgrad.6 @ONLY)
ristgrad_gzip(${CMAKE_BINARY_DIR}/man/ristgrad.6)
add_custom_target(manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/man/ristgrad.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/man/ristgrad.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ristgrad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ristgrad offline")
# The project has no mailbox of its own yet: the address is at a domain reserved for examples,
# which takes no mail for anyone else.
set(CPACK_PACKAGE_CONTACT "Ristgrad offline developers <ristgrad@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player fighting game played in your own browser")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Create a character, dress it, trade in the shops, travel by train
between two cities and fight generated opponents in turn-based battles.
The program serves the game on 127.0.0.1 and opens it in your browser;
your saves stay in your own data folder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, chromium | firefox-esr | www-browser")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
