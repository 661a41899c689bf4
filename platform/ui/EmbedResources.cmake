# tv_embed_resources(target DIR dir [DIR dir ...]): every file in each dir becomes a generated source of
# `target` that registers the file's text under its base name ("talvo003.layout" -> "talvo003") in the
# process-wide resource registry when the target is loaded, so an installed library needs no source tree.
# Files are re-embedded when they change; a new or removed file is picked up at the next build.
function(tv_embed_resources target)
    cmake_parse_arguments(ARG "" "" "DIR" ${ARGN})
    if(NOT ARG_DIR)
        message(FATAL_ERROR "tv_embed_resources(${target}): give at least one DIR")
    endif()
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResourceFile.cmake)
    set(generated_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded_resources/${target})
    set(names)
    foreach(dir IN LISTS ARG_DIR)
        if(NOT IS_ABSOLUTE ${dir})
            set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
        endif()
        if(NOT IS_DIRECTORY ${dir})
            message(FATAL_ERROR "tv_embed_resources(${target}): ${dir} is not a directory")
        endif()
        file(GLOB files CONFIGURE_DEPENDS ${dir}/*)
        foreach(file IN LISTS files)
            if(IS_DIRECTORY ${file})
                continue()
            endif()
            get_filename_component(file_name ${file} NAME)
            get_filename_component(resource_name ${file} NAME_WE)
            if(resource_name IN_LIST names)
                message(FATAL_ERROR "tv_embed_resources(${target}): two resources are named ${resource_name}")
            endif()
            list(APPEND names ${resource_name})
            string(MAKE_C_IDENTIFIER ${file_name} symbol)
            set(output ${generated_dir}/${symbol}.cpp)
            add_custom_command(
                OUTPUT ${output}
                COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${output} -DNAME=${resource_name}
                        -DSYMBOL=${symbol} -P ${script}
                DEPENDS ${file} ${script}
                COMMENT "Embedding resource ${file_name}"
                VERBATIM)
            target_sources(${target} PRIVATE ${output})
        endforeach()
    endforeach()
    target_link_libraries(${target} PRIVATE tv_ui)
endfunction()
