// Touch gestures through the exported pointer function, and a frame that the host keeps:
// taps, keys of the centred keypad dialog, swipes. Each step runs real passes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/host/roomctl_loader.h"

struct Touch {
  Roomctl& lib;

  // Read period of the pointer is 30 ms: every step is held for longer.
  static constexpr int kStepMs = 35;

  void Press(int x, int y) {
    lib.SendMouseEvent(x, y, 1);
    lib.PassFor(kStepMs + 25);
  }
  void Release(int x, int y) {
    lib.SendMouseEvent(x, y, 0);
    lib.PassFor(kStepMs + 25);
  }
  void Tap(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // Press at (x, y), `moves` moves of (dx, dy) / moves each held kStepMs, then release.
  void Swipe(int x, int y, int dx, int dy, int moves = 6) {
    Press(x, y);
    for (int i = 1; i <= moves; ++i) {
      lib.SendMouseEvent(x + dx * i / moves, y + dy * i / moves, 1);
      lib.PassFor(kStepMs);
    }
    Release(x + dx, y + dy);
  }
  // Keys of the keypad of a dialog centred on the screen: digits, 'B' backspace, '\n' enter.
  void Type(const std::string& keys) {
    for (char k : keys) {
      int id = k == 'B' ? 9 : k == '\n' ? 11 : k == '0' ? 10 : k - '1';
      Tap(70 + 90 * (id % 3), 206 + 50 * (id / 3));
    }
  }
};

// The frame that the host keeps: every flush is copied at once.
struct HostFrame {
  static std::vector<uint16_t>& Pixels() {
    static std::vector<uint16_t> pixels(ROOMCTL_FRAME_BYTES / 2);
    return pixels;
  }
  static Roomctl*& Lib() {
    static Roomctl* lib = nullptr;
    return lib;
  }
  static void Callback(int) { Lib()->Flush(Pixels().data()); }
  static void Start(Roomctl& lib) {
    Lib() = &lib;
    lib.LVGL_init(&HostFrame::Callback);
  }
  static uint16_t At(int x, int y) { return Pixels()[static_cast<size_t>(y) * ROOMCTL_FRAME_WIDTH + x]; }
};
