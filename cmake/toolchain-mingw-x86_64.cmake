# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (posix thread model):
#   cmake -S . -B build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake -DRC_BUILD_BENCH=OFF
set(RC_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
