/*
 * Builds, evaluates, folds and frees the nodes of an expression tree. The kind code steers it all:
 * it sets how many slots a block has, which signature the stored function is called with and how
 * far freeing descends. Evaluation recurses through the arguments and hands their values to the
 * call helpers, while folding runs that same evaluation once and overwrites the node with the
 * result. Blocks come from and return to a replaceable pair of allocation functions shared by all
 * trees.
 */
#include "expr/expr_node.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "device/heap.h"

namespace {

using F0 = double (*)();
using F1 = double (*)(double);
using F2 = double (*)(double, double);
using F3 = double (*)(double, double, double);
using F4 = double (*)(double, double, double, double);
using F5 = double (*)(double, double, double, double, double);
using F6 = double (*)(double, double, double, double, double, double);
using F7 = double (*)(double, double, double, double, double, double, double);
using C0 = double (*)(void*);
using C1 = double (*)(void*, double);
using C2 = double (*)(void*, double, double);
using C3 = double (*)(void*, double, double, double);
using C4 = double (*)(void*, double, double, double, double);
using C5 = double (*)(void*, double, double, double, double, double);
using C6 = double (*)(void*, double, double, double, double, double, double);
using C7 = double (*)(void*, double, double, double, double, double, double, double);

// Restores the real signature before a call; calling through a type other than the function's own
// is undefined, so a record's kind must match its function exactly.
template <typename T>
T as(expr_function f) {
  return reinterpret_cast<T>(f);
}

// The array must hold at least as many values as the arity; the default case is arity 7, the
// highest that three bits can give.
double call_function(const expr_node* n, const double* a) {
  const expr_function f = n->function;
  switch (expr_kind_arity(n->kind)) {
    case 0: return as<F0>(f)();
    case 1: return as<F1>(f)(a[0]);
    case 2: return as<F2>(f)(a[0], a[1]);
    case 3: return as<F3>(f)(a[0], a[1], a[2]);
    case 4: return as<F4>(f)(a[0], a[1], a[2], a[3]);
    case 5: return as<F5>(f)(a[0], a[1], a[2], a[3], a[4]);
    case 6: return as<F6>(f)(a[0], a[1], a[2], a[3], a[4], a[5]);
    default: return as<F7>(f)(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  }
}

double call_closure(const expr_node* n, const double* a) {
  const expr_function f = n->function;
  void* c = expr_node_context(n);
  switch (expr_kind_arity(n->kind)) {
    case 0: return as<C0>(f)(c);
    case 1: return as<C1>(f)(c, a[0]);
    case 2: return as<C2>(f)(c, a[0], a[1]);
    case 3: return as<C3>(f)(c, a[0], a[1], a[2]);
    case 4: return as<C4>(f)(c, a[0], a[1], a[2], a[3]);
    case 5: return as<C5>(f)(c, a[0], a[1], a[2], a[3], a[4]);
    case 6: return as<C6>(f)(c, a[0], a[1], a[2], a[3], a[4], a[5]);
    default: return as<C7>(f)(c, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  }
}

void* default_alloc(size_t size) { return dev_heap_malloc(size); }
void default_release(void* block) { dev_heap_free(block); }

expr_alloc_fn g_alloc = default_alloc;
expr_release_fn g_release = default_release;

size_t slot_count(int32_t kind) {
  return static_cast<size_t>(expr_kind_arity(kind)) + (expr_kind_is_closure(kind) ? 1u : 0u);
}

}  // namespace

void expr_set_allocator(expr_alloc_fn alloc, expr_release_fn release) {
  // Both or neither are replaced, so a block is never handed to the release function of a
  // different allocator.
  const bool custom = alloc && release;
  g_alloc = custom ? alloc : default_alloc;
  g_release = custom ? release : default_release;
}

expr_node* expr_new_node(int32_t kind, expr_node* const* parameters) {
  const int arity = expr_kind_arity(kind);
  // A closure of two arguments, kind 18, gets three slots: two parameters and the context.
  const size_t size = sizeof(expr_node) + sizeof(expr_node*) * slot_count(kind);
  auto* node = static_cast<expr_node*>(g_alloc(size));
  if (!node) return nullptr;
  // Zeroing leaves the function and all slots null, so a node not yet filled in evaluates to NaN
  // and can be freed.
  std::memset(static_cast<void*>(node), 0, size);
  node->kind = kind;
  if (arity > 0 && parameters) {
    std::memcpy(node->parameters, parameters, sizeof(expr_node*) * static_cast<size_t>(arity));
  }
  return node;
}

double expr_eval(const expr_node* n) {
  if (!n) return std::numeric_limits<double>::quiet_NaN();
  const int32_t type = expr_kind_type(n->kind);
  if (type == EXPR_CONSTANT) return n->value;
  if (type == EXPR_VARIABLE) return n->bound ? *n->bound : std::numeric_limits<double>::quiet_NaN();
  // Rejects kinds 2..7 and 24..31 before the arity is used; the pure flag is already masked off in
  // type.
  if (type < EXPR_FUNCTION0 || type >= EXPR_CLOSURE0 + 8 || !n->function) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  double a[7];
  // Arguments are evaluated from last to first, which shows only when closures have side effects.
  for (int i = expr_kind_arity(n->kind) - 1; i >= 0; --i) a[i] = expr_eval(n->parameters[i]);
  return type < EXPR_CLOSURE0 ? call_function(n, a) : call_closure(n, a);
}

void expr_free_params(expr_node* n) {
  if (!n) return;
  const int arity = expr_kind_arity(n->kind);
  for (int i = 0; i < arity; ++i) {
    expr_free(n->parameters[i]);
    // Cleared so that a second call on the same node does not free the subtrees twice.
    n->parameters[i] = nullptr;
  }
}

// Children go first, since their addresses are stored in the block being released.
void expr_free(expr_node* n) {
  if (!n) return;
  expr_free_params(n);
  g_release(n);
}

// Works bottom-up: in 2*3+x the product becomes 6, while the sum stays because x is a variable.
void expr_optimize(expr_node* n) {
  if (!n) return;
  const int32_t type = expr_kind_type(n->kind);
  if (type == EXPR_CONSTANT || type == EXPR_VARIABLE) return;
  // The walk stops at an impure node, so its arguments are left as they are.
  if (!expr_kind_is_pure(n->kind)) return;
  // Any pure node folds, also one of a kind that evaluates to NaN.
  const int arity = expr_kind_arity(n->kind);
  // Stays true for a pure function without arguments, so "pi" folds straight to its value.
  bool known = true;
  for (int i = 0; i < arity; ++i) {
    expr_optimize(n->parameters[i]);
    if (!n->parameters[i] || expr_kind_type(n->parameters[i]->kind) != EXPR_CONSTANT) known = false;
  }
  if (!known) return;
  // This order is required. The value needs the arguments and the function, which shares its
  // storage with value; expr_free_params reads the arity from the old kind, and under the constant
  // kind it would find none and leak the subtrees.
  const double value = expr_eval(n);
  expr_free_params(n);
  n->kind = EXPR_CONSTANT;
  n->value = value;
}

void expr_print_tree(const expr_node* n, int depth) {
  // Pads an empty string to depth columns, which gives the indentation.
  std::printf("%*s", depth, "");
  if (!n) return;
  const int32_t type = expr_kind_type(n->kind);
  if (type == EXPR_CONSTANT) {
    std::printf("%f\n", n->value);
  } else if (type == EXPR_VARIABLE) {
    std::printf("bound %p\n", static_cast<const void*>(n->bound));
  } else if (expr_kind_is_function(n->kind) || expr_kind_is_closure(n->kind)) {
    const int arity = expr_kind_arity(n->kind);
    std::printf("f%d", arity);
    for (int i = 0; i < arity; ++i) std::printf(" %p", static_cast<const void*>(n->parameters[i]));
    std::printf("\n");
    for (int i = 0; i < arity; ++i) expr_print_tree(n->parameters[i], depth + 1);
  }
}

void expr_print(const expr_node* n) { expr_print_tree(n, 0); }

// Operators are ordinary functions so that a node can store their address and evaluation needs no
// special case for them.
double expr_add(double a, double b) { return a + b; }
double expr_sub(double a, double b) { return a - b; }
double expr_mul(double a, double b) { return a * b; }
// No check for zero: under IEEE arithmetic 1/0 gives infinity and 0/0 gives NaN.
double expr_divide(double a, double b) { return a / b; }
double expr_comma(double, double b) { return b; }
double expr_negate(double a) { return -a; }
double expr_pow(double a, double b) { return std::pow(a, b); }
// fmod(-7, 3) is -1, and a zero divisor gives NaN.
double expr_fmod(double a, double b) { return std::fmod(a, b); }
