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
# --kill fails when the server has already gone (it leaves a few seconds
# after its last program); --wait then returns once it is gone.
add_test(NAME windows/wine_stop
         COMMAND sh -c "\"$0\" --kill; \"$0\" --wait" ${LINERUN_WINESERVER})
set_tests_properties(windows/wine_stop PROPERTIES ENVIRONMENT WINEPREFIX=${LINERUN_WINE_PREFIX})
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

# Unit tests, but those that need what only Linux has (see README.md);
# file_limits_test makes its huge files sparse with POSIX calls.
file(GLOB UNIT_SOURCES CONFIGURE_DEPENDS ${TESTS_DIR}/unit/*.cpp)
list(REMOVE_ITEM UNIT_SOURCES ${TESTS_DIR}/unit/system_test.cpp ${TESTS_DIR}/unit/files_system_test.cpp
     ${TESTS_DIR}/unit/file_limits_test.cpp)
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

set(SILENT_SOUND ALSA_CONFIG_PATH=${WINDOWS_TESTS_DIR}/asound-null.conf)

# Program tests and examples, as on Linux (tests/CMakeLists.txt). The test
# DLL is found through WINEPATH, Wine's search path for programs and DLLs.
file(GLOB PROGRAM_TESTS CONFIGURE_DEPENDS ${TESTS_DIR}/programs/*.bas)
foreach(program ${PROGRAM_TESTS})
  get_filename_component(name ${program} NAME_WE)
  add_test(NAME windows/program/${name} COMMAND ${WINDOWS_TESTS_DIR}/run_program.sh ${TOOL} ${program})
  set_tests_properties(windows/program/${name} PROPERTIES FIXTURES_REQUIRED wine
                       ENVIRONMENT "WINEPATH=$<TARGET_FILE_DIR:linerun_testlib>;${SILENT_SOUND}")
endforeach()
file(GLOB EXAMPLE_OUTPUTS CONFIGURE_DEPENDS ${TESTS_DIR}/examples/*.out)
foreach(expected ${EXAMPLE_OUTPUTS})
  get_filename_component(name ${expected} NAME_WE)
  add_test(NAME windows/example/${name}
           COMMAND ${WINDOWS_TESTS_DIR}/run_program.sh ${TOOL} ${PROJECT_SOURCE_DIR}/examples/${name}.bas
                   ${TESTS_DIR}/examples/${name})
  set_tests_properties(windows/example/${name} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT ${SILENT_SOUND})
endforeach()

# Bound executables; with LINERUN_HOST_TOOL (the Linux build's linerun, as
# `make test` passes it) also bound on Linux with --target windows-x64.
set(LINERUN_HOST_TOOL "" CACHE FILEPATH "The Linux tool that binds Windows executables in the tests")
add_test(NAME windows/bound/executable
         COMMAND ${WINDOWS_TESTS_DIR}/run_bound_test.sh ${LINERUN_WINE_SH} ${LINERUN_WINE64} ${LINERUN_WINE_PREFIX}
                 ${CMAKE_BINARY_DIR} "${LINERUN_HOST_TOOL}" ${TESTS_DIR})
set_tests_properties(windows/bound/executable PROPERTIES FIXTURES_REQUIRED wine)

# Sounds: Wine plays through ALSA, so the Linux test's file-plugin setup
# records what the engine handed to the device (with whatever silence
# Wine's mixer writes around it).
add_test(NAME windows/system/sound_play
         COMMAND ${TESTS_DIR}/system/run_sound_test.sh ${TOOL} ${TESTS_DIR}/system/sound_play.bas)
set_tests_properties(windows/system/sound_play PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT SOUND_SILENCE_AROUND=1)

# The console under a pseudo-terminal, compared as a screen: Wine draws the
# console with sequences of its own. The cursor test of the Linux set, and
# the screen's colours, the keys and the colours given back at the end
# (tests/windows/console), with the terminal in raw mode, the only mode in
# which Wine reads keys.
find_program(LINERUN_PYTHON3 python3 HINTS /usr/bin REQUIRED)
add_test(NAME windows/terminal/locate_print
         COMMAND ${LINERUN_PYTHON3} ${TESTS_DIR}/terminal/run_terminal_test.py ${TOOL}
                 ${TESTS_DIR}/terminal/locate_print.bas)
set_tests_properties(windows/terminal/locate_print PROPERTIES FIXTURES_REQUIRED wine)
foreach(name screen keys restore)
  add_test(NAME windows/console/${name}
           COMMAND ${LINERUN_PYTHON3} ${WINDOWS_TESTS_DIR}/run_console_test.py ${TOOL}
                   ${WINDOWS_TESTS_DIR}/console/${name}.bas ${LINERUN_WINE_SH} ${LINERUN_WINE64}
                   ${LINERUN_WINE_PREFIX} ${LINERUN_WINE_PROGRAM})
  set_tests_properties(windows/console/${name} PROPERTIES FIXTURES_REQUIRED wine)
endforeach()

# GETRESOURCE finds the executable's own PE resources: a copy of the engine
# with resources linked in by the resource compiler, for this test only.
enable_language(RC)
add_executable(linerun_stub_with_resources ${PROJECT_SOURCE_DIR}/src/startup/stub_main.cpp
               ${WINDOWS_TESTS_DIR}/resources/module_resources.rc)
target_link_libraries(linerun_stub_with_resources PRIVATE linerun_lister linerun_engine)
add_test(NAME windows/bound/module_resources
         COMMAND ${WINDOWS_TESTS_DIR}/run_resource_test.sh ${LINERUN_WINE_SH} ${LINERUN_WINE64} ${LINERUN_WINE_PREFIX}
                 ${CMAKE_BINARY_DIR}/linerun.exe $<TARGET_FILE:linerun_stub_with_resources>
                 ${WINDOWS_TESTS_DIR}/resources/module_resources.bas)
set_tests_properties(windows/bound/module_resources PROPERTIES FIXTURES_REQUIRED wine)

# Message boxes: real ones, on an X server of the test's own, answered
# with keys through xdotool (Xvfb and xdotool come with the packages the
# Makefile installs).
find_program(LINERUN_XVFB Xvfb REQUIRED)
find_program(LINERUN_XDOTOOL xdotool REQUIRED)
add_test(NAME windows/system/message_box
         COMMAND ${WINDOWS_TESTS_DIR}/message_box/run_message_box_test.sh ${LINERUN_WINE64} ${LINERUN_WINE_PREFIX}
                 ${CMAKE_BINARY_DIR}/linerun.exe)
set_tests_properties(windows/system/message_box PROPERTIES FIXTURES_REQUIRED wine)
