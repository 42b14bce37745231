#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Records every call the device core makes into the block library, the user
// interface and the graphics library, in order.
struct FakeLinks {
  std::vector<std::string> calls;
  std::vector<uint16_t> loaded_program;  // words of the image at load time
  // Filled from inside allocations: fixed storage, no allocation of its own.
  uint32_t heap_reports[64] = {};
  size_t heap_report_count = 0;
  bool locked = false;
  uint32_t locked_index = 0xFFFFFFFFu;
  uint32_t timer_delay = 30;
  std::vector<uint32_t> tick_incs;
  std::vector<uint64_t> program_ticks;  // the tick handed to each program pass
  uint16_t long_press_ms = 0;
  uint16_t repeat_ms = 0;
  std::function<void()> on_ui_init;
  std::function<void()> on_timer_handler;

  void Clear() { *this = FakeLinks(); }
  int Count(const std::string& name) const;
};

extern FakeLinks fake;

// Graphics operations that log into `fake`.
struct dev_device_gfx_ops;
const dev_device_gfx_ops* FakeGfxOps();
