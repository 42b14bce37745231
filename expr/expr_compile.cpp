// Tokenizer and recursive-descent compiler.
#include "expr/expr_compile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <locale.h>
#include <stdlib.h>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// strtod in the C locale, whatever the process locale is.
double strtod_c(const char* text, char** end) {
#if defined(_WIN32)
  // Created once, on first use, and kept for the life of the process. If creation fails, the plain
  // strtod below is used, which follows the process locale.
  static const _locale_t c_locale = _create_locale(LC_NUMERIC, "C");
  if (c_locale) return _strtod_l(text, end, c_locale);
#else
  static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  if (c_locale) return strtod_l(text, end, c_locale);
#endif
  return std::strtod(text, end);
}

// A plain address cast, so these constants need no load-time initialiser.
#define EXPR_TO_FN(f) reinterpret_cast<expr_function>(&(f))

// These addresses also identify the operators: at_infix compares them to tell one infix token from
// another, so each operator needs a function of its own.
const expr_function kAdd = EXPR_TO_FN(expr_add);
const expr_function kSub = EXPR_TO_FN(expr_sub);
const expr_function kMul = EXPR_TO_FN(expr_mul);
const expr_function kDiv = EXPR_TO_FN(expr_divide);
const expr_function kPow = EXPR_TO_FN(expr_pow);
const expr_function kMod = EXPR_TO_FN(expr_fmod);
const expr_function kComma = EXPR_TO_FN(expr_comma);
const expr_function kNegate = EXPR_TO_FN(expr_negate);

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Name of `len` bytes at `name` against a NUL-terminated record name:
// <0, 0 or >0 like strcmp.
int compare_name(const char* name, size_t len, const char* record) {
  // The token is not NUL-terminated, so only len bytes are compared. A zero result means just that
  // the record starts with the name; "lo" against "log" then yields -1 from the check of
  // record[len].
  const int c = std::strncmp(name, record, len);
  if (c != 0) return c;
  return record[len] == '\0' ? 0 : -1;
}

// Linear scan, so the caller's table needs no order and the first of two equal names wins. Records
// with a null name are skipped.
const expr_variable* find_caller(const expr_state* s, const char* name, size_t len) {
  for (int i = 0; i < s->lookup_len; ++i) {
    const expr_variable* v = &s->lookup[i];
    if (v->name && compare_name(name, len, v->name) == 0) return v;
  }
  return nullptr;
}

// Binary search over the named entries only; hi starts at the last of them, so the closing
// all-zero record with its null name is never compared.
const expr_variable* find_builtin(const char* name, size_t len) {
  int lo = 0;
  int hi = expr_builtin_count - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = compare_name(name, len, expr_builtins[mid].name);
    if (c == 0) return &expr_builtins[mid];
    if (c < 0) {
      hi = mid - 1;
    } else {
      lo = mid + 1;
    }
  }
  return nullptr;
}

bool is_function_token(int32_t type) {
  const int32_t k = type & ~EXPR_FLAG_PURE;
  return type >= 0 && type < 64 && k >= EXPR_FUNCTION0 && k < EXPR_CLOSURE0 + 8;
}

// Turns a lookup result into a token. An unknown name, a null address or an unusable kind becomes
// an error token. A variable keeps the address, not the value, so the double must outlive the
// compiled tree.
void bind_name(expr_state* s, const expr_variable* v) {
  if (!v || !v->address) {
    s->type = EXPR_TOK_ERROR;
  } else if (v->kind == EXPR_VARIABLE) {
    s->type = EXPR_TOK_VARIABLE;
    s->bound = static_cast<const double*>(v->address);
  } else if (is_function_token(v->kind)) {
    s->type = v->kind;
    // The record holds the function as a pointer to const data; the const belongs to
    // the data view only, so drop it before turning the address back into a function.
    s->function = reinterpret_cast<expr_function>(const_cast<void*>(v->address));
    s->context = v->context;
  } else {
    s->type = EXPR_TOK_ERROR;
  }
}

