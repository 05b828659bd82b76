# The source folders form one line: a folder includes only itself and folders before it, and a
# test folder only what its source folder may. Run at configure time and as a test:
#   cmake -DROOT=<source dir> "-DFOLDERS=platform;core;..." -P cmake/check_layers.cmake
# Fails with every offending include listed.
if(NOT ROOT OR NOT FOLDERS)
  message(FATAL_ERROR "check_layers: ROOT and FOLDERS must be set")
endif()

set(offences "")
list(LENGTH FOLDERS folder_count)
foreach(tree IN ITEMS src tests)
  set(index 0)
  foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE files ${ROOT}/${tree}/${folder}/*.h ${ROOT}/${tree}/${folder}/*.cpp)
    foreach(path IN LISTS files)
      file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_0-9]+/")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_0-9]+)/.*" "\\1" dep "${line}")
        list(FIND FOLDERS ${dep} dep_index)
        if(dep_index GREATER index)
          file(RELATIVE_PATH shown ${ROOT} ${path})
          list(APPEND offences "${shown} includes ${dep}/ (${folder} comes before ${dep})")
        endif()
      endforeach()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Includes that point up the library line:\n  ${text}")
endif()
