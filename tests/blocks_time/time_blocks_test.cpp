#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "blocks/block_factory.h"
#include "device/clock.h"
#include "tests/blocks/block_test_support.h"

namespace {

constexpr uint8_t kClockCleared[8] = {};

using namespace blocktest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum TimeType : uint16_t {
  kDelayOn = 150,
  kDelayOff = 151,
  kTimeAlarm = 152,
  kSchedule1 = 153,
  kSchedule2 = 154,
  kSchedule4 = 155,
};

class TimeBlocksTest : public BlockProgramTest {
 protected:
  void SetUp() override {
    BlockProgramTest::SetUp();
    dev_clock_set_for_test(kClockCleared);
  }
  void TearDown() override {
    dev_clock_set_for_test(kClockCleared);
    BlockProgramTest::TearDown();
  }

  static void SetClock(uint8_t hour, uint8_t minute, uint8_t second = 0, uint8_t weekday = 1, uint8_t valid = 1) {
    dev_clock_set_for_test(DEV_CLOCK_HOUR, hour);
    dev_clock_set_for_test(DEV_CLOCK_MINUTE, minute);
    dev_clock_set_for_test(DEV_CLOCK_SECOND, second);
    dev_clock_set_for_test(DEV_CLOCK_WEEKDAY, weekday);
    dev_clock_set_for_test(DEV_CLOCK_VALID, valid);
  }

  static std::unique_ptr<DspComponent> Make(uint16_t type) {
    return std::unique_ptr<DspComponent>(blocks::BlockTypeMake(type));
  }
  static std::unique_ptr<DspComponent> Delay(uint16_t type, float seconds) {
    std::unique_ptr<DspComponent> b = Make(type);
    EXPECT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Float, seconds)));
    return b;
  }
  static std::unique_ptr<DspComponent> Alarm(float seconds, int32_t mask) {
    std::unique_ptr<DspComponent> b = Make(kTimeAlarm);
    EXPECT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Float, seconds)));
    EXPECT_TRUE(b->SetParameter(1, DspParameter(DspParameterType::Int, mask)));
    return b;
  }

  // Output 0 of n passes with the same input.
  static std::vector<Value> Run(DspComponent& b, Value input, int n) {
    std::vector<Value> out;
    for (int i = 0; i < n; ++i) out.push_back(Evaluate0(b, {input}));
    return out;
  }
  // Number of the first pass (1-based) whose output differs from the first one; 0 when none does.
  static int FirstChange(const std::vector<Value>& out) {
    for (size_t i = 1; i < out.size(); ++i) {
      if (out[i] != out[0]) return static_cast<int>(i) + 1;
    }
    return 0;
  }
};

TEST_F(TimeBlocksTest, FactoryMakesPortsAndParametersInOrder) {
  struct Shape { uint16_t type; int32_t in, out; std::vector<DspParameter> params; };
  using T = DspParameterType;
  const Shape shapes[] = {
      {kDelayOn, 1, 1, {DspParameter(T::Float, 1.0f)}},
      {kDelayOff, 1, 1, {DspParameter(T::Float, 1.0f)}},
      {kTimeAlarm, 0, 1, {DspParameter(T::Float, 0.0f), DspParameter(T::Int, 0)}},
      {kSchedule1, 7, 3, {}},
      {kSchedule2, 10, 4, {}},
      {kSchedule4, 16, 4, {}},
  };
  for (const Shape& s : shapes) {
    std::unique_ptr<DspComponent> b = Make(s.type);
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetTypeId(), s.type);
    EXPECT_EQ(b->GetInputCount(), s.in) << s.type;
    EXPECT_EQ(b->GetOutputCount(), s.out) << s.type;
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.params.size())) << s.type;
    for (size_t k = 0; k < s.params.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      EXPECT_EQ(p->GetType(), s.params[k].GetType()) << s.type << " param " << k;
      if (s.params[k].GetFloat()) {
        EXPECT_EQ(*p->GetFloat(), *s.params[k].GetFloat());
      }
      if (s.params[k].GetInt()) {
        EXPECT_EQ(*p->GetInt(), *s.params[k].GetInt());
      }
    }
    // Values of another type, indexes past the end and anything for a schedule are refused.
    EXPECT_FALSE(b->SetParameter(0, DspParameter(T::String, "x"))) << s.type;
    EXPECT_FALSE(b->SetParameter(static_cast<int32_t>(s.params.size()), DspParameter(T::Float, 1.0f)));
  }
  std::unique_ptr<DspComponent> alarm = Make(kTimeAlarm);
  EXPECT_FALSE(alarm->SetParameter(1, DspParameter(T::Float, 3.0f)));
  EXPECT_EQ(*alarm->GetParameter(1)->GetInt(), 0);
}

