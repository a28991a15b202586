# Cross-builds the core and its tests for another Debian architecture with Debian's cross
# compiler (VARNEL_CROSS_TRIPLE, e.g. aarch64-linux-gnu) and runs them under qemu-user
# (VARNEL_QEMU_ARCH, e.g. aarch64), so that ctest runs the tests unchanged. Statically linked:
# qemu then needs no copy of the target's libraries. On a machine of that processor its own
# compiler, which answers to the triple's name too, builds an ordinary native build.
set(CMAKE_C_COMPILER ${VARNEL_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VARNEL_CROSS_TRIPLE}-g++)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VARNEL_CROSS_TRIPLE VARNEL_QEMU_ARCH)
execute_process(COMMAND gcc -dumpmachine OUTPUT_VARIABLE varnel_native_triple
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(varnel_native_triple STREQUAL VARNEL_CROSS_TRIPLE)
    return()
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${VARNEL_QEMU_ARCH})

set(CMAKE_FIND_ROOT_PATH /usr/${VARNEL_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(VARNEL_QEMU NAMES qemu-${VARNEL_QEMU_ARCH}-static qemu-${VARNEL_QEMU_ARCH})
if(VARNEL_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VARNEL_QEMU})
endif()
