// Expression trees: shape after folding, evaluation, freeing, printing, and
// compiling when node memory runs out.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "device/heap.h"
#include "expr/expr.h"

namespace {

// The table points into this object's own array, so trees compiled here must not be evaluated
// after it is gone, and a copy's table would still refer to the original.
struct Inputs {
  double i[4] = {0, 0, 0, 0};
  expr_variable vars[4] = {{"I1", &i[0], EXPR_VARIABLE, nullptr},
                           {"I2", &i[1], EXPR_VARIABLE, nullptr},
                           {"I3", &i[2], EXPR_VARIABLE, nullptr},
                           {"I4", &i[3], EXPR_VARIABLE, nullptr}};
  expr_node* compile(const char* text) {
    int err = -1;
    expr_node* tree = expr_compile(text, vars, 4, &err);
    // A built tree must come with error 0. On failure any code passes, and the caller notices the
    // null tree.
    EXPECT_EQ(err, tree ? 0 : err);
    return tree;
  }
};

// Nodes store functions of differing arity under one generic pointer type, so the expected
// function is cast the same way before comparing.
expr_function fn_of(double (*f)(double, double)) { return reinterpret_cast<expr_function>(f); }

// Null is accepted throughout: evaluation gives NaN and the other calls do nothing.
TEST(Tree, NullTree) {
  EXPECT_TRUE(std::isnan(expr_eval(nullptr)));
  expr_free(nullptr);
  expr_free_params(nullptr);
  expr_optimize(nullptr);
}

TEST(Tree, FoldingKeepsOnlyVariableParts) {
  Inputs in;
  expr_node* t = in.compile("I1*(2+3)");
  ASSERT_NE(t, nullptr);
  // The kind is a sum of base, argument count and pure flag; the multiplication stays because I1
  // below it is a variable.
  EXPECT_EQ(t->kind, EXPR_FUNCTION0 + 2 + EXPR_FLAG_PURE);
  EXPECT_EQ(t->function, fn_of(expr_mul));
  EXPECT_EQ(t->parameters[0]->kind, EXPR_VARIABLE);
  EXPECT_EQ(t->parameters[0]->bound, &in.i[0]);
  EXPECT_EQ(t->parameters[1]->kind, EXPR_CONSTANT);
  EXPECT_EQ(t->parameters[1]->value, 5);
  expr_free(t);

  t = in.compile("I1+2*3");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->function, fn_of(expr_add));
  EXPECT_EQ(t->parameters[1]->kind, EXPR_CONSTANT);
  EXPECT_EQ(t->parameters[1]->value, 6);
  expr_free(t);

  t = in.compile("I1+I2");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->parameters[0]->kind, EXPR_VARIABLE);
  EXPECT_EQ(t->parameters[1]->kind, EXPR_VARIABLE);
  expr_free(t);

  // Folding does not depend on a finite result; infinity and NaN become constants too.
  for (const char* text : {"pi*2", "fac 13", "sqrt -1", "1/0", "0/0"}) {
    t = in.compile(text);
    ASSERT_NE(t, nullptr) << text;
    EXPECT_EQ(t->kind, EXPR_CONSTANT) << text;
    expr_free(t);
  }
  t = in.compile("pi*2");
  EXPECT_EQ(t->value, 6.283185307179586);
  expr_free(t);
}

TEST(Tree, NegationFlipsTheSignBit) {
  Inputs in;
  expr_node* t = in.compile("-I1");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, EXPR_FUNCTION0 + 1 + EXPR_FLAG_PURE);
  in.i[0] = 0.0;
  // Checked by sign bit because -0.0 equals 0.0 in a comparison. Computing 0 - x would give +0.0
  // here.
  EXPECT_TRUE(std::signbit(expr_eval(t)));
  in.i[0] = -2.0;
  EXPECT_EQ(expr_eval(t), 2.0);
  expr_free(t);
  // An even number of signs builds no node.
  t = in.compile("--I1");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, EXPR_VARIABLE);
  expr_free(t);
}

