#pragma once

// GoogleTest fixture and helpers for block and program tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blocks/program.h"
#include "device/registers.h"
#include "engine/engine.h"
#include "tests/blocks/program_builder.h"

namespace blocktest {

using Value = std::optional<double>;
constexpr uint16_t kNone = 0xFFFF;

// One Process call of a block outside any circuit: inputs with std::nullopt
// carry no value; answers every output (std::nullopt for an output not written).
inline std::vector<Value> Evaluate(DspComponent& block, const std::vector<Value>& inputs = {}) {
  DspSignalBus in;
  in.AddSignals(block.GetInputCount());
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i]) in.SetValue(static_cast<int32_t>(i), *inputs[i]);
  }
  DspSignalBus out;
  out.AddSignals(block.GetOutputCount());
  block.Process(in, out);
  std::vector<Value> result;
  for (int32_t k = 0; k < out.GetSignalCount(); ++k) {
    double v = 0.0;
    result.push_back(out.GetValue(k, v) ? Value(v) : std::nullopt);
  }
  return result;
}

// Output 0 of one Process call.
inline Value Evaluate0(DspComponent& block, const std::vector<Value>& inputs = {}) {
  const std::vector<Value> out = Evaluate(block, inputs);
  return out.empty() ? std::nullopt : out[0];
}

// Clears both register arrays and the program before and after every test; the
// tick advances by 100 ms per pass.
class BlockProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blocks::Program::Device().Unload();
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    std::memset(dev_input_regs, 0, sizeof dev_input_regs);
  }
  void TearDown() override { blocks::Program::Device().Unload(); }

  static void Load(const ProgramBuilder& p) {
    p.WriteToImageArea();
    blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  }
  static void LoadWords(const std::vector<uint16_t>& words) {
    ProgramBuilder::WriteImage(words);
    blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  }

  void Pass() {
    blocks::Program::Device().Tick(tick_);
    tick_ += 100;
  }
  void Passes(int n) {
    for (int i = 0; i < n; ++i) Pass();
  }

  static void Select(uint16_t circuit) { dev_holding_regs[HR_EDIT_CIRCUIT] = circuit; }
  static void Command(uint16_t command, uint16_t a1 = 0, uint16_t a2 = 0, uint16_t a3 = 0, uint16_t a4 = 0) {
    dev_holding_regs[HR_EDIT_ARGS + 0] = a1;
    dev_holding_regs[HR_EDIT_ARGS + 1] = a2;
    dev_holding_regs[HR_EDIT_ARGS + 2] = a3;
    dev_holding_regs[HR_EDIT_ARGS + 3] = a4;
    dev_holding_regs[HR_EDIT_COMMAND] = command;
  }
  static void EditText(const std::string& text) {
    const std::vector<uint16_t> w = PackText(text);
    std::memcpy(&dev_holding_regs[HR_EDIT_DATA], w.data(), w.size() * sizeof(uint16_t));
  }
  static void EditValue(uint16_t low, uint16_t high = 0) {
    dev_holding_regs[HR_EDIT_DATA] = low;
    dev_holding_regs[HR_EDIT_DATA + 1] = high;
  }

  static DspComponent* Block(uint16_t circuit, uint16_t id) {
    DspCircuit* c = blocks::Program::Device().Circuits().Circuit(circuit);
    return c != nullptr ? c->GetComponentById(id) : nullptr;
  }
  static std::vector<uint16_t> MonitorWords() {
    return std::vector<uint16_t>(&dev_input_regs[IR_MON_DATA], &dev_input_regs[IR_MON_DATA] + dev_input_regs[IR_MON_COUNT]);
  }
  static std::vector<uint16_t> AreaCopy() {
    return std::vector<uint16_t>(&dev_holding_regs[HR_PROGRAM_IMAGE],
                                 &dev_holding_regs[HR_PROGRAM_IMAGE] + HR_PROGRAM_IMAGE_WORDS);
  }

  uint64_t tick_ = 0;
};

// The single-precision bit pattern of a value as the monitor writes it: low word, high word.
inline std::vector<uint16_t> MonitorValue(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return {static_cast<uint16_t>(bits), static_cast<uint16_t>(bits >> 16)};
}

// A component that counts its live instances; outputs listed in `writes` are
// stored with their index + 0.5 in every pass.
class ProbeBlock : public DspComponent {
 public:
  explicit ProbeBlock(int32_t outputs = 0, std::vector<int32_t> writes = {}) : writes_(std::move(writes)) {
    AddOutputs(outputs);
    ++live;
  }
  ~ProbeBlock() override { --live; }
  void Process(DspSignalBus&, DspSignalBus& outputs) override {
    for (int32_t k : writes_) outputs.SetValue(k, k + 0.5);
  }
  static inline int live = 0;

 private:
  std::vector<int32_t> writes_;
};

}  // namespace blocktest
