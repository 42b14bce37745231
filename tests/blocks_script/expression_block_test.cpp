// Expression block: inputs I1..I4, compile on parameter change, output rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "blocks/expression_block.h"
#include "tests/blocks/block_test_support.h"

namespace {

using blocktest::Evaluate0;
using blocktest::Value;

DspParameter Text(const std::string& s) { return DspParameter(DspParameterType::String, s); }

TEST(ExpressionBlock, DefaultSumsAndUnvaluedInputsReadZero) {
  DspMathExpression b;
  EXPECT_EQ(b.GetInputCount(), 4);
  EXPECT_EQ(b.GetOutputCount(), 1);
  ASSERT_EQ(b.GetParameterCount(), 1);
  EXPECT_EQ(*b.GetParameter(0)->GetString(), "I1+I2");
  // Position 0 stands for a text that compiled.
  EXPECT_EQ(b.GetErrorPosition(), 0);

  EXPECT_EQ(Evaluate0(b, {1.5, 2.0}), Value(3.5));
  EXPECT_EQ(Evaluate0(b, {4.0}), Value(4.0));           // I2 reads 0.0, not the last 2.0
  EXPECT_EQ(Evaluate0(b, {std::nullopt, 2.0}), Value(2.0));
  EXPECT_EQ(Evaluate0(b, {}), std::nullopt);            // no input valued: no output
}

struct Case {
  const char* text;
  std::vector<Value> inputs;
  Value output;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the expression of a
// failing case instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ExpressionBlockTexts : public ::testing::TestWithParam<Case> {};

TEST_P(ExpressionBlockTexts, Output) {
  DspMathExpression b;
  // This only proves that the text was stored: SetParameter also answers true for texts that do
  // not compile, such as I5.
  ASSERT_TRUE(b.SetParameter(0, Text(GetParam().text)));
  const Value got = Evaluate0(b, GetParam().inputs);
  // NaN is unequal to itself, so EXPECT_EQ would fail even on the right result.
  if (GetParam().output && std::isnan(*GetParam().output)) {
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(std::isnan(*got));
  } else {
    EXPECT_EQ(got, GetParam().output) << GetParam().text;
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// An infinite or NaN result is still a valued output, whereas an unknown name gives no output at
// all. An unwired input reads 0, hence 1/0 is infinity in the first case.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpressionBlockTexts,
    ::testing::Values(Case{"I1/I2", {1.0}, kInf},                      // I2 unwired
                      Case{"I1*I2+I3-I4", {2.0, 3.0, 4.0, 1.0}, 9.0},
                      Case{"I4", {std::nullopt, std::nullopt, std::nullopt, 7.0}, 7.0},
                      Case{"sqrt I1", {-1.0}, std::numeric_limits<double>::quiet_NaN()},
                      Case{"pi*2", {0.0}, 6.283185307179586},
                      Case{"pi*2", {}, std::nullopt},                  // constant, still needs an input
                      Case{"I5", {1.0}, std::nullopt},                 // name not bound
                      Case{"i1", {1.0}, std::nullopt},
                      Case{"", {1.0}, std::nullopt}));

TEST(ExpressionBlock, FailedCompileKeepsPositionAndNoTree) {
  DspMathExpression b;
  EXPECT_TRUE(b.SetParameter(0, Text("I1+I5")));
  EXPECT_EQ(b.GetTree(), nullptr);
  // The position counts up to the end of the unknown name, here all five characters, and not to
  // its start.
  EXPECT_EQ(b.GetErrorPosition(), 5);
  EXPECT_EQ(Evaluate0(b, {1.0}), std::nullopt);
  EXPECT_EQ(Evaluate0(b, {1.0}), std::nullopt);
  // A valid text brings the output back.
  EXPECT_TRUE(b.SetParameter(0, Text("I1*10")));
  EXPECT_EQ(b.GetErrorPosition(), 0);
  EXPECT_EQ(Evaluate0(b, {1.0}), Value(10.0));
}

TEST(ExpressionBlock, TextLengthLimit) {
  DspMathExpression b;
  // The length is 2 + 126 * 2 + 1 = 255. The last term becomes +00, so the sum is still I1 alone.
  std::string exact = "I1";
  for (int i = 0; i < 126; ++i) exact += "+0";
  exact += "0";
  ASSERT_EQ(exact.size(), 255u);
  ASSERT_TRUE(b.SetParameter(0, Text(exact)));
  EXPECT_EQ(b.GetErrorPosition(), 0);
  EXPECT_EQ(Evaluate0(b, {3.0}), Value(3.0));

  // One more character: stored, but the previous tree goes on running.
  EXPECT_TRUE(b.SetParameter(0, Text("I1*2+" + std::string(251, '1'))));
  EXPECT_EQ(b.GetParameter(0)->GetString()->size(), 256u);
  EXPECT_EQ(Evaluate0(b, {3.0}), Value(3.0));
  // The text itself is valid, so the refusal comes from the length argument alone.
  EXPECT_FALSE(b.CompileExpression("I1", 256));
  EXPECT_TRUE(b.CompileExpression("I1*2", 4));
  EXPECT_EQ(Evaluate0(b, {3.0}), Value(6.0));
}

TEST(ExpressionBlock, NonTextValuesAndOtherIndexesAreRefused) {
  DspMathExpression b;
  // The unchanged pointer and the result 1 + 1 = 2 both show that the default expression is still
  // in place after the refusals.
  const expr_node* before = b.GetTree();
  EXPECT_FALSE(b.SetParameter(0, DspParameter(DspParameterType::Int, 5)));
  EXPECT_FALSE(b.SetParameter(0, DspParameter(DspParameterType::Float, 1.5f)));
  EXPECT_FALSE(b.SetParameter(1, Text("I1*3")));
  EXPECT_FALSE(b.SetParameter(-1, Text("I1*3")));
  EXPECT_EQ(b.GetTree(), before);
  EXPECT_EQ(Evaluate0(b, {1.0, 1.0}), Value(2.0));
}

TEST(ExpressionBlock, EmbeddedNulEndsTheText) {
  DspMathExpression b;
  // The explicit length 7 carries the NUL and the +1 into the string. Were they compiled as well,
  // the result would be 5.
  EXPECT_TRUE(b.SetParameter(0, Text(std::string("I1*4\0+1", 7))));
  EXPECT_EQ(Evaluate0(b, {1.0}), Value(4.0));
}

class ExpressionProgram : public blocktest::BlockProgramTest {};

TEST_F(ExpressionProgram, RunsInALoadedProgramAndFollowsEdits) {
  blocktest::ProgramBuilder p;
  p.Circuit(0)
      .Block(1, blocktest::kDecimal, {blocktest::Param::Float(1.5f)})
      .Block(2, blocktest::kDecimal, {blocktest::Param::Float(4.0f)})
      .Block(3, blocktest::kMathExpression, {blocktest::Param::Text("(I1+I2)*I4 - I3")})
      .Wire(1, 0, 3, 0)
      .Wire(2, 0, 3, 1)
      .Wire(2, 0, 3, 3);
  Load(p);
  DspComponent* expr = Block(0, 3);
  ASSERT_NE(expr, nullptr);
  ASSERT_NE(dynamic_cast<DspMathExpression*>(expr), nullptr);
  EXPECT_EQ(expr->GetTypeId(), 100);

  Pass();
  double v = 0.0;
  ASSERT_TRUE(expr->GetOutputSignal(0)->GetValue(v));
  EXPECT_EQ(v, 22.0);

  // A new text takes effect from the next pass.
  ASSERT_TRUE(expr->SetParameter(0, Text("I2-I1")));
  Pass();
  ASSERT_TRUE(expr->GetOutputSignal(0)->GetValue(v));
  EXPECT_EQ(v, 2.5);
}

}  // namespace
