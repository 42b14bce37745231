/*
 * Supplies the table that the compiler searches for names the caller has not bound, plus the
 * integer combinatorics some of its entries point to. Each record pairs a name with a function
 * address and a kind giving the argument count, by which the evaluator later picks the call
 * signature. The entries are marked pure, so a call on constants is folded at compile time.
 */
#include "expr/expr_builtins.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kU32Max = 4294967295.0;

// The standard math functions are overloaded and have no single address; these wrappers fix the
// double version for the table.
double f_abs(double a) { return std::fabs(a); }
double f_acos(double a) { return std::acos(a); }
double f_asin(double a) { return std::asin(a); }
double f_atan(double a) { return std::atan(a); }
double f_atan2(double a, double b) { return std::atan2(a, b); }
double f_ceil(double a) { return std::ceil(a); }
double f_cos(double a) { return std::cos(a); }
double f_cosh(double a) { return std::cosh(a); }
double f_e() { return 2.718281828459045; }
double f_exp(double a) { return std::exp(a); }
double f_floor(double a) { return std::floor(a); }
double f_ln(double a) { return std::log(a); }
double f_log10(double a) { return std::log10(a); }
double f_pi() { return 3.141592653589793; }
double f_sin(double a) { return std::sin(a); }
double f_sinh(double a) { return std::sinh(a); }
double f_sqrt(double a) { return std::sqrt(a); }
double f_tan(double a) { return std::tan(a); }
double f_tanh(double a) { return std::tanh(a); }

// A plain address cast, so the table below is static data with no load-time initialiser.
#define EXPR_FN(f) reinterpret_cast<const void*>(&(f))

// The kind is a sum of codes: one argument gives 8 + 1 + 32 = 41.
constexpr int32_t P0 = EXPR_FUNCTION0 + 0 + EXPR_FLAG_PURE;
constexpr int32_t P1 = EXPR_FUNCTION0 + 1 + EXPR_FLAG_PURE;
constexpr int32_t P2 = EXPR_FUNCTION0 + 2 + EXPR_FLAG_PURE;

}  // namespace

// Keep byte order when adding a name and raise expr_builtin_count with it: the lookup is a binary
// search. "log" is base 10, like "log10"; "ln" is the natural logarithm.
const expr_variable expr_builtins[expr_builtin_count + 1] = {
    {"abs", EXPR_FN(f_abs), P1, nullptr},
    {"acos", EXPR_FN(f_acos), P1, nullptr},
    {"asin", EXPR_FN(f_asin), P1, nullptr},
    {"atan", EXPR_FN(f_atan), P1, nullptr},
    {"atan2", EXPR_FN(f_atan2), P2, nullptr},
    {"ceil", EXPR_FN(f_ceil), P1, nullptr},
    {"cos", EXPR_FN(f_cos), P1, nullptr},
    {"cosh", EXPR_FN(f_cosh), P1, nullptr},
    {"e", EXPR_FN(f_e), P0, nullptr},
    {"exp", EXPR_FN(f_exp), P1, nullptr},
    {"fac", EXPR_FN(expr_fac), P1, nullptr},
    {"floor", EXPR_FN(f_floor), P1, nullptr},
    {"ln", EXPR_FN(f_ln), P1, nullptr},
    {"log", EXPR_FN(f_log10), P1, nullptr},
    {"log10", EXPR_FN(f_log10), P1, nullptr},
    {"ncr", EXPR_FN(expr_ncr), P2, nullptr},
    {"npr", EXPR_FN(expr_npr), P2, nullptr},
    {"pi", EXPR_FN(f_pi), P0, nullptr},
    {"pow", EXPR_FN(expr_pow), P2, nullptr},
    {"sin", EXPR_FN(f_sin), P1, nullptr},
    {"sinh", EXPR_FN(f_sinh), P1, nullptr},
    {"sqrt", EXPR_FN(f_sqrt), P1, nullptr},
    {"tan", EXPR_FN(f_tan), P1, nullptr},
    {"tanh", EXPR_FN(f_tanh), P1, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

double expr_fac(double a) {
  // Tested before the cast, since converting NaN or an out-of-range double to uint32_t is
  // undefined.
  if (std::isnan(a) || a < 0.0) return kNaN;
  if (a > kU32Max) return kInf;
  const uint32_t n = static_cast<uint32_t>(a);
  uint32_t result = 1;
  for (uint64_t i = 1; i <= n; ++i) {
    // Dividing tests for overflow without overflowing. 12! = 479001600 fits; for i = 13 the
    // quotient is 8, so the result is infinity.
    if (i > UINT32_MAX / result) return kInf;
    result *= static_cast<uint32_t>(i);
  }
  return static_cast<double>(result);
}

double expr_ncr(double n, double r) {
  if (std::isnan(n) || std::isnan(r) || n < 0.0 || r < 0.0 || r > n) return kNaN;
  if (n > kU32Max || r > kU32Max) return kInf;
  const uint32_t un = static_cast<uint32_t>(n);
  uint32_t ur = static_cast<uint32_t>(r);
  // C(n, r) equals C(n, n - r), so the smaller one keeps the loop short.
  if (ur > un / 2) ur = un - ur;
  uint32_t result = 1;
  for (uint64_t i = 1; i <= ur; ++i) {
    const uint32_t t = un - ur + static_cast<uint32_t>(i);
    if (result > UINT32_MAX / t) return kInf;
    result *= t;
    // The division is exact because result is then C(un - ur + i, i). For n = 5, r = 3, ur becomes
    // 2 and result goes 4, then 4 * 5 / 2 = 10.
    result /= static_cast<uint32_t>(i);
  }
  return static_cast<double>(result);
}

// npr(5, 2) is 10 * 2 = 20. NaN from bad arguments carries through the product.
double expr_npr(double n, double r) { return expr_ncr(n, r) * expr_fac(r); }
