#include "device/tick.h"

#include <ctime>

namespace {

// The tick's state; every field is written here only.
struct TickState {
  dev_tick_source_fn wall_source;       // test clock in ms for both sides, or null
  dev_tick_source_fn monotonic_source;  // test clock in us for elapsed time only, or null
  bool started;                         // the tick's origin is taken
  uint64_t start_us;                    // dev_tick_us() at the first dev_tick_ms()
  uint64_t monotonic_last_us;           // the highest elapsed-time reading so far
};

TickState tick_state;

uint64_t HostClockMs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  // A time before 1970 would wrap to a huge unsigned value.
  if (ts.tv_sec < 0) return 0;
  return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

uint64_t HostMonotonicUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  if (ts.tv_sec < 0) return 0;
  return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

uint64_t MonotonicReadingUs() {
  if (tick_state.monotonic_source != nullptr) return tick_state.monotonic_source();
  if (tick_state.wall_source != nullptr) return tick_state.wall_source() * 1000u;
  return HostMonotonicUs();
}

}  // namespace

// A new source starts its own readings: the last one of the old source is no floor for it.
void dev_tick_set_source_for_test(dev_tick_source_fn ms_source) {
  tick_state.wall_source = ms_source;
  tick_state.monotonic_source = nullptr;
  tick_state.monotonic_last_us = 0;
}

void dev_tick_set_monotonic_for_test(dev_tick_source_fn us_source) {
  tick_state.monotonic_source = us_source;
  tick_state.monotonic_last_us = 0;
}

uint64_t dev_tick_wall_ms() { return tick_state.wall_source != nullptr ? tick_state.wall_source() : HostClockMs(); }

uint64_t dev_tick_wall_seconds() { return dev_tick_wall_ms() / 1000u; }

uint64_t dev_tick_us() {
  // A source that goes back (only a test's can) holds the last reading.
  const uint64_t now = MonotonicReadingUs();
  if (now > tick_state.monotonic_last_us) tick_state.monotonic_last_us = now;
  return tick_state.monotonic_last_us;
}

uint64_t dev_tick_ms() {
  const uint64_t now = dev_tick_us();
  if (!tick_state.started) {
    tick_state.start_us = now;
    tick_state.started = true;
  }
  return now > tick_state.start_us ? (now - tick_state.start_us) / 1000u : 0;
}

void dev_tick_reset_for_test() {
  tick_state.started = false;
  tick_state.start_us = 0;
  tick_state.monotonic_last_us = 0;
}
