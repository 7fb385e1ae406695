# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Paths are made relative, so that one cache serves every checkout and __FILE__ reads "src/...".
set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 ccache)
add_compile_options("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=" "-fmacro-prefix-map=../../=")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_options(-Wno-ambiguous-reversed-operator) # rapidjson's iterators
add_link_options(-fuse-ld=mold)

if(SLIDER_SANITIZE)
    add_compile_options(-gline-tables-only -gdwarf-4 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_compile_options(-fsanitize=${SLIDER_SANITIZE} -fno-sanitize-recover=all)
    add_compile_options(-fno-sanitize=pointer-overflow) # rapidjson's stack adds to a null pointer
    add_link_options(-fsanitize=${SLIDER_SANITIZE})
    if(SLIDER_SANITIZE MATCHES "fuzzer")
        add_compile_options(-O1)
    endif()
else()
    add_compile_options(-O2 -DNDEBUG -ffunction-sections -fdata-sections)
    add_link_options(LINKER:--gc-sections)
endif()