TEST_F(TimeBlocksTest, DelayOnPassesTheInputValueFromTheEleventhPass) {
  for (double in : {1.0, 3.5, 0.5, -2.0}) {
    std::unique_ptr<DspComponent> b = Make(kDelayOn);
    const std::vector<Value> out = Run(*b, in, 12);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], 0.0) << in << " pass " << i + 1;
    EXPECT_EQ(out[10], in);
    EXPECT_EQ(out[11], in);
    // Falling to 0.0 turns the output off at once; the next rise counts anew.
    EXPECT_EQ(Evaluate0(*b, {0.0}), 0.0);
    EXPECT_EQ(FirstChange(Run(*b, in, 12)), 11) << in;
  }
  // NaN is not 0.0, so it counts as on and is passed through.
  std::unique_ptr<DspComponent> b = Make(kDelayOn);
  const std::vector<Value> out = Run(*b, kNaN, 11);
  EXPECT_EQ(out[9], 0.0);
  ASSERT_TRUE(out[10]);
  EXPECT_TRUE(std::isnan(*out[10]));
}

TEST_F(TimeBlocksTest, DelayOnRestartsWhenTheInputLosesItsValue) {
  std::unique_ptr<DspComponent> b = Make(kDelayOn);
  Run(*b, 1.0, 8);
  EXPECT_EQ(Evaluate0(*b, {std::nullopt}), 0.0);
  EXPECT_EQ(FirstChange(Run(*b, 1.0, 12)), 11);
  // Once elapsed, a pass without a value turns it off and restarts the count.
  EXPECT_EQ(Evaluate0(*b, {std::nullopt}), 0.0);
  EXPECT_EQ(Evaluate0(*b, {1.0}), 0.0);
}

TEST_F(TimeBlocksTest, DelayOffHoldsTheLastOnValueForTheDelay) {
  std::unique_ptr<DspComponent> b = Make(kDelayOff);
  EXPECT_EQ(Evaluate0(*b, {0.0}), 0.0);  // off from the start
  EXPECT_EQ(Run(*b, 2.0, 3), std::vector<Value>(3, 2.0));
  const std::vector<Value> out = Run(*b, 0.0, 12);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[i], 2.0) << "pass " << i + 1;
  EXPECT_EQ(out[10], 0.0);
  EXPECT_EQ(out[11], 0.0);

  // A pass without a value outputs 0.0 and is not counted.
  EXPECT_EQ(Evaluate0(*b, {-4.5}), -4.5);
  Run(*b, 0.0, 5);
  EXPECT_EQ(Evaluate0(*b, {std::nullopt}), 0.0);
  const std::vector<Value> rest = Run(*b, 0.0, 6);
  EXPECT_EQ(rest[4], -4.5);
  EXPECT_EQ(rest[5], 0.0);
}

TEST_F(TimeBlocksTest, DelayMillisecondsTruncateAndWrapUnsigned) {
  struct Case { float seconds; int onPass; };  // first pass with the output on; 0: not within 200 passes
  const Case cases[] = {{0.0f, 1}, {0.0499f, 2}, {0.1f, 2}, {0.25f, 4}, {-1.0f, 0},
                        {std::numeric_limits<float>::quiet_NaN(), 1}};
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> on = Delay(kDelayOn, c.seconds);
    std::vector<Value> out = Run(*on, 1.0, 200);
    int firstOn = 0;
    for (size_t i = 0; i < out.size() && firstOn == 0; ++i) {
      if (out[i] == 1.0) firstOn = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(firstOn, c.onPass) << c.seconds;

    // The off-delay falls in the same pass of the off state.
    std::unique_ptr<DspComponent> off = Delay(kDelayOff, c.seconds);
    Evaluate0(*off, {1.0});
    out = Run(*off, 0.0, 200);
    int firstOff = 0;
    for (size_t i = 0; i < out.size() && firstOff == 0; ++i) {
      if (out[i] == 0.0) firstOff = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(firstOff, c.onPass) << c.seconds;
  }
}

TEST_F(TimeBlocksTest, DelayChangeTakesEffectWithoutRestartingTheCount) {
  std::unique_ptr<DspComponent> b = Make(kDelayOn);
  Run(*b, 1.0, 6);  // count 5
  ASSERT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Float, 0.3f)));
  EXPECT_EQ(Evaluate0(*b, {1.0}), 1.0);
}

