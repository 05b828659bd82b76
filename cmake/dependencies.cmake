# Every external library, found once; only src/platform links the platform ones.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
# Xlib and its shared-memory extension, for putting parts of a frame on the window (SDL has
# both loaded already).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(XEXT REQUIRED IMPORTED_TARGET xext)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# The C++ build of Lua 5.1, so that script errors unwind C++ frames (src/scripting runs every
# script on it).
pkg_check_modules(LUA IMPORTED_TARGET lua5.1-c++)
if(NOT LUA_FOUND)
  message(FATAL_ERROR "Lua 5.1 (its C++ build, lua5.1-c++) is missing: install Debian's "
                      "liblua5.1-0-dev, as scripts/setup does")
endif()
pkg_check_modules(GLM REQUIRED IMPORTED_TARGET glm)

find_library(LZF_LIBRARY NAMES lzf REQUIRED)
find_path(LZF_INCLUDE_DIR NAMES liblzf/lzf.h REQUIRED)
add_library(vm_lzf INTERFACE)
target_link_libraries(vm_lzf INTERFACE ${LZF_LIBRARY})
target_include_directories(vm_lzf INTERFACE ${LZF_INCLUDE_DIR})

# tolua++ ships only a static library and its header.
find_library(TOLUA_LIBRARY NAMES tolua++5.1 PATHS /usr/lib REQUIRED)
find_path(TOLUA_INCLUDE_DIR NAMES tolua++.h REQUIRED)
find_program(TOLUA_PROGRAM NAMES tolua++5.1)
find_program(LUAC_PROGRAM NAMES luac5.1)
add_library(vm_tolua INTERFACE)
target_link_libraries(vm_tolua INTERFACE ${TOLUA_LIBRARY} PkgConfig::LUA)
target_include_directories(vm_tolua INTERFACE ${TOLUA_INCLUDE_DIR})
