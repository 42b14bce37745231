// Expression language: values of whole texts, error positions, name binding.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "expr/expr.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares bit for bit apart from NaN payloads, so -0.0 and 0.0 differ.
::testing::AssertionResult SameDouble(double want, double got) {
  // NaN is handled first because two NaNs may differ in their bytes and would fail the comparison
  // below.
  if (std::isnan(want) && std::isnan(got)) return ::testing::AssertionSuccess();
  if (std::memcmp(&want, &got, sizeof want) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "want " << want << " got " << got;
}

struct ValueCase {
  const char* text;
  double value;
};

// Test names show the text with bytes outside printable ASCII escaped.
void PrintText(const char* text, std::ostream* os) {
  *os << '"';
  // Read as unsigned so that bytes from 0x80 up stay positive and print as two hex digits, \xc3
  // for example, instead of a sign-extended number.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p >= 0x20 && *p < 0x7F) {
      *os << static_cast<char>(*p);
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02x", *p);
      *os << esc;
    }
  }
  *os << '"';
}

// GoogleTest finds this overload through the argument's type and uses it to show the parameter.
void PrintTo(const ValueCase& c, std::ostream* os) { PrintText(c.text, os); }

class Value : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Value, Interp) {
  // Starts at -1 so that the 0 expected below must have been written by the call.
  int err = -1;
  const double got = expr_interp(GetParam().text, &err);
  EXPECT_EQ(err, 0) << GetParam().text;
  EXPECT_TRUE(SameDouble(GetParam().value, got)) << GetParam().text;
}

// A sign binds tighter than ^, so -2^2 is (-2)^2 = 4, and ^ groups from the left, so 2^3^2 is 8^2
// = 64. % shares the level of *: 2*3%4 is 6%4 = 2. The result of % takes the sign of the left
// operand. A comma yields its last operand, and division by zero gives an infinity or NaN, not an
// error.
INSTANTIATE_TEST_SUITE_P(
    Operators, Value,
    ::testing::Values(ValueCase{"1+2*3", 7}, ValueCase{"(1+2)*3", 9}, ValueCase{"10-4-3", 3},
                      ValueCase{"8/2/2", 2}, ValueCase{"2*3%4", 2}, ValueCase{"2+3^2", 11},
                      ValueCase{"-2^2", 4}, ValueCase{"2^-2", 0.25}, ValueCase{"2^3^2", 64},
                      ValueCase{"--3", 3}, ValueCase{"2---3", -1}, ValueCase{"2*-3", -6},
                      ValueCase{"+-+2", -2}, ValueCase{"-2^0.5", kNaN}, ValueCase{"7%3", 1},
                      ValueCase{"-7%3", -1}, ValueCase{"7.5%2", 1.5}, ValueCase{"1/0", kInf},
                      ValueCase{"-1/0", -kInf}, ValueCase{"0/0", kNaN}, ValueCase{"-0", -0.0},
                      ValueCase{"1,2", 2}, ValueCase{"(1,2)*3", 6}, ValueCase{"pow((1,2),3)", 8},
                      ValueCase{" 1 +\t2\r\n", 3}));

// Decimal and hexadecimal floating notation are both accepted: 0X1p4 is 1 times 2 to the 4th. A
// number too large becomes infinity and one too small becomes 0, and neither counts as an error.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Value,
    ::testing::Values(ValueCase{"1e3", 1000}, ValueCase{"2.5", 2.5}, ValueCase{".5", 0.5},
                      ValueCase{"5.", 5}, ValueCase{"0x10", 16}, ValueCase{"0X1p4", 16},
                      ValueCase{"0x.8", 0.5}, ValueCase{"1e999", kInf}, ValueCase{"0.1", 0.1},
                      ValueCase{"1e-400", 0.0}));

