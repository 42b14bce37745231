// Factory shape of the shading and actuator blocks, a program built from an
// image, and hostile inputs and parameters.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "blocks/block_factory.h"
#include "blocks/shading_blocks.h"
#include "tests/blocks_shading/shading_test_support.h"

namespace {

using namespace shadingtest;
using blocktest::Param;
using blocktest::ProgramBuilder;

// Type ids the factory and the program image both take. The uint16_t base matches the type fields
// of Shape and Kind below, so the enumerators fit their braced initialisers without a narrowing
// conversion.
enum : uint16_t {
  kJalousieAngle = 30,
  kJalousieOneButton = 31,
  kJalousieTwoButtons = 32,
  kActuator3p = 34,
};

TEST(ShadingBlocksTest, FactoryBuildsEachTypeWithItsPortsAndDefaults) {
  struct Shape {
    uint16_t type;
    int32_t in, out;
    // Default values in parameter index order. The length doubles as the expected parameter count,
    // so a new block parameter needs a new entry here.
    std::vector<float> defaults;
  };
  const Shape shapes[] = {
      {kJalousieAngle, 7, 4, {0.3f, 0.0f}},
      {kJalousieOneButton, 3, 3, {60.0f, 60.0f, 1.0f, 0.5f}},
      {kJalousieTwoButtons, 3, 3, {60.0f}},
      {kActuator3p, 1, 3, {120.0f, 2.0f, 100.0f}},
  };
  for (const Shape& s : shapes) {
    std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(s.type));
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetTypeId(), s.type);
    EXPECT_EQ(b->GetInputCount(), s.in) << s.type;
    EXPECT_EQ(b->GetOutputCount(), s.out) << s.type;
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.defaults.size())) << s.type;
    for (size_t k = 0; k < s.defaults.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      // GetFloat answers null for a parameter that holds no float, so this has to stop the test
      // before the next line dereferences it.
      ASSERT_NE(p->GetFloat(), nullptr) << s.type << " param " << k;
      EXPECT_EQ(*p->GetFloat(), s.defaults[k]) << s.type << " param " << k;
    }
    // Only float values of existing parameters are taken.
    EXPECT_FALSE(b->SetParameter(0, DspParameter(DspParameterType::Int, 5)));
    // The count itself is the first index past the end, for example 4 for the one-button blind
    // with its parameters 0 to 3.
    EXPECT_FALSE(b->SetParameter(static_cast<int32_t>(s.defaults.size()), DspParameter(DspParameterType::Float, 1.0f)));
    // 7.5 is none of the defaults above, so reading it back shows that the value was really
    // stored.
    EXPECT_TRUE(b->SetParameter(0, DspParameter(DspParameterType::Float, 7.5f)));
    EXPECT_EQ(*b->GetParameter(0)->GetFloat(), 7.5f);
  }
}

class ShadingProgramTest : public blocktest::BlockProgramTest {};

TEST_F(ShadingProgramTest, TwoButtonBlindRunsFromTheProgramImage) {
  // Buttons in user variables 0 and 1, the position written to variable 10.
  ProgramBuilder p;
  // Wire takes source block, output, target block, input: output 2 of the blind (position) reaches
  // variable 10 and output 0 (up) variable 11. The lock input 2 stays unwired.
  p.Circuit(0)
      .Block(1, blocktest::kUserVarRead, {Param::Int(0), Param::Int(0)})
      .Block(2, blocktest::kUserVarRead, {Param::Int(1), Param::Int(0)})
      .Block(3, kJalousieTwoButtons, {Param::Float(2.0f)})
      .Block(4, blocktest::kUserVarWrite, {Param::Int(10), Param::Int(0)})
      .Block(5, blocktest::kUserVarWrite, {Param::Int(11), Param::Int(0)})
      .Wire(1, 0, 3, 0)
      .Wire(2, 0, 3, 1)
      .Wire(3, 2, 4, 0)
      .Wire(3, 0, 5, 0);
  Load(p);
  ASSERT_NE(dynamic_cast<DspControlJalousieTwoButtons*>(Block(0, 3)), nullptr);
  // Without this pass the button would count as held from the start and be ignored until its
  // release, leaving the position at 0.
  Pass();  // both released: arms the buttons
  dev_holding_regs[0] = 1;
  // 2 s are 20 passes of 100 ms, so a pass moves 100 / 20 = 5 points and three give 15. Three
  // passes also stay below the ten from which a press latches, so the release can stop the
  // movement.
  Passes(3);  // travel 2 s: 5 points per pass
  EXPECT_EQ(dev_holding_regs[10], 15);
  EXPECT_EQ(dev_holding_regs[11], 1);
  dev_holding_regs[0] = 0;
  Pass();  // a short press stops at the release
  EXPECT_EQ(dev_holding_regs[10], 15);
  EXPECT_EQ(dev_holding_regs[11], 0);
  // A reload restarts the model from 0.
  dev_holding_regs[10] = 99;
  Load(p);
  Pass();
  EXPECT_EQ(dev_holding_regs[10], 0);
}

