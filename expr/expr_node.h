// Expression trees: nodes, kind codes, evaluation, folding, freeing, printing.
#pragma once

#include <cstddef>
#include <cstdint>

// Kind codes. The low five bits give the kind; functions and closures carry
// their number of arguments in the low three bits.
enum : int32_t {
  EXPR_VARIABLE = 0,
  EXPR_CONSTANT = 1,
  EXPR_FUNCTION0 = 8,   // + n for n arguments, n = 0..7
  EXPR_CLOSURE0 = 16,   // + n for n arguments, n = 0..7
  EXPR_FLAG_PURE = 32,  // result depends only on the arguments: may be folded
};

constexpr int32_t expr_kind_type(int32_t kind) { return kind & 0x1F; }
constexpr bool expr_kind_is_function(int32_t kind) {
  return expr_kind_type(kind) >= EXPR_FUNCTION0 && expr_kind_type(kind) < EXPR_FUNCTION0 + 8;
}
constexpr bool expr_kind_is_closure(int32_t kind) {
  return expr_kind_type(kind) >= EXPR_CLOSURE0 && expr_kind_type(kind) < EXPR_CLOSURE0 + 8;
}
constexpr int32_t expr_kind_arity(int32_t kind) { return (kind & (EXPR_FUNCTION0 | EXPR_CLOSURE0)) ? (kind & 7) : 0; }
constexpr bool expr_kind_is_pure(int32_t kind) { return (kind & EXPR_FLAG_PURE) != 0; }

// Functions are stored untyped and called through the signature their kind
// implies: double(double, ...) for functions, double(void*, double, ...) for
// closures.
using expr_function = void (*)();

// Binding of a name to a variable (kind 0: address is the double read at
// evaluation time), or to a function or closure (kinds 8..23, plus 32 when
// pure: address is the function). Closures get `context` as first argument.
struct expr_variable {
  const char* name;
  const void* address;
  int32_t kind;
  void* context;
};

// One node. Allocated with room for exactly its own parameter slots, plus one
// slot after them for a closure's context. Owns its argument subtrees; does
// not own the bound double, the function or a closure's context.
struct expr_node {
  int32_t kind;
  union {
    double value;          // constant
    const double* bound;   // variable
    expr_function function;  // function or closure
  };
  expr_node* parameters[];  // arity slots (+ context slot for a closure)
};

// Node storage. Defaults to the counted dev_heap_malloc/dev_heap_free; a fault test may
// install its own pair before any tree exists (null for either restores both
// defaults). The allocation function answers null when it has no memory.
using expr_alloc_fn = void* (*)(size_t size);
using expr_release_fn = void (*)(void* block);
void expr_set_allocator(expr_alloc_fn alloc, expr_release_fn release);

// A node of that kind, zero-filled, with its parameter slots copied from
// `parameters` when the kind has arguments and the array is given. Null when
// memory cannot be had.
expr_node* expr_new_node(int32_t kind, expr_node* const* parameters);

// The value of the tree with the bound variables as they stand now. A null
// tree, or a node of an unknown kind, gives NaN.
double expr_eval(const expr_node* node);

// Frees a tree (null does nothing); the closure context is not freed.
void expr_free(expr_node* node);
// Frees the argument subtrees of one node and leaves the node itself.
void expr_free_params(expr_node* node);

// Folds constant subtrees in place: a pure node whose parameters are all
// constants becomes a constant.
void expr_optimize(expr_node* node);

// Diagnostic printer, one line per node, to standard output.
void expr_print(const expr_node* node);
void expr_print_tree(const expr_node* node, int depth);

// Closure context, stored in the slot after a closure's parameters.
inline void* expr_node_context(const expr_node* node) {
  return static_cast<void*>(node->parameters[expr_kind_arity(node->kind)]);
}
inline void expr_node_set_context(expr_node* node, void* context) {
  node->parameters[expr_kind_arity(node->kind)] = static_cast<expr_node*>(context);
}

// Operator functions (pure, on doubles).
double expr_add(double a, double b);
double expr_sub(double a, double b);
double expr_mul(double a, double b);
double expr_divide(double a, double b);
double expr_comma(double a, double b);  // b; a is evaluated and dropped
double expr_negate(double a);           // flips the sign bit
double expr_pow(double a, double b);    // the built-in "pow" as well
double expr_fmod(double a, double b);   // remainder, sign of the dividend
