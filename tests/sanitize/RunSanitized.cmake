# Configures and builds Varnel with VARNEL_SANITIZE in BUILD_DIR and runs its tests there.
# Run by the sanitize_suite test: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=...
#   -DBUILD_TYPE=... -DCXX=... -P RunSanitized.cmake
string(TIMESTAMP started "%s")
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G "${GENERATOR}"
            -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX} -DVARNEL_SANITIZE=ON
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Configuring the sanitizer build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} -j2 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Building the sanitizer build failed")
endif()
string(TIMESTAMP built "%s")

# Leaks fail the tests too. Qt on the offscreen platform leaves nothing unreachable at exit,
# so no suppressions are needed; a leak of a system library would be suppressed through
# LSAN_OPTIONS=suppressions=<file>.
set(ENV{ASAN_OPTIONS} "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1")
# The fuzz targets are sanitized already, the packaging tests build no code of their own, and
# the format check reads sources only. The end-to-end tests and bench_screen run the program on
# Qt's X11 plugin, whose thread naming trips strict_string_checks on a bounded strndup (a false
# report in Qt, not ours); the offscreen window tests sanitize the same code of ours.
execute_process(
    COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure
            -E "^(fuzz_.*|packaging_.*|format_check.*|e2e_.*|bench_screen_smoke)$"
    WORKING_DIRECTORY ${BUILD_DIR}
    RESULT_VARIABLE rc)
string(TIMESTAMP finished "%s")
math(EXPR build_seconds "${built} - ${started}")
math(EXPR test_seconds "${finished} - ${built}")
message(STATUS "Sanitizer build: ${build_seconds} s, its tests: ${test_seconds} s")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The sanitized tests failed")
endif()
