#pragma once

#include <gtest/gtest.h>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

#include "host/roomctl.h"

// The library loaded with dlopen (LoadLibrary on Windows), its fourteen
// functions bound by name.
struct Roomctl {
  void* handle = nullptr;
  decltype(&VQ_ReadMultipleHoldingRegs) ReadMultipleHoldingRegs = nullptr;
  decltype(&VQ_WriteMultipleHoldingRegs) WriteMultipleHoldingRegs = nullptr;
  decltype(&VQ_WriteSingleHoldingReg) WriteSingleHoldingReg = nullptr;
  decltype(&VQ_ReadMultipleInputRegs) ReadMultipleInputRegs = nullptr;
  decltype(&VQ_ReadSingleInputReg) ReadSingleInputReg = nullptr;
  decltype(&VQ_WriteSingleInputReg) WriteSingleInputReg = nullptr;
  decltype(&VQ_Device_UI_init) Device_UI_init = nullptr;
  decltype(&VQ_LVGL_proccess) Process = nullptr;
  decltype(&VQ_Device_Close) Device_Close = nullptr;
  decltype(&VQ_LVGL_deinit) LVGL_deinit = nullptr;
  decltype(&VQ_SetDateTimeOffset) SetDateTimeOffset = nullptr;
  decltype(&VQ_LVGL_init) LVGL_init = nullptr;
  decltype(&VQ_LVGL_Flush) Flush = nullptr;
  decltype(&VQ_LVGL_SendMouseEvent) SendMouseEvent = nullptr;

  bool Load(const char* path) {
#if defined(_WIN32)
    handle = reinterpret_cast<void*>(LoadLibraryA(path));
    if (handle == nullptr) {
      std::printf("LoadLibrary: %s: error %lu\n", path, static_cast<unsigned long>(GetLastError()));
      return false;
    }
#else
    handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      std::printf("dlopen: %s\n", dlerror());
      return false;
    }
#endif
    return Bind("VQ_ReadMultipleHoldingRegs", ReadMultipleHoldingRegs) &&
           Bind("VQ_WriteMultipleHoldingRegs", WriteMultipleHoldingRegs) &&
           Bind("VQ_WriteSingleHoldingReg", WriteSingleHoldingReg) &&
           Bind("VQ_ReadMultipleInputRegs", ReadMultipleInputRegs) &&
           Bind("VQ_ReadSingleInputReg", ReadSingleInputReg) && Bind("VQ_WriteSingleInputReg", WriteSingleInputReg) &&
           Bind("VQ_Device_UI_init", Device_UI_init) && Bind("VQ_LVGL_proccess", Process) &&
           Bind("VQ_Device_Close", Device_Close) && Bind("VQ_LVGL_deinit", LVGL_deinit) &&
           Bind("VQ_SetDateTimeOffset", SetDateTimeOffset) && Bind("VQ_LVGL_init", LVGL_init) &&
           Bind("VQ_LVGL_Flush", Flush) && Bind("VQ_LVGL_SendMouseEvent", SendMouseEvent);
  }

  template <typename Fn>
  bool Bind(const char* name, Fn& out) {
#if defined(_WIN32)
    out = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name)));
#else
    out = reinterpret_cast<Fn>(dlsym(handle, name));
#endif
    if (out == nullptr) std::printf("dlsym: %s missing\n", name);
    return out != nullptr;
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