TEST(Tree, NonFiniteValuesPassThrough) {
  Inputs in;
  expr_node* t = in.compile("I1/I2 + I3");
  ASSERT_NE(t, nullptr);
  // I2 and I3 are still 0, so this is 1/0 + 0; the next step makes it 0/0.
  in.i[0] = 1;
  EXPECT_EQ(expr_eval(t), INFINITY);
  in.i[0] = 0;
  EXPECT_TRUE(std::isnan(expr_eval(t)));
  in.i[0] = 1, in.i[1] = 2, in.i[2] = NAN;
  EXPECT_TRUE(std::isnan(expr_eval(t)));
  expr_free(t);
}

double impure(double a) { return a; }

// Without the pure flag the optimizer neither folds the node nor descends into it, so even the
// constant 2+3 below stays an addition.
TEST(Tree, ImpureNodesAreNotFoldedNorVisited) {
  const expr_variable vars[] = {{"id", reinterpret_cast<const void*>(&impure), EXPR_FUNCTION0 + 1, nullptr}};
  int err = -1;
  expr_node* t = expr_compile("id (2+3)", vars, 1, &err);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->kind, EXPR_FUNCTION0 + 1);
  EXPECT_EQ(t->parameters[0]->function, fn_of(expr_add));  // left as it was
  EXPECT_EQ(expr_eval(t), 5);
  expr_free(t);
}

TEST(Tree, NewNodeFreeParamsAndUnknownKinds) {
  expr_node* a = expr_new_node(EXPR_CONSTANT, nullptr);
  expr_node* b = expr_new_node(EXPR_CONSTANT, nullptr);
  ASSERT_TRUE(a && b);
  a->value = 2;
  b->value = 5;
  expr_node* params[2] = {a, b};
  // The new node takes over a and b, so the single expr_free(sub) at the end covers all three.
  expr_node* sub = expr_new_node(EXPR_FUNCTION0 + 2 + EXPR_FLAG_PURE, params);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->function, nullptr);  // payload starts at 0
  EXPECT_EQ(sub->parameters[0], a);
  EXPECT_EQ(sub->parameters[1], b);
  sub->function = fn_of(expr_sub);
  EXPECT_EQ(expr_eval(sub), -3);
  expr_optimize(sub);
  EXPECT_EQ(sub->kind, EXPR_CONSTANT);
  EXPECT_EQ(sub->value, -3);
  expr_free(sub);

  // 5 is neither constant, variable, function nor closure here: it evaluates to NaN and, lacking
  // the pure flag, is not folded.
  expr_node* odd = expr_new_node(5, nullptr);
  ASSERT_NE(odd, nullptr);
  EXPECT_TRUE(std::isnan(expr_eval(odd)));
  expr_optimize(odd);
  EXPECT_EQ(odd->kind, 5);
  expr_free(odd);

  // A pure node of a kind that is neither function nor closure still folds:
  // its parameters first, then itself, to the NaN it evaluates to.
  expr_node* two = expr_new_node(EXPR_CONSTANT, nullptr);
  expr_node* three = expr_new_node(EXPR_CONSTANT, nullptr);
  ASSERT_TRUE(two && three);
  two->value = 2;
  three->value = 3;
  expr_node* sum_params[2] = {two, three};
  expr_node* sum = expr_new_node(EXPR_FUNCTION0 + 2 + EXPR_FLAG_PURE, sum_params);
  ASSERT_NE(sum, nullptr);
  sum->function = fn_of(expr_add);
  double x = 1;
  expr_node* var = expr_new_node(EXPR_VARIABLE, nullptr);
  ASSERT_NE(var, nullptr);
  var->bound = &x;
  const int32_t odd_pure2 = 24 + 2 + EXPR_FLAG_PURE;  // bits 3 and 4 both set: two arguments
  expr_node* mixed_params[2] = {sum, var};
  expr_node* mixed = expr_new_node(odd_pure2, mixed_params);
  ASSERT_NE(mixed, nullptr);
  expr_optimize(mixed);
  EXPECT_EQ(mixed->kind, odd_pure2);  // a variable below: not folded
  EXPECT_EQ(mixed->parameters[0]->kind, EXPR_CONSTANT);
  EXPECT_EQ(mixed->parameters[0]->value, 5);
  EXPECT_TRUE(std::isnan(expr_eval(mixed)));
  // The old child is released before its slot is overwritten, as the parent holds the only link
  // used to free it.
  expr_free(mixed->parameters[1]);
  mixed->parameters[1] = expr_new_node(EXPR_CONSTANT, nullptr);
  ASSERT_NE(mixed->parameters[1], nullptr);
  expr_optimize(mixed);  // now every parameter is a constant; freed under LeakSanitizer
  EXPECT_EQ(mixed->kind, EXPR_CONSTANT);
  EXPECT_TRUE(std::isnan(mixed->value));
  expr_free(mixed);
  // With no parameters to wait for, the pure flag alone is enough to fold this to NaN.
  expr_node* odd_pure0 = expr_new_node(5 + EXPR_FLAG_PURE, nullptr);
  ASSERT_NE(odd_pure0, nullptr);
  expr_optimize(odd_pure0);
  EXPECT_EQ(odd_pure0->kind, EXPR_CONSTANT);
  EXPECT_TRUE(std::isnan(odd_pure0->value));
  expr_free(odd_pure0);

  // A hand-built function node without a function evaluates to NaN.
  expr_node* empty = expr_new_node(EXPR_FUNCTION0 + 1, nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(std::isnan(expr_eval(empty)));
  // The parameter slot was never filled, so both calls have to cope with an empty one.
  expr_free_params(empty);
  expr_free(empty);
}

