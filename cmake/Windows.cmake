# The Windows program: ristgrad.exe with the game's icon beside its game folder, and the
# installer (NSIS) and portable zip made from the same install rules:
# `cmake --build <build> --target package`.

# A desktop program: started from the Start menu it opens no console window (its messages go to
# the game folder's log); started from a console it writes there.
set_target_properties(ristgrad PROPERTIES WIN32_EXECUTABLE ON)

# The icon, drawn from the same picture as the Linux desktop entry's.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(RG_ICON ${CMAKE_BINARY_DIR}/ristgrad.ico)
set(RG_ICON_PNGS)
foreach(size 16 24 32 48 64 256)
  list(APPEND RG_ICON_PNGS ${CMAKE_BINARY_DIR}/icon/${size}.png)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon/${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${CMAKE_BINARY_DIR}/icon/${size}.png
            ${CMAKE_SOURCE_DIR}/data/icons/ristgrad.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/ristgrad.svg VERBATIM)
endforeach()
# The largest size is kept as PNG inside the icon, as Windows expects it.
add_custom_command(OUTPUT ${RG_ICON}
  COMMAND ${ICOTOOL} -c -o ${RG_ICON} ${CMAKE_BINARY_DIR}/icon/16.png
          ${CMAKE_BINARY_DIR}/icon/24.png ${CMAKE_BINARY_DIR}/icon/32.png
          ${CMAKE_BINARY_DIR}/icon/48.png ${CMAKE_BINARY_DIR}/icon/64.png
          -r ${CMAKE_BINARY_DIR}/icon/256.png
  DEPENDS ${RG_ICON_PNGS} VERBATIM)
add_custom_target(icon DEPENDS ${RG_ICON})
# Named as the notification-area icon loads it.
file(WRITE ${CMAKE_BINARY_DIR}/ristgrad.rc "MAINICON ICON \"ristgrad.ico\"\n")
target_sources(ristgrad PRIVATE ${CMAKE_BINARY_DIR}/ristgrad.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/ristgrad.rc PROPERTIES OBJECT_DEPENDS ${RG_ICON})
add_dependencies(ristgrad icon)

# The game folder beside the program, as the Linux build staged it.
add_custom_target(gamefolder ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${RISTGRAD_GAME_FOLDER} ${GAME_STAGE} VERBATIM)
add_custom_target(shipped_manifest)
add_dependencies(ristgrad gamefolder)

# Installed: the program and its icon in the installation folder, the shipped files in "game"
# beside it. The player's game folder is %LOCALAPPDATA%\ristgrad, of which the uninstaller
# removes only the copies of the shipped files: saves and settings outlive the program.
install(TARGETS ristgrad RUNTIME DESTINATION .)
install(FILES ${RG_ICON} DESTINATION .)
install(DIRECTORY ${GAME_STAGE}/ DESTINATION game PATTERN info EXCLUDE PATTERN "*.part" EXCLUDE)

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME ristgrad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Ristgrad offline")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Single-player fighting game played in your own browser")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Ristgrad)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Ristgrad)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
# The names of the two files differ by their generator (-setup.exe and .zip).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackNames.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/CPackNames.cmake
  "if(CPACK_GENERATOR STREQUAL \"NSIS\")\n"
  "  set(CPACK_PACKAGE_FILE_NAME \"ristgrad-${PROJECT_VERSION}-win64-setup\")\n"
  "else()\n"
  "  set(CPACK_PACKAGE_FILE_NAME \"ristgrad-${PROJECT_VERSION}-win64\")\n"
  "endif()\n")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "Ристград")
set(CPACK_NSIS_DISPLAY_NAME "Ристград")
set(CPACK_NSIS_MUI_ICON ${RG_ICON})
set(CPACK_NSIS_MUI_UNIICON ${RG_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME ristgrad.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start menu's entry, with the program's own icon.
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\Ристград.lnk' '$INSTDIR\\\\ristgrad.exe' '' '$INSTDIR\\\\ristgrad.ico'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\Ристград.lnk'")
# Before the program goes, it removes the copies of its shipped files from the player's game
# folder (%LOCALAPPDATA%\ristgrad), as that folder's list names them: saves, settings.set,
# settings.login, info\ and logs\ stay.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "ExecWait '\\\"$INSTDIR\\\\ristgrad.exe\\\" --remove-shipped-files'")
# The names are Cyrillic: the installer is a Unicode one, and a 64-bit one like the program.
# CPack's own script template (UTF-8, which its byte-order mark tells makensis) gets the one
# line that says so, first after the mark.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in RG_NSIS_TEMPLATE)
string(ASCII 239 187 191 RG_BOM)
string(SUBSTRING "${RG_NSIS_TEMPLATE}" 0 3 RG_START)
if(RG_START STREQUAL RG_BOM)
  string(SUBSTRING "${RG_NSIS_TEMPLATE}" 3 -1 RG_NSIS_TEMPLATE)
endif()
file(WRITE ${CMAKE_BINARY_DIR}/cpack/NSIS.template.in "${RG_BOM}Target amd64-unicode\n${RG_NSIS_TEMPLATE}")
file(COPY ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.InstallOptions.ini.in
     DESTINATION ${CMAKE_BINARY_DIR}/cpack)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_BINARY_DIR}/cpack)
include(CPack)
