#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "blocks/block_factory.h"
#include "blocks/controller_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;
using T = DspParameterType;

constexpr Value X = std::nullopt;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr uint16_t kControl3Step = 33;
constexpr int kBadOutputs = 99;

DspParameter F(float v) { return DspParameter(T::Float, v); }

// The stage that the outputs show: 0 all off, n output n - 1 on; kBadOutputs
// when an output has no value, is not 0.0 or 1.0, or more than one is on.
int Shown(const std::vector<Value>& out) {
  int stage = 0;
  for (size_t k = 0; k < out.size(); ++k) {
    if (!out[k] || (*out[k] != 0.0 && *out[k] != 1.0)) return kBadOutputs;
    if (*out[k] == 1.0) {
      if (stage != 0) return kBadOutputs;
      stage = static_cast<int>(k) + 1;
    }
  }
  return stage;
}

// Stages shown in `passes` passes with the same inputs.
std::vector<int> Timeline(DspControl3Step& sw, int passes, Value value, Value select = X) {
  std::vector<int> shown;
  for (int i = 0; i < passes; ++i) shown.push_back(Shown(Evaluate(sw, {value, select})));
  return shown;
}

// The stage shown once the inputs have been held long enough for any change.
int Settle(DspControl3Step& sw, Value value, Value select = X) { return Timeline(sw, 3, value, select).back(); }

std::unique_ptr<DspControl3Step> Instant() {
  auto sw = std::make_unique<DspControl3Step>();
  EXPECT_TRUE(sw->SetParameter(4, F(0.0f)));
  return sw;
}

TEST(Control3StepTest, PortsParametersAndInitialState) {
  std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(kControl3Step));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetInputCount(), 2);
  EXPECT_EQ(b->GetOutputCount(), 3);
  const float defaults[] = {5.0f, 30.0f, 65.0f, 3.0f, 0.5f};
  ASSERT_EQ(b->GetParameterCount(), 5);
  for (int32_t k = 0; k < 5; ++k) {
    ASSERT_EQ(b->GetParameter(k)->GetType(), T::Float);
    EXPECT_EQ(*b->GetParameter(k)->GetFloat(), defaults[k]) << k;
  }
  EXPECT_FALSE(b->SetParameter(4, DspParameter(T::Int, 1)));
  const auto& sw = dynamic_cast<const DspControl3Step&>(*b);
  EXPECT_EQ(sw.GetWantedStage(), 0);
  EXPECT_EQ(sw.GetAppliedStage(), -1);
  EXPECT_EQ(sw.GetWaitCount(), 0u);
}

TEST(Control3StepTest, StartsWithAPendingChange) {
  DspControl3Step sw;
  EXPECT_EQ(Timeline(sw, 8, 10.0), (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1}));
}

TEST(Control3StepTest, ChangeShowsOldStageThenSwitchingTimeOff) {
  DspControl3Step sw;
  Timeline(sw, 6, 10.0);
  EXPECT_EQ(Timeline(sw, 3, 28.0), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Timeline(sw, 8, 34.0), (std::vector<int>{1, 0, 0, 0, 0, 0, 2, 2}));
  EXPECT_EQ(Timeline(sw, 8, 25.0), (std::vector<int>{2, 0, 0, 0, 0, 0, 1, 1}));
}

TEST(Control3StepTest, SwitchingTimeInPasses) {
  auto sw = Instant();
  Settle(*sw, 10.0);
  EXPECT_EQ(Timeline(*sw, 3, 40.0), (std::vector<int>{1, 2, 2}));  // no pass with all off
  ASSERT_TRUE(sw->SetParameter(4, F(0.3f)));
  EXPECT_EQ(Timeline(*sw, 6, 70.0), (std::vector<int>{2, 0, 0, 0, 3, 3}));
}

// The stage applied at the end of a wait is computed then; the value is not
// looked at while the change waits.
TEST(Control3StepTest, StageIsComputedAtTheEndOfTheWait) {
  DspControl3Step sw;
  Timeline(sw, 5, 10.0);
  EXPECT_EQ(sw.GetLastValue(), 0.0f);
  EXPECT_EQ(sw.GetWantedStage(), 0);
  EXPECT_EQ(Timeline(sw, 1, 50.0), (std::vector<int>{2}));
  EXPECT_EQ(sw.GetLastValue(), 50.0f);
  EXPECT_EQ(sw.GetAppliedStage(), 2);
}

