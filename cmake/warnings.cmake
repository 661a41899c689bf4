add_library(tv_warnings INTERFACE)
target_compile_options(tv_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(TV_WARNINGS_AS_ERRORS)
    target_compile_options(tv_warnings INTERFACE -Werror)
endif()