// A one-argument function without parentheses takes just the next operand, signs included, and
// binds tighter than ^. So sqrt 16+1 is 4+1 = 5, and sin 2^2 is the square of sin 2. log is base
// ten and ln the natural one. Empty parentheses after pi are optional.
INSTANTIATE_TEST_SUITE_P(
    Functions, Value,
    ::testing::Values(
        ValueCase{"log 100", 2}, ValueCase{"ln e", 1}, ValueCase{"log10(1000)", 3},
        ValueCase{"abs -3", 3}, ValueCase{"pi", 3.141592653589793}, ValueCase{"pi()", 3.141592653589793},
        ValueCase{"pi ( )", 3.141592653589793}, ValueCase{"e^2", 7.3890560989306495},
        ValueCase{"atan2(1,1)", 0.7853981633974483}, ValueCase{"atan2 ( 1 , 1 )", 0.7853981633974483},
        ValueCase{"pow(2,3)", 8}, ValueCase{"sqrt 16+1", 5}, ValueCase{"sqrt -4", kNaN},
        ValueCase{"sqrt(16)+1", 5}, ValueCase{"sin 0", 0}, ValueCase{"cos 0", 1},
        ValueCase{"floor -2.5", -3}, ValueCase{"ceil 2.1", 3}, ValueCase{"exp 0", 1},
        ValueCase{"sinh 0+cosh 0+tanh 0+tan 0+asin 0+atan 0", 1}, ValueCase{"acos 1", 0},
        ValueCase{"fac 3 + 1", 7}, ValueCase{"sin 2^2", std::pow(std::sin(2.0), 2.0)},
        ValueCase{"pow(2,3)^2", 64}, ValueCase{"abs abs -1", 1}));

// Arguments lose their fraction: fac 4.9 is 4! = 24, and ncr(5.9,5.5) is ncr(5,5) = 1. Negative or
// NaN arguments, or a second one above the first, give NaN. 12! = 479001600 fits in 32 bits and
// 13! does not, so it becomes infinity. ncr(31,15) would be 300540195, which does fit, yet
// infinity is expected, so the limit is not on the final result alone.
INSTANTIATE_TEST_SUITE_P(
    Combinatorics, Value,
    ::testing::Values(ValueCase{"fac 0", 1}, ValueCase{"fac 5", 120}, ValueCase{"fac 4.9", 24},
                      ValueCase{"fac 12", 479001600}, ValueCase{"fac 13", kInf}, ValueCase{"fac -1", kNaN},
                      ValueCase{"fac 1e10", kInf}, ValueCase{"fac (1/0)", kInf}, ValueCase{"fac (0/0)", kNaN},
                      ValueCase{"ncr(5,2)", 10}, ValueCase{"ncr(5,5)", 1}, ValueCase{"ncr(5,0)", 1},
                      ValueCase{"ncr(2,5)", kNaN}, ValueCase{"ncr(-1,0)", kNaN}, ValueCase{"ncr(5,-1)", kNaN},
                      ValueCase{"ncr(30,15)", 155117520}, ValueCase{"ncr(31,15)", kInf},
                      ValueCase{"ncr(1e10,1)", kInf}, ValueCase{"ncr(0/0,1)", kNaN},
                      ValueCase{"ncr(5,0/0)", kNaN}, ValueCase{"ncr(5.9,5.5)", 1},
                      ValueCase{"npr(5,2)", 20}, ValueCase{"npr(2,5)", kNaN}, ValueCase{"npr(20,13)", kInf},
                      ValueCase{"npr(0/0,1)", kNaN}));

