// Venetian blind with slat angle: inputs {up, down, target position, target
// angle, travel s, angle travel s, up-and-lock}, outputs {position, angle, up,
// down}. Outputs 0 and 1 show the model before the pass's movement.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "blocks/shading_blocks.h"
#include "tests/blocks_shading/shading_test_support.h"

namespace {

using namespace shadingtest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Outs Out(double position, double angle, double up, double down) { return Outs{position, angle, up, down}; }

std::vector<Value> In(Value up, Value down, Value position, Value angle, Value travel, Value angleTravel,
                      Value lock = kNo) {
  return {up, down, position, angle, travel, angleTravel, lock};
}

TEST(JalousieAngleTest, AutomaticDrivesToTheTargetThenTurnsTheSlats) {
  DspControlJalousieAngle b;
  // Both buttons held with a target: automatic operation. Travel 10 s (1 point
  // per pass), angle travel 5 s (2 points per pass).
  const std::vector<Value> in = In(1.0, 1.0, 40.0, 30.0, 10.0, 5.0, 0.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Evaluate(b, in), Out(100, 100, 0, 0)) << "dead time pass " << i;
  EXPECT_TRUE(b.IsAutomatic());
  // Down: the slats close first, then the blind lowers; outputs 0 and 1 lag a pass.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Evaluate(b, in), Out(100, 100 - 2 * i, 0, 1)) << "angle pass " << i;
  for (int i = 0; i < 60; ++i) ASSERT_EQ(Evaluate(b, in), Out(100 - i, 0, 0, 1)) << "position pass " << i;
  // Exactly at the target: stop with the down dead time, then open the slats to 30.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Evaluate(b, in), Out(40, 0, 0, 0)) << "dead time pass " << i;
  for (int i = 0; i < 15; ++i) ASSERT_EQ(Evaluate(b, in), Out(40, 2 * i, 1, 0)) << "angle pass " << i;
  EXPECT_EQ(Evaluate(b, in), Out(40, 30, 0, 0));
  EXPECT_EQ(Repeat(b, in, 20), Out(40, 30, 0, 0));
}

TEST(JalousieAngleTest, AngleAllowanceStretchesAutomaticAngleMoves) {
  // A move of 20 points with angle travel 10 s (100 passes for 100 points)
  // takes (20 + allowance) / 100 of the angle travel time.
  struct Case {
    float allowance;
    int passes;
  };
  for (const Case& c : {Case{0.0f, 20}, Case{10.0f, 30}, Case{20.0f, 40}}) {
    DspControlJalousieAngle b;
    SetFloat(b, 1, c.allowance);
    const std::vector<Value> in = In(kNo, kNo, 100.0, 80.0, 60.0, 10.0);
    EXPECT_EQ(Repeat(b, in, 3), Out(100, 100, 0, 0));  // entering automatic: dead time
    int down = 0;
    Outs out;
    while (down < 200 && (out = Evaluate(b, in))[3] == 1.0) ++down;
    EXPECT_EQ(down, c.passes) << c.allowance;
    EXPECT_EQ(out, Out(100, 80, 0, 0)) << c.allowance;
  }
}

TEST(JalousieAngleTest, LockStopsAutomaticDownThenOpensSlatsAndRaises) {
  DspControlJalousieAngle b;
  const std::vector<Value> automatic = In(kNo, kNo, 40.0, kNo, 10.0, 5.0, 0.0);
  Repeat(b, automatic, 3 + 50 + 10);  // dead time, slats closed, 10 points lowered
  const std::vector<Value> lock = In(kNo, kNo, 40.0, kNo, 10.0, 5.0, 1.0);
  EXPECT_EQ(Evaluate(b, lock), Out(90, 0, 0, 0));  // down off, up dead time
  EXPECT_FALSE(b.IsAutomatic());
  EXPECT_EQ(Repeat(b, lock, 2), Out(90, 0, 0, 0));
  for (int i = 0; i < 50; ++i) ASSERT_EQ(Evaluate(b, lock), Out(90, 2 * i, 1, 0)) << "angle pass " << i;
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Evaluate(b, lock), Out(90 + i, 100, 1, 0)) << "position pass " << i;
  EXPECT_EQ(Repeat(b, lock, 10), Out(100, 100, 0, 0));
  EXPECT_FALSE(b.IsAutomatic());
  // Once the lock ends, the target takes over again.
  Evaluate(b, automatic);
  EXPECT_TRUE(b.IsAutomatic());
}

