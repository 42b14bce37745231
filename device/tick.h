// The host's two clocks: the wall clock gives the calendar (device/clock.h),
// the monotonic clock gives elapsed time (the tick and the script budgets). A
// step of the wall clock, as NTP or the user makes it, moves the calendar at
// its next refresh and never the tick.
#pragma once
#include <cstdint>

using dev_tick_source_fn = uint64_t (*)();

// A test clock in milliseconds for both sides: the wall clock reads it, and
// elapsed time follows it (never going back). Null restores the host's clocks.
void dev_tick_set_source_for_test(dev_tick_source_fn ms_source);
// A test clock for elapsed time only, in microseconds, so that the wall clock
// can be stepped on its own. Null lets elapsed time follow the source above.
void dev_tick_set_monotonic_for_test(dev_tick_source_fn us_source);

// Wall clock: milliseconds since 1970-01-01 UTC, seconds x 1000 plus the
// milliseconds of the current second.
uint64_t dev_tick_wall_ms();
// Wall clock: seconds since 1970-01-01 UTC.
uint64_t dev_tick_wall_seconds();

// Elapsed time in microseconds from an arbitrary origin; never goes back.
uint64_t dev_tick_us();

// Milliseconds of elapsed time since the first call; never goes back.
uint64_t dev_tick_ms();

// Puts the tick's origin back to its state at load (the sources stay).
void dev_tick_reset_for_test();
