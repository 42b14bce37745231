// Expression language: tokenizer and compiler.
#pragma once

#include <cstdint>

#include "expr/expr_builtins.h"
#include "expr/expr_node.h"

// Token kinds; a function token carries the kind of its binding record.
enum : int32_t {
  EXPR_TOK_NONE = 24,
  EXPR_TOK_ERROR = 25,
  EXPR_TOK_END = 26,
  EXPR_TOK_SEP = 27,
  EXPR_TOK_OPEN = 28,
  EXPR_TOK_CLOSE = 29,
  EXPR_TOK_NUMBER = 30,
  EXPR_TOK_VARIABLE = 31,
  EXPR_TOK_INFIX = 32,
};

// Nesting limits of the parser (parentheses and function arguments) and of
// the trees it builds; a text beyond them fails to compile. Both are above
// anything a 255-character text can reach.
constexpr int expr_max_nesting = 256;
constexpr int expr_max_height = 1024;

struct expr_state {
  const char* start;
  const char* next;
  int32_t type;
  union {
    double value;
    const double* bound;
    expr_function function;
  };
  void* context;
  const expr_variable* lookup;
  int lookup_len;
  int nesting;  // current parser nesting, checked against expr_max_nesting
};

// Reads the next token from s->next into s.
void expr_next_token(expr_state* s);

// Compiles a NUL-terminated text. On success the folded tree is returned and
// *error (when given) is 0; on failure null is returned and *error is the
// position just after the last token read (at least 1).
expr_node* expr_compile(const char* text, const expr_variable* variables, int count, int* error);

// Compiles without variables, evaluates and frees; NaN when the compile fails.
double expr_interp(const char* text, int* error);
