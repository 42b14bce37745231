#pragma once

// Number conversions shared by every block and by the program manager.
//
// Float-to-integer truncation follows the x86 "integer indefinite" rule: a
// value that is not a number or lies outside the target range converts to the
// most negative integer of that width. This gives the defined results the
// blocks rely on (a NaN input is false, a user-variable write of an
// out-of-range value stores 0) without undefined behaviour.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace blocks {

// Truncates toward zero to a signed 32-bit integer; NaN and out of range give INT32_MIN.
inline int32_t TruncToInt32(double v) {
  if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int32_t>(v);
  return std::numeric_limits<int32_t>::min();
}

// Truncates toward zero to a signed 64-bit integer; NaN and out of range give INT64_MIN.
inline int64_t TruncToInt64(double v) {
  if (v >= -0x1p63 && v < 0x1p63) return static_cast<int64_t>(v);
  return std::numeric_limits<int64_t>::min();
}

// The truth rule of a logic input: the low 32 bits of the 64-bit truncation
// are not all zero. 0.7 and NaN are false; -1.0 and 2.5 are true.
inline bool IsTrue(double v) { return static_cast<uint32_t>(static_cast<uint64_t>(TruncToInt64(v))) != 0u; }

// Logic values travel as 1.0 and 0.0.
inline double LogicValue(bool b) { return b ? 1.0 : 0.0; }

inline uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

inline float FloatFromBits(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Nearest single-precision value, overflowing to infinity like IEEE rounding
// (a plain cast of a double beyond the float range is undefined). A NaN keeps
// its sign and the top of its payload and comes out quiet, as the hardware
// conversion does, so a float pattern that was widened converts back unchanged.
inline float ToSingle(double v) {
  constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
  // Halfway between FLT_MAX and 2^128: at or beyond it round-to-nearest gives infinity.
  constexpr double kOverflow = 0x1.ffffffp127;
  if (std::isnan(v)) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const uint32_t sign = static_cast<uint32_t>(bits >> 32) & 0x80000000u;
    const uint32_t payload = static_cast<uint32_t>(bits >> 29) & 0x007FFFFFu;
    return FloatFromBits(sign | 0x7FC00000u | payload);
  }
  if (v > kMax) return v >= kOverflow ? std::numeric_limits<float>::infinity() : std::numeric_limits<float>::max();
  if (v < -kMax) return v <= -kOverflow ? -std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::max();
  return static_cast<float>(v);
}

// A float parameter holding seconds as whole milliseconds: widened, times
// 1000.0, truncated toward zero (0.3 gives 300).
inline int64_t SecondsToMs(float seconds) { return TruncToInt64(static_cast<double>(seconds) * 1000.0); }

}  // namespace blocks
