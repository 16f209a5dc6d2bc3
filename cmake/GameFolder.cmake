# Assembles the game folder in ${GAME_STAGE}: templates converted to Windows-1251, the item base
# written by tools/itembase, every picture drawn by tools/picgen, the static pages.
file(MAKE_DIRECTORY ${GAME_STAGE} ${GAME_STAGE}/info)

add_executable(to_cp1251 tools/to_cp1251.cpp)
target_link_libraries(to_cp1251 PRIVATE ristgrad_base)

file(GLOB TEMPLATE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/templates/*.txt)
set(TEMPLATE_OUTPUTS)
foreach(src ${TEMPLATE_SOURCES})
  get_filename_component(fname ${src} NAME)
  add_custom_command(OUTPUT ${GAME_STAGE}/${fname}
    COMMAND to_cp1251 ${src} ${GAME_STAGE}/${fname}
    DEPENDS to_cp1251 ${src} VERBATIM)
  list(APPEND TEMPLATE_OUTPUTS ${GAME_STAGE}/${fname})
endforeach()

# Static HTML pages opened in a new tab (bonus page, help) are UTF-8 files with a meta charset.
file(GLOB STATIC_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/pages/*)
set(STATIC_OUTPUTS)
foreach(src ${STATIC_PAGES})
  get_filename_component(fname ${src} NAME)
  add_custom_command(OUTPUT ${GAME_STAGE}/${fname}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${GAME_STAGE}/${fname}
    DEPENDS ${src} VERBATIM)
  list(APPEND STATIC_OUTPUTS ${GAME_STAGE}/${fname})
endforeach()

# The shell page (the main window in the browser), its style sheet and its script.
file(GLOB SHELL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/shell/*)
file(MAKE_DIRECTORY ${GAME_STAGE}/shell)
set(SHELL_OUTPUTS)
foreach(src ${SHELL_FILES})
  get_filename_component(fname ${src} NAME)
  add_custom_command(OUTPUT ${GAME_STAGE}/shell/${fname}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${GAME_STAGE}/shell/${fname}
    DEPENDS ${src} VERBATIM)
  list(APPEND SHELL_OUTPUTS ${GAME_STAGE}/shell/${fname})
endforeach()

# The style sheet and the scripts the page templates share ("styles/game.css", "styles/game.js").
file(GLOB STYLE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/styles/*)
file(MAKE_DIRECTORY ${GAME_STAGE}/styles)
set(STYLE_OUTPUTS)
foreach(src ${STYLE_FILES})
  get_filename_component(fname ${src} NAME)
  add_custom_command(OUTPUT ${GAME_STAGE}/styles/${fname}
    COMMAND ${CMAKE_COMMAND} -E copy ${src} ${GAME_STAGE}/styles/${fname}
    DEPENDS ${src} VERBATIM)
  list(APPEND STYLE_OUTPUTS ${GAME_STAGE}/styles/${fname})
endforeach()

# The icon of the game: the tab's icon and the desktop menu's.
add_custom_command(OUTPUT ${GAME_STAGE}/favicon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/icons/ristgrad.svg
          ${GAME_STAGE}/favicon.svg
  DEPENDS ${CMAKE_SOURCE_DIR}/data/icons/ristgrad.svg VERBATIM)
list(APPEND STATIC_OUTPUTS ${GAME_STAGE}/favicon.svg)

set(GAME_CONTENT_TARGETS)
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/itembase/CMakeLists.txt)
  add_subdirectory(tools/itembase)   # defines target itembase_file -> ${GAME_STAGE}/itemsBase.txt
  list(APPEND GAME_CONTENT_TARGETS itembase_file)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/picgen/CMakeLists.txt)
  add_subdirectory(tools/picgen)     # defines target pictures -> ${GAME_STAGE}/ItImages, capital
  list(APPEND GAME_CONTENT_TARGETS pictures)
endif()

add_custom_target(gamefolder ALL DEPENDS ${TEMPLATE_OUTPUTS} ${STATIC_OUTPUTS} ${SHELL_OUTPUTS}
  ${STYLE_OUTPUTS})
if(GAME_CONTENT_TARGETS)
  add_dependencies(gamefolder ${GAME_CONTENT_TARGETS})
endif()

# The list of the shipped files with the digest of the set, written after everything else;
# the file is rewritten only when its text changes.
add_custom_target(shipped_manifest ALL
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${GAME_STAGE} -DVERSION=${PROJECT_VERSION}
          -P ${CMAKE_SOURCE_DIR}/cmake/ShippedManifest.cmake
  COMMENT "Listing the shipped files" VERBATIM)
add_dependencies(shipped_manifest gamefolder)
