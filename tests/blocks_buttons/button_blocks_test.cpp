#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "blocks/block_factory.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum ButtonType : uint16_t {
  kDimmer1 = 10,
  kDimmer2 = 11,
  kLongPress = 12,
};

std::unique_ptr<DspComponent> Make(uint16_t type) { return std::unique_ptr<DspComponent>(blocks::BlockTypeMake(type)); }

void SetFloat(DspComponent& b, int32_t index, float v) {
  ASSERT_TRUE(b.SetParameter(index, DspParameter(DspParameterType::Float, v)));
}

// A dimmer with a short press up to 0.3 s and a ramp of 1.0 s over
// minimum..minimum + 10, so each ramp pass moves the level by exactly 1.0.
std::unique_ptr<DspComponent> UnitDimmer(uint16_t type, float minimum = 0.0f) {
  std::unique_ptr<DspComponent> b = Make(type);
  SetFloat(*b, 1, 1.0f);
  SetFloat(*b, 2, minimum);
  SetFloat(*b, 3, minimum + 10.0f);
  return b;
}

// The one-button dimmer driven by whole presses: each call is n pressed passes
// followed by one released pass; answers the level after the release.
struct Button {
  DspComponent& b;
  Value Pass(Value v) { return Evaluate0(b, {v}); }
  Value Press(int n) {
    for (int i = 0; i < n; ++i) Pass(1.0);
    return Pass(0.0);
  }
};

// Two-button dimmer: up and down inputs of one pass.
struct Buttons {
  DspComponent& b;
  Value Pass(Value up, Value down) { return Evaluate0(b, {up, down}); }
  Value Up(int n) {
    for (int i = 0; i < n; ++i) Pass(1.0, 0.0);
    return Pass(0.0, 0.0);
  }
  Value Down(int n) {
    for (int i = 0; i < n; ++i) Pass(0.0, 1.0);
    return Pass(0.0, 0.0);
  }
};

TEST(ButtonBlocksTest, FactoryMakesPortsAndFloatParametersInOrder) {
  struct Shape { uint16_t type; int32_t in, out; std::vector<float> defaults; };
  const Shape shapes[] = {
      {kDimmer1, 1, 1, {0.3f, 3.0f, 0.0f, 10.0f}},
      {kDimmer2, 2, 1, {0.3f, 3.0f, 0.0f, 10.0f}},
      {kLongPress, 1, 4, {1.0f, 2.0f}},
  };
  for (const Shape& s : shapes) {
    std::unique_ptr<DspComponent> b = Make(s.type);
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetTypeId(), s.type);
    EXPECT_EQ(b->GetInputCount(), s.in);
    EXPECT_EQ(b->GetOutputCount(), s.out);
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.defaults.size()));
    for (size_t k = 0; k < s.defaults.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      EXPECT_EQ(p->GetType(), static_cast<uint32_t>(DspParameterType::Float));
      EXPECT_EQ(*p->GetFloat(), s.defaults[k]) << s.type << " param " << k;
      EXPECT_FALSE(b->SetParameter(static_cast<int32_t>(k), DspParameter(DspParameterType::Int, 1)));
      EXPECT_EQ(*p->GetFloat(), s.defaults[k]);
    }
    EXPECT_FALSE(b->SetParameter(static_cast<int32_t>(s.defaults.size()), DspParameter(DspParameterType::Float, 1.0f)));
  }
}

TEST(ButtonBlocksTest, Dimmer1ShortPressSwitchesOffAndBackToTheRememberedLevel) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer1);
  Button btn{*b};
  btn.Pass(0.0);
  EXPECT_EQ(btn.Press(1), 0.0);  // one pass: press time 0, nothing happens
  EXPECT_EQ(btn.Press(10), 6.0);  // ramps from the 5th pressed pass: 6 steps
  EXPECT_EQ(btn.Press(1), 6.0);
  EXPECT_EQ(btn.Press(2), 0.0);  // short: off, 6 remembered
  EXPECT_EQ(btn.Press(4), 6.0);  // press time 300 is still short: back on
  EXPECT_EQ(btn.Press(2), 0.0);
  // Long presses alternate direction: this one ramps down (stays off), the
  // next one up to 4; the switched-off flag survives both, so the next short
  // press restores 6 rather than switching off.
  EXPECT_EQ(btn.Press(6), 0.0);
  EXPECT_EQ(btn.Press(8), 4.0);
  EXPECT_EQ(btn.Press(2), 6.0);
  EXPECT_EQ(btn.Press(2), 0.0);
}

