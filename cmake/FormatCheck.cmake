# Fails when a tracked C++ source differs from its clang-formatted form.
execute_process(COMMAND git ls-files "*.cpp" "*.h"
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE files RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
        ${SOURCE_DIR}/core/*.[ch]* ${SOURCE_DIR}/text/*.[ch]* ${SOURCE_DIR}/ui/*.[ch]*
        ${SOURCE_DIR}/window/*.[ch]* ${SOURCE_DIR}/translations/*.[ch]* ${SOURCE_DIR}/app/*.[ch]*
        ${SOURCE_DIR}/assets/*.[ch]* ${SOURCE_DIR}/tests/*.[ch]* ${SOURCE_DIR}/bench/*.[ch]*)
else()
    string(REPLACE "\n" ";" files "${files}")
endif()
list(FILTER files EXCLUDE REGEX "^$")
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Some files are not formatted: run clang-format -i on them")
endif()