TEST(Control3StepTest, HysteresisBandsAndJumps) {
  using Seq = std::vector<std::pair<double, int>>;  // value, stage once settled
  const Seq sequences[] = {
      // Slow moves: bands 2..8, 27..33, 62..68 hold the stage.
      {{0.0, 0}, {5.0, 0}, {7.9, 0}, {8.0, 1}, {12.0, 1}, {27.0, 1}, {30.0, 1}, {32.9, 1}, {33.0, 2},
       {30.0, 2}, {27.1, 2}, {26.9, 1}, {24.0, 1}, {18.0, 1}, {12.0, 1}, {8.0, 1}, {3.0, 1}, {2.1, 1}, {1.9, 0}},
      // The documented steps.
      {{10.0, 1}, {28.0, 1}, {34.0, 2}, {25.0, 1}},
      // A move of more than twice the hysteresis inside a band ignores the bands.
      {{70.0, 3}, {63.0, 2}},
      {{70.0, 3}, {64.0, 3}},  // moved by exactly 6
      {{66.0, 3}, {63.0, 3}},  // 66 from 0 jumps straight to 3; then a move of 3 stays
      {{0.0, 0}, {7.9, 1}},    // jump from 0
      // A value that is not a number keeps the stage.
      {{40.0, 2}, {kNaN, 2}, {40.0, 2}, {10.0, 1}},
  };
  for (size_t i = 0; i < std::size(sequences); ++i) {
    auto sw = Instant();
    for (const auto& [value, stage] : sequences[i]) {
      EXPECT_EQ(Settle(*sw, value), stage) << "sequence " << i << ", value " << value;
    }
  }
}

TEST(Control3StepTest, StageSelect) {
  struct Case {
    Value value, select;
    int shown;
    int32_t applied;
  };
  const Case cases[] = {
      {10.0, 2.7, 2, 2},   // truncated
      {10.0, 3.0, 3, 3},   // 0..3 inclusive
      {10.0, 0.0, 0, 0},
      {10.0, 3.5, 1, 1},   // outside 0..3: the value decides
      {40.0, -1.0, 2, 2},
      {10.0, kNaN, 1, 1},
      {X, 3.5, 3, 3},      // alone, any select is used
      {X, 5.0, 0, 5},      // a stage without an output
      {X, -0.5, 0, 0},
      {X, kNaN, 0, std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) {
    auto sw = Instant();
    EXPECT_EQ(Settle(*sw, c.value, c.select), c.shown) << (&c - cases);
    EXPECT_EQ(sw->GetAppliedStage(), c.applied) << (&c - cases);
    if (!c.value || (*c.select >= 0.0 && *c.select <= 3.0)) {
      EXPECT_EQ(sw->GetLastValue(), 0.0f) << (&c - cases);  // only value computations update it
    }
  }
}

TEST(Control3StepTest, NeitherInputWritesZerosAndKeepsState) {
  DspControl3Step sw;
  Timeline(sw, 3, 10.0);
  ASSERT_EQ(sw.GetWaitCount(), 3u);
  EXPECT_EQ(Evaluate(sw, {X, X}), (std::vector<Value>{0.0, 0.0, 0.0}));
  EXPECT_EQ(sw.GetWaitCount(), 3u);
  EXPECT_EQ(Timeline(sw, 3, 10.0), (std::vector<int>{0, 0, 1}));
  // A shown stage comes back at once.
  EXPECT_EQ(Evaluate(sw, {X, X}), (std::vector<Value>{0.0, 0.0, 0.0}));
  EXPECT_EQ(Timeline(sw, 1, 10.0), (std::vector<int>{1}));
}

class Control3StepProgramTest : public BlockProgramTest {};

TEST_F(Control3StepProgramTest, RunsInALoadedProgram) {
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, kDecimal, {Param::Float(40.0f)})
      .Block(2, kControl3Step,
             {Param::Float(5.0f), Param::Float(30.0f), Param::Float(65.0f), Param::Float(3.0f), Param::Float(0.2f)})
      .Block(3, kUserVarWrite, {Param::Int(0), Param::Int(1)})
      .Block(4, kUserVarWrite, {Param::Int(1), Param::Int(1)})
      .Block(5, kUserVarWrite, {Param::Int(2), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0)
      .Wire(2, 1, 4, 0)
      .Wire(2, 2, 5, 0);
  Load(p);
  for (uint16_t n = 0; n < 3; ++n) dev_holding_regs[n] = 999;
  Passes(2);
  EXPECT_EQ(dev_holding_regs[0], 0);
  EXPECT_EQ(dev_holding_regs[1], 0);
  EXPECT_EQ(dev_holding_regs[2], 0);
  Pass();
  EXPECT_EQ(dev_holding_regs[1], 1);
  EXPECT_EQ(dev_holding_regs[0], 0);
  EXPECT_EQ(dev_holding_regs[2], 0);
}

}  // namespace
