# Cross-builds for Windows (x86-64) with Debian's MinGW-w64 compilers; Debian has
# no Qt for Windows, so only the Qt-free part (-DKARVELLO_BUILD_GUI=OFF). GoogleTest
# and nlohmann-json for the target: see scripts/test-windows.sh, which uses this file.
# The POSIX-threads variant has std::thread and std::mutex. The C and C++ run time
# is linked in statically, so the .exe files run without MinGW's DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KARVELLO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KARVELLO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KARVELLO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KARVELLO_MINGW_PREFIX}-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Libraries and packages for Windows only; the build's own tools from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${KARVELLO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine when CTest runs them.
find_program(KARVELLO_WINE NAMES wine64 wine)
if(KARVELLO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KARVELLO_WINE})
endif()
