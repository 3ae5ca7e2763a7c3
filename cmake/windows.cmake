# The Windows build's own parts of the engine (included from CMakeLists.txt
# when cross-building with cmake/mingw-w64-x86_64.cmake).
enable_language(ASM)
# Library calls go through a small assembly shim: mingw has no libffi.
target_sources(linerun_engine PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/call_shim_windows.S)
# winmm: sounds; shell32: opening documents; user32: message boxes.
target_link_libraries(linerun_engine PUBLIC winmm shell32 user32)
# Windows headers without the min/max macros and the rarely used parts.
target_compile_definitions(linerun_engine PUBLIC NOMINMAX WIN32_LEAN_AND_MEAN)

# ctest and GoogleTest's discovery run the executables under Wine, in a
# prefix inside this build folder.
# On Debian the 64-bit loader is not on PATH.
find_program(LINERUN_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
set(LINERUN_WINE_PREFIX ${PROJECT_BINARY_DIR}/wine-prefix)
if(LINERUN_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh ${LINERUN_WINE64} ${LINERUN_WINE_PREFIX})
endif()