struct ErrorCase {
  const char* text;
  int position;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { PrintText(c.text, os); }

class Error : public ::testing::TestWithParam<ErrorCase> {};

// Positions count bytes from 1 and point at the last byte of the token where parsing stopped. In
// "1  22 3" that is the end of 22, so 5. Where the text simply ends, the position is its length,
// but at least 1, as for the empty text.
TEST_P(Error, Position) {
  double i1 = 0;
  // I1 is bound so that the texts using it fail for their own mistake and not for an unknown name.
  const expr_variable vars[] = {{"I1", &i1, EXPR_VARIABLE, nullptr}};
  int err = -1;
  expr_node* tree = expr_compile(GetParam().text, vars, 1, &err);
  EXPECT_EQ(tree, nullptr) << GetParam().text;
  EXPECT_EQ(err, GetParam().position) << GetParam().text;
  // Normally passes null, which expr_free accepts; it matters only if a text compiled against
  // expectation.
  expr_free(tree);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, Error,
    ::testing::Values(ErrorCase{"3#4", 2}, ErrorCase{"I1+x", 4}, ErrorCase{"1+", 2}, ErrorCase{"2*(3", 4},
                      ErrorCase{"", 1}, ErrorCase{"   ", 3}, ErrorCase{"1 2", 3}, ErrorCase{"1  22 3", 5},
                      ErrorCase{".", 1}, ErrorCase{"1.5.2", 5}, ErrorCase{"sin", 3}, ErrorCase{"sin ", 4},
                      ErrorCase{"()", 2}, ErrorCase{")", 1}, ErrorCase{"1)", 2}, ErrorCase{"(1,)", 4},
                      ErrorCase{",1", 1}, ErrorCase{"1,", 2}, ErrorCase{"(", 1}, ErrorCase{"1*/2", 3},
                      ErrorCase{"0x", 2}, ErrorCase{"1 + \x01", 5}, ErrorCase{"1+\xc3\xa9", 3},
                      ErrorCase{"I1 I1", 5}, ErrorCase{"2^", 2}));

// Functions of two arguments need parentheses and the exact count. "pow 2,3" fails at the 2, where
// an opening parenthesis had to come, and "pow(1,2,3)" at the second comma. In "atan2(1,(1,2))*"
// the inner list is a single argument, so the call is complete and only the trailing * at 15
// fails.
INSTANTIATE_TEST_SUITE_P(
    Calls, Error,
    ::testing::Values(ErrorCase{"atan2(1)", 8}, ErrorCase{"pow(2)", 6}, ErrorCase{"pow(1,2,3)", 8},
                      ErrorCase{"pow 2,3", 5}, ErrorCase{"pow(1 2)", 7}, ErrorCase{"pow(1,2", 7},
                      ErrorCase{"pow(1,)", 7}, ErrorCase{"pi(1)", 4}, ErrorCase{"pi(", 3},
                      ErrorCase{"atan2(1,(1,2))*", 15}, ErrorCase{"pow(1,2),", 9}));

// Names are case-sensitive and read as far as letters, digits and underscores go. I12 is therefore
// one unknown name, not I1 followed by 2, and log100 is not log applied to 100, which needs a
// space.
INSTANTIATE_TEST_SUITE_P(
    Names, Error,
    ::testing::Values(ErrorCase{"i1", 2}, ErrorCase{"I", 1}, ErrorCase{"I12", 3}, ErrorCase{"sinx", 4},
                      ErrorCase{"log1", 4}, ErrorCase{"log100", 6}, ErrorCase{"pi_", 3}, ErrorCase{"Pi", 2},
                      ErrorCase{"abc+1", 3}, ErrorCase{"1+sqrt_2", 8}, ErrorCase{"ee", 2}, ErrorCase{"a", 1},
                      ErrorCase{"zzz", 3}));

// The error pointer is optional on success and on failure. Null text is reported at position 1,
// like empty text.
TEST(Compile, NullErrorPointerAndNullText) {
  EXPECT_EQ(expr_compile("1+", nullptr, 0, nullptr), nullptr);
  int err = -1;
  EXPECT_EQ(expr_compile(nullptr, nullptr, 0, &err), nullptr);
  EXPECT_EQ(err, 1);
  expr_node* tree = expr_compile("2", nullptr, 0, nullptr);
  ASSERT_NE(tree, nullptr);
  expr_free(tree);
  EXPECT_TRUE(std::isnan(expr_interp("1+", &err)));
  EXPECT_EQ(err, 2);
}

// The tree keeps the addresses from the table, not the numbers, so one compiled tree follows later
// changes to the array. The array must therefore outlive each evaluation.
TEST(Binding, VariablesAreReadAtEvaluation) {
  double i[4] = {1, 2, 0, 0};
  const expr_variable vars[] = {{"I1", &i[0], EXPR_VARIABLE, nullptr},
                                {"I2", &i[1], EXPR_VARIABLE, nullptr},
                                {"I3", &i[2], EXPR_VARIABLE, nullptr},
                                {"I4", &i[3], EXPR_VARIABLE, nullptr}};
  int err = -1;
  expr_node* tree = expr_compile("I1+I2", vars, 4, &err);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(expr_eval(tree), 3);
  i[0] = 5;
  EXPECT_EQ(expr_eval(tree), 7);
  expr_free(tree);

  tree = expr_compile("(I1-I2)*I3/I4 + fac I2", vars, 4, &err);
  ASSERT_NE(tree, nullptr);
  i[0] = 7, i[1] = 3, i[2] = 2, i[3] = 4;
  // (7-3)*2/4 + 3! = 2 + 6 = 8. The text was compiled while I3 and I4 were still 0.
  EXPECT_EQ(expr_eval(tree), 8);
  expr_free(tree);
}

// The first pi record hides both the second one and the builtin constant, while e still comes from
// the builtins. The sum is 10 + 20 + 0 = 30; the second record would have given 40.
TEST(Binding, CallerTableFirstThenBuiltinsAndFirstMatchWins) {
  double a = 10, b = 20;
  const expr_variable vars[] = {{"pi", &a, EXPR_VARIABLE, nullptr},
                                {"pi", &b, EXPR_VARIABLE, nullptr},
                                {"pix", &b, EXPR_VARIABLE, nullptr}};
  int err = -1;
  expr_node* tree = expr_compile("pi+pix+e*0", vars, 3, &err);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(expr_eval(tree), 30);
  expr_free(tree);
  // The caller's table is not consulted beyond its count.
  EXPECT_EQ(expr_compile("pix", vars, 2, &err), nullptr);
  EXPECT_EQ(err, 3);
  // A negative count and a null table bind nothing.
  EXPECT_EQ(expr_compile("pix", vars, -1, &err), nullptr);
  EXPECT_EQ(expr_compile("pix", nullptr, 3, &err), nullptr);
}

// A null address, a constant kind and an unknown kind each leave the name unbound, so the error
// falls on the name's last character. The count of 4 takes in the record with a null name, which
// must not upset the lookup.
TEST(Binding, UnusableRecordsAreUnboundNames) {
  double a = 1;
  const expr_variable vars[] = {{"nul", nullptr, EXPR_VARIABLE, nullptr},
                                {"konst", &a, EXPR_CONSTANT, nullptr},
                                {"odd", &a, 99, nullptr},
                                {nullptr, &a, EXPR_VARIABLE, nullptr}};
  for (const char* text : {"nul", "konst", "odd"}) {
    int err = -1;
    EXPECT_EQ(expr_compile(text, vars, 4, &err), nullptr) << text;
    EXPECT_EQ(err, static_cast<int>(std::strlen(text))) << text;
  }
}

int g_calls = 0;
// Returns the running number of the call, so the results reveal how many calls were made.
double counter() { return ++g_calls; }
// The weights give each argument its own digit, so swapped arguments would change the result.
double sum3(double a, double b, double c) { return a * 100 + b * 10 + c; }
double sum7(double a, double b, double c, double d, double e, double f, double g) {
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g;
}
// A closure receives the fourth field of its record as first argument, ahead of the arguments
// written in the text.
double scaled(void* ctx, double a) { return *static_cast<double*>(ctx) * a; }
double ctx_only(void* ctx) { return *static_cast<double*>(ctx); }

TEST(Binding, CallerFunctionsAndClosures) {
  double factor = 3;
  double x = 2;
  // The kind carries the argument count, added to EXPR_FUNCTION0 or EXPR_CLOSURE0, and the pure
  // flag permits folding. Functions and variables share the address field, hence the casts.
  const expr_variable vars[] = {
      {"count", reinterpret_cast<const void*>(&counter), EXPR_FUNCTION0, nullptr},
      {"sum3", reinterpret_cast<const void*>(&sum3), EXPR_FUNCTION0 + 3 + EXPR_FLAG_PURE, nullptr},
      {"sum7", reinterpret_cast<const void*>(&sum7), EXPR_FUNCTION0 + 7, nullptr},
      {"scale", reinterpret_cast<const void*>(&scaled), EXPR_CLOSURE0 + 1, &factor},
      {"k", reinterpret_cast<const void*>(&ctx_only), EXPR_CLOSURE0 + EXPR_FLAG_PURE, &factor},
      {"x", &x, EXPR_VARIABLE, nullptr}};
  int err = -1;

  // An impure function is called at every evaluation and never folded.
  g_calls = 0;
  expr_node* tree = expr_compile("count()+count", vars, 6, &err);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(g_calls, 0);
  EXPECT_EQ(expr_eval(tree), 3);  // evaluated last to first: 2 + 1
  // The counter goes on from the first evaluation: 3 + 4 = 7.
  EXPECT_EQ(expr_eval(tree), 7);
  expr_free(tree);

  tree = expr_compile("sum3(1,2,3)", vars, 6, &err);
  ASSERT_NE(tree, nullptr);
  // A pure function with constant arguments is already called at compile time and leaves only 100
  // + 20 + 3.
  EXPECT_EQ(tree->kind, EXPR_CONSTANT);
  EXPECT_EQ(tree->value, 123);
  expr_free(tree);

  tree = expr_compile("sum7(1,1,1,1,1,1,x)", vars, 6, &err);  // x = 2 weighs 7
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(expr_eval(tree), 1 + 2 + 3 + 4 + 5 + 6 + 7 * 2);
  expr_free(tree);
  EXPECT_EQ(expr_compile("sum7(1,1,1,1,1,1)", vars, 6, &err), nullptr);
  // Six arguments for seven: the closing parenthesis at 17 comes where another comma was required.
  EXPECT_EQ(err, 17);

  tree = expr_compile("scale x + k", vars, 6, &err);
  ASSERT_NE(tree, nullptr);
  // scale takes x alone, so this is 3*2 + 3 = 9; taking x + k as the argument would give 15.
  EXPECT_EQ(expr_eval(tree), 9);
  factor = 4;  // the context is taken by address, but k was folded
  // 4*2 + 3 = 11: scale sees the new factor, while k keeps the 3 from compile time.
  EXPECT_EQ(expr_eval(tree), 11);
  expr_free(tree);
}

// Runs a test body with LC_NUMERIC set to a locale whose decimal mark is ","
// and restores the previous one. Skips when no such locale can be had.
class GermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // With a null locale, setlocale only reports the current one. The name is copied into saved_
    // because later setlocale calls may overwrite the returned string.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = old ? old : "C";
    // If the system lacks the locale, it is built with localedef in the test's temporary
    // directory, and LOCPATH makes setlocale look there.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
      const std::string dir = ::testing::TempDir() + "rc_expr_locales";
      const std::string cmd =
          "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
      // Only a shell that could not be started is ruled out here; whether the locale was really
      // built is settled by the strtod probe below.
      if (std::system(cmd.c_str()) != -1) {
        setenv("LOCPATH", dir.c_str(), 1);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
      }
    }
    // Tests the effect instead of the name: with a decimal point in force, strtod stops at the
    // comma and returns 2.
    if (std::strtod("2,5", nullptr) != 2.5) {
      std::setlocale(LC_NUMERIC, saved_.c_str());
      GTEST_SKIP() << "no locale with a decimal comma";
    }
  }
  void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  std::string saved_;
};

