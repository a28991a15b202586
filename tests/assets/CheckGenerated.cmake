# Runs the picture generator into a fresh folder and compares every file it writes with the
# committed copy, both ways, so a stale or missing picture fails too. The committed pictures
# are drawn on x86-64: there (EXACT) every file must match byte for byte; on other processors
# a picture that differs must be within the drawing differences close_pictures allows.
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
if(different AND EXACT)
    message(FATAL_ERROR "These pictures differ from what the generator draws: ${different}\n"
        "After changing a picture, regenerate them all from the project folder with "
        "<build>/assets/varnel_asset_generator assets and commit the files under assets/.")
endif()
if(different)
    # Drawn on another processor: within its drawing differences (close_pictures says which).
    execute_process(COMMAND ${CLOSE_PICTURES} ${OUTPUT} ${COMMITTED} ${different}
        RESULT_VARIABLE close)
    if(NOT close EQUAL 0)
        message(FATAL_ERROR "These pictures are further from what the generator draws than "
            "another processor's drawing explains: ${different}")
    endif()
endif()
list(LENGTH generated count)
list(LENGTH different near)
message(STATUS "All ${count} pictures match, ${near} of them within another processor's "
    "drawing differences")
