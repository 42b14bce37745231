// Lua script block: scripts that never return, that try to reach the host or
// to load bytecode, and errors that must stay inside the interpreter.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include <lua.hpp>

#include "blocks/lua_block.h"
#include "tests/blocks_script/script_test_support.h"

namespace {

using scripttest::A1Is;
using scripttest::Outputs;
using scripttest::Step;
using scripttest::StepA1;
using scripttest::Text;
using scripttest::Value;

// Drives the script block with Lua code that loops or recurses without end, raises odd errors or
// offers bytecode, and checks that control returns to the host with defined outputs. Tests build a
// block with Make, look at IsScriptOk for the result of the load, then step it and compare the
// four outputs. The host's clocks stand still here, so an endless loop has to be ended by
// something other than elapsed time. CheckedRun also demands an empty Lua stack, since values left
// behind by a stopped call would pile up over the passes.
class ScriptSafety : public scripttest::ScriptTest {
 protected:
  // Runs one pass (a script that never stops would hang it) and checks the stack is left empty.
  Outputs CheckedRun(DspScriptLuaE8A4& b, const std::vector<Value>& inputs = {}) {
    Outputs out = Step(b, inputs);
    EXPECT_EQ(lua_gettop(b.GetLuaState()), 0);
    return out;
  }
};

struct Runaway {
  const char* name;
  std::string script;
  Outputs first;  // outputs of each pass
};

void PrintTo(const Runaway& r, std::ostream* os) { *os << r.name; }

class RunawayScript : public ScriptSafety, public ::testing::WithParamInterface<Runaway> {};

// The second run shows that a stop is not final: the block stays usable and the next pass gives
// the same outputs. Values a script assigned before its loop are still written, such as A1 = 3 in
// Plain.
TEST_P(RunawayScript, PassReturnsAndOutputsAreWritten) {
  DspScriptLuaE8A4* b = Make(GetParam().script);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->IsScriptOk());
  EXPECT_EQ(CheckedRun(*b), GetParam().first);
  EXPECT_EQ(CheckedRun(*b), GetParam().first);
}

// CaughtByPcall and LoopingHandler catch the stop inside the script and loop again, so ending the
// inner function alone is not enough. Recursion adds 1 after the inner call, which makes it no
// tail call, so its stack grows. InOnCreate expects a stopped onCreate to leave onTimer100ms
// working.
INSTANTIATE_TEST_SUITE_P(
    Loops, RunawayScript,
    ::testing::Values(
        Runaway{"Plain", "function onTimer100ms() A1 = 3; while true do end end", {3.0, 0.0, 0.0, 0.0}},
        Runaway{"CaughtByPcall",
                "function onTimer100ms()\n"
                "  A1 = 1\n"
                "  while true do pcall(function() while true do end end) end\n"
                "end",
                {1.0, 0.0, 0.0, 0.0}},
        Runaway{"LoopingHandler",
                "function onTimer100ms()\n"
                "  A1 = 2\n"
                "  while true do\n"
                "    xpcall(function() while true do end end, function() while true do end end)\n"
                "  end\n"
                "end",
                {2.0, 0.0, 0.0, 0.0}},
        Runaway{"Recursion", "function f(n) return f(n + 1) + 1 end\nfunction onTimer100ms() A1 = 4; f(1) end",
                {4.0, 0.0, 0.0, 0.0}},
        Runaway{"InOnCreate",
                "function onCreate() while true do end end\n"
                "function onTimer100ms() A1 = 1 end",
                {1.0, 0.0, 0.0, 0.0}},
        Runaway{"GlobalsMetatable",
                // Setting and reading the E and A globals runs these loops.
                "function onTimer100ms() A1 = 1 end\n"
                "setmetatable(_G, {__index = function() while true do end end,\n"
                "                  __newindex = function() while true do end end})",
                {0.0, 0.0, 0.0, 0.0}}),
    [](const ::testing::TestParamInfo<Runaway>& info) { return std::string(info.param.name); });

