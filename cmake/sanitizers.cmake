add_library(tv_sanitizers INTERFACE)
if(TV_SANITIZE)
    target_compile_options(tv_sanitizers INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
    target_link_options(tv_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
