# Cross-builds 64-bit Windows programs with Debian's MinGW-w64 (the posix-threads flavour, for
# std::thread and friends) and runs them under Wine, so that ctest runs the tests unchanged.
# The arithmetic is integer code of our own, so it gives the same bits there as here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime libraries: the programs then run in any Wine prefix without copying DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Debian's wine64 package keeps its loader out of PATH.
find_program(VARNEL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(VARNEL_WINE)
    # A prefix of the build's own; no display, so nothing can pop up; no debug chatter; no
    # offer to download Mono or Gecko, and no menu entries written into the user's home.
    set(CMAKE_CROSSCOMPILING_EMULATOR
        /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=${CMAKE_BINARY_DIR}/wine-prefix
        WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d ${VARNEL_WINE})
endif()