TEST_F(ScriptSafety, RunawayChunkFailsToLoad) {
  DspScriptLuaE8A4* b = Make("while true do end\n" + A1Is("1"));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsScriptOk());
  // The loop comes before the function definition, so no handler exists; the outputs carry no
  // value, which differs from 0.0.
  EXPECT_EQ(Step(*b), (Outputs{std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
}

TEST_F(ScriptSafety, BudgetIsRenewedForEveryCall) {
  // Each call runs a loop well inside the budget; many passes add up to more
  // than one budget without being stopped.
  DspScriptLuaE8A4* b = Make("function onTimer100ms() local s = 0; for i = 1, 50000 do s = s + 1 end; A1 = A1 + 1 end");
  ASSERT_NE(b, nullptr);
  // A1 keeps its value between passes, so pass k yields k. A pass stopped in its loop would miss
  // the addition and break the count; 40 passes make 2000000 rounds.
  for (int pass = 1; pass <= 40; ++pass) ASSERT_EQ(StepA1(*b), Value(static_cast<double>(pass)));
}

TEST_F(ScriptSafety, FinalizersAreRefused) {
  DspScriptLuaE8A4* b = Make(
      "ok = pcall(setmetatable, {}, {__gc = function() while true do end end})\n"
      "plain = setmetatable({}, {x = 5})\n"
      "function onTimer100ms() A1 = ok and 1 or 0; A2 = getmetatable(plain).x end");
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->IsScriptOk());
  // A1 is 0 because pcall reported the refused __gc, while A2 reads 5 through a metatable without
  // one.
  EXPECT_EQ(Step(*b), (Outputs{0.0, 5.0, 0.0, 0.0}));
  // Closing the state must not run a looping finalizer either.
  ASSERT_TRUE(b->SetParameter(0, Text("function onTimer100ms() end")));
}

// A real binary chunk of "return 42", written as a Lua string literal.
std::string BytecodeLiteral() {
  lua_State* L = luaL_newstate();
  std::string bytes;
  if (L != nullptr && luaL_loadstring(L, "return 42") == LUA_OK) {
    lua_dump(
        L,
        [](lua_State*, const void* p, size_t n, void* ud) {
          static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
          return 0;
        },
        &bytes, 0);
  }
  if (L != nullptr) lua_close(L);
  std::string literal = "\"";
  // The bytes are read as unsigned so that values above 127 don't turn negative. Three digits keep
  // an escape apart from a digit after it: byte 27 becomes \027.
  for (unsigned char c : bytes) {
    char esc[8];
    std::snprintf(esc, sizeof esc, "\\%03u", c);
    literal += esc;
  }
  return literal + "\"";
}

TEST_F(ScriptSafety, LoadTakesTextChunksOnly) {
  const std::string bytecode = BytecodeLiteral();
  // A failed dump would leave just the two quotes, 2 characters, and the test would then load an
  // empty text.
  ASSERT_GT(bytecode.size(), 20u);
  DspScriptLuaE8A4* b = Make(
      "f, err = load(" + bytecode + ")\n"
      "g = load(" + bytecode + ", 'chunk', 'b')\n"
      "function onTimer100ms()\n"
      "  A1 = (f == nil and g == nil) and 1 or 0\n"
      "  A2 = load('return 40 + 2')()\n"
      "  A3 = load('return ...', 'c', 't', {})(7)\n"
      "end");
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(b->IsScriptOk());
  EXPECT_EQ(Step(*b), (Outputs{1.0, 42.0, 7.0, 0.0}));
}

TEST_F(ScriptSafety, ScriptTextThatIsBytecodeDoesNotLoad) {
  DspScriptLuaE8A4* b = Make("\x1bLua\x53 function onTimer100ms() A1 = 1 end");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsScriptOk());
}

// A1 is raised before the error, so the count proves that each pass ran and its outputs were
// written. Pass 5 throws a value whose __tostring never returns, which matters if the host turns
// the error into text; pass 6 runs without an error after all of them.
TEST_F(ScriptSafety, ErrorsOfEveryKindStayInside) {
  DspScriptLuaE8A4* b = Make(
      "function onTimer100ms()\n"
      "  A1 = A1 + 1\n"
      "  if A1 == 1 then error({}) end\n"
      "  if A1 == 2 then error(nil) end\n"
      "  if A1 == 3 then local x = nil; x.y = 1 end\n"
      "  if A1 == 4 then return 1 + {} end\n"
      "  if A1 == 5 then error(setmetatable({}, {__tostring = function() while true do end end})) end\n"
      "end");
  ASSERT_NE(b, nullptr);
  for (int pass = 1; pass <= 6; ++pass) EXPECT_EQ(CheckedRun(*b)[0], Value(static_cast<double>(pass)));
}

}  // namespace
