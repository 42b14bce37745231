// Runs the example device through the loaded library the way the example host does.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "host/example/example_device.h"
#include "host/example/example_script.h"
#include "tests/host/roomctl_loader.h"

namespace example_test {

inline std::vector<uint8_t>& Frame() {
  static std::vector<uint8_t> frame(ROOMCTL_FRAME_BYTES);
  return frame;
}
inline Roomctl*& Current() {
  static Roomctl* lib = nullptr;
  return lib;
}
inline void TakeFrame(int) { Current()->Flush(Frame().data()); }

inline uint16_t Pixel(example::Point p) {
  size_t i = 2 * (static_cast<size_t>(p.y) * ROOMCTL_FRAME_WIDTH + p.x);
  return static_cast<uint16_t>(Frame()[i] | Frame()[i + 1] << 8);
}

inline uint16_t Hr(Roomctl& lib, uint16_t n) {
  uint16_t v = 0;
  lib.ReadMultipleHoldingRegs(n, &v, 1);
  return v;
}

inline std::vector<uint16_t> Words(const std::vector<uint8_t>& bytes) {
  std::vector<uint16_t> w(bytes.size() / 2);
  for (size_t i = 0; i < w.size(); ++i) w[i] = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return w;
}

// Starts the example device with `ui_config` in place of its own configuration.
inline void Start(Roomctl& lib, const std::vector<uint8_t>& ui_config) {
  Current() = &lib;
  static std::vector<uint8_t> settings, uservars, config, flash_path;
  static std::vector<uint16_t> program;
  settings = example::SettingsBlock();
  uservars = example::UserVarBlock();
  config = ui_config;
  program = Words(example::ProgramBlock());
  lib.LVGL_init(&TakeFrame);
  lib.WriteSingleInputReg(0, 205);
  lib.Device_UI_init(settings.data(), uservars.data(), config.data(), EXAMPLE_DEVICE_DIR "/flash.img", program.data());
}

// Applies the events at their times from now on, with passes in between, then passes for `after_ms`.
inline void RunEvents(Roomctl& lib, const std::vector<example::Event>& events, int after_ms = 300) {
  auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  };
  long base = events.empty() ? 0 : events.front().at_ms;
  for (const example::Event& e : events) {
    while (elapsed() < e.at_ms - base) {
      lib.Process();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    example::ApplyEvent(lib, e);
  }
  lib.PassFor(after_ms);
}

}  // namespace example_test
