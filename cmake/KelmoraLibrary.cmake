# kelmora_set_target_options(<target> [LEGACY_STRINGS])
#
# Warnings and string hygiene for one target of ours. Strings from char data
# must be spelled out (QStringLiteral, QLatin1String, QString::fromUtf8), so a
# Russian literal is never read as Latin-1 by accident.
function(kelmora_set_target_options target)
    cmake_parse_arguments(O "LEGACY_STRINGS" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(KELMORA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(NOT O_LEGACY_STRINGS)
        target_compile_definitions(${target} PRIVATE
            QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING)
    endif()
endfunction()

# kelmora_add_library(<name> SHARED|STATIC|MODULE [ALIAS <namespace::name>]
#                     [EXPORT_HEADER <file>] [LEGACY_STRINGS] [SOURCES <files...>])
#
# One library of ours: per-target warnings and defines, an alias target, and
# for a shared library an export header generated into its build folder.
# Static libraries are position-independent, so shared libraries and plug-ins
# can link them.
function(kelmora_add_library name type)
    cmake_parse_arguments(L "LEGACY_STRINGS" "ALIAS;EXPORT_HEADER" "SOURCES" ${ARGN})
    add_library(${name} ${type} ${L_SOURCES})
    if(L_ALIAS)
        add_library(${L_ALIAS} ALIAS ${name})
    endif()
    if(type STREQUAL "STATIC")
        set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    endif()
    if(L_EXPORT_HEADER)
        generate_export_header(${name} BASE_NAME ${name} EXPORT_FILE_NAME ${L_EXPORT_HEADER})
        target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_BINARY_DIR}>)
    endif()
    if(L_LEGACY_STRINGS)
        kelmora_set_target_options(${name} LEGACY_STRINGS)
    else()
        kelmora_set_target_options(${name})
    endif()
endfunction()

# kelmora_public_headers(<target> PREFIX <name> HEADERS <files...>)
#
# Makes the listed headers reachable as <name/file.h> for the target and its
# users, and nothing else of the target's folder: each gets a forwarding header
# in the build folder. The target's own sources still include each other by
# plain file name.
function(kelmora_public_headers target)
    cmake_parse_arguments(P "" "PREFIX" "HEADERS" ${ARGN})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/include)
    foreach(header ${P_HEADERS})
        get_filename_component(file ${header} ABSOLUTE)
        get_filename_component(name ${header} NAME)
        set(forward ${dir}/${P_PREFIX}/${name})
        set(content "#pragma once\n#include \"${file}\"\n")
        set(old "")
        if(EXISTS ${forward})
            file(READ ${forward} old)
        endif()
        # Rewritten only when it changes, so a new configure rebuilds nothing.
        if(NOT old STREQUAL content)
            file(WRITE ${forward} "${content}")
        endif()
    endforeach()
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${dir}>
        PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
