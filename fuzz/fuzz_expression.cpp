// Expression text: compile with the block's four variables, evaluate, free.
#include <cstddef>
#include <cstdint>
#include <string>

#include "expr/expr.h"

// Passes the input as text down two routes: compile with four variables, evaluate and free, then
// the one-step interpreter, which gets no variables.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A zero byte inside the input ends the text early, since c_str() is read up to the first one.
  const std::string text(reinterpret_cast<const char*>(data), size);
  double in[4] = {1.5, -2.0, 0.0, 1e30};
  const expr_variable vars[4] = {{"I1", &in[0], EXPR_VARIABLE, nullptr},
                                 {"I2", &in[1], EXPR_VARIABLE, nullptr},
                                 {"I3", &in[2], EXPR_VARIABLE, nullptr},
                                 {"I4", &in[3], EXPR_VARIABLE, nullptr}};
  int error = 0;
  expr_node* tree = expr_compile(text.c_str(), vars, 4, &error);
  if (tree != nullptr) {
    volatile double v = expr_eval(tree);
    // The tree was given the address of in[0], so the same tree now meets I1 as -1.5.
    in[0] = -in[0];
    v = expr_eval(tree);
    (void)v;
    expr_free(tree);
  }
  volatile double w = expr_interp(text.c_str(), &error);
  (void)w;
  return 0;
}
