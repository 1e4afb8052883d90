# Every library of the program shows other targets only its public headers. They stay beside
# their sources; for each one, a forwarding header in the build tree
# (include/<target>/<folder>/<Name>.h) includes the real file, and that folder is the only
# include directory the library hands on. The library's own folder is on its private include
# path, so its files reach its internal headers by their plain names ("Encoder.h"), while
# everybody else writes "qrcode/QRCodeGenerator.h" and cannot reach the rest.
#
#   jurix_add_library(<target> FOLDER <folder as included, e.g. table or platform/qt>
#                     [PUBLIC_HEADERS <header>...] SOURCES <source or internal header>...)
function(jurix_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "FOLDER" "PUBLIC_HEADERS;SOURCES")
    if(NOT ARG_FOLDER)
        message(FATAL_ERROR "jurix_add_library(${target}): FOLDER fehlt")
    endif()
    add_library(${target} STATIC ${ARG_SOURCES} ${ARG_PUBLIC_HEADERS})

    set(face ${CMAKE_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${face})
    set(wanted)
    foreach(header IN LISTS ARG_PUBLIC_HEADERS)
        set(forward ${face}/${ARG_FOLDER}/${header})
        # Written only when its text changes, so that a new configure compiles nothing again.
        file(CONFIGURE OUTPUT ${forward}
            CONTENT "#pragma once\n#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n" @ONLY)
        list(APPEND wanted ${forward})
    endforeach()
    # A header that is no longer public must not stay reachable through an old forwarder.
    file(GLOB_RECURSE present ${face}/*)
    foreach(file IN LISTS present)
        if(NOT file IN_LIST wanted)
            file(REMOVE ${file})
        endif()
    endforeach()

    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${face}>
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# A test of a library's insides may include its internal headers as "<folder>/<Name>.h".
function(jurix_see_internals target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()