void set_infix(expr_state* s, expr_function f) {
  s->type = EXPR_TOK_INFIX;
  s->function = f;
}

}  // namespace

// Skips blanks by looping while the type is still none. At the end of the text next does not move,
// so reading again gives the end token again.
void expr_next_token(expr_state* s) {
  s->type = EXPR_TOK_NONE;
  do {
    const char c = *s->next;
    if (c == '\0') {
      s->type = EXPR_TOK_END;
      return;
    }
    if (is_digit(c) || c == '.') {
      char* end = nullptr;
      // strtod takes the longest literal, so "2e3" is one number. A sign never reaches it: "-2" is
      // an infix token followed by a number.
      s->value = strtod_c(s->next, &end);
      if (end && end > s->next) s->next = end;
      s->type = EXPR_TOK_NUMBER;
    } else if (is_letter(c)) {
      const char* name = s->next;
      while (is_letter(*s->next) || is_digit(*s->next) || *s->next == '_') ++s->next;
      const size_t len = static_cast<size_t>(s->next - name);
      // The caller's names are tried first, so they can hide a built-in.
      const expr_variable* v = find_caller(s, name, len);
      if (!v) v = find_builtin(name, len);
      bind_name(s, v);
    } else {
      ++s->next;
      switch (c) {
        case '+': set_infix(s, kAdd); break;
        case '-': set_infix(s, kSub); break;
        case '*': set_infix(s, kMul); break;
        case '/': set_infix(s, kDiv); break;
        case '^': set_infix(s, kPow); break;
        case '%': set_infix(s, kMod); break;
        case '(': s->type = EXPR_TOK_OPEN; break;
        case ')': s->type = EXPR_TOK_CLOSE; break;
        case ',': s->type = EXPR_TOK_SEP; break;
        case ' ':
        case '\t':
        case '\n':
        case '\r': break;
        default: s->type = EXPR_TOK_ERROR; break;
      }
    }
  } while (s->type == EXPR_TOK_NONE);
}

