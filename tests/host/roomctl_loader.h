#pragma once

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "host/roomctl_binder.h"

// The library bound by name, with the reason of a failed load printed, and
// the pass loops of the scenarios.
struct Roomctl : RoomctlBinder {
  bool Load(const char* path) {
    std::string error;
    if (RoomctlBinder::Load(path, &error)) return true;
    std::printf("%s\n", error.c_str());
    return false;
  }

  // Runs passes, 1 ms apart, until `done` answers true or `limit_ms` have
  // passed; answers what `done` last answered.
  bool PassUntil(const std::function<bool()>& done, int limit_ms = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Process();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Passes for about `ms` milliseconds of the host clock.
  void PassFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      Process();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

#if defined(_WIN32)

// Runs `body` on the library loaded afresh: every scenario starts from a
// library whose state is as at load. Windows has no fork: the library is
// loaded for the scenario and unloaded after it, so the next load starts anew.
// A scenario that hangs is ended by the test's time limit.
inline void InFreshLibrary(const std::function<void(Roomctl&)>& body) {
  ASSERT_EQ(GetModuleHandleA("roomctl.dll"), nullptr) << "the library is still loaded";
  Roomctl lib;
  ASSERT_TRUE(lib.Load(ROOMCTL_PATH));
  body(lib);
  EXPECT_TRUE(FreeLibrary(static_cast<HMODULE>(lib.handle)));
  EXPECT_EQ(GetModuleHandleA("roomctl.dll"), nullptr) << "the library stays loaded after it was freed";
}

#else

// Runs `body` in a child process that loads the library afresh: every scenario
// starts from a library whose state is as at load. The child's failures are
// printed by the child and reported here through its exit status.
inline void InFreshLibrary(const std::function<void(Roomctl&)>& body) {
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(60);  // a scenario that hangs fails instead of stopping the run
    Roomctl lib;
    if (!lib.Load(ROOMCTL_PATH)) std::_Exit(3);
    body(lib);
    std::fflush(stdout);
    std::exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "the scenario ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the scenario failed (see its messages above)";
}

#endif
