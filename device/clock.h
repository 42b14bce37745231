// Device clock: the calendar bytes and IR[34..40], refreshed every 100 ms from
// the host's local time minus the host's offset, and their date and time texts.
#pragma once
#include <cstdint>

enum : uint8_t {
  DEV_CLOCK_SECOND = 0,
  DEV_CLOCK_MINUTE = 1,
  DEV_CLOCK_HOUR = 2,
  DEV_CLOCK_WEEKDAY = 3,  // 1 Monday .. 7 Sunday
  DEV_CLOCK_DAY = 4,
  DEV_CLOCK_MONTH = 5,
  DEV_CLOCK_YEAR = 6,     // year minus 2000
  DEV_CLOCK_VALID = 7,
};

// The 8 calendar bytes, indexed by DEV_CLOCK_*; written by dev_clock_refresh.
const uint8_t* dev_clock_bytes();

// Refreshes IR[34..40] and the calendar bytes when 100 ms of tick have passed since the
// last refresh; device time is host local time minus `offset` seconds.
void dev_clock_refresh(int32_t offset);

// The host's offset (VQ_SetDateTimeOffset), in seconds.
void dev_clock_set_offset(int32_t seconds);
int32_t dev_clock_offset();

// The tick at which the next refresh is due.
uint64_t dev_clock_next_refresh_ms();

// "dd/mm/yyyy" into at least 11 bytes, "hh:mm:ss" into at least 9 bytes, from
// the calendar bytes.
void dev_clock_date_text(char* buffer);
void dev_clock_time_text(char* buffer);

// Puts the refresh schedule and the offset back to their state at load; the
// calendar bytes stay.
void dev_clock_reset_for_test();

// Overwrites all 8 calendar bytes, or one of them.
void dev_clock_set_for_test(const uint8_t bytes[8]);
void dev_clock_set_for_test(uint8_t field, uint8_t value);
