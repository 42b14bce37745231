# GoogleTest built from source for a cross build (Debian's googletest package ships it).
set(RC_GTEST_SRC "/usr/src/googletest" CACHE PATH "GoogleTest source tree for cross builds")
if(NOT EXISTS "${RC_GTEST_SRC}/CMakeLists.txt")
  message(FATAL_ERROR "GoogleTest source not found in ${RC_GTEST_SRC}; install the googletest package")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${RC_GTEST_SRC}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