namespace {

// Each rule returns its subtree and its height through *h. A null result
// means the parse failed: the token kind is then error and no further token
// is read, so the position stays where the fault was found.
expr_node* parse_list(expr_state* s, int* h);
// From loosest to tightest binding: parse_list, parse_expr, parse_term, parse_factor, parse_power,
// parse_base. Each is entered with its first token already in s and leaves the token after its
// subtree there.
expr_node* parse_expr(expr_state* s, int* h);
expr_node* parse_power(expr_state* s, int* h);

expr_node* fail(expr_state* s) {
  s->type = EXPR_TOK_ERROR;
  return nullptr;
}

// Takes ownership of the params in every case: they end up in the new node or are freed here.
// Callers can therefore pass a null operand from a failed parse without cleaning up the other one.
expr_node* make_node(expr_state* s, int32_t kind, expr_function f, expr_node* const* params, int arity,
                     int height, int* h) {
  for (int i = 0; i < arity; ++i) {
    // A missing operand forces the height over the limit, so it shares the failure path with a
    // tree that is too tall or an allocation that fails.
    if (!params[i]) height = INT_MAX;
  }
  expr_node* n = height <= expr_max_height ? expr_new_node(kind, params) : nullptr;
  if (!n) {
    for (int i = 0; i < arity; ++i) expr_free(params[i]);
    return fail(s);
  }
  n->function = f;
  *h = height;
  return n;
}

// Height grows by one per operator even without parentheses, so the nesting limit alone would not
// bound it. A chain like 1+1+1 starts at height 1 and can take 1023 operators before reaching the
// limit of 1024, which bounds the recursion in evaluating and freeing.
expr_node* make_binary(expr_state* s, expr_function f, expr_node* a, int ha, expr_node* b, int hb, int* h) {
  expr_node* params[2] = {a, b};
  return make_node(s, EXPR_FUNCTION0 + 2 + EXPR_FLAG_PURE, f, params, 2, std::max(ha, hb) + 1, h);
}

// Bounds the parser's recursion. After true the caller must decrement nesting; after false the
// count stays raised, which is harmless as the error token ends the parse.
bool enter(expr_state* s) {
  if (++s->nesting > expr_max_nesting) {
    s->type = EXPR_TOK_ERROR;
    return false;
  }
  return true;
}

expr_node* parse_call(expr_state* s, int* h) {
  // Copied out first, because reading the next token overwrites the type and the value/function
  // union in s.
  const int32_t kind = s->type;
  const expr_function f = s->function;
  void* const context = s->context;
  const int arity = expr_kind_arity(kind);
  expr_node* params[7] = {};
  int height = 0;
  expr_next_token(s);

  // A function without arguments may be written "pi" or "pi()".
  if (arity == 0) {
    if (s->type == EXPR_TOK_OPEN) {
      expr_next_token(s);
      if (s->type != EXPR_TOK_CLOSE) return fail(s);
      expr_next_token(s);
    }
  } else if (arity == 1) {
    if (!enter(s)) return nullptr;
    // A single argument needs no parentheses and binds tighter than any infix operator: "sqrt 4^2"
    // is (sqrt 4)^2 = 4.
    params[0] = parse_power(s, &height);
    --s->nesting;
    if (!params[0]) return nullptr;
  } else {
    if (s->type != EXPR_TOK_OPEN) return fail(s);
    if (!enter(s)) return nullptr;
    bool ok = true;
    for (int i = 0; i < arity && ok; ++i) {
      expr_next_token(s);
      int ha = 0;
      // Arguments use parse_expr, not parse_list, so that a comma separates them instead of acting
      // as the comma operator.
      params[i] = parse_expr(s, &ha);
      height = std::max(height, ha);
      const int32_t want = i + 1 < arity ? EXPR_TOK_SEP : EXPR_TOK_CLOSE;
      ok = params[i] && s->type == want;
    }
    --s->nesting;
    if (!ok) {
      // The array starts zeroed, so arguments not reached are null and freeing them does nothing.
      for (expr_node* p : params) expr_free(p);
      return fail(s);
    }
    expr_next_token(s);
  }

  expr_node* n = make_node(s, kind, f, params, arity, height + 1, h);
  // The context slot lies after the parameters, where make_node does not write.
  if (n && expr_kind_is_closure(kind)) expr_node_set_context(n, context);
  return n;
}

expr_node* parse_base(expr_state* s, int* h) {
  *h = 1;
  if (s->type == EXPR_TOK_NUMBER) {
    expr_node* n = expr_new_node(EXPR_CONSTANT, nullptr);
    if (!n) return fail(s);
    n->value = s->value;
    expr_next_token(s);
    return n;
  }
  if (s->type == EXPR_TOK_VARIABLE) {
    expr_node* n = expr_new_node(EXPR_VARIABLE, nullptr);
    if (!n) return fail(s);
    n->bound = s->bound;
    expr_next_token(s);
    return n;
  }
  if (s->type == EXPR_TOK_OPEN) {
    if (!enter(s)) return nullptr;
    expr_next_token(s);
    // Inside parentheses the comma operator is allowed: "(1,2)" is 2.
    expr_node* n = parse_list(s, h);
    --s->nesting;
    if (!n) return nullptr;
    if (s->type != EXPR_TOK_CLOSE) {
      expr_free(n);
      return fail(s);
    }
    expr_next_token(s);
    return n;
  }
  if (is_function_token(s->type)) return parse_call(s, h);
  return fail(s);
}

bool at_infix(const expr_state* s, expr_function a, expr_function b) {
  return s->type == EXPR_TOK_INFIX && (s->function == a || s->function == b);
}

// Folds a run of signs into at most one negation, so "--3" is just 3. The sign binds tighter than
// the power operator: "-2^2" is (-2)^2 = 4.
expr_node* parse_power(expr_state* s, int* h) {
  bool negate = false;
  while (at_infix(s, kAdd, kSub)) {
    if (s->function == kSub) negate = !negate;
    expr_next_token(s);
  }
  int hb = 0;
  expr_node* b = parse_base(s, &hb);
  if (!b || !negate) {
    *h = hb;
    return b;
  }
  return make_node(s, EXPR_FUNCTION0 + 1 + EXPR_FLAG_PURE, kNegate, &b, 1, hb + 1, h);
}

// Powers group from the left: 2^3^2 is (2^3)^2 = 64. The right operand may carry its own sign, as
// in 2^-1.
expr_node* parse_factor(expr_state* s, int* h) {
  expr_node* a = parse_power(s, h);
  while (a && at_infix(s, kPow, kPow)) {
    expr_next_token(s);
    int hb = 0;
    expr_node* b = parse_power(s, &hb);
    a = make_binary(s, kPow, a, *h, b, hb, h);
  }
  return a;
}

expr_node* parse_term(expr_state* s, int* h) {
  expr_node* a = parse_factor(s, h);
  while (a && (at_infix(s, kMul, kDiv) || at_infix(s, kMod, kMod))) {
    // Saved before the next token replaces it.
    const expr_function f = s->function;
    expr_next_token(s);
    int hb = 0;
    expr_node* b = parse_factor(s, &hb);
    a = make_binary(s, f, a, *h, b, hb, h);
  }
  return a;
}

// Left grouping matters for subtraction: 10-4-3 is (10-4)-3 = 3.
expr_node* parse_expr(expr_state* s, int* h) {
  expr_node* a = parse_term(s, h);
  while (a && at_infix(s, kAdd, kSub)) {
    const expr_function f = s->function;
    expr_next_token(s);
    int hb = 0;
    expr_node* b = parse_term(s, &hb);
    a = make_binary(s, f, a, *h, b, hb, h);
  }
  return a;
}

// The loosest rule. Both sides are kept in the tree and evaluated, and the value is that of the
// last expression.
expr_node* parse_list(expr_state* s, int* h) {
  expr_node* a = parse_expr(s, h);
  while (a && s->type == EXPR_TOK_SEP) {
    expr_next_token(s);
    int hb = 0;
    expr_node* b = parse_expr(s, &hb);
    a = make_binary(s, kComma, a, *h, b, hb, h);
  }
  return a;
}

}  // namespace

