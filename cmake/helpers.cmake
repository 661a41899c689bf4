# tv_library(NAME SHARED|STATIC SOURCES ... LINKS ...): a project library with the shared flags.
function(tv_library name kind)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} ${kind} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE tv_warnings ${ARG_PRIVATE_LINKS})
    target_link_libraries(${name} PUBLIC tv_sanitizers)
    # Both options are GCC's own: clang makes no unique symbols and splits no function into a cold part.
    if(kind STREQUAL "SHARED" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # A unique symbol marks its library never to be unloaded, and a library that binds to the module pins
        # the module with it; the host unloads the module, so none of ours carries one.
        target_compile_options(${name} PRIVATE -fno-gnu-unique)
        # Exported entries named like "TALVORENKISH:INIT" are quoted assembler names, which the assembler refuses
        # once the optimiser splits a function into a ".cold" part.
        target_compile_options(${name} PRIVATE -fno-reorder-blocks-and-partition)
    endif()
endfunction()

# tv_test(NAME SOURCES ... LINKS ...): a GoogleTest program registered with CTest. Without TV_BUILD_TESTS it is
# still defined, so that its folder may set it up, but built only when asked for by name and not registered.
function(tv_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;PROPERTIES" ${ARGN})
    set(exclude)
    if(NOT TV_BUILD_TESTS)
        set(exclude EXCLUDE_FROM_ALL)
    endif()
    add_executable(${name} ${exclude} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock tv_warnings
                                          tv_sanitizers)
    if(TV_BUILD_TESTS)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
    endif()
endfunction()
