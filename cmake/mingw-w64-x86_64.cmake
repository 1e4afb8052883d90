# Cross build for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which
# std::thread and GoogleTest need):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# There is no Qt for Windows on this machine, so the build leaves out everything that needs it
# (JURIX_QT OFF). Tests run under wine through CMAKE_CROSSCOMPILING_EMULATOR.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(JURIX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${JURIX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${JURIX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${JURIX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${JURIX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the compiler's run-time libraries, so they start without any DLL beside
# them, under wine as on a bare Windows.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Release builds as the Linux build's RelWithDebInfo optimises (-O2), without the debug
# information nobody reads under wine; -O3 would also wake GCC 12's false -Wrestrict alarm in
# std::string.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a Release build")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of a Release build")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)

set(JURIX_QT OFF CACHE BOOL "The cross build has no Qt")
set(JURIX_BENCHMARKS OFF CACHE BOOL "The cross build has no benchmark library")
