// Three-point actuator: input {target}, outputs {open, close, position}.
// Defaults: travel 120 s (1200 passes over the range), minimum run time 2 s,
// maximum 100.
#include <gtest/gtest.h>

#include <limits>

#include "blocks/shading_blocks.h"
#include "tests/blocks_shading/shading_test_support.h"

namespace {

using namespace shadingtest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kStep = 100.0 / 1200.0;

const Outs kNothing{kNo, kNo, kNo};

Outs Out(double open, double close, double position) { return Outs{open, close, position}; }

// The position after n steps from p, added one at a time like the block does.
double Steps(double p, int n, double step = kStep) {
  for (int i = 0; i < n; ++i) p += step;
  return p;
}

// Passes the same target until the open output is off; answers the count of
// passes with open on and leaves `last` with the first pass that had it off.
int OpenPasses(DspControlActuator3p& b, double target, Outs& last) {
  int n = 0;
  while (n < 100000 && (last = Evaluate(b, {target}))[0] == 1.0) ++n;
  return n;
}

TEST(Actuator3pTest, OpensToTheTargetWithinTheTravelTime) {
  DspControlActuator3p b;
  Outs last;
  EXPECT_EQ(OpenPasses(b, 50.0, last), 600);
  EXPECT_EQ(last, Out(0, 0, 50));
  EXPECT_EQ(Repeat(b, {50.0}, 10), Out(0, 0, 50));
}

TEST(Actuator3pTest, ChangesWithinTheMinimumRunTimeDoNotStart) {
  // From 0 the run to target is target x 1200 ms; it must exceed the minimum run time.
  struct Case {
    float minRun;
    double target;
    bool starts;
  };
  const Case cases[] = {{2.0f, 1.0, false}, {2.0f, 1.6, false}, {2.0f, 1.7, true}, {2.0f, 0.0, false},
                        {2.0f, 100.0, true}, {0.5f, 0.4, false}, {0.5f, 1.0, true}};
  for (const Case& c : cases) {
    DspControlActuator3p b;
    SetFloat(b, 1, c.minRun);
    EXPECT_EQ(Evaluate(b, {c.target}), Out(c.starts ? 1 : 0, 0, c.starts ? kStep : 0.0)) << c.target;
  }
}

TEST(Actuator3pTest, EndTargetsDriveIntoTheEndStop) {
  DspControlActuator3p b;
  Outs last;
  OpenPasses(b, 50.0, last);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Evaluate(b, {0.0})[1], 1.0) << i;
  EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 1, 0));  // stays on at 0
  // A target at the maximum starts even when its run would be short.
  DspControlActuator3p c;
  OpenPasses(c, 50.0, last);
  SetFloat(c, 2, 50.5f);
  EXPECT_EQ(Evaluate(c, {50.4}), Out(0, 0, 50));  // 950 ms: too short
  EXPECT_EQ(Evaluate(c, {50.5}), Out(1, 0, 50.0 + 50.5 / 1200.0));
  EXPECT_EQ(Repeat(c, {50.5}, 100), Out(1, 0, 50.5));
}

TEST(Actuator3pTest, MovementLastsTheMinimumRunTime) {
  {
    // A target behind the running movement: it keeps running for 2 s, passes
    // the target and keeps the passed position.
    DspControlActuator3p b;
    Repeat(b, {50.0}, 5);
    for (int i = 6; i <= 20; ++i) ASSERT_EQ(Evaluate(b, {0.2}), Out(1, 0, Steps(0, i))) << i;
    EXPECT_EQ(Evaluate(b, {0.2}), Out(0, 0, Steps(0, 20)));
    EXPECT_EQ(Repeat(b, {0.2}, 10), Out(0, 0, Steps(0, 20)));
  }
  {
    // A reversal waits for the minimum run time too.
    DspControlActuator3p b;
    Repeat(b, {50.0}, 5);
    EXPECT_EQ(Repeat(b, {0.0}, 15), Out(1, 0, Steps(0, 20)));
    EXPECT_EQ(Evaluate(b, {0.0}), Out(0, 1, Steps(0, 20) - kStep));
  }
}

TEST(Actuator3pTest, InvalidTargetsWriteNothingAndKeepTheState) {
  DspControlActuator3p b;
  Repeat(b, {50.0}, 10);
  for (Value target : {kNo, Value(-0.1), Value(100.5), Value(kNaN), Value(kInf), Value(-kInf)}) {
    EXPECT_EQ(Evaluate(b, {target}), kNothing) << target.value_or(-1);
  }
  EXPECT_EQ(Evaluate(b, {50.0}), Out(1, 0, Steps(0, 11)));
}

TEST(Actuator3pTest, DegenerateParametersGiveDefinedResults) {
  {
    // Travel below 0.1 s crosses the range in one pass.
    DspControlActuator3p b;
    SetFloat(b, 0, 0.05f);
    SetFloat(b, 1, 0.0f);
    EXPECT_EQ(Evaluate(b, {50.0}), Out(1, 0, 50));
    EXPECT_EQ(Evaluate(b, {50.0}), Out(0, 0, 50));
  }
  {
    // Maximum 0: only the target 0 is valid, and nothing moves.
    DspControlActuator3p b;
    SetFloat(b, 2, 0.0f);
    EXPECT_EQ(Repeat(b, {0.0}, 5), Out(0, 0, 0));
    EXPECT_EQ(Evaluate(b, {0.1}), kNothing);
  }
  {
    // A maximum that is not a finite number accepts no target.
    DspControlActuator3p b;
    SetFloat(b, 2, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Evaluate(b, {50.0}), kNothing);
    SetFloat(b, 2, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Evaluate(b, {50.0}), kNothing);
  }
}

}  // namespace
