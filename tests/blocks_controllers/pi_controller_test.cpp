/*
 * Drives a PI controller block pass by pass with an actual value and a setpoint, and compares its
 * outputs exactly in single precision. Only passes in which both inputs have a value count, and
 * the eleventh counted pass performs a control step; the passes between repeat the held output. A
 * step turns setpoint minus actual into a change of a controller value kept within 0 to 1, then
 * scales it onto the range of parameters 3 and 4. The block carries count, controller value and
 * previous error from call to call, so the order of passes decides each expected result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "blocks/block_convert.h"
#include "blocks/block_factory.h"
#include "blocks/controller_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;
using T = DspParameterType;

constexpr Value X = std::nullopt;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr uint16_t kRegPI = 130;

// Controller values of the default controller with error 1 from the start,
// in single precision: u1 = (Kp + Kp / 60) x 1, then u + q0 x 1 - Kp x 1.
constexpr float kU1 = 0x1.5aacdap-2f;  // 0.33855
// While the error stays at 1 the proportional parts cancel, so each further step adds only Kp /
// 60, about 0.00555: 0.33855, 0.34410, 0.34965. The hex literals fix the exact float, which
// EXPECT_EQ needs.
constexpr float kU2 = 0x1.605bcp-2f;
constexpr float kU3 = 0x1.660aa4p-2f;

DspParameter F(float v) { return DspParameter(T::Float, v); }

// Runs `passes` passes with the same inputs; answers the output of each.
std::vector<Value> Passes(DspRegPI& pi, int passes, Value actual, Value setpoint) {
  // The block is not reset here, so a second call continues the count and the controller state of
  // the first. Index 10 is a step only when the count was 0 at the start.
  std::vector<Value> out;
  for (int i = 0; i < passes; ++i) out.push_back(Evaluate0(pi, {actual, setpoint}));
  return out;
}

TEST(RegPITest, PortsParametersAndInitialState) {
  std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(kRegPI));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetInputCount(), 2);
  EXPECT_EQ(b->GetOutputCount(), 1);
  const float defaults[] = {0.333f, 1.0f, 1.0f, 0.0f, 1.0f};
  ASSERT_EQ(b->GetParameterCount(), 5);
  for (int32_t k = 0; k < 5; ++k) {
    ASSERT_EQ(b->GetParameter(k)->GetType(), T::Float);
    EXPECT_EQ(*b->GetParameter(k)->GetFloat(), defaults[k]) << k;
  }
  EXPECT_FALSE(b->SetParameter(0, DspParameter(T::Int, 1)));
  EXPECT_FALSE(b->SetParameter(5, F(1.0f)));
  const auto& pi = dynamic_cast<const DspRegPI&>(*b);
  // The initial -1.0 marks that no output has been computed yet; passes before the first step
  // write no value because of it.
  EXPECT_EQ(pi.GetOutput(), -1.0);
  EXPECT_EQ(pi.GetPassCount(), 0u);
  EXPECT_EQ(pi.GetControllerValue(), 0.0f);
}

TEST(RegPITest, StepsInEveryEleventhPassInSinglePrecision) {
  DspRegPI pi;
  const std::vector<Value> out = Passes(pi, 33, 20.0, 21.0);
  for (int pass = 1; pass <= 10; ++pass) EXPECT_EQ(out[pass - 1], X) << pass;
  for (int pass = 11; pass <= 21; ++pass) EXPECT_EQ(out[pass - 1], static_cast<double>(kU1)) << pass;
  for (int pass = 22; pass <= 32; ++pass) EXPECT_EQ(out[pass - 1], static_cast<double>(kU2)) << pass;
  EXPECT_EQ(out[32], static_cast<double>(kU3));
  EXPECT_NEAR(*out[10], 0.3386, 1e-4);
  EXPECT_EQ(pi.GetError(), 1.0f);
  EXPECT_EQ(pi.GetPreviousError(), 1.0f);
}

TEST(RegPITest, PassesWithoutBothInputsWriteNothingAndDoNotCount) {
  DspRegPI pi;
  Passes(pi, 5, 20.0, 21.0);
  EXPECT_EQ(Evaluate0(pi, {20.0, X}), X);
  EXPECT_EQ(Evaluate0(pi, {X, 21.0}), X);
  // The two incomplete passes left the count at 5, so the step falls in the sixth pass of the next
  // call, index 5.
  EXPECT_EQ(pi.GetPassCount(), 5u);
  const std::vector<Value> out = Passes(pi, 6, 20.0, 21.0);
  EXPECT_EQ(out[4], X);
  EXPECT_EQ(out[5], static_cast<double>(kU1));
  // After the first step too: nothing without both inputs, the held output otherwise.
  EXPECT_EQ(Evaluate0(pi, {X, X}), X);
  EXPECT_EQ(Evaluate0(pi, {20.0, 21.0}), static_cast<double>(kU1));
  EXPECT_EQ(pi.GetPassCount(), 1u);
}

TEST(RegPITest, DeadbandHoldsControllerValueAndPreviousError) {
  DspRegPI pi;
  Passes(pi, 11, 20.0, 21.0);
  // |error| 0.4 < 1.0 / 2: the step repeats the output.
  std::vector<Value> out = Passes(pi, 11, 20.6, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(kU1));
  EXPECT_EQ(pi.GetControllerValue(), kU1);
  EXPECT_EQ(pi.GetPreviousError(), 1.0f);
  // The current error is stored even inside the deadband, unlike the previous error. The expected
  // value subtracts in double and narrows once, since subtracting floats could round differently.
  EXPECT_EQ(pi.GetError(), blocks::ToSingle(21.0 - 20.6));
  // |error| 0.5 is outside: u1 + q0 x 0.5 - Kp x 1.0.
  out = Passes(pi, 11, 20.5, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(0x1.660aa8p-3f));
  EXPECT_EQ(pi.GetPreviousError(), 0.5f);
}

TEST(RegPITest, ControllerValueIsHeldWithinZeroToOne) {
  DspRegPI pi;
  // Error 100 gives 33.855 in the first step, clamped to 1; the next gives 1 + 33.855 - 33.3 =
  // 1.555, clamped again. With error -1 the step then gives 1 - 0.33855 - 33.3, far below 0, so
  // the output drops to 0 at once.
  std::vector<Value> out = Passes(pi, 33, 0.0, 100.0);
  EXPECT_EQ(out[10], 1.0);
  EXPECT_EQ(out[32], 1.0);
  // No wind-up: the first step with a negative error leaves the top at once.
  out = Passes(pi, 11, 21.0, 20.0);
  EXPECT_EQ(out[10], 0.0);
  EXPECT_EQ(pi.GetControllerValue(), 0.0f);
  out = Passes(pi, 11, 21.0, 20.0);
  EXPECT_EQ(out[10], 0.0);
}

TEST(RegPITest, ScaleOutputMapsOntoRisingAndFallingRanges) {
  struct Case {
    float minimum, maximum, u, want;
  };
  // A falling range has minimum above maximum and uses its own formula: 100..0 with u 0.25 gives
  // 100 - 25 + 0 = 75. The order of operations matters to the last bit, so an algebraically equal
  // rewrite can fail these cases.
  const Case cases[] = {
      {0.0f, 1.0f, 0.25f, 0.25f},
      {100.0f, 0.0f, 0.0f, 100.0f},
      {100.0f, 0.0f, 1.0f, 0.0f},
      {100.0f, 0.0f, 0.25f, 75.0f},
      {5.0f, 5.0f, 0.3f, 5.0f},
      {2.0f, 10.0f, 0.5f, 6.0f},
      {0.0f, 100.0f, kU1, 0x1.0ed70ap+5f},   // (max - min) x u + min
      {100.0f, 0.0f, kU1, 0x1.08947cp+6f},   // span - u x span + max
      {100.0f, 0.0f, 0.7f, 30.0f},           // not max + span x (1 - u)
      {7.3f, 1.1f, 0.9f, 0x1.b851f2p+0f},
  };
  for (const Case& c : cases) {
    DspRegPI pi;
    ASSERT_TRUE(pi.SetParameter(3, F(c.minimum)));
    ASSERT_TRUE(pi.SetParameter(4, F(c.maximum)));
    EXPECT_EQ(pi.ScaleOutput(c.u), c.want) << c.minimum << ".." << c.maximum << " u " << c.u;
  }
}

TEST(RegPITest, FallingRangeReversesTheController) {
  DspRegPI pi;
  ASSERT_TRUE(pi.SetParameter(3, F(100.0f)));
  ASSERT_TRUE(pi.SetParameter(4, F(0.0f)));
  const std::vector<Value> out = Passes(pi, 11, 20.0, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(0x1.08947cp+6f));
}

TEST(RegPITest, OutputOfMinusOneLooksLikeNoOutputBetweenSteps) {
  DspRegPI pi;
  ASSERT_TRUE(pi.SetParameter(3, F(-1.0f)));
  ASSERT_TRUE(pi.SetParameter(4, F(1.0f)));
  // The held -1.0 equals the mark for no output, so passes 12 to 21 write nothing, while the step
  // passes 11 and 22 write their result directly.
  const std::vector<Value> out = Passes(pi, 22, 21.0, 20.0);  // negative error: u = 0, output -1
  EXPECT_EQ(out[10], -1.0);
  for (int pass = 12; pass <= 21; ++pass) EXPECT_EQ(out[pass - 1], X) << pass;
  EXPECT_EQ(out[21], -1.0);
}

TEST(RegPITest, ParameterChangesActFromTheNextStep) {
  DspRegPI pi;
  Passes(pi, 11, 20.0, 21.0);
  ASSERT_TRUE(pi.SetParameter(4, F(1000.0f)));
  const std::vector<Value> out = Passes(pi, 11, 20.0, 21.0);
  EXPECT_EQ(out[0], static_cast<double>(kU1));  // held output, scaled before the change
  EXPECT_EQ(out[10], static_cast<double>(1000.0f * kU2));
}

TEST(RegPITest, ResetTimeZeroGivesProportionalAction) {
  DspRegPI pi;
  ASSERT_TRUE(pi.SetParameter(1, F(0.0f)));
  ASSERT_TRUE(pi.SetParameter(2, F(0.0f)));
  // The deadband test is strict: 0 < 0 is false, so this step is computed rather than held.
  std::vector<Value> out = Passes(pi, 11, 20.0, 20.0);  // error 0 outside a zero deadband
  EXPECT_EQ(out[10], 0.0);
  out = Passes(pi, 11, 20.0, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(0.333f));  // Kp x 1 with no integral part
  out = Passes(pi, 11, 20.0, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(0.333f));  // Kp x (1 - 1)
}

TEST(RegPITest, StepWithoutANumberKeepsTheController) {
  DspRegPI pi;
  Passes(pi, 11, 20.0, 21.0);
  // NaN is still a value, so these passes count and the step falls due. It leaves the previous
  // error at 1, which is why the next valid step gives kU2 as if nothing had come between.
  std::vector<Value> out = Passes(pi, 11, kNaN, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(kU1));
  EXPECT_EQ(pi.GetControllerValue(), kU1);
  EXPECT_EQ(pi.GetPreviousError(), 1.0f);
  out = Passes(pi, 11, 20.0, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(kU2));
  // A NaN gain as well.
  ASSERT_TRUE(pi.SetParameter(0, F(std::numeric_limits<float>::quiet_NaN())));
  out = Passes(pi, 11, 20.0, 21.0);
  EXPECT_EQ(out[10], static_cast<double>(kU2));
}

class RegPIProgramTest : public BlockProgramTest {};

TEST_F(RegPIProgramTest, StepsEleventhProgramPass) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, kDecimal, {Param::Float(20.0f)})
      .Block(2, kDecimal, {Param::Float(21.0f)})
      .Block(3, kRegPI,
             {Param::Float(0.333f), Param::Float(1.0f), Param::Float(1.0f), Param::Float(0.0f),
              Param::Float(1000.0f)})
      .Block(4, kUserVarWrite, {Param::Int(0), Param::Int(1)})
      .Wire(1, 0, 3, 0)
      .Wire(2, 0, 3, 1)
      .Wire(3, 0, 4, 0);
  Load(p);
  dev_holding_regs[0] = 999;
  Passes(10);
  // No value reaches the write block in the first ten passes, so the register keeps its preset
  // 999.
  EXPECT_EQ(dev_holding_regs[0], 999);
  Pass();
  EXPECT_EQ(dev_holding_regs[0], 338);  // 1000 x 0.33855, truncated
}

}  // namespace
