# Cross-building the Windows program on Debian with MinGW-w64 (the posix thread model, for
# std::thread): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/windows-mingw.cmake. scripts/windows.sh sets
# RISTGRAD_WINDOWS_DEPS (the libraries built for Windows) and RISTGRAD_GAME_FOLDER.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(RG_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${RG_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RG_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${RG_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${RG_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The C and C++ runtimes (and winpthreads) linked in: the program needs no DLL that a Windows
# machine lacks.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# The tests run here under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
