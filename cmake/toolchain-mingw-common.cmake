# Shared part of the MinGW-w64 toolchain files; RC_MINGW_TRIPLET names the target.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${RC_MINGW_TRIPLET}")

set(CMAKE_C_COMPILER ${RC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${RC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${RC_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${RC_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs built here run under Wine when it is there (64-bit targets only).
if(RC_MINGW_TRIPLET MATCHES "^x86_64")
  find_program(RC_WINE64 NAMES wine64 PATHS /usr/lib/wine /usr/lib64/wine NO_CMAKE_FIND_ROOT_PATH)
  if(RC_WINE64)
    # A private Wine prefix in the build tree, made on first use.
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run ${CMAKE_BINARY_DIR}/wine-prefix ${RC_WINE64})
  endif()
endif()
