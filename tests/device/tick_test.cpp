/*
 * Checks that the millisecond tick follows elapsed time alone: steps of the wall clock leave it
 * unmoved, and a source that runs backwards leaves it at its highest reading. Each test runs on
 * the fake clock that SetUp installs, and TearDown resets the tick, so every test counts from
 * zero.
 */
#include <gtest/gtest.h>

#include "device/tick.h"
#include "tests/device/fake_time.h"

namespace {

class TickTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeClock::Install(kThursdayMs); }
  void TearDown() override {
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
  }
};

TEST_F(TickTest, CountsElapsedTimeWhateverTheWallClockDoes) {
  EXPECT_EQ(dev_tick_ms(), 0u);
  FakeClock::Advance(250);
  EXPECT_EQ(dev_tick_ms(), 250u);
  // Wall clock set back an hour, then forward a day: the tick does not follow.
  FakeClock::StepWall(-3600 * 1000);
  EXPECT_EQ(dev_tick_ms(), 250u);
  FakeClock::Advance(100);
  EXPECT_EQ(dev_tick_ms(), 350u);
  FakeClock::StepWall(86400 * 1000);
  FakeClock::Advance(1);
  EXPECT_EQ(dev_tick_ms(), 351u);
  // The calendar does follow the wall clock.
  EXPECT_EQ(dev_tick_wall_seconds(), (kThursdayMs - 3600 * 1000 + 86400 * 1000 + 351) / 1000);
}

TEST_F(TickTest, TickNeverGoesBackEvenWhenItsSourceDoes) {
  FakeClock::Advance(500);
  // Counting starts at the first reading, so the 500 ms before it are lost.
  EXPECT_EQ(dev_tick_ms(), 0u);
  FakeClock::Advance(300);
  EXPECT_EQ(dev_tick_ms(), 300u);
  FakeClock::mono_ms -= 200;
  EXPECT_EQ(dev_tick_ms(), 300u);
  FakeClock::mono_ms += 150;
  EXPECT_EQ(dev_tick_ms(), 300u) << "held at its highest reading until the source passes it";
  FakeClock::Advance(60);
  // The source, measured from the first reading, went 300, 100, 250 and now 310.
  EXPECT_EQ(dev_tick_ms(), 310u);
}

}  // namespace
