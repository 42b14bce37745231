// Drives the device through the fourteen exports as a host does, on a stepped clock:
// start-up blocks as the host hands them over (each buffer long enough for any count
// word it holds), passes, pointer events, close and restart.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "device/links.h"
#include "device/registers.h"
#include "device/tick.h"
#include "host/roomctl.h"

namespace fuzzhost {

struct StartBlocks {
  std::vector<uint8_t> settings = std::vector<uint8_t>(100, 0);
  std::vector<uint8_t> vars = std::vector<uint8_t>(228, 0);
  std::vector<uint16_t> ui = std::vector<uint16_t>(65536, 0);       // count word, then words
  std::vector<uint16_t> program = std::vector<uint16_t>(65536, 0);  // count word, then words
};

class Rig {
 public:
  Rig() {
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    std::memset(dev_input_regs, 0, sizeof dev_input_regs);
    now_ms() = 1800000000000ull;
    dev_tick_set_source_for_test(&Rig::Clock);
    dev_tick_reset_for_test();
    VQ_LVGL_init(&Rig::OnFrame);
  }
  ~Rig() {
    VQ_Device_Close();
    VQ_LVGL_deinit();
    dev_links_program_unload();  // the block program outlives close; a library unload ends it
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  void Start(const StartBlocks& b) {
    VQ_Device_UI_init(b.settings.data(), b.vars.data(), reinterpret_cast<const uint8_t*>(b.ui.data()), nullptr,
                      b.program.data());
  }
  // One pass after the clock moved on by `ms`.
  void Pass(uint32_t ms) {
    now_ms() += ms;
    VQ_LVGL_proccess();
  }

 private:
  static uint64_t& now_ms() {
    static uint64_t ms = 0;
    return ms;
  }
  static uint64_t Clock() { return now_ms(); }
  static void OnFrame(int) {
    static std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES);
    VQ_LVGL_Flush(frame.data());
  }
};

}  // namespace fuzzhost
