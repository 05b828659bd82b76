# vaelmoor_library(<folder> [DEPENDS vm_x ...] [EXTERNAL targets ...])
# One static library per source folder, named vm_<folder>; sources are every .cpp of the folder
# except the executable's main.cpp.
function(vaelmoor_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXTERNAL" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  add_library(vm_${folder} STATIC ${sources})
  target_include_directories(vm_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(vm_${folder} PUBLIC ${ARG_DEPENDS} Threads::Threads PRIVATE ${ARG_EXTERNAL})
endfunction()

# vaelmoor_test(<folder> [DEPENDS ...]): one GoogleTest binary per test folder, registered with CTest.
# Tests run headless and each in a fresh scratch directory (see tests/support).
function(vaelmoor_test folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE vm_${folder} ${ARG_DEPENDS} vm_test_support GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${folder}_tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;VAELMOOR_HEADLESS=1"
               TIMEOUT 120)
endfunction()
