#pragma once

// Helpers for script block tests: blocks made by the factory in circuit 0 of
// an empty program, so that the sys_ functions find them.
#include <string>
#include <vector>

#include "blocks/lua_block.h"
#include "tests/blocks/block_test_support.h"
#include "tests/device/fake_time.h"

namespace scripttest {

using blocktest::Value;
using Outputs = std::vector<Value>;

constexpr uint16_t kScriptType = 140;

inline DspParameter Text(const std::string& s) { return DspParameter(DspParameterType::String, s); }

// A script whose onTimer100ms sets A1 to an expression.
inline std::string A1Is(const std::string& expression) {
  return "function onTimer100ms()\nA1 = " + expression + "\nend\n";
}

// One Process call; inputs with std::nullopt carry no value.
inline Outputs Step(DspComponent& b, const std::vector<Value>& inputs = {}) { return blocktest::Evaluate(b, inputs); }
inline Value StepA1(DspComponent& b, const std::vector<Value>& inputs = {}) { return Step(b, inputs)[0]; }

// The host's clocks stand still unless a test moves them, so no script runs
// out of time by chance.
class ScriptTest : public blocktest::BlockProgramTest {
 protected:
  void SetUp() override {
    FakeClock::Install(kThursdayMs);
    BlockProgramTest::SetUp();
    LoadWords({0});  // empty image: circuit 0 exists and is used
  }
  void TearDown() override {
    BlockProgramTest::TearDown();
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
  }

  // A new block in circuit 0 running the script.
  DspScriptLuaE8A4* Make(const std::string& script) {
    DspComponent* c = blocks::Program::Device().Circuits().CreateBlock(0, nextId_++, kScriptType);
    auto* b = dynamic_cast<DspScriptLuaE8A4*>(c);
    if (b != nullptr) b->SetParameter(0, Text(script));
    return b;
  }

 private:
  uint16_t nextId_ = 1;
};

}  // namespace scripttest
