# Tests that render text carry their own font set-up (tests/support/fonts/fonts.conf.in): the
# pinned font files, fixed rendering settings, a cache in the build folder, nothing of the host's
# /etc/fonts. CTest's ENVIRONMENT wins over a FONTCONFIG_FILE exported by hand. The program
# itself keeps the user's fontconfig.
set(VARNEL_TEST_FONT_DIR ${CMAKE_BINARY_DIR}/test-fonts/files)
set(VARNEL_TEST_FONT_CACHE ${CMAKE_BINARY_DIR}/test-fonts/cache)
file(REMOVE_RECURSE ${VARNEL_TEST_FONT_DIR})
file(MAKE_DIRECTORY ${VARNEL_TEST_FONT_DIR})
foreach(font DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold DejaVuSansMono
             DejaVuSansMono-Bold)
    file(CREATE_LINK /usr/share/fonts/truetype/dejavu/${font}.ttf
         ${VARNEL_TEST_FONT_DIR}/${font}.ttf SYMBOLIC)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/tests/support/fonts/fonts.conf.in
               ${CMAKE_BINARY_DIR}/test-fonts/fonts.conf @ONLY)
set(VARNEL_TEST_FONT_ENV "FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/test-fonts/fonts.conf")
