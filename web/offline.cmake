# What makes the page work offline and installable: the web app manifest, its icons, the script
# that registers the service worker, and the service worker with the list of the site's files.
#
# varnel_offline_site(<target> SITE <folder> DEPENDS <targets...>) copies the manifest, the
# registering script and the icons into the site at configure time and adds <target>, which
# writes service_worker.js after the DEPENDS targets have put every other file in place.
set(VARNEL_OFFLINE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(varnel_offline_site target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SITE" "DEPENDS")
    configure_file(${VARNEL_OFFLINE_DIR}/manifest.webmanifest ${arg_SITE}/manifest.webmanifest
        COPYONLY)
    configure_file(${VARNEL_OFFLINE_DIR}/offline.js ${arg_SITE}/offline.js COPYONLY)
    # The favicon and the home screen's icons, the sizes the manifest names.
    foreach(size 32 128 256 512)
        configure_file(
            ${VARNEL_OFFLINE_DIR}/../assets/icons/hicolor/${size}x${size}/apps/varnel.png
            ${arg_SITE}/icons/varnel-${size}.png COPYONLY)
    endforeach()
    # Always run: only the build knows when a picture or the module changed; the file itself is
    # rewritten only when its list or digest does.
    add_custom_target(${target} ALL
        COMMAND ${CMAKE_COMMAND} -DSITE=${arg_SITE}
                -DTEMPLATE=${VARNEL_OFFLINE_DIR}/service_worker.js.in
                -P ${VARNEL_OFFLINE_DIR}/write_service_worker.cmake
        COMMENT "Listing the site's files for the service worker"
        VERBATIM)
    if(arg_DEPENDS)
        add_dependencies(${target} ${arg_DEPENDS})
    endif()
endfunction()
