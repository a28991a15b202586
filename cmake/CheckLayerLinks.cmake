# Run by the test layer_links (see LayerLinks.cmake): lists each include of another layer's
# library that the including target does not link itself. Within a folder (a layer with its
# build tools) the folder's own headers are not counted.
cmake_minimum_required(VERSION 3.25)
include(${MANIFEST})
set(missing "")
foreach(target IN LISTS targets)
    foreach(file IN LISTS files_${target})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        string(REGEX REPLACE "/.*" "" layer "${shown}")
        file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
            set(owner "${owner_${included}}")
            if(owner AND NOT included MATCHES "^${layer}/" AND NOT owner IN_LIST links_${target})
                string(APPEND missing
                       "\n  ${shown} includes ${included}: ${target} does not link ${owner}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(missing)
    message(FATAL_ERROR "Targets that use a library without linking it:${missing}")
endif()
