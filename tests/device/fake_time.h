#pragma once

#include <cstdint>

#include "device/clock.h"
#include "device/tick.h"

// The host's two clocks, moving only when a test moves them: the wall clock
// (the calendar) and the monotonic clock (elapsed time).
struct FakeClock {
  static inline uint64_t now_ms = 0;   // wall clock, ms since 1970
  static inline uint64_t mono_ms = 0;  // monotonic clock, arbitrary origin
  static uint64_t Wall() { return now_ms; }
  static uint64_t MonoUs() { return mono_ms * 1000u; }
  static void Install(uint64_t start_ms) {
    now_ms = start_ms;
    mono_ms = 5000;
    dev_tick_set_source_for_test(&FakeClock::Wall);
    dev_tick_set_monotonic_for_test(&FakeClock::MonoUs);
    dev_tick_reset_for_test();
    dev_clock_reset_for_test();
  }
  // Time passes: both clocks move.
  static void Advance(uint64_t ms) {
    now_ms += ms;
    mono_ms += ms;
  }
  // The wall clock is set, as NTP or a user does: elapsed time does not move.
  static void StepWall(int64_t ms) { now_ms = static_cast<uint64_t>(static_cast<int64_t>(now_ms) + ms); }
};

// 2026-03-05 07:04:09.000 UTC, a Thursday.
constexpr uint64_t kThursdayMs = 1772694249000ull;
