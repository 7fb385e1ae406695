# The kinds of target that the project is made of.

# slider_sources(<variable> <folder>): the C++ files in a folder and below it.
function(slider_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# slider_library(<name> [FOLDER <folder>] [EXCEPT <sub-folder>] [USES <target>...] [PRIVATE <target>...])
# A static library of one folder, which is ./<name> unless given.
function(slider_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;EXCEPT" "USES;PRIVATE")
    if(NOT arg_FOLDER)
        set(arg_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    endif()
    slider_sources(sources "${arg_FOLDER}")
    if(arg_EXCEPT)
        slider_sources(others "${arg_FOLDER}/${arg_EXCEPT}")
        list(REMOVE_ITEM sources ${others})
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
endfunction()

# slider_shared_library(<name> [<source>...])
# lib/lib<name>.so: the engine and every folder of src, with only the JNI entry points exported. A source
# that defines kivra::createApplication takes the place of the library's own start hook.
function(slider_shared_library name)
    include("${PROJECT_SOURCE_DIR}/cmake/Layers.cmake")
    string(REPLACE " " ";" folders "${SLIDER_LAYERS}")
    list(REMOVE_ITEM folders startup)
    foreach(folder IN LISTS folders)
        get_target_property(type ${folder} TYPE)
        if(type STREQUAL "STATIC_LIBRARY")
            list(APPEND archives "$<TARGET_FILE:${folder}>")
        endif()
    endforeach()

    set(exports "${PROJECT_SOURCE_DIR}/src/exports.map")
    add_library(${name} SHARED ${ARGN} "${PROJECT_SOURCE_DIR}/src/Library.cpp")
    target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${archives} -Wl,--no-whole-archive startup)
    target_link_options(${name} PRIVATE "LINKER:--version-script=${exports}")
    if(NOT SLIDER_SANITIZE) # a checked build finds its sanitizer in the process
        target_link_options(${name} PRIVATE LINKER:--no-undefined LINKER:--as-needed)
    endif()
    add_dependencies(${name} kivra_browser)
    set_target_properties(${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib" LINK_DEPENDS "${exports}")
endfunction()
