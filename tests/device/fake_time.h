#pragma once

#include <cstdint>

#include "device/tick.h"

// A host clock that moves only when a test moves it.
struct FakeClock {
  static inline uint64_t now_ms = 0;
  static uint64_t Read() { return now_ms; }
  static void Install(uint64_t start_ms) {
    now_ms = start_ms;
    dev_set_time_source_for_test(&FakeClock::Read);
    dev_tick_reset_for_test();
  }
  static void Advance(uint64_t ms) { now_ms += ms; }
};

// 2026-03-05 07:04:09.000 UTC, a Thursday.
constexpr uint64_t kThursdayMs = 1772694249000ull;
