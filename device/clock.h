// Device clock bytes, refreshed every 100 ms from the host's local time.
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

extern uint8_t dev_clock[8];