TEST_F(GermanLocale, NumbersStayInCNotation) {
  int err = -1;
  // With the locale's comma in force, plain strtod would stop at the point and read 2.
  EXPECT_EQ(expr_interp("2.5*2", &err), 5);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(expr_interp("0x1.8p1", &err), 3);
  EXPECT_EQ(expr_interp("2,5", &err), 5);  // still the comma operator
}

TEST(Limits, DeepNestingFailsWithoutCrashing) {
  // 254 parentheses fit in a 255-character text: the parse reaches its end
  // and fails there, on the missing close, not on the nesting.
  std::string open(254, '(');
  open += "1";
  int err = -1;
  EXPECT_TRUE(std::isnan(expr_interp(open.c_str(), &err)));
  // 254 parentheses and the digit make 255 characters, so the position is the end of the text.
  EXPECT_EQ(err, 255);
  // 127 + 1 + 127 is again 255 characters, this time balanced.
  std::string closed = std::string(127, '(') + "1" + std::string(127, ')');
  EXPECT_EQ(expr_interp(closed.c_str(), &err), 1);
  EXPECT_EQ(err, 0);

  // For the very long texts only a positive position is required, not a particular one.
  std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
  EXPECT_TRUE(std::isnan(expr_interp(deep.c_str(), &err)));
  EXPECT_GT(err, 0);

  std::string calls;
  // Nests through prefix functions, without any parenthesis.
  for (int i = 0; i < 100000; ++i) calls += "sin ";
  calls += "0";
  EXPECT_TRUE(std::isnan(expr_interp(calls.c_str(), &err)));
  EXPECT_GT(err, 0);

  std::string chain = "1";
  // Not nested in the text, but a left-grouping operator puts each sum inside the next, so the
  // tree would be as deep as the chain is long.
  for (int i = 0; i < 100000; ++i) chain += "+1";
  EXPECT_TRUE(std::isnan(expr_interp(chain.c_str(), &err)));
  EXPECT_GT(err, 0);

  // A 255-character chain compiles.
  double i1 = 1;
  const expr_variable vars[] = {{"I1", &i1, EXPR_VARIABLE, nullptr}};
  std::string sum = "I1";
  while (sum.size() + 3 <= 255) sum += "+I1";
  expr_node* tree = expr_compile(sum.c_str(), vars, 1, &err);
  ASSERT_NE(tree, nullptr);
  // Each term takes three characters, except the first, which has no plus sign. The loop stops at
  // 254 characters, so (254 + 1) / 3 = 85 terms of value 1.
  EXPECT_EQ(expr_eval(tree), static_cast<double>((sum.size() + 1) / 3));
  expr_free(tree);
}

}  // namespace
