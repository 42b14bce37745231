/*
 * Checks the tool blocks from outside: a block is made from its numeric type, given parameters,
 * fed a vector of optional inputs and compared with the expected outputs. Most tests are tables of
 * Case rows handed to RunCases, which makes a new block for each row, so no row depends on an
 * earlier one. One test keeps its blocks alive between evaluations to see parameter changes, and
 * the last wires blocks into a program and reads the results from the holding registers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "blocks/block_factory.h"
#include "blocks/tool_blocks.h"
#include "tests/blocks/block_test_support.h"

namespace {

using namespace blocktest;
using T = DspParameterType;

constexpr Value X = std::nullopt;  // no value
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// These numbers go to BlockTypeMake and are expected back from GetTypeId, so they are part of what
// is tested and must match the factory's.
enum ToolType : uint16_t {
  kBits16 = 160,
  kBits8 = 161,
  kBitExtractor = 162,
  kDemux2 = 163,
  kDemux4 = 164,
  kLimiter = 165,
  kMux2 = 166,
  kMux4 = 167,
  kNoData = 168,
  kResetR01 = 169,
  kGainOffset = 170,
  kScaleRange = 171,
};

std::unique_ptr<DspComponent> Make(uint16_t type) {
  return std::unique_ptr<DspComponent>(blocks::BlockTypeMake(type));
}

// Equal values, both without a value, or both NaN.
bool Same(const Value& a, const Value& b) {
  // The missing case is settled first, because reading an empty optional is undefined; past this
  // line both hold a number.
  if (!a || !b) return !a && !b;
  // NaN is unequal to itself, so a plain == would reject an expected NaN.
  if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
  // Exact, with no tolerance: the expected values must match to the last bit, except that 0.0 and
  // -0.0 count as equal.
  return *a == *b;
}

std::string Show(const std::vector<Value>& values) {
  std::ostringstream s;
  // 17 significant digits tell any two doubles apart, so a mismatch in the last bit shows in the
  // message.
  s.precision(17);
  for (const Value& v : values) {
    if (v) {
      s << *v << ' ';
    } else {
      s << "none ";
    }
  }
  return s.str();
}

TEST(ToolBlocksTest, PortsParametersAndDefaults) {
  struct Shape {
    uint16_t type;
    int32_t in, out;
    std::vector<DspParameter> params;
  };
  const Shape shapes[] = {
      {kBits16, 16, 1, {}},
      {kBits8, 8, 1, {}},
      {kBitExtractor, 1, 1, {DspParameter(T::Int, 0)}},
      {kDemux2, 2, 2, {}},
      {kDemux4, 2, 4, {}},
      {kLimiter, 1, 1, {DspParameter(T::Float, 0.0f), DspParameter(T::Float, 100.0f)}},
      {kMux2, 3, 1, {}},
      {kMux4, 5, 1, {}},
      {kNoData, 1, 1, {}},
      {kResetR01, 1, 0, {}},
      {kGainOffset, 1, 1, {DspParameter(T::Float, 1.0f), DspParameter(T::Float, 0.0f)}},
      {kScaleRange, 1, 1,
       {DspParameter(T::Float, 0.0f), DspParameter(T::Float, 100.0f), DspParameter(T::Float, 0.0f),
        DspParameter(T::Float, 10.0f)}},
  };
  for (const Shape& s : shapes) {
    auto b = Make(s.type);
    ASSERT_NE(b, nullptr) << s.type;
    EXPECT_EQ(b->GetTypeId(), s.type);
    EXPECT_EQ(b->GetInputCount(), s.in) << s.type;
    EXPECT_EQ(b->GetOutputCount(), s.out) << s.type;
    // Fatal on a mismatch, because the loop below reads the block's parameters by the expected
    // count.
    ASSERT_EQ(b->GetParameterCount(), static_cast<int32_t>(s.params.size())) << s.type;
    for (size_t k = 0; k < s.params.size(); ++k) {
      const DspParameter* p = b->GetParameter(static_cast<int32_t>(k));
      ASSERT_EQ(p->GetType(), s.params[k].GetType()) << s.type << " param " << k;
      // The expected parameter decides which getter is compared; the type assertion before it
      // ensures that the block's parameter holds the same kind.
      if (s.params[k].GetFloat()) {
        EXPECT_EQ(*p->GetFloat(), *s.params[k].GetFloat()) << s.type << " param " << k;
      } else {
        EXPECT_EQ(*p->GetInt(), *s.params[k].GetInt()) << s.type << " param " << k;
      }
    }
    // A value of the wrong type, or an index past the last parameter, is refused.
    const bool intFirst = !s.params.empty() && s.params[0].GetType() == T::Int;
    // For a block without parameters, such as kBits8, both calls aim at index 0 and are refused
    // for the index alone. kLimiter is tried with an int at index 0 and with a float at index 2.
    EXPECT_FALSE(b->SetParameter(0, intFirst ? DspParameter(T::Float, 1.0f) : DspParameter(T::Int, 1))) << s.type;
    EXPECT_FALSE(b->SetParameter(static_cast<int32_t>(s.params.size()), DspParameter(T::Float, 1.0f))) << s.type;
  }
}

// One evaluation and its result. The out list needs one entry per output port, as RunCases
// compares the sizes first; kResetR01 therefore expects an empty list.
struct Case {
  uint16_t type;
  std::vector<std::pair<int32_t, DspParameter>> params;  // changed from the defaults
  std::vector<Value> in;
  std::vector<Value> out;
};

DspParameter F(float v) { return DspParameter(T::Float, v); }
DspParameter I(int32_t v) { return DspParameter(T::Int, v); }

// A failed assertion returns from this function and drops the remaining cases, while a wrong
// output value is only recorded and the next case still runs.
void RunCases(const std::vector<Case>& cases) {
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    auto b = Make(c.type);
    ASSERT_NE(b, nullptr) << c.type;
    // A refused parameter ends the run, since the case would otherwise be judged with the default
    // still in place.
    for (const auto& [index, value] : c.params) ASSERT_TRUE(b->SetParameter(index, value)) << "case " << i;
    const std::vector<Value> out = Evaluate(*b, c.in);
    ASSERT_EQ(out.size(), c.out.size()) << "case " << i;
    bool same = true;
    // All outputs are folded into one flag so that a failure prints both complete vectors once.
    for (size_t k = 0; k < out.size(); ++k) same = same && Same(out[k], c.out[k]);
    EXPECT_TRUE(same) << "type " << c.type << ", case " << i << ": got " << Show(out) << "want " << Show(c.out);
  }
}

// Input k adds 2^k when its value, cut to an integer, has a non-zero low word: 1.0 at inputs 0 and
// 3 gives 1 + 8 = 9, and 3.0 at input 7 gives 128, not 3 x 128. A missing input or NaN leaves its
// bit clear, and with nothing connected the output is still the value 0.
TEST(ToolBlocksTest, BitCombinersWriteEveryPass) {
  const std::vector<Value> none8(8, X);
  std::vector<Value> all16(16, -1.0);
  std::vector<Value> only15(16, X);
  // 0.5 is cut to 0, so even the one connected input leaves its bit clear.
  only15[15] = 0.5;
  std::vector<Value> top16(16, 0.0);
  top16[15] = 1.0;
  // 2.5 counts as one set bit, so the sum is 32768 + 1 = 32769.
  top16[0] = 2.5;
  RunCases({
      {kBits8, {}, {1.0, 0.0, X, 1.0, X, X, X, X}, {9.0}},
      {kBits8, {}, none8, {0.0}},
      {kBits8, {}, {0.7, -0.7, kNaN, X, X, X, X, 4294967296.0}, {0.0}},  // 2^32: low 32 bits zero
      {kBits8, {}, {X, X, X, X, X, X, X, 3.0}, {128.0}},
      {kBits16, {}, all16, {65535.0}},
      {kBits16, {}, only15, {0.0}},
      {kBits16, {}, top16, {32769.0}},
  });
}

// The input is cut toward zero and only its low 16 bits are kept; the parameter's low five bits
// pick the position. Parameter 34 means 34 & 31 = 2, and bit 2 of 5 (101) is 1. Positions 16 to 31
// are accepted but read 0, as with 65537, whose bit 16 is lost. A missing input gives 0, not a
// missing output.
TEST(ToolBlocksTest, BitExtractorTakesALowWordBit) {
  RunCases({
      {kBitExtractor, {{0, I(0)}}, {5.0}, {1.0}},
      {kBitExtractor, {{0, I(1)}}, {5.0}, {0.0}},
      {kBitExtractor, {{0, I(2)}}, {5.0}, {1.0}},
      {kBitExtractor, {{0, I(18)}}, {5.0}, {0.0}},
      {kBitExtractor, {{0, I(32)}}, {5.0}, {1.0}},  // low five bits: 0
      {kBitExtractor, {{0, I(34)}}, {5.0}, {1.0}},
      {kBitExtractor, {}, {X}, {0.0}},
      {kBitExtractor, {{0, I(15)}}, {-1.0}, {1.0}},
      {kBitExtractor, {{0, I(16)}}, {-1.0}, {0.0}},  // beyond the 16-bit word
      {kBitExtractor, {{0, I(0)}}, {65537.0}, {1.0}},
      {kBitExtractor, {{0, I(16)}}, {65537.0}, {0.0}},
      {kBitExtractor, {{0, I(-1)}}, {-1.0}, {0.0}},  // bit 31
      {kBitExtractor, {{0, I(1)}}, {3.9}, {1.0}},    // truncated to 3
      {kBitExtractor, {{0, I(0)}}, {-2.5}, {0.0}},   // -2: ...1110
      {kBitExtractor, {{0, I(1)}}, {-2.5}, {1.0}},
      {kBitExtractor, {{0, I(0)}}, {2147483649.0}, {0.0}},  // out of range: word 0
      {kBitExtractor, {{0, I(0)}}, {kNaN}, {0.0}},
  });
}

// With a valid select the outputs not chosen carry 0.0, while a refused select leaves all of them
// without a value. The select is compared, not truncated: 1.5 matches no output, but -0.0 equals 0
// and picks the first.
TEST(ToolBlocksTest, DemultiplexersNeedBothInputsAndAnExactSelect) {
  RunCases({
      {kDemux4, {}, {7.5, 2.0}, {0.0, 0.0, 7.5, 0.0}},
      {kDemux4, {}, {7.5, 0.0}, {7.5, 0.0, 0.0, 0.0}},
      {kDemux4, {}, {-3.0, 3.0}, {0.0, 0.0, 0.0, -3.0}},
      {kDemux4, {}, {7.5, 1.5}, {X, X, X, X}},
      {kDemux4, {}, {7.5, 4.0}, {X, X, X, X}},
      {kDemux4, {}, {7.5, -1.0}, {X, X, X, X}},
      {kDemux4, {}, {7.5, kNaN}, {X, X, X, X}},
      {kDemux4, {}, {X, 2.0}, {X, X, X, X}},
      {kDemux4, {}, {7.5, X}, {X, X, X, X}},
      {kDemux2, {}, {7.5, 1.0}, {0.0, 7.5}},
      {kDemux2, {}, {kNaN, -0.0}, {kNaN, 0.0}},  // the value passes as it is
      {kDemux2, {}, {7.5, 2.0}, {X, X}},
      {kDemux2, {}, {7.5, 0.5}, {X, X}},
  });
}

TEST(ToolBlocksTest, MultiplexersTruncateAnInRangeSelect) {
  RunCases({
      {kMux2, {}, {4.0, X, 1.0}, {X}},  // chosen input unconnected: nothing, though input 0 has a value
      {kMux2, {}, {4.0, 6.0, 1.0}, {6.0}},
      {kMux2, {}, {4.0, 6.0, 0.9}, {4.0}},
      {kMux2, {}, {4.0, 6.0, -0.5}, {X}},
      {kMux2, {}, {4.0, 6.0, 1.0000001}, {X}},
      {kMux2, {}, {4.0, 6.0, X}, {X}},
      {kMux2, {}, {4.0, 6.0, kNaN}, {X}},
      {kMux2, {}, {X, 6.0, 0.0}, {X}},
      {kMux4, {}, {1.0, 2.0, 3.0, 4.0, 3.0}, {4.0}},
      {kMux4, {}, {1.0, 2.0, 3.0, 4.0, 2.99}, {3.0}},
      {kMux4, {}, {1.0, 2.0, 3.0, 4.0, 3.5}, {X}},
      {kMux4, {}, {X, X, X, 4.0, 3.0}, {4.0}},
      {kMux4, {}, {1.0, 2.0, 3.0, X, 3.0}, {X}},
  });
}

// NaN is neither below the minimum nor above the maximum, so it comes out unchanged. The order of
// the tests shows only with crossed limits: for 50 and 10, an input of 20 breaks both limits and
// gives 50.
TEST(ToolBlocksTest, LimiterTestsTheMinimumFirst) {
  RunCases({
      {kLimiter, {}, {-3.0}, {0.0}},
      {kLimiter, {}, {42.0}, {42.0}},
      {kLimiter, {}, {250.0}, {100.0}},
      {kLimiter, {}, {100.0}, {100.0}},
      {kLimiter, {}, {0.1}, {0.1}},  // passes in double precision
      {kLimiter, {}, {X}, {X}},
      {kLimiter, {}, {kNaN}, {kNaN}},
      // Minimum above maximum: below the minimum gives the minimum, all else the maximum.
      {kLimiter, {{0, F(50.0f)}, {1, F(10.0f)}}, {20.0}, {50.0}},
      {kLimiter, {{0, F(50.0f)}, {1, F(10.0f)}}, {5.0}, {50.0}},
      {kLimiter, {{0, F(50.0f)}, {1, F(10.0f)}}, {50.0}, {10.0}},
      {kLimiter, {{0, F(50.0f)}, {1, F(10.0f)}}, {60.0}, {10.0}},
      {kLimiter, {{0, F(0.1f)}}, {0.0}, {static_cast<double>(0.1f)}},  // the float widened
  });
}

// Only a missing value is reported; NaN counts as data and gives 0.
TEST(ToolBlocksTest, NoDataDetectorTurnsAMissingValueIntoOne) {
  RunCases({
      {kNoData, {}, {0.0}, {0.0}},
      {kNoData, {}, {kNaN}, {0.0}},
      {kNoData, {}, {X}, {1.0}},
      {kResetR01, {}, {1.0}, {}},
      {kResetR01, {}, {X}, {}},
  });
}

// kScaleRange maps the input range in parameters 0 and 1 to the output range in 2 and 3, without
// clamping: 12 on 4..20 gives (12 - 4) x 100 / 16 = 50, and 0 gives -25. An equal input minimum
// and maximum makes the divisor zero, and the result is infinity or NaN instead of a missing
// value.
TEST(ToolBlocksTest, LinearScaling) {
  RunCases({
      {kGainOffset, {{0, F(2.0f)}, {1, F(1.0f)}}, {5.0}, {8.0}},  // (5 - 1) x 2, not 5 x 2 + 1
      {kGainOffset, {}, {0.1}, {0.1}},
      {kGainOffset, {{0, F(-0.5f)}, {1, F(10.0f)}}, {4.0}, {3.0}},
      {kGainOffset, {}, {X}, {X}},
      {kScaleRange, {}, {50.0}, {5.0}},
      {kScaleRange, {}, {150.0}, {15.0}},
      {kScaleRange, {}, {-10.0}, {-1.0}},
      {kScaleRange, {}, {X}, {X}},
      {kScaleRange, {{0, F(4.0f)}, {1, F(20.0f)}, {2, F(0.0f)}, {3, F(100.0f)}}, {12.0}, {50.0}},
      {kScaleRange, {{0, F(4.0f)}, {1, F(20.0f)}, {2, F(0.0f)}, {3, F(100.0f)}}, {0.0}, {-25.0}},
      {kScaleRange, {{2, F(100.0f)}, {3, F(0.0f)}}, {25.0}, {75.0}},  // falling line
      // Spans are single-precision differences: 1 - 1e-8 rounds to 1 in float.
      {kScaleRange, {{1, F(1.0f)}, {2, F(1e-8f)}, {3, F(1.0f)}}, {1.0}, {1.0 + static_cast<double>(1e-8f)}},
      // An empty input range: IEEE results.
      {kScaleRange, {{1, F(0.0f)}}, {5.0}, {kInf}},
      {kScaleRange, {{1, F(0.0f)}}, {-5.0}, {-kInf}},
      {kScaleRange, {{1, F(0.0f)}}, {0.0}, {kNaN}},
      {kScaleRange, {{1, F(0.0f)}, {3, F(0.0f)}}, {5.0}, {kNaN}},
  });
}

TEST(ToolBlocksTest, ParametersAreReadAfreshEveryPass) {
  DspToolsLimiter limiter;
  EXPECT_EQ(Evaluate0(limiter, {250.0}), 100.0);
  ASSERT_TRUE(limiter.SetParameter(1, F(200.0f)));
  EXPECT_EQ(Evaluate0(limiter, {250.0}), 200.0);
  // The wrong type is refused and the stored 200 stays in force.
  EXPECT_FALSE(limiter.SetParameter(1, I(300)));
  EXPECT_EQ(Evaluate0(limiter, {250.0}), 200.0);

  DspToolsBitExtractor extractor;
  EXPECT_EQ(Evaluate0(extractor, {2.0}), 0.0);
  ASSERT_TRUE(extractor.SetParameter(0, I(1)));
  EXPECT_EQ(Evaluate0(extractor, {2.0}), 1.0);
  // Had bit 0 been stored, the input 2 (binary 10) would give 0; the 1 below shows that bit 1 is
  // still selected.
  EXPECT_FALSE(extractor.SetParameter(0, F(0.0f)));
  EXPECT_EQ(Evaluate0(extractor, {2.0}), 1.0);
}

class ToolProgramTest : public BlockProgramTest {};

// Parameters come from the image in their stored order; unconnected inputs have no value.
TEST_F(ToolProgramTest, BlocksRunInALoadedProgram) {
  ProgramBuilder p;
  // A wire names source block, output, target block and input. The 12 from block 1 is scaled to
  // (12 - 4) x 100 / 16 = 50 and is also fed to two inputs of block 6.
  p.Circuit(0)
      .Block(1, kDecimal, {Param::Float(12.0f)})
      .Block(2, kScaleRange, {Param::Float(4.0f), Param::Float(20.0f), Param::Float(0.0f), Param::Float(100.0f)})
      .Block(3, kUserVarWrite, {Param::Int(0), Param::Int(1)})
      .Block(4, kNoData)
      .Block(5, kUserVarWrite, {Param::Int(1), Param::Int(1)})
      .Block(6, kBits8)
      .Block(7, kUserVarWrite, {Param::Int(2), Param::Int(1)})
      .Block(8, kDemux4)
      .Block(9, kUserVarWrite, {Param::Int(3), Param::Int(1)})
      .Block(10, kUserVarWrite, {Param::Int(4), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0)
      .Wire(4, 0, 5, 0)
      .Wire(1, 0, 6, 2)
      .Wire(1, 0, 6, 5)
      .Wire(6, 0, 7, 0)
      .Wire(2, 0, 8, 0)    // value 50
      .Wire(4, 0, 8, 1)    // select 1
      .Wire(8, 0, 9, 0)
      .Wire(8, 1, 10, 0);
  Load(p);
  // A non-zero start value proves that a register was really written, above all register 3, where
  // 0 is expected.
  for (uint16_t n = 0; n < 5; ++n) dev_holding_regs[n] = 999;
  Pass();
  EXPECT_EQ(dev_holding_regs[0], 50);
  // Block 4 has nothing wired to its input, so it reports 1, which then selects the second output
  // of block 8.
  EXPECT_EQ(dev_holding_regs[1], 1);
  // Inputs 2 and 5 carry 12, so the bits add up to 4 + 32 = 36.
  EXPECT_EQ(dev_holding_regs[2], 36);
  EXPECT_EQ(dev_holding_regs[3], 0);
  EXPECT_EQ(dev_holding_regs[4], 50);
}

}  // namespace
