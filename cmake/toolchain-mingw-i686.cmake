# Cross build for 32-bit Windows with Debian's MinGW-w64 compilers (posix thread model):
#   cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake -DRC_BUILD_BENCH=OFF
set(RC_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
