// Lua script block: the time budgets of a call and of a program pass, with the
// host's elapsed-time clock moved by the test.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "blocks/lua_block.h"
#include "tests/blocks_script/script_test_support.h"

namespace {

using scripttest::StepA1;
using scripttest::Value;

// Every reading of the elapsed-time clock finds 1 ms more: time passes while
// the script runs, as it does with costly calls into the library.
uint64_t ClockMovingOnEveryReading() {
  FakeClock::mono_ms += 1;
  return FakeClock::mono_ms * 1000u;
}

class ScriptTimeBudget : public scripttest::ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    dev_tick_set_monotonic_for_test(&ClockMovingOnEveryReading);
  }
};

// A handler that counts its loop rounds in A1 and never returns.
std::string EndlessRounds(const std::string& body) {
  return "n = 0\n"
         "s = ''\n"
         "function onTimer100ms()\n"
         "  while true do\n"
         "    n = n + 1\n"
         "    A1 = n\n" +
         body +
         "\n  end\n"
         "end\n";
}

struct CostlyLoop {
  const char* name;
  const char* body;
};

void PrintTo(const CostlyLoop& c, std::ostream* os) { *os << c.name; }

class CostlyLoopScript : public ScriptTimeBudget, public ::testing::WithParamInterface<CostlyLoop> {};

TEST_P(CostlyLoopScript, CallIsStoppedByTimeLongBeforeItsInstructions) {
  DspScriptLuaE8A4* b = Make(EndlessRounds(GetParam().body));
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->IsScriptOk());
  // Each check of the budget finds 1 ms more: the call stops after a few
  // checks, a few hundred instructions, not at its instruction budget.
  const Value first = StepA1(*b);
  ASSERT_TRUE(first.has_value()) << "the outputs are written after the stop";
  EXPECT_GT(*first, 0.0);
  EXPECT_LT(*first, 1000.0);
  // The next call has a new budget.
  const Value second = StepA1(*b);
  ASSERT_TRUE(second.has_value());
  EXPECT_GT(*second, *first);
  EXPECT_LT(*second, 2 * *first + 100.0);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, CostlyLoopScript,
    ::testing::Values(CostlyLoop{"Load", "f = load('return 1 + 2 + 3')"},
                      CostlyLoop{"Concatenation", "s = s .. 'abcdefghij'; if #s > 4000 then s = '' end"},
                      CostlyLoop{"CollectGarbage", "collectgarbage('collect')"},
                      CostlyLoop{"ToString", "s = tostring(n) .. tostring({})"}),
    [](const ::testing::TestParamInfo<CostlyLoop>& info) { return std::string(info.param.name); });

TEST_F(ScriptTimeBudget, ScriptsOfOnePassShareOneBudgetAndThePassGoesOn) {
  // Circuit 0: twelve endless scripts, script k counting its rounds in user
  // variable k. Circuit 1, run after them: a constant written to variable 20.
  blocktest::ProgramBuilder p;
  p.Circuit(0);
  for (uint16_t k = 1; k <= 12; ++k) {
    const std::string script = "n = 0\nfunction onTimer100ms()\n  while true do n = n + 1; sys_uv_write(" +
                               std::to_string(k) + ", n) end\nend\n";
    p.Block(k, scripttest::kScriptType, {blocktest::Param::Text(script)});
  }
  p.Circuit(1)
      .Block(1, blocktest::kDecimal, {blocktest::Param::Float(7.0f)})
      .Block(2, blocktest::kUserVarWrite, {blocktest::Param::Int(19), blocktest::Param::Int(0)})
      .Wire(1, 0, 2, 0);
  Load(p);

  Pass();
  EXPECT_GT(dev_holding_regs[0], 0) << "the first script ran";
  // Each script takes its call budget of 5 ms of the pass's 30 ms: the last
  // ones find nothing left and are stopped at their first instruction.
  for (uint16_t k = 9; k <= 12; ++k) EXPECT_EQ(dev_holding_regs[k - 1], 0) << "script " << k;
  EXPECT_EQ(dev_holding_regs[19], 7) << "the blocks after the scripts ran";

  // The next pass has a new budget.
  const uint16_t firstRounds = dev_holding_regs[0];
  Pass();
  EXPECT_GT(dev_holding_regs[0], firstRounds);
}

TEST_F(ScriptTimeBudget, ScriptLoadedAfterThePassBudgetIsSpentStillStarts) {
  // Scripts that never return use up what the pass has.
  for (int k = 0; k < 8; ++k) {
    DspScriptLuaE8A4* b = Make(EndlessRounds(""));
    ASSERT_NE(b, nullptr);
    StepA1(*b);
  }
  DspScriptLuaE8A4* late = Make("x = 0\nfor i = 1, 20 do x = x + i end\n" + scripttest::A1Is("E1 * 2"));
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->IsScriptOk()) << "its chunk ran on a budget of its own";
}

}  // namespace
