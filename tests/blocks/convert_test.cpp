#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "blocks/block_convert.h"

namespace {

using namespace blocks;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ConvertTest, TruncationGivesIndefiniteValueOutsideRange) {
  constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
  struct Case { double in; int32_t out; };
  // The fraction goes before the range check, so 2147483647.9 still fits. For -2147483648.9 the
  // minimum is the true result; for 2147483648.0, NaN and the infinities it marks a value that
  // does not fit.
  const Case cases32[] = {
      {3.9, 3}, {-3.9, -3}, {-0.7, 0}, {2147483647.9, 2147483647}, {-2147483648.9, kMin32},
      {2147483648.0, kMin32}, {-2147483649.0, kMin32}, {kNaN, kMin32}, {kInf, kMin32}, {-kInf, kMin32},
  };
  for (const Case& c : cases32) EXPECT_EQ(TruncToInt32(c.in), c.out) << c.in;

  constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(TruncToInt64(-0x1p63), kMin64);
  EXPECT_EQ(TruncToInt64(0x1p62), int64_t{1} << 62);
  // 2^63 is one past the largest int64_t, while -2^63 above is in range and converts exactly.
  EXPECT_EQ(TruncToInt64(0x1p63), kMin64);
  EXPECT_EQ(TruncToInt64(kNaN), kMin64);
  EXPECT_EQ(TruncToInt64(-1e300), kMin64);
}

TEST(ConvertTest, TruthRuleUsesLow32BitsOfTruncation) {
  struct Case { double in; bool out; };
  // 4294967296 is 2^32, whose low 32 bits are 0, so it is false; one more sets bit 0 and is true.
  // 1e300 truncates to the 64-bit minimum, which also has 32 zero low bits.
  const Case cases[] = {
      {0.0, false}, {0.7, false}, {-0.7, false}, {1.0, true}, {2.5, true}, {-1.0, true},
      {kNaN, false}, {4294967296.0, false}, {4294967297.0, true}, {-4294967296.0, false},
      {1e300, false}, {kInf, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTrue(c.in), c.out) << c.in;
}

TEST(ConvertTest, ToSingleRoundsToNearestAndOverflowsToInfinity) {
  const double fltMax = std::numeric_limits<float>::max();
  EXPECT_EQ(ToSingle(0.1), 0.1f);
  EXPECT_EQ(ToSingle(fltMax), std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingle(0x1.fffffefp127), std::numeric_limits<float>::max());  // below the midpoint
  // Exactly halfway between the largest float and 2^128; the tie goes to even, which is infinity.
  EXPECT_TRUE(std::isinf(ToSingle(0x1.ffffffp127)));
  EXPECT_TRUE(std::isinf(ToSingle(1e300)));
  EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(ToSingle(kNaN)));
}

TEST(ConvertTest, ToSingleKeepsNaNSignAndPayload) {
  // Widened float patterns come back as they were (a signalling NaN comes back quiet);
  // payload bits below the float's width are dropped.
  struct Case { uint64_t in; uint32_t out; };
  // A double has 29 more fraction bits than a float. Shifting them out of 0x8024680000000 leaves
  // 0x401234, hence 0x7FC01234.
  const Case cases[] = {
      {0xFFF8000000000000u, 0xFFC00000u},  // the negative NaN that 0.0 / 0.0 gives
      {0x7FF8024680000000u, 0x7FC01234u},  // widened 0x7FC01234
      {0x7FF0000020000000u, 0x7FC00001u},  // widened signalling 0x7F800001
      {0x7FF0000000000001u, 0x7FC00000u},
      {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    double d;
    std::memcpy(&d, &c.in, sizeof d);
    // Compared as bits because a NaN never equals itself.
    EXPECT_EQ(FloatBits(ToSingle(d)), c.out) << std::hex << c.in;
  }
}

TEST(ConvertTest, SecondsAsMilliseconds) {
  EXPECT_EQ(SecondsToMs(0.3f), 300);
  EXPECT_EQ(SecondsToMs(2.0f), 2000);
  // -0.4 ms becomes 0, not -1, so the result is not rounded down.
  EXPECT_EQ(SecondsToMs(-0.0004f), 0);
}

}  // namespace
