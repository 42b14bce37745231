// Lua script block: the script contract, the sys_ functions, aliases, numbers
// of the 32-bit interpreter and the memory cap.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include <lua.hpp>

#include "blocks/lua_block.h"
#include "device/clock.h"
#include "device/heap.h"
#include "device/registers.h"
#include "tests/blocks_script/script_test_support.h"

namespace {

using scripttest::A1Is;
using scripttest::Outputs;
using scripttest::Step;
using scripttest::StepA1;
using scripttest::Text;
using scripttest::Value;

// No value on any output, which differs from four zeros: a block that runs writes 0.0 to outputs
// its script never set, an idle block writes nothing.
const Outputs kNothing = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};

// The block stands alone here, outside any program, and runs the script it is constructed with.
TEST(ScriptBlock, DefaultScriptDoublesInputOne) {
  DspScriptLuaE8A4 b;
  EXPECT_EQ(b.GetInputCount(), 8);
  EXPECT_EQ(b.GetOutputCount(), 4);
  ASSERT_EQ(b.GetParameterCount(), 1);
  EXPECT_EQ(*b.GetParameter(0)->GetString(),
            "function onTimer100ms()\nA1 = E1 * 2\nend\n\nfunction onCreate()\nend");
  EXPECT_TRUE(b.IsScriptOk());
  EXPECT_GT(b.GetAllocatedBytes(), 0);
  EXPECT_LE(b.GetAllocatedBytes(), 30000);

  // 1.5 * 2 = 3.0 for A1; A2 to A4 were never assigned and come out as 0.0.
  EXPECT_EQ(scripttest::Step(b, {1.5}), (Outputs{3.0, 0.0, 0.0, 0.0}));
  // E1 keeps its last value while input 1 has none; all outputs are written.
  EXPECT_EQ(scripttest::Step(b, {}), (Outputs{3.0, 0.0, 0.0, 0.0}));
}

// Adds nothing to the base fixture; it gives these tests their own suite name.
class Script : public scripttest::ScriptTest {};

TEST_F(Script, WithoutOnTimerTextNothingRuns) {
  // A blank before the parenthesis: the substring test does not see it.
  DspScriptLuaE8A4* b = Make(
      "function onTimer100ms ()\nA1 = 1\nend\n"
      "function onCreate() sys_uservar_write(1, 7) end");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->IsScriptOk());
  // The block looks for the function name directly followed by the parenthesis in the script text.
  // Valid Lua with a blank in between therefore loads but is never called.
  EXPECT_FALSE(b->HasOnTimer100ms());
  EXPECT_EQ(Step(*b, {1.0}), kNothing);
  EXPECT_EQ(dev_holding_regs[0], 0);  // onCreate never ran
}

TEST_F(Script, SyntaxErrorThenFixRunsOnCreateFirst) {
  // The text does contain the searched name and parenthesis, so it is the failed load that keeps
  // the block idle here.
  DspScriptLuaE8A4* b = Make("function onTimer100ms( A1 = 1");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsScriptOk());
  EXPECT_EQ(Step(*b, {1.0}), kNothing);

  // The start values tell the stages apart: the chunk sets n to 0, onCreate to 10, and the first
  // timer call makes 11. Without onCreate the first result would be 1.
  const std::string fixed =
      "n = 0\n"
      "function onCreate() n = 10 end\n"
      "function onTimer100ms() n = n + 1; A1 = n end\n";
  ASSERT_TRUE(b->SetParameter(0, Text(fixed)));
  EXPECT_TRUE(b->IsScriptOk());
  EXPECT_EQ(StepA1(*b), Value(11.0));
  EXPECT_EQ(StepA1(*b), Value(12.0));
  // Applying the same text again starts afresh, onCreate included.
  ASSERT_TRUE(b->SetParameter(0, Text(fixed)));
  // 11 and not 13: applying a text builds new script state even when the text is unchanged.
  EXPECT_EQ(StepA1(*b), Value(11.0));
}

