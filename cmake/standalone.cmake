# Linux: what makes the engine executable (and so every bound program) run
# on a machine that has glibc and nothing else.

# libffi from its static archive (Debian's libffi-dev ships libffi.a): the
# program's library calls then need no libffi on the target machine.
function(linerun_find_static_libffi)
  pkg_check_modules(LIBFFI REQUIRED libffi)
  find_library(LINERUN_LIBFFI_ARCHIVE NAMES libffi.a HINTS ${LIBFFI_LIBRARY_DIRS} REQUIRED)
  add_library(linerun_libffi STATIC IMPORTED GLOBAL)
  set_target_properties(linerun_libffi PROPERTIES
    IMPORTED_LOCATION ${LINERUN_LIBFFI_ARCHIVE}
    INTERFACE_INCLUDE_DIRECTORIES "${LIBFFI_INCLUDE_DIRS}")
endfunction()

# The C++ run-time libraries linked in, and the debug information moved to
# TARGET.debug beside it (found by debuggers through the debug link) so the
# copies bound into programs stay small. The sanitizer build keeps both as
# they are: its run-time wants the shared libraries and its reports the
# symbols.
function(linerun_make_standalone target)
  if(LINERUN_SANITIZE)
    return()
  endif()
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=$<TARGET_FILE:${target}>.debug
            $<TARGET_FILE:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
