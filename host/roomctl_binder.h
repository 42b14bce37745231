// The library loaded at run time (dlopen, LoadLibrary on Windows) and its
// fourteen functions bound by name, for a host that does not link it.
#pragma once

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
#endif

#include <string>

#include "host/roomctl.h"

// Loads the room controller library at run time and gives the host typed pointers to its
// functions. Load opens the library and passes each member to Bind, which looks up the exported
// name and stores the address. The members take their types from the prototypes in roomctl.h, so a
// changed signature carries over at compile time, while a changed name shows only when Load runs.
// Call through the members only after Load has answered true. Nothing here unloads the library,
// and copies of the struct share one handle.
struct RoomctlBinder {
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

  // Loads the library at `path` and binds every function; on failure answers
  // false with the reason in `error`.
  bool Load(const char* path, std::string* error) {
#if defined(_WIN32)
    handle = reinterpret_cast<void*>(LoadLibraryA(path));
    if (handle == nullptr) {
      *error = std::string("LoadLibrary: ") + path + ": error " + std::to_string(GetLastError());
      return false;
    }
#else
    // RTLD_NOW resolves the library's undefined symbols here, so a missing function fails the load
    // instead of a later call. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // afterwards.
    handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      *error = std::string("dlopen: ") + dlerror();
      return false;
    }
#endif
    // Stops at the first missing name: `error` names that one, and the members after it are not
    // looked up. `handle` stays set in that case, so test the result of Load and not the handle.
    return Bind("VQ_ReadMultipleHoldingRegs", ReadMultipleHoldingRegs, error) &&
           Bind("VQ_WriteMultipleHoldingRegs", WriteMultipleHoldingRegs, error) &&
           Bind("VQ_WriteSingleHoldingReg", WriteSingleHoldingReg, error) &&
           Bind("VQ_ReadMultipleInputRegs", ReadMultipleInputRegs, error) &&
           Bind("VQ_ReadSingleInputReg", ReadSingleInputReg, error) &&
           Bind("VQ_WriteSingleInputReg", WriteSingleInputReg, error) &&
           Bind("VQ_Device_UI_init", Device_UI_init, error) && Bind("VQ_LVGL_proccess", Process, error) &&
           Bind("VQ_Device_Close", Device_Close, error) && Bind("VQ_LVGL_deinit", LVGL_deinit, error) &&
           Bind("VQ_SetDateTimeOffset", SetDateTimeOffset, error) && Bind("VQ_LVGL_init", LVGL_init, error) &&
           Bind("VQ_LVGL_Flush", Flush, error) && Bind("VQ_LVGL_SendMouseEvent", SendMouseEvent, error);
  }

  // `Fn` is deduced from the member passed in, so the cast always matches that member's type. The
  // name must be the exported one, which extern "C" keeps free of C++ mangling.
  template <typename Fn>
  bool Bind(const char* name, Fn& out, std::string* error) {
#if defined(_WIN32)
    out = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name)));
#else
    out = reinterpret_cast<Fn>(dlsym(handle, name));
#endif
    if (out == nullptr) *error = std::string("dlsym: ") + name + " missing";
    return out != nullptr;
  }
};
