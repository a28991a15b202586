# Debian's hardening flags, as dpkg-buildflags gives them on Debian 12 with hardening=+all:
# fortify, stack protector, full RELRO with bind-now, and PIE. Here rather than in the package
# build alone so that every build, the tested one included, is the one that ships. None of them
# changes floating point (the arithmetic is integer code of our own anyway).
option(VARNEL_HARDEN "Build with Debian's hardening flags" ON)
# Not for Windows programs (no ELF), and not under the sanitizers, whose checks fortify bypasses.
if(VARNEL_HARDEN AND NOT WIN32 AND NOT VARNEL_SANITIZE)
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Fortify needs optimisation: at -O0 it only warns, which -Werror would make fatal.
    add_compile_definitions(
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# No build folder in the programs (debug information, __FILE__) and no build time (-Wdate-time
# warns of __DATE__), so that two builds of one commit in different places give the same bytes.
# The build folder is mapped last: it may lie inside the source folder, and the last matching
# map wins.
add_compile_options(-Wdate-time -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
