#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "blocks/block_factory.h"
#include "blocks/logic_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;

constexpr Value X = std::nullopt;  // no value
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<DspComponent> Make(uint16_t type) { return std::unique_ptr<DspComponent>(blocks::BlockTypeMake(type)); }

struct GateCase {
  uint16_t type;
  std::vector<Value> inputs;
  Value out;
};

TEST(LogicBlocksTest, Gates) {
  const GateCase cases[] = {
      // Two-input gates need both values; otherwise 0.0 (a value, not none).
      {kAnd, {1.0, 1.0}, 1.0},
      {kAnd, {1.0, 0.7}, 0.0},
      {kAnd, {1.0, X}, 0.0},
      {kAnd, {-1.0, 2.5}, 1.0},
      {kOr, {0.0, -0.7}, 0.0},
      {kOr, {0.0, -1.0}, 1.0},
      {kOr, {1.0, X}, 0.0},
      {kXor, {1.0, 0.0}, 1.0},
      {kXor, {3.0, 1.0}, 0.0},
      {kXor, {X, X}, 0.0},
      {kAnd, {kNaN, 1.0}, 0.0},
      // Multi-input gates skip inputs without a value and need two valued inputs.
      {kAnd4, {X, X, 1.0, X}, 0.0},
      {kAnd4, {1.0, X, X, 1.0}, 1.0},
      {kAnd4, {1.0, 0.0, X, 1.0}, 0.0},
      {kAnd8, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, 1.0},
      {kAnd8, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0}, 0.0},
      {kOr8, {X, X, X, X, X, X, X, 1.0}, 0.0},
      {kOr8, {X, 0.0, X, X, X, X, X, 1.0}, 1.0},
      {kOr4, {0.0, 0.0, 0.0, 0.0}, 0.0},
      {kXor4, {1.0, 1.0, 1.0, X}, 0.0},
      {kXor4, {1.0, 0.0, X, X}, 1.0},
      {kXor4, {1.0, 1.0, X, X}, 0.0},
      {kXor8, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 2.0}, 1.0},
      {kXor8, {X, X, X, X, X, X, X, X}, 0.0},
      // Inverter writes nothing without a value.
      {kInvert, {X}, X},
      {kInvert, {0.7}, 1.0},
      {kInvert, {-1.0}, 0.0},
      // Comparator: strict, exact, nothing without both values.
      {kCompareGreater, {20.0, 20.0}, 0.0},
      {kCompareGreater, {20.0000001, 20.0}, 1.0},
      {kCompareGreater, {-5.0, 20.0}, 0.0},
      {kCompareGreater, {kNaN, 20.0}, 0.0},
      {kCompareGreater, {20.0, X}, X},
  };
  for (const GateCase& c : cases) {
    auto block = Make(c.type);
    ASSERT_NE(block, nullptr) << c.type;
    EXPECT_EQ(Evaluate0(*block, c.inputs), c.out) << "type " << c.type << ", case " << (&c - cases);
  }
}

// One pass of the flip-flop: inputs S, Tr, R.
struct FlipFlopStep {
  Value s, tr, r;
  Value q;
};

void RunFlipFlop(const std::vector<FlipFlopStep>& steps) {
  DspLogicFlipFlopRS ff;
  for (size_t i = 0; i < steps.size(); ++i) {
    const FlipFlopStep& st = steps[i];
    EXPECT_EQ(Evaluate0(ff, {st.s, st.tr, st.r}), st.q) << "step " << i;
  }
}

TEST(LogicBlocksTest, FlipFlopResetWinsOverSetAndHoldsState) {
  RunFlipFlop({
      {1.0, X, 1.0, 0.0},  // S and R: reset wins
      {1.0, X, X, 1.0},    // set
      {0.0, X, 0.0, 1.0},  // held
      {X, X, X, 0.0},      // no input valued: 0.0, state kept
      {X, X, 0.0, 1.0},    // shows again
      {X, X, 0.7, 1.0},    // 0.7 is false
      {X, X, -1.0, 0.0},   // -1.0 is true
  });
}

TEST(LogicBlocksTest, FlipFlopTogglesOnlyOnRisingEdgesAfterArming) {
  RunFlipFlop({
      {X, 1.0, X, 0.0},  // true from the first pass: not armed, no toggle
      {X, 1.0, X, 0.0},
      {X, 0.0, X, 0.0},  // arms
      {X, 1.0, X, 1.0},  // toggles once
      {X, 1.0, X, 1.0},  // held high: no further toggle
      {X, X, X, 0.0},    // no value: armed unchanged (clear)
      {X, 1.0, X, 1.0},
      {X, 0.0, X, 1.0},  // arms
      {X, X, X, 0.0},    // no value keeps armed
      {X, 1.0, X, 0.0},  // toggles back
  });
}

TEST(LogicBlocksTest, FlipFlopSetWinsOverToggleAndLeavesArmedAlone) {
  RunFlipFlop({
      {X, 0.0, X, 0.0},    // arm
      {1.0, 1.0, X, 1.0},  // S true: set wins, armed stays set
      {0.0, 1.0, X, 0.0},  // S falls with Tr still true: toggles (armed from before S rose)
      {0.0, 1.0, X, 0.0},
  });
}

}  // namespace