TEST_F(TimeBlocksTest, AlarmPulsesTwentyOnePassesOnTheMatchingSecond) {
  std::unique_ptr<DspComponent> b = Alarm(3600.9f, 127);
  SetClock(0, 59, 59);
  EXPECT_EQ(Evaluate0(*b), 0.0);
  SetClock(1, 0, 0, 3);
  EXPECT_EQ(Evaluate0(*b), 1.0);
  SetClock(1, 0, 1, 3);
  EXPECT_EQ(Run(*b, std::nullopt, 20), std::vector<Value>(20, 1.0));
  EXPECT_EQ(Evaluate0(*b), 0.0);
  EXPECT_EQ(Evaluate0(*b), 0.0);

  // While firing the clock is not compared: a match held on the clock fires
  // again only after the pulse has ended.
  SetClock(1, 0, 0, 3);
  std::vector<Value> out = Run(*b, std::nullopt, 44);
  EXPECT_EQ(out[0], 1.0);
  EXPECT_EQ(out[20], 1.0);
  EXPECT_EQ(out[21], 0.0);
  EXPECT_EQ(out[22], 1.0);  // compared again, fires
  EXPECT_EQ(out[43], 0.0);
}

TEST_F(TimeBlocksTest, AlarmNeedsTheExactSecondAndAWeekdayOfTheMask) {
  struct Case { float time; int32_t mask; uint8_t h, m, s, weekday; bool fires; };
  const Case cases[] = {
      {0.0f, 0, 0, 0, 0, 1, false},            // defaults: mask 0 never fires
      {0.0f, 127, 0, 0, 0, 1, true},           // midnight
      {3600.0f, 127, 1, 0, 1, 1, false},       // a skipped second is not caught up
      {86399.0f, 64, 23, 59, 59, 7, true},     // Sunday is bit 6
      {86399.0f, 63, 23, 59, 59, 7, false},
      {45296.0f, 1, 12, 34, 56, 1, true},      // Monday is bit 0
      {45296.0f, 1 << 7, 12, 34, 56, 1, false},
      {45296.0f, -1, 12, 34, 56, 0, false},    // weekday byte outside 1..7 matches nothing
      {45296.0f, -1, 12, 34, 56, 8, false},
      {-1.0f, 127, 0, 0, 0, 1, false},
      {std::numeric_limits<float>::quiet_NaN(), 127, 0, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> b = Alarm(c.time, c.mask);
    SetClock(c.h, c.m, c.s, c.weekday);
    EXPECT_EQ(Evaluate0(*b), c.fires ? 1.0 : 0.0) << "case " << (&c - cases);
  }
}

TEST_F(TimeBlocksTest, AlarmIsOffWhileTheClockIsInvalidAndKeepsItsPulseCount) {
  std::unique_ptr<DspComponent> b = Alarm(0.0f, 127);
  SetClock(0, 0, 0, 1, 0);
  EXPECT_EQ(Evaluate0(*b), 0.0);  // invalid clock: no compare
  SetClock(0, 0, 0);
  EXPECT_EQ(Evaluate0(*b), 1.0);
  SetClock(0, 0, 1);
  Run(*b, std::nullopt, 5);
  dev_clock_set_for_test(DEV_CLOCK_VALID, 0);
  EXPECT_EQ(Run(*b, std::nullopt, 30), std::vector<Value>(30, 0.0));
  dev_clock_set_for_test(DEV_CLOCK_VALID, 1);
  // The count is still 5: the pulse runs to its end but its output stays off.
  const std::vector<Value> out = Run(*b, std::nullopt, 20);
  EXPECT_EQ(out, std::vector<Value>(20, 0.0));
  SetClock(0, 0, 0);
  EXPECT_EQ(Evaluate0(*b), 1.0);  // no longer firing: compared and matched
}

// Schedule outputs of one pass: active, value, pulse and (two and four periods) period.
using Outputs = std::vector<Value>;

TEST_F(TimeBlocksTest, UnwiredOnePeriodScheduleIsActiveAllDayAndPulsesTwentyPasses) {
  std::unique_ptr<DspComponent> b = Make(kSchedule1);
  SetClock(0, 0);
  EXPECT_EQ(Evaluate(*b), (Outputs{1.0, 0.0, 1.0}));
  for (int i = 2; i <= 20; ++i) EXPECT_EQ(Evaluate(*b)[2], 1.0) << i;
  EXPECT_EQ(Evaluate(*b)[2], 0.0);
  SetClock(23, 59, 59, 7);
  EXPECT_EQ(Evaluate(*b), (Outputs{1.0, 0.0, 0.0}));

  // An invalid clock makes it inactive, with the inactive value and a pulse.
  SetClock(12, 0, 0, 1, 0);
  EXPECT_EQ(Evaluate(*b, {std::nullopt, std::nullopt, std::nullopt, 4.0, std::nullopt, std::nullopt, -7.0}),
            (Outputs{0.0, -7.0, 1.0}));
}

TEST_F(TimeBlocksTest, OnePeriodCoversStartToStopOnTheMaskedWeekdays) {
  // 07:30 to 21:15 on Monday to Friday, value 21.5, inactive 17.0.
  auto inputs = [](Value mask) { return std::vector<Value>{mask, 7.0, 30.0, 21.5, 21.0, 15.0, 17.0}; };
  struct Case { uint8_t h, m, weekday; Value mask; double active, value; };
  const Case cases[] = {
      {7, 29, 1, 31.0, 0.0, 17.0}, {7, 30, 1, 31.0, 1.0, 21.5}, {21, 14, 5, 31.0, 1.0, 21.5},
      {21, 15, 5, 31.0, 0.0, 17.0},   // the stop minute is not covered
      {12, 0, 6, 31.0, 0.0, 17.0},    // Saturday not in the mask
      {12, 0, 6, std::nullopt, 1.0, 21.5},  // no mask: every day
      {12, 0, 6, 31.9, 0.0, 17.0},    // the mask truncates
      {12, 0, 6, -1.0, 1.0, 21.5},    // all bits
  };
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> b = Make(kSchedule1);
    SetClock(c.h, c.m, 0, c.weekday);
    const Outputs out = Evaluate(*b, inputs(c.mask));
    EXPECT_EQ(out[0], c.active) << "case " << (&c - cases);
    EXPECT_EQ(out[1], c.value) << "case " << (&c - cases);
  }
}

