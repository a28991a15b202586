# Fails when a tracked C++ source differs from its clang-formatted form.
# Never into a linked folder: a Wine prefix in a build folder links its drive Z: to /.
cmake_policy(SET CMP0009 NEW)
execute_process(COMMAND git ls-files "*.cpp" "*.h"
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE files RESULT_VARIABLE rc ERROR_QUIET)
if(rc EQUAL 0 AND NOT WITHOUT_GIT)
    string(REPLACE "\n" ";" files "${files}")
else()
    # A tree without git (a tarball): the same files git would list, every .cpp and .h outside
    # the folders .gitignore keeps out of git (build folders and hidden ones).
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
    list(FILTER files EXCLUDE REGEX "^(build[^/]*|\\.[^/]*)/")
endif()
list(FILTER files EXCLUDE REGEX "^$")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Some files are not formatted: run clang-format -i on them")
endif()
