# Cross-compiling the Windows x64 executables with mingw-w64.
# The posix-thread compilers: the win32-thread ones (the distribution's
# default) have no std::thread or std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LINERUN_MINGW_PREFIX x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${LINERUN_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LINERUN_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${LINERUN_MINGW_PREFIX}-windres)
set(CMAKE_ASM_COMPILER ${LINERUN_MINGW_PREFIX}-gcc-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${LINERUN_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in: the executables need no runtime DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