TEST_F(TimeBlocksTest, SchedulePeriodsDoNotWrapPastMidnight) {
  struct Case { Value startH, stopH, stopM; uint8_t h, m; double active; };
  const Case cases[] = {
      {22.0, 6.0, 0.0, 23, 0, 0.0},          // 22:00 to 06:00 never runs
      {22.0, 6.0, 0.0, 3, 0, 0.0},
      {22.0, 0.0, 0.0, 23, 59, 1.0},         // stop 00:00 means 24:00
      {22.0, -1.0, 0.0, 23, 59, 1.0},        // negative stop lies beyond every minute
      {22.0, 30.0, 0.0, 23, 59, 1.0},        // stop beyond 24:00 runs to midnight
      {-1.0, 0.0, 0.0, 12, 0, 0.0},          // negative start never starts
      {std::nullopt, 12.0, std::nullopt, 11, 59, 1.0},  // unwired start is 00:00
      {std::nullopt, 12.0, std::nullopt, 12, 0, 0.0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> b = Make(kSchedule1);
    SetClock(c.h, c.m);
    EXPECT_EQ(Evaluate(*b, {127.0, c.startH, 0.0, 1.0, c.stopH, c.stopM, 0.0})[0], c.active)
        << "case " << (&c - cases);
  }
}

TEST_F(TimeBlocksTest, TwoPeriodsWithUnwiredSecondStartRunPeriodOneToTheStop) {
  std::unique_ptr<DspComponent> b = Make(kSchedule2);
  const std::vector<Value> in = {127.0, 8.0, 0.0, 5.0, std::nullopt, std::nullopt, 6.0, 20.0, 0.0, 1.0};
  SetClock(19, 59);
  EXPECT_EQ(Evaluate(*b, in), (Outputs{1.0, 5.0, 1.0, 1.0}));
  SetClock(20, 0);
  EXPECT_EQ(Evaluate(*b, in), (Outputs{0.0, 1.0, 1.0, 0.0}));
  // Only the minute wired: the start rule does not apply, the hour reads 0.
  SetClock(0, 30);
  EXPECT_EQ(Evaluate(*b, {127.0, 8.0, 0.0, 5.0, std::nullopt, 15.0, 6.0, 20.0, 0.0, 1.0}),
            (Outputs{1.0, 6.0, 1.0, 2.0}));
}

TEST_F(TimeBlocksTest, TwoPeriodsPulseOnEveryChangeOfPeriod) {
  std::unique_ptr<DspComponent> b = Make(kSchedule2);
  const std::vector<Value> in = {127.0, 8.0, 0.0, 21.0, 12.0, 0.0, 19.0, 18.0, 0.0, 16.0};
  SetClock(7, 0);
  EXPECT_EQ(Evaluate(*b, in), (Outputs{0.0, 16.0, 0.0, 0.0}));  // inactive at start: no change
  SetClock(8, 0);
  EXPECT_EQ(Evaluate(*b, in), (Outputs{1.0, 21.0, 1.0, 1.0}));
  for (int i = 0; i < 10; ++i) Evaluate(*b, in);
  // A change during the pulse restarts it: 20 more passes from the change.
  SetClock(12, 0);
  EXPECT_EQ(Evaluate(*b, in), (Outputs{1.0, 19.0, 1.0, 2.0}));
  for (int i = 2; i <= 20; ++i) EXPECT_EQ(Evaluate(*b, in)[2], 1.0) << i;
  EXPECT_EQ(Evaluate(*b, in), (Outputs{1.0, 19.0, 0.0, 2.0}));
  SetClock(18, 0);
  EXPECT_EQ(Evaluate(*b, in), (Outputs{0.0, 16.0, 1.0, 0.0}));
}

TEST_F(TimeBlocksTest, FourPeriodsTakeTheFirstPeriodThatCoversTheMinute) {
  // 08:00, 12:00, period 3 unwired, 18:00, stop 22:00; values 1..4, inactive -1.
  const std::vector<Value> in = {127.0, 8.0, 0.0, 1.0, 12.0, 0.0, 2.0, std::nullopt, std::nullopt, 3.0,
                                 18.0, 0.0, 4.0, 22.0, 0.0, -1.0};
  struct Case { uint8_t h, m; double period, value; };
  const Case cases[] = {{7, 59, 0, -1.0}, {8, 0, 1, 1.0},   {11, 59, 1, 1.0}, {12, 0, 2, 2.0},
                        {18, 0, 2, 2.0},  {21, 59, 2, 2.0}, {22, 0, 0, -1.0}};
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> b = Make(kSchedule4);
    SetClock(c.h, c.m);
    const Outputs out = Evaluate(*b, in);
    EXPECT_EQ(out[0], c.period != 0 ? 1.0 : 0.0) << "case " << (&c - cases);
    EXPECT_EQ(out[1], c.value) << "case " << (&c - cases);
    EXPECT_EQ(out[3], c.period) << "case " << (&c - cases);
  }
  // A negative start keeps its period out, and the one before runs to its end,
  // which is that (huge) start: past the stop up to midnight.
  std::vector<Value> neg = in;
  neg[7] = 14.0;
  neg[10] = -1.0;
  std::unique_ptr<DspComponent> b = Make(kSchedule4);
  SetClock(23, 30);
  const Outputs out = Evaluate(*b, neg);
  EXPECT_EQ(out[3], 3.0);
  EXPECT_EQ(out[1], 3.0);
}

