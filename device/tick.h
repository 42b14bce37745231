// Millisecond tick and device clock.
//
// Two clocks of the host: the wall clock gives the calendar (clock registers,
// date and time texts), the monotonic clock gives elapsed time (the tick and
// the script budgets). A step of the wall clock, as NTP or the user makes it,
// moves the calendar at its next refresh and never the tick.
#pragma once
#include <cstdint>

using dev_time_source_fn = uint64_t (*)();

// A test clock in milliseconds for both sides: the wall clock reads it, and
// elapsed time follows it (never going back). Null restores the host's clocks.
void dev_set_time_source_for_test(dev_time_source_fn ms_source);
// A test clock for elapsed time only, in microseconds, so that the wall clock
// can be stepped on its own. Null lets elapsed time follow the source above.
void dev_set_monotonic_clock_for_test(dev_time_source_fn us_source);

// Wall clock: milliseconds since 1970-01-01 UTC, seconds x 1000 plus the
// milliseconds of the current second.
uint64_t dev_time_ms();
// Wall clock: seconds since 1970-01-01 UTC.
uint64_t dev_seconds_now();

// Elapsed time in microseconds from an arbitrary origin; never goes back.
uint64_t dev_monotonic_us();

// Milliseconds of elapsed time since the first call; never goes back.
uint64_t dev_tick_ms();

// Refreshes IR[34..40] and dev_clock when 100 ms have passed since the last
// refresh; device time is host local time minus offset seconds.
void dev_clock_refresh(int32_t offset);

// "dd/mm/yyyy" into at least 11 bytes, "hh:mm:ss" into at least 9 bytes, from
// the dev_clock bytes.
void dev_date_string(char* buffer);
void dev_time_string(char* buffer);

// dev_monotonic_us() at the first call of dev_tick_ms.
extern uint64_t dev_tick_start_us;
extern uint64_t dev_clock_next_ms;

// Puts the tick and the clock schedule back to their state at load.
void dev_tick_reset_for_test();
