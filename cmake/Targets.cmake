# One folder is one target. A new file in a folder is picked up without a change here.

# The standard headers and fmt, compiled once for every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <sstream> <string> <unordered_map> <variant> <vector> <fmt/format.h>)

function(kelmora_folder_sources folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/precompiled.cpp)
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(kelmora_common_settings target)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# kelmora_library(game/model USES game_foundation PRIVATE ...) makes the library game_model.
function(kelmora_library folder)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    kelmora_folder_sources(${folder} sources)
    add_library(${target} STATIC ${sources})
    kelmora_common_settings(${target})
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

function(kelmora_program target)
    cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
    add_executable(${target} ${arg_SOURCES})
    kelmora_common_settings(${target})
    target_link_libraries(${target} PRIVATE ${arg_USES})
endfunction()
