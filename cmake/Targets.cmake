# The kinds of target that the project is made of.

# slider_sources(<variable> <folder>): the C++ files in a folder and below it.
function(slider_sources variable folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# slider_library(<name> [FOLDER <folder>] [USES <target>...] [PRIVATE <target>...])
# A static library of one folder, which is ./<name> unless given.
function(slider_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" FOLDER "USES;PRIVATE")
    if(NOT arg_FOLDER)
        set(arg_FOLDER "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    endif()
    slider_sources(sources "${arg_FOLDER}")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
endfunction()