TEST(JalousieAngleTest, ManualButtonsAndDeadTimes) {
  DspControlJalousieAngle b;
  auto manual = [](double up, double down) { return In(up, down, kNo, kNo, 10.0, 2.0); };
  // The first manual pass starts the up dead time: up was never seen released.
  EXPECT_EQ(Repeat(b, manual(0, 1), 3), Out(100, 100, 0, 0));
  for (int i = 0; i < 20; ++i) ASSERT_EQ(Evaluate(b, manual(0, 1)), Out(100, 100 - 5 * i, 0, 1)) << i;
  EXPECT_EQ(Repeat(b, manual(0, 1), 5), Out(96, 0, 0, 1));
  // Releasing down starts its dead time; an up press does not clear it.
  EXPECT_EQ(Evaluate(b, manual(0, 0)), Out(95, 0, 0, 0));
  EXPECT_EQ(Repeat(b, manual(1, 0), 2), Out(95, 0, 0, 0));
  EXPECT_EQ(Evaluate(b, manual(1, 0)), Out(95, 0, 1, 0));
  EXPECT_EQ(Evaluate(b, manual(1, 0)), Out(95, 5, 1, 0));
  // Releasing up starts the up dead time, pressing up again clears it at once.
  EXPECT_EQ(Evaluate(b, manual(0, 0)), Out(95, 10, 0, 0));
  EXPECT_EQ(Evaluate(b, manual(1, 0)), Out(95, 10, 1, 0));
  EXPECT_EQ(Evaluate(b, manual(1, 0)), Out(95, 15, 1, 0));
  EXPECT_FALSE(b.IsAutomatic());
}

TEST(JalousieAngleTest, TravelTimeInputsAreLimitedOrDefaulted) {
  struct Case {
    Value travel, angleTravel;
    double position, angle;  // after the first step down
  };
  const Case cases[] = {
      {kNo, kNo, 100.0 - 100.0 / 600.0, 100.0},          // 60 s, no angle
      {kNaN, kNaN, 100.0 - 100.0 / 600.0, 100.0},        // not a number: as missing
      {0.5, 0.0, 90.0, 100.0},                           // at least 1 s
      {-3.0, -3.0, 90.0, 100.0},                         // angle travel at least 0
      {2.0, kNo, 95.0, 100.0},
      {kInf, kNo, 100.0 - 100.0 / 83886070.0, 100.0},    // at most 8388607 s
      {10.0, 1.0, 100.0, 90.0},                          // slats first
      {10.0, 1e12, 100.0, 100.0 - 100.0 / 83886070.0},
  };
  for (const Case& c : cases) {
    DspControlJalousieAngle b;
    const std::vector<Value> in = In(0.0, 1.0, kNo, kNo, c.travel, c.angleTravel);
    Repeat(b, in, 4);  // three passes of up dead time, then the first step
    const Outs out = Evaluate(b, in);
    EXPECT_EQ(out[0], c.position) << c.travel.value_or(-1) << " " << c.angleTravel.value_or(-1);
    EXPECT_EQ(out[1], c.angle) << c.travel.value_or(-1) << " " << c.angleTravel.value_or(-1);
  }
}

TEST(JalousieAngleTest, TargetsAreClampedAndAMissingTargetHolds) {
  {
    DspControlJalousieAngle b;
    const std::vector<Value> above = In(kNo, kNo, 150.0, kNo, 10.0, kNo);
    EXPECT_EQ(Repeat(b, above, 20), Out(100, 100, 0, 0));  // 150 is 100: already there
    EXPECT_TRUE(b.IsAutomatic());
  }
  DspControlJalousieAngle b;
  const std::vector<Value> below = In(kNo, kNo, -20.0, kNo, 1.0, kNo);
  Repeat(b, below, 3 + 10);
  EXPECT_EQ(Evaluate(b, below), Out(0, 100, 0, 0));  // stopped exactly at 0
  // From 0 up to 40, then the target input loses its value: stop, hold, stay automatic.
  const std::vector<Value> to40 = In(kNo, kNo, 40.0, kNo, 10.0, kNo);
  EXPECT_EQ(Repeat(b, to40, 2), Out(0, 100, 0, 0));  // rest of the dead time of the stop at 0
  EXPECT_EQ(Repeat(b, to40, 5), Out(4, 100, 1, 0));
  const std::vector<Value> none = In(kNo, kNo, kNo, kNo, 10.0, kNo);
  EXPECT_EQ(Evaluate(b, none), Out(5, 100, 0, 0));
  EXPECT_EQ(Repeat(b, none, 30), Out(5, 100, 0, 0));
  EXPECT_TRUE(b.IsAutomatic());
  EXPECT_EQ(Evaluate(b, In(kNo, kNo, kNaN, kNo, 10.0, kNo)), Out(5, 100, 0, 0));  // NaN is no target
  EXPECT_EQ(Evaluate(b, to40), Out(5, 100, 1, 0));
  // A pass of manual operation ends automatic operation.
  EXPECT_EQ(Evaluate(b, In(0.0, 0.0, 40.0, kNo, 10.0, kNo)), Out(6, 100, 0, 0));
  EXPECT_FALSE(b.IsAutomatic());
}

TEST(JalousieAngleTest, UnwiredBlockWritesItsStartingModel) {
  DspControlJalousieAngle b;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Evaluate(b, {}), Out(100, 100, 0, 0));
  EXPECT_FALSE(b.IsAutomatic());
}

}  // namespace
