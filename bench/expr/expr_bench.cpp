// Expression evaluator and script blocks: compile and evaluation of one
// expression, and one program pass of 30 expression or 30 script blocks.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "blocks/program.h"
#include "engine/engine.h"
#include "device/registers.h"
#include "expr/expr.h"
#include "tests/blocks/program_builder.h"

namespace {

// 40 tokens.
const char kExpression[] = "(I1+2.5)*I2-sin(I3)/(1+I4^2)+sqrt(abs(I1-I2))*3%7+I1^2-I3";

// The entries of vars hold the addresses of i, and a compiled tree reads its inputs through them.
// Keep an Inputs object in place while a tree made from it is in use: in a copy, vars would still
// point at the i of the source.
struct Inputs {
  double i[4] = {1.25, 3.5, 0.75, 2.0};
  expr_variable vars[4] = {{"I1", &i[0], EXPR_VARIABLE, nullptr},
                           {"I2", &i[1], EXPR_VARIABLE, nullptr},
                           {"I3", &i[2], EXPR_VARIABLE, nullptr},
                           {"I4", &i[3], EXPR_VARIABLE, nullptr}};
};

// The tree is freed in every round, so the measured time is compile plus free and memory does not
// grow with the iteration count.
void BM_Compile40Tokens(benchmark::State& state) {
  Inputs in;
  for (auto _ : state) {
    int err = 0;
    expr_node* tree = expr_compile(kExpression, in.vars, 4, &err);
    benchmark::DoNotOptimize(tree);
    expr_free(tree);
  }
}
BENCHMARK(BM_Compile40Tokens);

void BM_Evaluate40Tokens(benchmark::State& state) {
  Inputs in;
  int err = 0;
  expr_node* tree = expr_compile(kExpression, in.vars, 4, &err);
  if (tree == nullptr) {
    state.SkipWithError("compile failed");
    return;
  }
  for (auto _ : state) {
    // The tiny step gives each evaluation a new I1 without compiling again, since the tree reads
    // the variable by address.
    in.i[0] += 1e-9;
    benchmark::DoNotOptimize(expr_eval(tree));
  }
  expr_free(tree);
}
BENCHMARK(BM_Evaluate40Tokens);

constexpr uint16_t kScriptType = 140;

// With the constants 21.5 and 4.0 on the inputs, t is 21.5 * 0.5 + 4 = 14.75, so the timer
// function takes the else branch. User variable 1 reads 0 after the clearing in LoadThirty, so
// variable 2 receives 1.
const char kScript[] =
    "function onCreate()\n"
    "  A4 = 0\n"
    "end\n"
    "function onTimer100ms()\n"
    "  local t = E1 * 0.5 + E2\n"
    "  if t > 20 then\n"
    "    A1 = 1\n"
    "  else\n"
    "    A1 = 0\n"
    "  end\n"
    "  A2 = t\n"
    "  A3 = sys_uservar_read(1)\n"
    "  sys_uservar_write(2, A3 + 1)\n"
    "  A4 = sys_get_hour() * 60 + sys_get_minute()\n"
    "end\n";

// Circuit 0: two constants feeding inputs 0 and 1 of 30 blocks of one type.
void LoadThirty(uint16_t type, const blocktest::Param& param) {
  std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  blocktest::ProgramBuilder p;
  p.Circuit(0)
      .Block(1, blocktest::kDecimal, {blocktest::Param::Float(21.5f)})
      .Block(2, blocktest::kDecimal, {blocktest::Param::Float(4.0f)});
  for (uint16_t k = 0; k < 30; ++k) {
    p.Block(static_cast<uint16_t>(10 + k), type, {param});
    p.Wire(1, 0, static_cast<uint16_t>(10 + k), 0);
    p.Wire(2, 0, static_cast<uint16_t>(10 + k), 1);
  }
  p.WriteToImageArea();
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
}

// Runs passes; `check` tells whether the blocks did their work.
void RunPasses(benchmark::State& state, bool (*check)()) {
  uint64_t tick = 0;
  blocks::Program::Device().Tick(tick);  // the first pass also writes the image back
  for (auto _ : state) {
    tick += 100;
    blocks::Program::Device().Tick(tick);
  }
  if (!check()) state.SkipWithError("the blocks did not run");
  blocks::Program::Device().Unload();
}

bool Output0Valued() {
  double v = 0.0;
  DspComponent* b = blocks::Program::Device().Circuits().Circuit(0)->GetComponentById(39);
  return b != nullptr && b->GetOutputSignal(0)->GetValue(v);
}

bool ScriptsWrote() { return Output0Valued() && dev_holding_regs[1] == 1; }

void BM_PassOf30ExpressionBlocks(benchmark::State& state) {
  LoadThirty(blocktest::kMathExpression, blocktest::Param::Text("(I1+2.5)*I2-sin(I1)/(1+I2^2)+sqrt(abs(I1-I2))"));
  RunPasses(state, Output0Valued);
}
BENCHMARK(BM_PassOf30ExpressionBlocks);

void BM_PassOf30ScriptBlocks(benchmark::State& state) {
  LoadThirty(kScriptType, blocktest::Param::Text(kScript));
  RunPasses(state, ScriptsWrote);
}
BENCHMARK(BM_PassOf30ScriptBlocks);

}  // namespace