TEST(ButtonBlocksTest, Dimmer1RampsAlternateOnlyWhenALongPressEnds) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer1);
  Button btn{*b};
  // Held from the very first pass: the press counts 100 ms at once, so the
  // ramp starts in the 4th pass.
  std::vector<Value> levels;
  for (int i = 0; i < 5; ++i) levels.push_back(btn.Pass(1.0));
  EXPECT_EQ(levels, (std::vector<Value>{0.0, 0.0, 0.0, 1.0, 2.0}));
  for (int i = 0; i < 20; ++i) btn.Pass(1.0);
  EXPECT_EQ(btn.Pass(0.0), 10.0);  // clamped at the maximum
  EXPECT_EQ(btn.Press(7), 7.0);    // down
  EXPECT_EQ(btn.Press(2), 0.0);    // short presses leave the direction
  EXPECT_EQ(btn.Press(2), 7.0);
  EXPECT_EQ(btn.Press(5), 8.0);    // up
  EXPECT_EQ(btn.Press(20), 0.0);   // down past the minimum: off
}

TEST(ButtonBlocksTest, Dimmer1MinimumIsTheLowestLevelWhileOn) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer1, 2.0f);
  Button btn{*b};
  btn.Pass(0.0);
  std::vector<Value> levels;
  for (int i = 0; i < 7; ++i) levels.push_back(btn.Pass(1.0));
  EXPECT_EQ(levels, (std::vector<Value>{0.0, 0.0, 0.0, 0.0, 2.0, 3.0, 4.0}));  // jumps to the minimum
  btn.Pass(0.0);
  levels.clear();
  for (int i = 0; i < 7; ++i) levels.push_back(btn.Pass(1.0));
  EXPECT_EQ(levels, (std::vector<Value>{4.0, 4.0, 4.0, 4.0, 3.0, 2.0, 0.0}));  // below the minimum: off
}

TEST(ButtonBlocksTest, DimmerRampStepIsSinglePrecision) {
  // Defaults: 10 / 30 per pass computed in float; a ramp below one pass
  // covers the range in one step.
  const double step = static_cast<double>(10.0f / 30.0f);
  std::unique_ptr<DspComponent> b = Make(kDimmer1);
  Button btn{*b};
  btn.Pass(0.0);
  for (int i = 0; i < 4; ++i) btn.Pass(1.0);
  EXPECT_EQ(btn.Pass(1.0), step);
  EXPECT_EQ(btn.Pass(1.0), step + step);

  for (float ramp : {0.0f, 0.05f, -0.0f}) {
    std::unique_ptr<DspComponent> fast = Make(kDimmer1);
    SetFloat(*fast, 1, ramp);
    Button f{*fast};
    f.Pass(0.0);
    for (int i = 0; i < 4; ++i) f.Pass(1.0);
    EXPECT_EQ(f.Pass(1.0), 10.0) << ramp;
    f.Pass(0.0);
    EXPECT_EQ(f.Press(5), 0.0) << ramp;  // and straight down
  }
  // A ramp of 0.15 s is one pass too.
  std::unique_ptr<DspComponent> d2 = Make(kDimmer2);
  SetFloat(*d2, 1, 0.15f);
  Buttons two{*d2};
  EXPECT_EQ(two.Up(4), 10.0);
}

TEST(ButtonBlocksTest, Dimmer1ReadsButtonsByTheTruthRuleAndHoldsStateWithoutAValue) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer1);
  Button btn{*b};
  btn.Pass(0.0);
  // 0.5 and NaN are released, -1.0 is pressed.
  for (int i = 0; i < 6; ++i) btn.Pass(-1.0);
  EXPECT_EQ(btn.Pass(0.5), 2.0);
  for (int i = 0; i < 6; ++i) btn.Pass(1.0);
  EXPECT_EQ(btn.Pass(kNaN), 0.0);  // ramped down again
  // No value: 0.0 and nothing changes; the press goes on where it was.
  for (int i = 0; i < 6; ++i) btn.Pass(1.0);  // level 2
  EXPECT_EQ(btn.Pass(std::nullopt), 0.0);
  EXPECT_EQ(btn.Pass(1.0), 3.0);
  EXPECT_EQ(btn.Pass(std::nullopt), 0.0);
  EXPECT_EQ(btn.Pass(0.0), 3.0);
}

