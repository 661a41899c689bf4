add_library(tv_warnings INTERFACE)
target_compile_options(tv_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 takes the inlined copies of a std::string concatenation for overlapping ones, a false report of its
    # own that GCC 13 no longer makes and that no source change here could avoid.
    target_compile_options(tv_warnings INTERFACE -Wno-restrict)
endif()
if(TV_WARNINGS_AS_ERRORS)
    target_compile_options(tv_warnings INTERFACE -Werror)
endif()