TEST_F(TimeBlocksTest, SchedulesReadExtremeInputsAsDefinedNumbers) {
  // NaN and infinities truncate to the most negative integer, whose low bits
  // are 0: a mask of 0 keeps every schedule inactive.
  const double inf = std::numeric_limits<double>::infinity();
  SetClock(12, 0);
  for (double v : {kNaN, inf, -inf, 1e300}) {
    for (uint16_t type : {kSchedule1, kSchedule2, kSchedule4}) {
      std::unique_ptr<DspComponent> b = Make(type);
      const Outputs out = Evaluate(*b, std::vector<Value>(static_cast<size_t>(b->GetInputCount()), v));
      EXPECT_EQ(out[0], 0.0) << type << " " << v;
      EXPECT_EQ(out[2], 0.0) << type << " " << v;
    }
  }
  // With a valid mask, a NaN start is 00:00 and a NaN value passes through.
  std::unique_ptr<DspComponent> b = Make(kSchedule1);
  const Outputs out = Evaluate(*b, {127.0, kNaN, kNaN, kNaN, 13.0, 0.0, 0.0});
  EXPECT_EQ(out[0], 1.0);
  ASSERT_TRUE(out[1]);
  EXPECT_TRUE(std::isnan(*out[1]));
}

TEST_F(TimeBlocksTest, BlocksRunInALoadedProgram) {
  // A constant through an on-delay of 0.5 s into user variable 3, and an
  // unwired schedule into user variable 4.
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, kDecimal, {Param::Float(7.0f)})
      .Block(2, kDelayOn, {Param::Float(0.5f)})
      .Block(3, kUserVarWrite, {Param::Int(3), Param::Int(1)})
      .Block(4, kSchedule1)
      .Block(5, kUserVarWrite, {Param::Int(4), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0)
      .Wire(4, 0, 5, 0);
  Load(p);
  SetClock(10, 0);
  dev_holding_regs[3] = 99;
  Passes(5);
  EXPECT_EQ(dev_holding_regs[3], 0);
  EXPECT_EQ(dev_holding_regs[4], 1);
  Pass();
  EXPECT_EQ(dev_holding_regs[3], 7);
}

}  // namespace