TEST_F(Script, RuntimeErrorInChunkLeavesBlockIdle) {
  // The timer function is already defined when the error is raised, yet a chunk that fails at run
  // time counts as not loaded, so the function is not called.
  DspScriptLuaE8A4* b = Make("function onTimer100ms() A1 = 1 end\nerror('stop')");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsScriptOk());
  EXPECT_EQ(Step(*b), kNothing);
}

TEST_F(Script, OutputsAreReadBackAndConverted) {
  // Covers the conversions on read-back: a number, numeric text, a table, nil, and a global that
  // builds on its own last value.
  DspScriptLuaE8A4* b = Make(
      "function onTimer100ms()\n"
      "  A1 = 0.1\n"
      "  A2 = '12'\n"
      "  if E1 == 1 then A3 = {} else A3 = nil end\n"
      "  A4 = A4 + 1\n"
      "end\n");
  ASSERT_NE(b, nullptr);
  // 0.1 passes through single precision and widens to 0.10000000149011612. The text '12' becomes
  // 12, and the table counts as 0. A4 starts at 0 and carries over, so it gives 1 here and 2 on
  // the next pass.
  EXPECT_EQ(Step(*b, {1.0}), (Outputs{0.10000000149011612, 12.0, 0.0, 1.0}));
  EXPECT_EQ(Step(*b, {0.0}), (Outputs{0.10000000149011612, 12.0, 0.0, 2.0}));
}

TEST_F(Script, InputsAreSinglePrecisionAndKeepTheirLastValue) {
  DspScriptLuaE8A4* b = Make(
      "function onTimer100ms()\n"
      "  A1 = E1; A2 = E3; A3 = E8; A4 = E2\n"
      "end\n");
  ASSERT_NE(b, nullptr);
  const double kInf = std::numeric_limits<double>::infinity();
  // 1e300 is beyond the range of a 32-bit float, so E2 becomes infinity. Inputs 4 to 7 have no
  // value.
  EXPECT_EQ(Step(*b, {0.1, 1e300, 5.0, {}, {}, {}, {}, -2.0}), (Outputs{0.10000000149011612, 5.0, -2.0, kInf}));
  // Input 3 loses its value: E3 keeps 5.
  EXPECT_EQ(Step(*b, {1.0}), (Outputs{1.0, 5.0, -2.0, kInf}));
}