// Random inputs and parameters from a hostile set: every written output is a
// finite number, directions are 0.0 or 1.0, blind positions and angles stay
// within 0 to 100.
TEST(ShadingBlocksTest, HostileInputsAndParametersKeepOutputsFinite) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Value> inputValues = {kNo,   0.0,  1.0,    -1.0,  0.7,  nan,   inf,     -inf,
                                          1e300, 50.0, 150.0,  -20.0, 40.0, 100.0, 8388608.0, 0.05};
  const float finf = std::numeric_limits<float>::infinity();
  // 0.05 s is only 50 ms, less than one 100 ms pass, so a travel time can come to zero whole
  // passes.
  const std::vector<float> paramValues = {0.0f,  0.05f, 0.3f,     -1.0f,  std::numeric_limits<float>::quiet_NaN(),
                                          finf,  -finf, 3e38f,    1e-44f, 100.0f,
                                          -20.0f, 2.0f, -0.0001f, 1.0f};
  struct Kind {
    uint16_t type;
    // Output indexes, not values. Output 2 of the actuator is in neither list, so it is only
    // checked for being finite.
    std::vector<int> positionOutputs;  // bounded to 0..100
    std::vector<int> logicOutputs;
  };
  const Kind kinds[] = {
      {kJalousieAngle, {0, 1}, {2, 3}},
      {kJalousieOneButton, {2}, {0, 1}},
      {kJalousieTwoButtons, {2}, {0, 1}},
      {kActuator3p, {}, {0, 1}},
  };
  // The fixed seed repeats the same sequence in every run. All kinds share the generator, so an
  // added draw or a reordered kind changes all later inputs.
  std::mt19937 rng(20240611u);
  for (const Kind& kind : kinds) {
    for (int round = 0; round < 40; ++round) {
      std::unique_ptr<DspComponent> b(blocks::BlockTypeMake(kind.type));
      ASSERT_NE(b, nullptr);
      for (int pass = 0; pass < 400; ++pass) {
        // About one pass in 50 changes a parameter, some eight times in a round of 400, so values
        // also change in mid-movement. Until the first change the defaults apply.
        if (rng() % 50 == 0) {
          const int32_t index = static_cast<int32_t>(rng() % static_cast<uint32_t>(b->GetParameterCount()));
          b->SetParameter(index, DspParameter(DspParameterType::Float, paramValues[rng() % paramValues.size()]));
        }
        std::vector<Value> in(static_cast<size_t>(b->GetInputCount()));
        for (Value& v : in) v = inputValues[rng() % inputValues.size()];
        const Outs out = Evaluate(*b, in);
        for (size_t k = 0; k < out.size(); ++k) {
          // An empty output means the block wrote nothing in this pass, as the blinds do without
          // button values, and there is no number to check.
          if (out[k]) {
            ASSERT_TRUE(std::isfinite(*out[k])) << kind.type << " output " << k << " pass " << pass;
          }
        }
        for (int k : kind.logicOutputs) {
          if (out[k]) {
            ASSERT_TRUE(*out[k] == 0.0 || *out[k] == 1.0) << kind.type;
          }
        }
        for (int k : kind.positionOutputs) {
          if (out[k]) {
            ASSERT_GE(*out[k], 0.0) << kind.type << " output " << k;
            ASSERT_LE(*out[k], 100.0) << kind.type << " output " << k;
          }
        }
      }
    }
  }
}

}  // namespace
