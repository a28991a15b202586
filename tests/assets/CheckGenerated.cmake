# Runs the picture generator into a fresh folder and compares every file it writes with the
# committed copy, both ways, so a stale or missing picture fails too.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The generator failed (${rc})")
endif()

file(GLOB_RECURSE generated RELATIVE ${OUTPUT} ${OUTPUT}/pictures/* ${OUTPUT}/icons/*)
file(GLOB_RECURSE committed RELATIVE ${COMMITTED} ${COMMITTED}/pictures/* ${COMMITTED}/icons/*)
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
    message(FATAL_ERROR "Generated and committed file sets differ:\n"
        "generated: ${generated}\ncommitted: ${committed}")
endif()

set(different "")
foreach(file IN LISTS generated)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${file} ${COMMITTED}/${file}
        RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
        list(APPEND different ${file})
    endif()
endforeach()
if(different)
    message(FATAL_ERROR "These pictures differ from what the generator draws: ${different}\n"
        "After changing a picture, regenerate them all from the project folder with "
        "<build>/assets/varnel_asset_generator assets and commit the files under assets/.")
endif()
list(LENGTH generated count)
message(STATUS "All ${count} pictures match")
