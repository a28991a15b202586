# VARNEL_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, and
# makes every report fatal: the preset `sanitize`, which `scripts/test.sh sanitizers` builds and
# tests.
option(VARNEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VARNEL_SANITIZE)
    # Sanitizers only work when every object and the link agree, hence the global flags.
    # GCC's "undefined" leaves out float-cast-overflow: out-of-range conversions of amounts.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