TEST(ButtonBlocksTest, Dimmer1ParameterChangeAppliesToTheRunningPress) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer1);
  Button btn{*b};
  btn.Pass(0.0);
  for (int i = 0; i < 3; ++i) btn.Pass(1.0);  // press time 200
  SetFloat(*b, 0, 0.1f);
  EXPECT_EQ(btn.Pass(1.0), 1.0);  // 300 > 100: ramps now
  SetFloat(*b, 3, 0.5f);
  EXPECT_EQ(btn.Pass(1.0), 0.5);  // the new maximum clamps
}

TEST(ButtonBlocksTest, DimmerParametersOutsideTheirRangeStayDefined) {
  // A NaN short-press time reads as 0 ms: the second pressed pass ramps.
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer1);
  SetFloat(*b, 0, std::numeric_limits<float>::quiet_NaN());
  Button btn{*b};
  btn.Pass(0.0);
  btn.Pass(1.0);
  EXPECT_EQ(btn.Pass(1.0), 1.0);
  // Infinite and NaN limits and ramp times give values, not faults.
  const float inf = std::numeric_limits<float>::infinity();
  for (uint16_t type : {kDimmer1, kDimmer2}) {
    std::unique_ptr<DspComponent> d = Make(type);
    SetFloat(*d, 1, std::numeric_limits<float>::quiet_NaN());
    SetFloat(*d, 2, -inf);
    SetFloat(*d, 3, inf);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Evaluate0(*d, {1.0, 0.0}).has_value()) << type;
    SetFloat(*d, 1, -1.0f);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(Evaluate0(*d, {0.0, 1.0}).has_value()) << type;
  }
}

TEST(ButtonBlocksTest, Dimmer2ShortPressesSwitchOffAndRestore) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer2);
  Buttons btn{*b};
  btn.Pass(0.0, 0.0);
  EXPECT_EQ(btn.Up(10), 6.0);
  EXPECT_EQ(btn.Up(2), 0.0);    // nothing remembered yet: restores 0.0
  EXPECT_EQ(btn.Up(8), 4.0);
  EXPECT_EQ(btn.Down(2), 0.0);  // remembers 4
  EXPECT_EQ(btn.Down(2), 0.0);  // now remembers 0.0
  EXPECT_EQ(btn.Up(2), 0.0);
  EXPECT_EQ(btn.Up(7), 3.0);
  EXPECT_EQ(btn.Down(3), 0.0);  // remembers 3
  EXPECT_EQ(btn.Up(8), 4.0);    // long up ramps from 0
  EXPECT_EQ(btn.Up(2), 3.0);    // short up restores whatever the level is
  EXPECT_EQ(btn.Down(6), 1.0);  // long down ramps
  EXPECT_EQ(btn.Down(20), 0.0);
  // One pass pressed after a release is no press.
  EXPECT_EQ(btn.Up(1), 0.0);
}

TEST(ButtonBlocksTest, Dimmer2AppliesUpBeforeDownInTheSamePass) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer2, 2.0f);
  Buttons btn{*b};
  btn.Pass(0.0, 0.0);
  EXPECT_EQ(btn.Up(8), 5.0);  // jumps to 2, then 3, 4, 5
  for (int i = 0; i < 8; ++i) EXPECT_EQ(btn.Pass(1.0, 1.0), 5.0) << i;
  btn.Pass(0.0, 0.0);
  EXPECT_EQ(btn.Down(8), 0.0);  // 4, 3, 2, then 1 is below the minimum: off
  // From 0.0 the up step jumps to the minimum and the down step falls below it.
  for (int i = 0; i < 4; ++i) btn.Pass(1.0, 1.0);
  EXPECT_EQ(btn.Pass(1.0, 1.0), 0.0);
  EXPECT_EQ(btn.Pass(1.0, 1.0), 0.0);
  // At the maximum the clamp acts before the down step.
  std::unique_ptr<DspComponent> c = UnitDimmer(kDimmer2);
  Buttons top{*c};
  top.Pass(0.0, 0.0);
  EXPECT_EQ(top.Up(20), 10.0);
  for (int i = 0; i < 4; ++i) top.Pass(1.0, 1.0);
  EXPECT_EQ(top.Pass(1.0, 1.0), 9.0);
  EXPECT_EQ(top.Pass(1.0, 1.0), 9.0);
}

TEST(ButtonBlocksTest, Dimmer2NeedsBothInputsValued) {
  std::unique_ptr<DspComponent> b = UnitDimmer(kDimmer2);
  Buttons btn{*b};
  btn.Pass(0.0, 0.0);
  for (int i = 0; i < 6; ++i) btn.Pass(1.0, 0.0);
  EXPECT_EQ(btn.Pass(1.0, std::nullopt), 0.0);
  EXPECT_EQ(btn.Pass(std::nullopt, 0.0), 0.0);
  EXPECT_EQ(btn.Pass(1.0, 0.5), 3.0);  // the press went on; 0.5 is released
}

