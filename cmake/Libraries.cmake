# Third-party libraries. scripts/packages.txt names the Debian package of each.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

find_library(SPDLOG spdlog REQUIRED)
find_library(UNIBREAK unibreak REQUIRED)
find_library(PNG png16 REQUIRED)

# Linked by name: their pkg-config files add compiler flags, which would keep a target from sharing the precompiled header.
foreach(library SDL2 SDL2_image SDL2_mixer)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    list(APPEND SDL_LIBRARIES ${${library}_LIBRARY})
endforeach()
find_path(SDL_INCLUDE_DIR SDL.h PATH_SUFFIXES SDL2 REQUIRED)
