/*
 * Drives the device clock from a fake host time and checks the clock's input registers, its byte
 * copy and the texts made from those bytes. A test moves the fake time, calls dev_clock_refresh
 * with an offset in seconds and reads the fields. Refreshes closer than 100 ms are ignored, so a
 * test must advance the time or reset the clock before it expects new values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "device/clock.h"
#include "device/registers.h"
#include "device/tick.h"
#include "tests/device/fake_time.h"

namespace {

constexpr uint8_t kClockCleared[8] = {};

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // With UTC as local time the expected hours do not depend on the machine's zone.
    SetZone("UTC0");
    FakeClock::Install(kThursdayMs);
    dev_clock_set_for_test(kClockCleared);
    std::memset(&dev_input_regs[IR_CLOCK], 0, 7 * sizeof(uint16_t));
  }
  void TearDown() override {
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
    SetZone("UTC0");
  }
  static void SetZone(const char* tz) {
    setenv("TZ", tz, 1);
    // Makes the C library take over the changed TZ at once.
    tzset();
  }
  static std::string ClockRegs() {
    std::string s;
    for (int k = 0; k < 7; ++k) s += std::to_string(dev_input_regs[IR_CLOCK + k]) + (k < 6 ? " " : "");
    return s;
  }
};

TEST_F(ClockTest, ClockFollowsAWallClockStepAtItsNextRefresh) {
  dev_clock_refresh(0);
  EXPECT_EQ(ClockRegs(), "9 4 7 4 5 3 26");
  FakeClock::StepWall(-3600 * 1000);
  FakeClock::Advance(100);
  dev_clock_refresh(0);
  EXPECT_EQ(ClockRegs(), "9 4 6 4 5 3 26");
  FakeClock::Advance(100);
  FakeClock::StepWall(2 * 3600 * 1000 + 1000);
  dev_clock_refresh(0);
  EXPECT_EQ(ClockRegs(), "10 4 8 4 5 3 26");
  // Wall clock steps do not touch the schedule: two advances of 100 ms give tick 200, so the next
  // refresh is due at 300.
  EXPECT_EQ(dev_clock_next_refresh_ms(), 300u);
}

TEST_F(ClockTest, ClockShowsHostLocalTimeMinusOffset) {
  dev_clock_refresh(0);
  // second, minute, hour, weekday (Thursday 4), day, month, year - 2000
  EXPECT_EQ(ClockRegs(), "9 4 7 4 5 3 26");
  EXPECT_EQ(dev_clock_bytes()[DEV_CLOCK_VALID], 1);
  EXPECT_EQ(dev_clock_bytes()[DEV_CLOCK_HOUR], 7);

  FakeClock::Advance(100);
  dev_clock_refresh(3600);
  EXPECT_EQ(ClockRegs(), "9 4 6 4 5 3 26");

  // Local time follows the host's zone, daylight saving included.
  SetZone("CET-1CEST,M3.5.0,M10.5.0/3");
  FakeClock::Advance(100);
  dev_clock_refresh(0);
  // 5 March lies before the last Sunday of the month, so winter time, one hour ahead of UTC, turns
  // 7 into 8.
  EXPECT_EQ(ClockRegs(), "9 4 8 4 5 3 26");
}

TEST_F(ClockTest, RefreshesAtMostEvery100Ms) {
  dev_clock_refresh(0);
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 9);
  FakeClock::Advance(1000);  // host second 10
  dev_clock_refresh(0);
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 10);
  EXPECT_EQ(dev_clock_next_refresh_ms(), 1100u);

  FakeClock::Advance(50);
  // A marker that any refresh would overwrite; it survives at 50 and 99 ms and is gone at exactly
  // 100.
  dev_input_regs[IR_CLOCK] = 0xAAAA;
  dev_clock_refresh(0);
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 0xAAAA) << "refreshed 50 ms after the last refresh";
  FakeClock::Advance(49);
  dev_clock_refresh(0);
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 0xAAAA);
  FakeClock::Advance(1);
  dev_clock_refresh(0);
  EXPECT_EQ(dev_input_regs[IR_CLOCK], 10);
  EXPECT_EQ(dev_clock_next_refresh_ms(), 1200u);
}

TEST_F(ClockTest, WeekdayAndYearFields) {
  struct Case {
    int64_t offset_days;  // back from Thursday 2026-03-05
    uint16_t weekday;
    uint16_t year;
  };
  const Case cases[] = {
      {4, 7, 26},                    // Sunday 2026-03-01
      {3, 1, 26},                    // Monday 2026-03-02
      {-2, 6, 26},                   // Saturday 2026-03-07
      {(2026 - 1999) * 365 + 7, 0, 65535},  // a day in 1999: year field 1999 - 2000
  };
  for (const Case& c : cases) {
    // The fake time stands still in this loop, so without the reset later rows would fall inside
    // the 100 ms limit.
    dev_clock_reset_for_test();
    dev_clock_refresh(static_cast<int32_t>(c.offset_days * 86400));
    // A weekday of 0 marks a row whose weekday is not checked.
    if (c.weekday != 0) {
      EXPECT_EQ(dev_input_regs[IR_CLOCK + 3], c.weekday) << c.offset_days;
    }
    // 1999 - 2000 = -1 wraps to 65535 in the 16-bit register, and the byte copy keeps 255.
    EXPECT_EQ(dev_input_regs[IR_CLOCK + 6], c.year) << c.offset_days;
    EXPECT_EQ(dev_clock_bytes()[DEV_CLOCK_YEAR], c.year & 0xFF);
  }
}

TEST_F(ClockTest, DateAndTimeTexts) {
  dev_clock_refresh(0);
  char date[16];
  char time[16];
  std::memset(date, 'x', sizeof date);
  std::memset(time, 'x', sizeof time);
  dev_clock_date_text(date);
  dev_clock_time_text(time);
  EXPECT_STREQ(date, "05/03/2026");
  EXPECT_STREQ(time, "07:04:09");

  // Out-of-range bytes widen the fields; the texts are cut at 10 and 8.
  dev_clock_set_for_test(DEV_CLOCK_DAY, 123);
  dev_clock_set_for_test(DEV_CLOCK_YEAR, 255);
  dev_clock_set_for_test(DEV_CLOCK_HOUR, 200);
  std::memset(date, 'x', sizeof date);
  std::memset(time, 'x', sizeof time);
  dev_clock_date_text(date);
  dev_clock_time_text(time);
  // Year byte 255 gives 2255, so the full text 123/03/2255 loses its last digit.
  EXPECT_STREQ(date, "123/03/225");
  // The terminator sits at index 10, so index 11 must still hold the filler.
  EXPECT_EQ(date[11], 'x');
  EXPECT_STREQ(time, "200:04:0");
  EXPECT_EQ(time[9], 'x');
}

}  // namespace