TEST(Tree, PrintShowsOneLinePerNode) {
  Inputs in;
  expr_node* t = in.compile("I1+1");
  ASSERT_NE(t, nullptr);
  char want[256];
  // A function line shows the argument count and the parameters' addresses, and children are
  // indented by one space. The addresses differ between runs, so the expected text is built from
  // the tree itself.
  std::snprintf(want, sizeof want, "f2 %p %p\n bound %p\n 1.000000\n", static_cast<void*>(t->parameters[0]),
                static_cast<void*>(t->parameters[1]), static_cast<void*>(&in.i[0]));
  ::testing::internal::CaptureStdout();
  expr_print(t);
  std::fflush(stdout);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), want);
  expr_free(t);
}

TEST(Tree, NodesAreSeenByTheHeapGauge) {
  // Installed before compiling so that the node allocations are counted, and removed again further
  // down for the tests that follow.
  dev_heap_install([](uint32_t) {});
  expr_node* t = expr_compile("1+2", nullptr, 0, nullptr);
  const uint32_t total = dev_heap_total();
  expr_free(t);
  dev_heap_install(nullptr);
  // Two constants and the addition make three nodes. Folding leaves only one of them, so the total
  // must not drop when nodes are freed.
  EXPECT_GE(total, 3 * sizeof(expr_node));
}

// Allocator that refuses every allocation after the first `budget` ones.
int g_budget = 0;
// Blocks handed out and not yet returned. A release of null would also lower it, so it ends at 0
// only if releases match allocations exactly.
int g_live = 0;
void* limited_alloc(size_t size) {
  if (g_budget <= 0) return nullptr;
  --g_budget;
  ++g_live;
  return std::malloc(size);
}
void counted_release(void* p) {
  --g_live;
  std::free(p);
}

// Raises the budget one allocation at a time, so each failing round breaks off at a later point of
// the compile. Every round, failed or not, has to end with no live block.
TEST(Tree, CompileFailsCleanlyWhenMemoryRunsOut) {
  Inputs in;
  in.i[0] = 2, in.i[1] = 7;
  const char* text = "I1 + 2*(I2 - 3) - sin I1 + pow(I1, 2), -I2";
  expr_set_allocator(limited_alloc, counted_release);
  int built_at = -1;
  for (int budget = 0; budget < 64 && built_at < 0; ++budget) {
    g_budget = budget;
    g_live = 0;
    int err = -1;
    expr_node* t = expr_compile(text, in.vars, 4, &err);
    if (t) {
      built_at = budget;
      EXPECT_EQ(err, 0);
      // The comma discards everything before it, leaving -I2 = -7.
      EXPECT_EQ(expr_eval(t), -7);
      expr_free(t);
    } else {
      // Running out of memory is reported through the same positive code as a syntax error.
      EXPECT_GT(err, 0);
    }
    EXPECT_EQ(g_live, 0) << "budget " << budget;
  }
  // Two nulls drop the limited allocator, so later tests are not bound by its budget.
  expr_set_allocator(nullptr, nullptr);
  // Proves that budgets 0 to 5 really failed; if nothing was built below 64, built_at is still -1
  // and this fails.
  EXPECT_GT(built_at, 5);
}

}  // namespace