// Outputs of the classifier per pass.
using Pulses = std::vector<Value>;
const Pulses kNoPulse{0.0, 0.0, 0.0, 0.0};

Pulses ClassPulse(int c) {
  Pulses p = kNoPulse;
  p[static_cast<size_t>(c)] = 1.0;
  return p;
}

TEST(ButtonBlocksTest, LongPressClassifiesByMultiplesOfTheUnit) {
  struct Case { int passes; int cls; };  // -1: no class
  const Case cases[] = {{1, -1}, {10, -1}, {11, 0}, {20, 0}, {21, 1}, {31, 2}, {40, 2}, {41, 3}, {200, 3}};
  for (const Case& c : cases) {
    std::unique_ptr<DspComponent> b = Make(kLongPress);
    for (int i = 0; i < c.passes; ++i) EXPECT_EQ(Evaluate(*b, {1.0}), kNoPulse);
    const Pulses want = c.cls < 0 ? kNoPulse : ClassPulse(c.cls);
    // Shown from the release pass for 9 passes.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Evaluate(*b, {0.0}), want) << c.passes << " pass " << i;
    EXPECT_EQ(Evaluate(*b, {0.0}), kNoPulse) << c.passes;
  }
}

TEST(ButtonBlocksTest, LongPressPulseResumesAfterAPassWithoutValue) {
  std::unique_ptr<DspComponent> b = Make(kLongPress);
  for (int i = 0; i < 21; ++i) Evaluate(*b, {1.0});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Evaluate(*b, {0.0}), ClassPulse(1));
  EXPECT_EQ(Evaluate(*b, {std::nullopt}), kNoPulse);
  EXPECT_EQ(Evaluate(*b, {std::nullopt}), kNoPulse);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Evaluate(*b, {0.0}), ClassPulse(1)) << i;
  EXPECT_EQ(Evaluate(*b, {0.0}), kNoPulse);
  // A press interrupted by a pass without value keeps its time: 6 + 5 passes.
  for (int i = 0; i < 6; ++i) Evaluate(*b, {1.0});
  Evaluate(*b, {std::nullopt});
  for (int i = 0; i < 5; ++i) Evaluate(*b, {1.0});
  EXPECT_EQ(Evaluate(*b, {kNaN}), ClassPulse(0));  // NaN reads as released
}

TEST(ButtonBlocksTest, LongPressFollowsTheUnitOnly) {
  std::unique_ptr<DspComponent> b = Make(kLongPress);
  SetFloat(*b, 0, 0.5f);
  SetFloat(*b, 1, 9.0f);  // stored, not used
  for (int i = 0; i < 6; ++i) Evaluate(*b, {-1.0});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Evaluate(*b, {0.0}), ClassPulse(0)) << i;
  EXPECT_EQ(Evaluate(*b, {0.0}), kNoPulse);
  for (int i = 0; i < 16; ++i) Evaluate(*b, {1.0});
  EXPECT_EQ(Evaluate(*b, {0.0}), ClassPulse(2));
  // A unit of 0 classifies every press as 3 and its pulse ends in the same pass.
  SetFloat(*b, 0, 0.0f);
  Evaluate(*b, {1.0});
  EXPECT_EQ(Evaluate(*b, {0.0}), kNoPulse);
}

class ButtonProgramTest : public BlockProgramTest {};

TEST_F(ButtonProgramTest, DimmerRunsInALoadedProgram) {
  // User variable 5 is the button, variable 6 the level; the ramp runs over
  // 0..100 in 10 passes.
  ProgramBuilder p;
  p.Circuit(0)
      .Block(1, kUserVarRead, {Param::Int(5), Param::Int(1)})
      .Block(2, kDimmer1, {Param::Float(0.3f), Param::Float(1.0f), Param::Float(0.0f), Param::Float(100.0f)})
      .Block(3, kUserVarWrite, {Param::Int(6), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  Load(p);
  Pass();
  dev_holding_regs[5] = 1;
  Passes(7);
  EXPECT_EQ(dev_holding_regs[6], 30);
  dev_holding_regs[5] = 0;
  Pass();
  dev_holding_regs[5] = 1;
  Passes(2);
  dev_holding_regs[5] = 0;
  Pass();
  EXPECT_EQ(dev_holding_regs[6], 0);
}

}  // namespace