TEST_F(Script, ErrorInACallStillWritesWhatWasSet) {
  DspScriptLuaE8A4* b = Make("function onTimer100ms() A1 = A1 + 5; error('x'); A2 = 1 end");
  ASSERT_NE(b, nullptr);
  // The outputs are read back even though the call failed: A1 was set before the error, and A2 = 1
  // was never reached.
  EXPECT_EQ(Step(*b), (Outputs{5.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(Step(*b), (Outputs{10.0, 0.0, 0.0, 0.0}));
  // A failed call leaves its error object on the Lua stack; if it were not popped, the stack would
  // grow with each failing pass.
  EXPECT_EQ(lua_gettop(b->GetLuaState()), 0);  // no error objects pile up
}

TEST_F(Script, MissingFunctionStillWritesOutputs) {
  // The name appears only in a comment: the call fails, the chunk's A2 is
  // overwritten by the value pushed before the call.
  DspScriptLuaE8A4* b = Make("-- onTimer100ms(\nA2 = 3");
  ASSERT_NE(b, nullptr);
  // The flag tells that the chunk compiled and ran, not that the functions named in the text
  // exist.
  EXPECT_TRUE(b->IsScriptOk());
  EXPECT_EQ(Step(*b), (Outputs{0.0, 0.0, 0.0, 0.0}));
}

TEST_F(Script, OnCreateOnlyOnceAndBeforeTheTimer) {
  DspScriptLuaE8A4* b = Make(
      "order = ''\n"
      "function onCreate() A1 = A1 + 100 end\n"
      "function onTimer100ms() A1 = A1 + 1 end\n");
  ASSERT_NE(b, nullptr);
  // A1 goes from 0 to 100 in onCreate and to 101 in the timer call of the same pass, so what
  // onCreate sets is not overwritten in between.
  EXPECT_EQ(StepA1(*b), Value(101.0));
  EXPECT_EQ(StepA1(*b), Value(102.0));
  // Once onCreate has run the flag reads false, which is why the second pass adds just 1.
  EXPECT_FALSE(b->HasOnCreate());
}

// An expression to be assigned to A1 and the value output 1 must then show.
struct Expect {
  std::string expression;
  double a1;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const Expect& e, std::ostream* os) { *os << e.expression; }

// One test body serves all expression tables below, so the registers and clock values it sets are
// shared by all of them.
class ScriptValue : public scripttest::ScriptTest, public ::testing::WithParamInterface<Expect> {};

TEST_P(ScriptValue, A1) {
  // User variables count from 1 and registers from 0, so these three are variables 1, 2 and 100,
  // the last being the highest valid number.
  dev_holding_regs[0] = 65535;
  dev_holding_regs[1] = 0x8000;
  dev_holding_regs[99] = 1234;
  dev_clock_set_for_test(DEV_CLOCK_SECOND, 5);
  dev_clock_set_for_test(DEV_CLOCK_MINUTE, 6);
  dev_clock_set_for_test(DEV_CLOCK_HOUR, 7);
  dev_clock_set_for_test(DEV_CLOCK_WEEKDAY, 3);
  dev_clock_set_for_test(DEV_CLOCK_DAY, 24);
  dev_clock_set_for_test(DEV_CLOCK_MONTH, 12);
  dev_clock_set_for_test(DEV_CLOCK_YEAR, 25);
  dev_clock_set_for_test(DEV_CLOCK_VALID, 0);  // not looked at
  DspScriptLuaE8A4* b = Make(A1Is(GetParam().expression));
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->IsScriptOk()) << GetParam().expression;
  EXPECT_EQ(StepA1(*b), Value(GetParam().a1)) << GetParam().expression;
}

// The second argument selects the sign: left out or nonzero it reads signed, so 65535 gives -1,
// and zero reads unsigned. 0.5 acts as 0 there. A wrong number of arguments, a number outside 1 to
// 100, or one that is not whole gives 0 instead of an error. Numeric text is accepted.
INSTANTIATE_TEST_SUITE_P(
    UserVarRead, ScriptValue,
    ::testing::Values(Expect{"sys_uservar_read(1)", -1}, Expect{"sys_uservar_read(1, 0)", 65535},
                      Expect{"sys_uservar_read(1, 1)", -1}, Expect{"sys_uservar_read(1, 0.5)", 65535},
                      Expect{"sys_uservar_read(2)", -32768}, Expect{"sys_uservar_read(100)", 1234},
                      Expect{"sys_uservar_read(0)", 0}, Expect{"sys_uservar_read(101)", 0},
                      Expect{"sys_uservar_read()", 0}, Expect{"sys_uservar_read(1, 0, 0)", 0},
                      Expect{"sys_uservar_read(1.5)", 0}, Expect{"sys_uservar_read('1', '0')", 65535},
                      Expect{"sys_uservar_read({})", 0}, Expect{"sys_uv_read(1, 0)", 65535},
                      Expect{"sys_uv_read(2)", -32768}));

// The seven clock fields are set to different values, so a function that read the wrong field
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Clock, ScriptValue,
    ::testing::Values(Expect{"sys_get_second()", 5}, Expect{"sys_get_minute()", 6}, Expect{"sys_get_hour()", 7},
                      Expect{"sys_get_weekday()", 3}, Expect{"sys_get_day()", 24},
                      Expect{"sys_get_month()", 12}, Expect{"sys_get_year()", 25}));

// Numbers of the interpreter: float numbers and 32-bit integers.
INSTANTIATE_TEST_SUITE_P(
    Numbers32, ScriptValue,
    ::testing::Values(Expect{"2147483647 + 1", -2147483648.0},
                      Expect{"(math.maxinteger == 2147483647) and 1 or 0", 1},
                      Expect{"(0.1 + 0.2 == 0.3) and 1 or 0", 1},
                      Expect{"(16777216.0 + 1 == 16777216.0) and 1 or 0", 1},
                      Expect{"(math.type(3000000000) == 'float') and 1 or 0", 1},
                      Expect{"(tostring(1/3) == '0.3333333') and 1 or 0", 1},
                      Expect{"(tostring(2^24) == '1.677722e+07') and 1 or 0", 1},
                      Expect{"7 // 2", 3}, Expect{"2^31", 2147483648.0}, Expect{"math.floor(2.7)", 2}));

// The last row finds math missing because its text never has the name followed by a dot, which is
// what makes the block open that library.
INSTANTIATE_TEST_SUITE_P(
    Libraries, ScriptValue,
    ::testing::Values(
        Expect{"(string == nil and table == nil and io == nil and os == nil and coroutine == nil and "
               "utf8 == nil and debug == nil and package == nil and require == nil) and 1 or 0",
               1},
        Expect{"(type(print) == 'function' and type(pcall) == 'function') and 1 or 0", 1},
        Expect{"(dofile == nil and loadfile == nil) and 1 or 0", 1},
        Expect{"(math == nil) and 1 or 0", 1}));

TEST_F(Script, MathOnlyWhenTheTextSaysMathDot) {
  DspScriptLuaE8A4* b = Make(A1Is("math.floor(E1)"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(StepA1(*b, {2.7}), Value(2.0));
  // Here the name is followed by a line break instead of a dot, so the library stays closed and m
  // is nil.
  b = Make("m = math\n" + A1Is("(m == nil) and 1 or 0"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(StepA1(*b), Value(1.0));
}

// The call uses the 1-based variable number while reg is the 0-based register index: variable 5 is
// register 4.
struct WriteCase {
  std::string call;
  uint16_t reg;
  uint16_t expected;  // register 4 holds 9 and register 99 holds 0 before the call
};

void PrintTo(const WriteCase& w, std::ostream* os) { *os << w.call; }

class UserVarWrite : public scripttest::ScriptTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(UserVarWrite, Register) {
  DspScriptLuaE8A4* b = Make("function onTimer100ms() " + GetParam().call + " end");
  ASSERT_NE(b, nullptr);
  // The 9 separates a call that writes nothing from one that writes 0.
  dev_holding_regs[4] = 9;
  Step(*b);
  EXPECT_EQ(dev_holding_regs[GetParam().reg], GetParam().expected) << GetParam().call;
}

// Values are cut to 16 bits: 70000 gives 4464 and -1 gives 65535. A value that is no 32-bit
// integer, such as 2.5 or a table, still writes, namely 0. A wrong argument count or a variable
// number outside 1 to 100 writes nothing. A third argument is allowed and does not change the
// result.
INSTANTIATE_TEST_SUITE_P(
    Calls, UserVarWrite,
    ::testing::Values(WriteCase{"sys_uservar_write(5, 70000)", 4, 4464}, WriteCase{"sys_uservar_write(5, 2.5)", 4, 0},
                      WriteCase{"sys_uservar_write(5)", 4, 9}, WriteCase{"sys_uservar_write(5, 3, 1)", 4, 3},
                      WriteCase{"sys_uservar_write(5, 3, 1, 2)", 4, 9}, WriteCase{"sys_uservar_write(5, -1)", 4, 65535},
                      WriteCase{"sys_uservar_write(5, 3000000000)", 4, 0},  // not a 32-bit integer
                      WriteCase{"sys_uservar_write(5, '7')", 4, 7}, WriteCase{"sys_uservar_write(5, {})", 4, 0},
                      WriteCase{"sys_uservar_write(0, 1)", 99, 0}, WriteCase{"sys_uservar_write(101, 1)", 4, 9},
                      WriteCase{"sys_uservar_write(100, 1)", 99, 1}, WriteCase{"sys_uv_write(5, 12)", 4, 12}));

// One alias is made while the chunk loads, the other inside the timer call. The second is read in
// the very next statement, so sys_alias has to set the new global itself instead of leaving it to
// the next pass.
TEST_F(Script, InputAliasIsReadableAtOnce) {
  DspScriptLuaE8A4* b = Make(
      "sys_alias('E1', 'temp')\n"
      "function onTimer100ms()\n"
      "  sys_alias('E2', 'setpoint')\n"
      "  A1 = temp; A2 = setpoint\n"
      "end\n");
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b->GetInputAlias(0), "temp");
  EXPECT_EQ(Step(*b, {4.0, 21.0}), (Outputs{4.0, 21.0, 0.0, 0.0}));
  EXPECT_EQ(Step(*b, {5.0, 22.0}), (Outputs{5.0, 22.0, 0.0, 0.0}));
}

TEST_F(Script, OutputAliasReplacesTheReadBackAndCanBeRemoved) {
  DspScriptLuaE8A4* b = Make(
      "function onTimer100ms()\n"
      "  if E2 == 1 then sys_alias('A1', 'heat') else sys_alias('A1', '') end\n"
      "  heat = E1 * 3; A1 = 99\n"
      "end\n");
  ASSERT_NE(b, nullptr);
  // With the alias in place output 1 is read from heat, 2 * 3 = 6, and the 99 in A1 is ignored. An
  // empty alias restores the read from A1.
  EXPECT_EQ(StepA1(*b, {2.0, 1.0}), Value(6.0));
  EXPECT_STREQ(b->GetOutputAlias(0), "heat");
  EXPECT_EQ(StepA1(*b, {2.0, 0.0}), Value(99.0));
  EXPECT_STREQ(b->GetOutputAlias(0), "");
}

TEST_F(Script, InputAliasNamedLikeAnOutputTakesTheInputValue) {
  // E globals are written after the A globals, so the alias wins.
  DspScriptLuaE8A4* b = Make("sys_alias('E1', 'A2')\nfunction onTimer100ms() end");
  ASSERT_NE(b, nullptr);
  // The timer function is empty: the 7 reaches output 2 because A2 already holds it when the
  // outputs are read back.
  EXPECT_EQ(Step(*b, {7.0}), (Outputs{0.0, 7.0, 0.0, 0.0}));
}

TEST_F(Script, AliasNamesAndLengthsOutsideTheRules) {
  // 31 characters is the longest alias that is kept. One of 32 is dropped as a whole, not
  // shortened.
  const std::string a31(31, 'x');
  const std::string a32(32, 'y');
  DspScriptLuaE8A4* b = Make(
      "sys_alias('E9', 'a'); sys_alias('A5', 'b'); sys_alias('B1', 'c'); sys_alias('E0', 'd')\n"
      "sys_alias('e1', 'e'); sys_alias('E'); sys_alias('E', 'f'); sys_alias({}, 'g'); sys_alias('A2', {})\n"
      "sys_alias('A3', '" + a32 + "')\n"
      "sys_alias('E8xyz', '" + a31 + "')\n"
      "sys_alias('A4', 12)\n"
      "function onTimer100ms() end\n");
  ASSERT_NE(b, nullptr);
  // A refused alias raises no Lua error; otherwise the first bad call would end the chunk and the
  // later ones would go untested.
  ASSERT_TRUE(b->IsScriptOk());
  for (int k = 0; k < 7; ++k) EXPECT_STREQ(b->GetInputAlias(k), "") << k;
  EXPECT_EQ(b->GetInputAlias(7), a31);  // only two characters of the name count
  EXPECT_STREQ(b->GetOutputAlias(0), "");
  EXPECT_STREQ(b->GetOutputAlias(1), "");
  EXPECT_STREQ(b->GetOutputAlias(2), "");
  EXPECT_STREQ(b->GetOutputAlias(3), "12");  // numbers turn into text
  // A reload clears every alias.
  ASSERT_TRUE(b->SetParameter(0, Text("function onTimer100ms() end")));
  EXPECT_STREQ(b->GetInputAlias(7), "");
  EXPECT_STREQ(b->GetOutputAlias(3), "");
}

TEST_F(Script, AliasWithoutAPlaceInTheProgramDoesNothing) {
  // Not in a circuit and without its type number: sys_alias finds no block.
  DspScriptLuaE8A4 loose;
  // The parameter is accepted although the alias call has no effect. The global temp stays nil, so
  // output 1 shows 0.0 instead of the input's 3.0.
  ASSERT_TRUE(loose.SetParameter(0, Text("sys_alias('E1', 'temp')\n" + A1Is("temp"))));
  EXPECT_STREQ(loose.GetInputAlias(0), "");
  EXPECT_EQ(StepA1(loose, {3.0}), Value(0.0));
}

// The search goes from a Lua state to its block and covers blocks placed in the program. A null
// state or the state of a block outside it gives null.
TEST_F(Script, LuaBlockFindByState) {
  DspScriptLuaE8A4* first = Make("function onTimer100ms() end");
  DspScriptLuaE8A4* second = Make("function onTimer100ms() end");
  ASSERT_TRUE(first && second);
  EXPECT_EQ(blocks::LuaBlockFind(first->GetLuaState()), first);
  EXPECT_EQ(blocks::LuaBlockFind(second->GetLuaState()), second);
  EXPECT_EQ(blocks::LuaBlockFind(nullptr), nullptr);
  DspScriptLuaE8A4 loose;
  EXPECT_EQ(blocks::LuaBlockFind(loose.GetLuaState()), nullptr);
}

TEST_F(Script, RunsInALoadedProgram) {
  blocktest::ProgramBuilder p;
  p.Circuit(2)
      .Block(1, blocktest::kDecimal, {blocktest::Param::Float(2.5f)})
      .Block(7, scripttest::kScriptType,
             {blocktest::Param::Text("sys_alias('E1', 'x')\nfunction onTimer100ms() A1 = x * 2; "
                                     "sys_uv_write(3, A1) end")})
      .Wire(1, 0, 7, 0);
  Load(p);
  DspComponent* b = Block(2, 7);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetTypeId(), scripttest::kScriptType);
  // One pass is enough for the whole chain: 2.5 from block 1 arrives as x, is doubled to 5, and
  // goes to output 1 and to user variable 3, which is register 2.
  Pass();
  double v = 0.0;
  ASSERT_TRUE(b->GetOutputSignal(0)->GetValue(v));
  EXPECT_EQ(v, 5.0);
  EXPECT_EQ(dev_holding_regs[2], 5);
}

TEST_F(Script, MemoryCapEndsTheCallAndTheBlockGoesOn) {
  // The table is global, so it stays filled between calls and later passes start with little
  // memory left. The counter in A2 shows that the function is still entered each time.
  DspScriptLuaE8A4* b = Make(
      "t = {}\n"
      "function onTimer100ms()\n"
      "  A2 = A2 + 1\n"
      "  for i = 1, 100000 do t[#t + 1] = i end\n"
      "  A1 = 1\n"
      "end\n");
  ASSERT_NE(b, nullptr);
  for (int pass = 1; pass <= 3; ++pass) {
    // A2 was raised before the loop ran out of memory and is read back; A1 = 1 comes after the
    // loop and is never reached.
    EXPECT_EQ(Step(*b), (Outputs{0.0, static_cast<double>(pass), 0.0, 0.0})) << pass;
    EXPECT_LE(b->GetAllocatedBytes(), 30000);
    // The lower bound shows that the state with its filled table is kept after the error, not
    // thrown away and rebuilt.
    EXPECT_GT(b->GetAllocatedBytes(), 15000);
  }
}

TEST_F(Script, ChunkThatRunsOutOfMemoryFailsToLoad) {
  // The loop runs in the chunk itself, so the memory error counts as a failed load, unlike one
  // raised inside the timer function.
  DspScriptLuaE8A4* b = Make("t = {} for i = 1, 1e6 do t[i] = i end\n" + A1Is("1"));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsScriptOk());
  EXPECT_LE(b->GetAllocatedBytes(), 30000);
  EXPECT_EQ(Step(*b), kNothing);
}

TEST_F(Script, FullMemoryDuringAliasesAndGlobalsIsContained) {
  // The chunk leaves the state full: every global that the block sets later
  // is a new key that needs memory.
  DspScriptLuaE8A4* b = Make(
      "function onTimer100ms()\n"
      "  A1 = 1\n"
      "  sys_alias('E1', 'in_alias_' .. #t)\n"
      "  sys_alias('A2', 'out_alias')\n"
      "end\n"
      "t = {}\n"
      "pcall(function() while true do t[#t + 1] = #t end end)\n");
  ASSERT_NE(b, nullptr);
  // The script's own pcall catches the memory error, so the chunk ends normally with the memory
  // still used up.
  ASSERT_TRUE(b->IsScriptOk());
  for (int pass = 0; pass < 5; ++pass) {
    // The outputs are left unchecked. What matters is that the pass returns: in Lua, a memory
    // error outside a protected call ends in the panic handler and aborts the process, so the
    // block's own writes of globals need protection too.
    Step(*b, {1.0});
    EXPECT_LE(b->GetAllocatedBytes(), 30000);
    EXPECT_EQ(lua_gettop(b->GetLuaState()), 0);
  }
}

TEST(LuaBlockAlloc, InterpreterMemoryIsSeenByTheHeapGauge) {
  // The gauge must be installed before the block is constructed, so that the interpreter's first
  // allocations are counted.
  dev_heap_install([](uint32_t) {});
  DspScriptLuaE8A4 b;
  // Read while the block is alive and before the gauge is removed. The total may include other
  // allocations, so it is compared as a lower bound.
  const uint32_t total = dev_heap_total();
  dev_heap_install(nullptr);
  EXPECT_GE(total, static_cast<uint32_t>(b.GetAllocatedBytes()));
}

TEST(LuaBlockAlloc, CapOf30000Bytes) {
  int32_t total = 0;
  // For a new block Lua passes the object's type in place of the old size. Subtracting it would
  // make the total too small, so it must be ignored when the pointer is null.
  void* a = blocks::LuaBlockAlloc(&total, nullptr, LUA_TTABLE, 29990);  // the old size is a type tag
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(total, 29990);
  void* b = blocks::LuaBlockAlloc(&total, nullptr, LUA_TSTRING, 10);  // 30000 itself is allowed
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(total, 30000);
  EXPECT_EQ(blocks::LuaBlockAlloc(&total, nullptr, 0, 1), nullptr);
  // Growing by one byte would make 30001. The refusal leaves the total alone and the old memory
  // valid, as Lua expects; b is freed further down.
  EXPECT_EQ(blocks::LuaBlockAlloc(&total, b, 10, 11), nullptr);
  EXPECT_EQ(total, 30000);
  // Added to 30000, the largest size_t would wrap round to 29999 and seem to fit, so the limit
  // check must not overflow.
  EXPECT_EQ(blocks::LuaBlockAlloc(&total, nullptr, 0, static_cast<size_t>(-1)), nullptr);
  std::memset(a, 0x5A, 100);
  a = blocks::LuaBlockAlloc(&total, a, 29990, 100);  // shrinking keeps the contents
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(static_cast<unsigned char*>(a)[99], 0x5A);
  // 30000 - 29990 + 100 = 110, the new size of a plus the 10 bytes of b.
  EXPECT_EQ(total, 110);
  // A new size of 0 frees the memory and returns null, which is not a failure here. The total
  // drops by the old size, to 10 and then to 0.
  EXPECT_EQ(blocks::LuaBlockAlloc(&total, a, 100, 0), nullptr);
  EXPECT_EQ(blocks::LuaBlockAlloc(&total, b, 10, 0), nullptr);
  EXPECT_EQ(total, 0);
  // Freeing a null pointer is a request Lua may make; it must change nothing.
  EXPECT_EQ(blocks::LuaBlockAlloc(&total, nullptr, 0, 0), nullptr);
  EXPECT_EQ(total, 0);
}

}  // namespace
