# vaelmoor_library(<folder> [DEPENDS <folder> ...] [EXTERNAL <targets> ...])
# One static library per source folder, named vm_<folder>; its sources are every .cpp of the
# folder except the executable's main.cpp. A folder without sources yet makes no library, and a
# dependency on such a folder is dropped, so every library builds before its neighbours exist.
# Folders may depend on each other both ways (app owns the log and the quit flag that all use);
# static libraries allow that.
function(vaelmoor_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXTERNAL" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(vm_${folder} STATIC ${sources})
  target_include_directories(vm_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  set(deps "")
  if(NOT folder STREQUAL "platform" AND NOT folder STREQUAL "core")
    list(APPEND deps vm_core)
  endif()
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND deps "$<TARGET_NAME_IF_EXISTS:vm_${dep}>")
  endforeach()
  target_link_libraries(vm_${folder} PUBLIC ${deps} Threads::Threads PRIVATE ${ARG_EXTERNAL})
  set_target_properties(vm_${folder} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
endfunction()

# vaelmoor_test(<folder> [DEPENDS <folder> ...]): one GoogleTest binary per test folder,
# registered test by test with CTest. Every test runs headless in its own process.
function(vaelmoor_test folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources OR NOT TARGET vm_${folder})
    return()
  endif()
  set(deps "")
  foreach(dep IN LISTS ARG_DEPENDS)
    list(APPEND deps "$<TARGET_NAME_IF_EXISTS:vm_${dep}>")
  endforeach()
  add_executable(${folder}_tests ${sources})
  # Test code is template-heavy and runs in seconds: optimising it only costs build time.
  target_compile_options(${folder}_tests PRIVATE -O0)
  target_link_libraries(${folder}_tests PRIVATE vm_${folder} ${deps} vm_test_support
                        GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${folder}_tests
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;VAELMOOR_HEADLESS=1"
               TIMEOUT 120)
endfunction()
