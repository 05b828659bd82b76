# The libraries form one line, VAELMOOR_FOLDERS (set in the top CMakeLists.txt): each folder's
# library links only the nearest earlier folder that has a library, and so every earlier one
# through it. Nothing links a later folder; vaelmoor_check_link_line() refuses it at configure
# time.

# The nearest folder before <folder> on the line that has a library, or "" for the first.
function(vaelmoor_previous_library folder out)
  list(FIND VAELMOOR_FOLDERS ${folder} index)
  if(index EQUAL -1)
    message(FATAL_ERROR "vaelmoor: ${folder} is not on the library line (VAELMOOR_FOLDERS)")
  endif()
  set(previous "")
  while(index GREATER 0)
    math(EXPR index "${index} - 1")
    list(GET VAELMOOR_FOLDERS ${index} candidate)
    if(TARGET vm_${candidate})
      set(previous vm_${candidate})
      break()
    endif()
  endwhile()
  set(${out} "${previous}" PARENT_SCOPE)
endfunction()

# Precompiled headers: most of a unit's compile time is parsing the headers it includes. Each
# library precompiles, once, the headers that at least a fifth of its sources include directly
# (system and project headers alike), so that list follows the code as it grows; every source
# of the library then starts from that parse. The ports' tiny sources compile without it, which
# is quicker for them than loading it. A source's private helper that meets a name from those
# headers ("reference to ... is ambiguous", naming cmake_pch.hxx) is renamed, as for the unity
# groups. VAELMOOR_PCH=OFF compiles without precompiled headers.
option(VAELMOOR_PCH "Precompile each library's most included headers" ON)
set(VAELMOOR_PCH_SHARE 20 CACHE STRING "Percent of a library's sources that must include a header directly for it to be precompiled")

