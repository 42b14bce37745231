// The built-in functions and constants of the expression language, and the
// integer combinatorics behind three of them.
#pragma once

#include <cstdint>

#include "expr/expr_node.h"

// 24 built-ins sorted by name in byte order, followed by an all-zero record.
constexpr int expr_builtin_count = 24;
extern const expr_variable expr_builtins[expr_builtin_count + 1];

// Factorial, combinations and permutations on truncated unsigned 32-bit
// values; positive infinity on overflow, NaN for negative or NaN arguments.
double expr_fac(double a);
double expr_ncr(double n, double r);
double expr_npr(double n, double r);
