// Millisecond tick and device clock.
//
// Every reading of the host's clock goes through one time source: milliseconds
// since 1970-01-01 UTC. Calendar seconds are taken from the same reading, so a
// test that installs its own source steps both the tick and the clock.
#pragma once
#include <cstdint>

using dev_time_source_fn = uint64_t (*)();

// Null restores the host's wall clock.
void dev_set_time_source_for_test(dev_time_source_fn source);

// Milliseconds since 1970-01-01 UTC: seconds x 1000 plus the milliseconds of
// the current second.
uint64_t dev_time_ms();
// Seconds since 1970-01-01 UTC.
uint64_t dev_seconds_now();

// Milliseconds since the first call; 0 when the host clock stands before the
// first reading.
uint64_t dev_tick_ms();

// Refreshes IR[34..40] and dev_clock when 100 ms have passed since the last
// refresh; device time is host local time minus offset seconds.
void dev_clock_refresh(int32_t offset);

// "dd/mm/yyyy" into at least 11 bytes, "hh:mm:ss" into at least 9 bytes, from
// the dev_clock bytes.
void dev_date_string(char* buffer);
void dev_time_string(char* buffer);

extern uint64_t dev_tick_start_ms;
extern uint64_t dev_clock_next_ms;

// Puts the tick and the clock schedule back to their state at load.
void dev_tick_reset_for_test();