expr_node* expr_compile(const char* text, const expr_variable* variables, int count, int* error) {
  if (!text) {
    if (error) *error = 1;
    return nullptr;
  }
  expr_state s{};
  s.start = text;
  s.next = text;
  s.lookup = variables;
  // A null table or a count that is not positive means no caller names.
  s.lookup_len = variables && count > 0 ? count : 0;
  expr_next_token(&s);
  int height = 0;
  expr_node* root = parse_list(&s, &height);
  // A complete tree followed by leftover text, as in "1 2", is also a failure, and the tree must
  // be freed.
  if (!root || s.type != EXPR_TOK_END) {
    expr_free(root);
    if (error) {
      // Position counts consumed characters: "1+$" reports 3, and an empty text is raised from 0
      // to 1.
      const ptrdiff_t pos = s.next - s.start;
      *error = pos <= 0 ? 1 : static_cast<int>(std::min<ptrdiff_t>(pos, INT_MAX));
    }
    return nullptr;
  }
  expr_optimize(root);
  if (error) *error = 0;
  return root;
}

double expr_interp(const char* text, int* error) {
  expr_node* n = expr_compile(text, nullptr, 0, error);
  if (!n) return kNaN;
  const double value = expr_eval(n);
  expr_free(n);
  return value;
}
