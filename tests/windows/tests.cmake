# The Windows test set, run under Wine (CMAKE_CROSSCOMPILING_EMULATOR, see
# cmake/windows.cmake). Included from tests/CMakeLists.txt. The scripts of
# the Linux test set drive the Windows tool through linerun-wine, which
# turns its CR LF line ends into LF.
set(TESTS_DIR ${PROJECT_SOURCE_DIR}/tests)
set(WINDOWS_TESTS_DIR ${TESTS_DIR}/windows)

# Every test runs in the build folder's Wine prefix: the first one made
# creates it (about 20 seconds), the last stops the Wine server.
set(LINERUN_WINE_SH ${WINDOWS_TESTS_DIR}/wine.sh)
get_filename_component(LINERUN_WINE_DIR ${LINERUN_WINE64} DIRECTORY)
find_program(LINERUN_WINESERVER NAMES wineserver64 wineserver HINTS ${LINERUN_WINE_DIR} NO_CMAKE_FIND_ROOT_PATH)
add_test(NAME windows/wine_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot.exe --init)
set_tests_properties(windows/wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
add_test(NAME windows/wine_stop
         COMMAND env WINEPREFIX=${LINERUN_WINE_PREFIX} ${LINERUN_WINESERVER} --kill)
set_tests_properties(windows/wine_stop PROPERTIES FIXTURES_CLEANUP wine)

set(LINERUN_WINE_PROGRAM ${CMAKE_BINARY_DIR}/linerun.exe)
configure_file(${WINDOWS_TESTS_DIR}/linerun-wine.in ${CMAKE_BINARY_DIR}/linerun-wine @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(TOOL ${CMAKE_BINARY_DIR}/linerun-wine)

# GoogleTest built from the sources the distribution ships.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Unit tests, but those that need what only Linux has (see README.md).
file(GLOB UNIT_SOURCES CONFIGURE_DEPENDS ${TESTS_DIR}/unit/*.cpp)
list(REMOVE_ITEM UNIT_SOURCES ${TESTS_DIR}/unit/system_test.cpp ${TESTS_DIR}/unit/files_system_test.cpp)
add_executable(unit_tests ${UNIT_SOURCES})
target_link_libraries(unit_tests PRIVATE linerun_tool gtest gtest_main)
# One test for the whole program: each start of Wine costs about a second.
add_test(NAME windows/unit_tests COMMAND unit_tests)
set_tests_properties(windows/unit_tests PROPERTIES FIXTURES_REQUIRED wine)

# The test library, as a DLL.
add_library(linerun_testlib SHARED ${TESTS_DIR}/library/testlib.cpp)
set_target_properties(linerun_testlib PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/library)
add_dependencies(unit_tests linerun_testlib)
target_compile_definitions(unit_tests PRIVATE LINERUN_TEST_LIBRARY="$<TARGET_FILE:linerun_testlib>")
