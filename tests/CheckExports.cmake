# Fails unless the library exports exactly JNI_OnLoad, MessageToHost and the host's native methods.
# Run with -DNM=<nm> -DLIBRARY=<file> -DHOST=<the host's sources> -P.

set(expected JNI_OnLoad MessageToHost)
file(GLOB_RECURSE sources RELATIVE "${HOST}" "${HOST}/*.java")
foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.java$" "" class "${source}")
    string(REPLACE "/" "_" class "${class}")
    file(READ "${HOST}/${source}" text)
    string(REGEX MATCHALL "static native [^ ]+ [A-Za-z]+" methods "${text}")
    list(TRANSFORM methods REPLACE ".* " "Java_${class}_")
    list(APPEND expected ${methods})
endforeach()

execute_process(COMMAND "${NM}" --dynamic --defined-only --format=just-symbols "${LIBRARY}"
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" exported "${listing}")

list(SORT expected)
list(SORT exported)
if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "exported: ${exported}\nexpected: ${expected}")
endif()
