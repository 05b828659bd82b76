# The source folders form one line: a folder includes only itself and folders before it, and a
# test folder only what its source folder may. Run at configure time and as a test:
#   cmake -DROOT=<source dir> "-DFOLDERS=platform,core,..." -P cmake/check_layers.cmake
# Fails with every offending include listed.
if(NOT ROOT OR NOT FOLDERS)
  message(FATAL_ERROR "check_layers: ROOT and FOLDERS must be set")
endif()
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
list(LENGTH FOLDERS folder_count)
if(folder_count LESS 2)
  message(FATAL_ERROR "check_layers: FOLDERS names ${folder_count} folder: a line needs more")
endif()

set(offences "")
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

# Inside ui/ the sub-folders form a line too: the dialogs' builders, the statics' drawing, the
# cells, the tooltips, the click cases and last the windows kept whole in a folder of their own
# (the item storage, the NPC shop, the trade, the personal shop): a sub-folder includes only itself and those before
# it. ui/'s own files (its state, ports and wiring) stand outside that line.
set(ui_order dialogs static inventory tooltips events storage shop trade personal_shop)
set(index 0)
foreach(sub IN LISTS ui_order)
  file(GLOB_RECURSE files ${ROOT}/src/ui/${sub}/*.h ${ROOT}/src/ui/${sub}/*.cpp)
  foreach(path IN LISTS files)
    file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/[a-z_0-9]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(ui/[a-z_0-9]+/[^\"]*)\".*" "\\1" header
                           "${line}")
      string(REGEX REPLACE "^ui/([a-z_0-9]+)/.*" "\\1" dep "${header}")
      list(FIND ui_order ${dep} dep_index)
      if(dep_index GREATER index)
        file(RELATIVE_PATH shown ${ROOT} ${path})
        list(APPEND offences "${shown} includes ${header} (ui/${sub} comes before ui/${dep})")
      endif()
    endforeach()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

# ui/'s own headers stand before that line, since every sub-folder may include them: one that
# included a sub-folder's header would carry it into the sub-folders before it.
file(GLOB root_headers ${ROOT}/src/ui/*.h)
foreach(path IN LISTS root_headers)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"ui/[a-z_0-9]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(ui/[a-z_0-9]+/[^\"]*)\".*" "\\1" header
                         "${line}")
    file(RELATIVE_PATH shown ${ROOT} ${path})
    list(APPEND offences "${shown} includes ${header} (ui/'s own headers come before its sub-folders)")
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Includes that point up the library line:\n  ${text}")
endif()
