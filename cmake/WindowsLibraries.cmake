# The libraries of the Windows build, under RISTGRAD_WINDOWS_DEPS (made by scripts/windows.sh
# from Debian's own sources): cpp-httplib's single header used whole, libsodium built static,
# nlohmann-json and standalone Asio as Debian ships them. They take the names the Linux build
# gives its libraries, so the targets link the same way on both systems.
set(RISTGRAD_WINDOWS_DEPS "" CACHE PATH "The libraries built for Windows (include/, lib/)")
if(NOT EXISTS ${RISTGRAD_WINDOWS_DEPS}/include/httplib.h OR
   NOT EXISTS ${RISTGRAD_WINDOWS_DEPS}/lib/libsodium.a)
  message(FATAL_ERROR "RISTGRAD_WINDOWS_DEPS must name the libraries built by scripts/windows.sh")
endif()
find_package(Threads REQUIRED)

# Windows 10 and later, the system's wide-character calls, no min/max macros in the way of the
# standard library's, and the C library's thread-safe localtime_r, which MinGW-w64 offers on
# request.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX WIN32_LEAN_AND_MEAN UNICODE
                        _UNICODE _POSIX_THREAD_SAFE_FUNCTIONS)

add_library(PkgConfig::HTTPLIB INTERFACE IMPORTED)
target_include_directories(PkgConfig::HTTPLIB INTERFACE ${RISTGRAD_WINDOWS_DEPS}/include)
# Asio's reactor without completion ports: the intake watches a socket, hands it to a worker and
# watches it again, which a socket bound to a completion port cannot do.
target_compile_definitions(PkgConfig::HTTPLIB INTERFACE ASIO_STANDALONE ASIO_DISABLE_IOCP)
target_link_libraries(PkgConfig::HTTPLIB INTERFACE ws2_32 mswsock)

add_library(PkgConfig::SODIUM STATIC IMPORTED)
set_target_properties(PkgConfig::SODIUM PROPERTIES
  IMPORTED_LOCATION ${RISTGRAD_WINDOWS_DEPS}/lib/libsodium.a
  INTERFACE_INCLUDE_DIRECTORIES ${RISTGRAD_WINDOWS_DEPS}/include
  INTERFACE_COMPILE_DEFINITIONS SODIUM_STATIC
  INTERFACE_LINK_LIBRARIES advapi32)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${RISTGRAD_WINDOWS_DEPS}/include)

# The game folder is made by the Linux build's own tools (the picture generator needs cairo and
# the font library); the Windows build ships a copy of it.
set(RISTGRAD_GAME_FOLDER "" CACHE PATH "The game folder staged by the Linux build")
if(NOT EXISTS ${RISTGRAD_GAME_FOLDER}/shipped.manifest)
  message(FATAL_ERROR "RISTGRAD_GAME_FOLDER must name the game folder of a Linux build")
endif()
