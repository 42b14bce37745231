/*
 * Answers clock_gettime from two nanosecond counters that a test moves by hand. Start sets both
 * and raises g_started; before that, and for clock ids the switch does not list, calls go on to
 * the next definition. Time stands still between moves, so a loop polling these clocks ends only
 * if something advances them.
 */
#include "tests/host/stepped_clock.h"

#include <dlfcn.h>
#include <time.h>

namespace {

bool g_started;
int64_t g_wall_ns;
int64_t g_mono_ns;

using ClockGettimeFn = int (*)(clockid_t, timespec*);

int RealClockGettime(clockid_t id, timespec* ts) {
  // RTLD_NEXT skips this executable's own clock_gettime, which would otherwise call itself
  // endlessly.
  static ClockGettimeFn next = reinterpret_cast<ClockGettimeFn>(dlsym(RTLD_NEXT, "clock_gettime"));
  return next != nullptr ? next(id, ts) : -1;
}

void Put(int64_t ns, timespec* ts) {
  ts->tv_sec = static_cast<time_t>(ns / 1000000000);
  ts->tv_nsec = static_cast<long>(ns % 1000000000);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int clock_gettime(clockid_t id, timespec* ts) {
  if (!g_started) return RealClockGettime(id, ts);
  switch (id) {
    case CLOCK_REALTIME:
    case CLOCK_REALTIME_COARSE:
      Put(g_wall_ns, ts);
      return 0;
    case CLOCK_MONOTONIC:
    case CLOCK_MONOTONIC_COARSE:
    case CLOCK_MONOTONIC_RAW:
    case CLOCK_BOOTTIME:
      Put(g_mono_ns, ts);
      return 0;
    default:
      return RealClockGettime(id, ts);
  }
}

namespace steppedclock {

void Start(int64_t wall_s) {
  g_wall_ns = wall_s * 1000000000;
  g_mono_ns = int64_t{86400} * 1000000000;
  g_started = true;
}

void Advance(int64_t ms) {
  g_wall_ns += ms * 1000000;
  g_mono_ns += ms * 1000000;
}

void StepWall(int64_t ms) { g_wall_ns += ms * 1000000; }

int64_t WallSeconds() { return g_wall_ns / 1000000000; }

}  // namespace steppedclock