# vaelmoor_precompiled_headers(<target> <sources> ...)
function(vaelmoor_precompiled_headers target)
  if(NOT VAELMOOR_PCH)
    return()
  endif()
  set(counted "")
  set(names "")
  set(total 0)
  foreach(path IN LISTS ARGN)
    if(path MATCHES "${VAELMOOR_UNITY_SKIP_PATTERN}")
      set_source_files_properties(${path} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      continue()
    endif()
    math(EXPR total "${total} + 1")
    file(STRINGS ${path} lines REGEX "^#include [<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^#include ([<\"][^>\"]+[>\"]).*" "\\1" header "${line}")
      string(MAKE_C_IDENTIFIER "${header}" key)
      if(NOT DEFINED count_${key})
        set(count_${key} 0)
        list(APPEND names ${header})
      endif()
      math(EXPR count_${key} "${count_${key}} + 1")
    endforeach()
  endforeach()
  if(total LESS 8)
    return()
  endif()
  math(EXPR least "(${total} * ${VAELMOOR_PCH_SHARE} + 99) / 100")
  set(chosen "")
  foreach(header IN LISTS names)
    string(MAKE_C_IDENTIFIER "${header}" key)
    if(count_${key} GREATER_EQUAL least)
      list(APPEND chosen ${header})
    endif()
  endforeach()
  list(SORT chosen)
  if(chosen)
    target_precompile_headers(${target} PRIVATE ${chosen})
  endif()
endfunction()

# vaelmoor_library(<folder> [EXTERNAL <targets> ...])
# One static library per source folder, vm_<folder>: every .cpp of the folder and of its
# subfolders one level down (skills/combat, say), except the executable's main.cpp. A folder without sources yet makes no library and is skipped on the line.
function(vaelmoor_library folder)
  cmake_parse_arguments(ARG "" "" "EXTERNAL" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vaelmoor_library(${folder}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/src/${folder}/*/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*/*/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  vaelmoor_previous_library(${folder} previous)
  add_library(vm_${folder} STATIC ${sources})
  vaelmoor_unity(vm_${folder} ${VAELMOOR_UNITY_GROUP_SIZE} ${sources})
  vaelmoor_precompiled_headers(vm_${folder} ${sources})
  target_include_directories(vm_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(vm_${folder} PUBLIC ${previous} Threads::Threads PRIVATE ${ARG_EXTERNAL})
endfunction()

# The environment every test binary runs in: headless, no sound device.
set(VAELMOOR_TEST_ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;VAELMOOR_HEADLESS=1")
# Sanitized code runs several times slower; the time limits grow with it.
set(VAELMOOR_TEST_TIMEOUT_SCALE 1)
if(VAELMOOR_SANITIZE)
  set(VAELMOOR_TEST_TIMEOUT_SCALE 4)
endif()

# vaelmoor_add_test(<target> [NAME <test>] [TIMEOUT <seconds>] [REPEAT <n>] [COST <seconds>]
#                   [SHARDS <n>] [ARGS <words> ...]):
# one CTest test per test binary, named for it, that runs all its tests in one process, shuffled
# and twice (REPEAT: n times), so that a test which passes only in a fresh process fails here, and
# a binary that ends before its last test fails too. GTEST_FILTER in the environment
# still picks tests (scripts/test does). COST, about the seconds the test runs, lets CTest start
# the longest tests first on a fresh build, which has no timings of its own yet: started last,
# one long test would run on alone after all the others.
# SHARDS splits a binary that mostly waits (on its servers' timers) into n CTest tests,
# <test>.shard<i>, each running every n-th of its tests through GoogleTest's sharding, side by
# side: every test still runs, shuffled and twice, and the binary no longer sets the length of
# the whole run. COST is then the whole binary's, shared out.
function(vaelmoor_add_test target)
  cmake_parse_arguments(ARG "" "NAME;TIMEOUT;REPEAT;COST;SHARDS" "ARGS" ${ARGN})
  if(NOT ARG_NAME)
    set(ARG_NAME ${target})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_REPEAT)
    set(ARG_REPEAT 2)
  endif()
  math(EXPR timeout "${ARG_TIMEOUT} * ${VAELMOOR_TEST_TIMEOUT_SCALE}")
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(environment ${VAELMOOR_TEST_ENVIRONMENT})
    set(name ${ARG_NAME})
    if(ARG_SHARDS GREATER 1)
      set(name ${ARG_NAME}.shard${shard})
      list(APPEND environment GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${shard})
    endif()
    # The wrapper fails a binary that ends early, even with code 0.
    add_test(NAME ${name}
             COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/run_test_binary.sh $<TARGET_FILE:${target}>
                     --gtest_shuffle --gtest_repeat=${ARG_REPEAT} ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${timeout})
    if(ARG_COST)
      math(EXPR cost "(${ARG_COST} + ${ARG_SHARDS} - 1) / ${ARG_SHARDS}")
      set_tests_properties(${name} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# Test code is template-heavy and runs in seconds: optimising it, or giving it line tables, only
# costs build time. The client's code it links keeps its own flags.
function(vaelmoor_test_code_flags target)
  target_compile_options(${target} PRIVATE -O0)
  if(NOT VAELMOOR_DEBUG_INFO)
    target_compile_options(${target} PRIVATE -g0)
  endif()
endfunction()

# The test binaries: their code's flags and unity groups. The test framework's headers are
# precompiled once, by the first test binary, and reused by the others (all build with the same
# flags).
function(vaelmoor_test_options target)
  vaelmoor_test_code_flags(${target})
  # Test files re-read the same large headers; compiling them a group to a unit reads them once.
  get_target_property(sources ${target} SOURCES)
  vaelmoor_unity(${target} ${VAELMOOR_TEST_UNITY_GROUP_SIZE} ${sources})
  get_property(pch_owner GLOBAL PROPERTY VAELMOOR_TEST_PCH_TARGET)
  if(pch_owner)
    target_precompile_headers(${target} REUSE_FROM ${pch_owner})
  else()
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    set_property(GLOBAL PROPERTY VAELMOOR_TEST_PCH_TARGET ${target})
  endif()
endfunction()

# vaelmoor_test(<folder> [NAME <target>] [COST <seconds>]): one GoogleTest binary per test
# folder, <folder>_tests, linking only vm_<folder> (and so the folders before it) and the test
# support. COST as for vaelmoor_add_test.
function(vaelmoor_test folder)
  cmake_parse_arguments(ARG "" "NAME;COST" "" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vaelmoor_test(${folder}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  set(target ${folder}_tests)
  if(ARG_NAME)
    set(target ${ARG_NAME})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/tests/${folder}/*/*.cpp ${CMAKE_SOURCE_DIR}/tests/${folder}/*/*/*.cpp)
  if(NOT sources OR NOT TARGET vm_${folder})
    return()
  endif()
  add_executable(${target} ${sources})
  vaelmoor_test_options(${target})
  target_link_libraries(${target} PRIVATE vm_${folder} vm_test_support GTest::gtest_main
                                          GTest::gmock)
  if(ARG_COST)
    vaelmoor_add_test(${target} COST ${ARG_COST})
  else()
    vaelmoor_add_test(${target})
  endif()
endfunction()

# Refuses, at configure time, a folder's library or test binary that links a later folder's
# library. Direct links suffice: a library reaches only what the ones it links reach, and those
# are checked too. Run once every target exists.
function(vaelmoor_check_link_line)
  set(offences "")
  set(index 0)
  foreach(folder IN LISTS VAELMOOR_FOLDERS)
    foreach(target IN ITEMS vm_${folder} ${folder}_tests)
      if(NOT TARGET ${target})
        continue()
      endif()
      get_target_property(links ${target} LINK_LIBRARIES)
      get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
      foreach(link IN LISTS links interface)
        string(REGEX REPLACE "^\\$<(TARGET_NAME_IF_EXISTS|LINK_ONLY):(.*)>$" "\\2" link "${link}")
        if(NOT link MATCHES "^vm_(.+)$")
          continue()
        endif()
        set(dep ${CMAKE_MATCH_1})
        list(FIND VAELMOOR_FOLDERS ${dep} dep_index)
        if(dep_index GREATER index)
          list(APPEND offences "${target} links ${link} (${folder} comes before ${dep})")
        endif()
      endforeach()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  if(offences)
    list(REMOVE_DUPLICATES offences)
    list(JOIN offences "\n  " text)
    message(FATAL_ERROR "Links that point up the library line:\n  ${text}")
  endif()
endfunction()
