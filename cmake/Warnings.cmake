# Warnings for our own targets only; Qt and system headers stay quiet.
function(varnel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wconversion -Wshadow)
    if(VARNEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
