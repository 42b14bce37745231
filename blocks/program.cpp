#include "blocks/program.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "blocks/block_convert.h"
#include "blocks/block_factory.h"
#include "blocks/global_signals.h"
#include "blocks/lua_budget.h"
#include "blocks/program_edit.h"
#include "blocks/program_image.h"
#include "device/registers.h"
#include "engine/engine.h"

namespace blocks {
namespace {

constexpr uint64_t kPassPeriodMs = 100;
constexpr uint16_t kNoCircuit = 0xFFFF;

}  // namespace

Program& Program::Device() {
  static Program program;
  return program;
}

void Program::DestroyBlocks(DspCircuit& circuit) {
  while (circuit.GetComponentCount() > 0) {
    DspComponent* block = circuit.GetComponent(0);
    circuit.RemoveComponent(block);
    delete block;
  }
}

void Program::DestroyCircuits() {
  // Every existing circuit, used or not: the circuits own no block, we do.
  for (DspCircuit*& c : circuits_) {
    if (c == nullptr) continue;
    DestroyBlocks(*c);
    delete c;
    c = nullptr;
  }
}

DspCircuit* Program::Circuit(uint16_t index) const { return index < kBlockCircuitCount ? circuits_[index] : nullptr; }

DspComponent* Program::CreateBlock(uint16_t circuitIndex, uint16_t blockId, uint16_t typeNumber) {
  DspCircuit* circuit = Circuit(circuitIndex);
  if (circuit == nullptr) return nullptr;
  DspComponent* block = BlockTypeMake(typeNumber);
  if (block == nullptr) return nullptr;
  if (!circuit->AddComponent(block, static_cast<int16_t>(blockId))) {
    delete block;
    return nullptr;
  }
  return block;
}

void Program::Load(const uint16_t* image) { Load(image, HR_PROGRAM_IMAGE_WORDS); }

void Program::Load(const uint16_t* image, uint32_t words) {
  if (image == nullptr) return;
  dev_holding_regs[HR_EDIT_CIRCUIT] = kNoCircuit;
  dev_holding_regs[HR_EDIT_COMMAND] = 0;
  // Old blocks go first, so that the new ones claim the slots they freed.
  DestroyCircuits();
  GlobalSignalsClear(false);
  LuaBudgetBeginPass();
  for (DspCircuit*& c : circuits_) c = new DspCircuit();
  ProgramImageRead(*this, image, words);
}

void Program::Save() const {
  // Built in scratch space and copied only when complete, so a program too
  // large for the area never reaches the selector and edit registers behind it.
  static uint16_t scratch[HR_PROGRAM_IMAGE_WORDS];
  const uint32_t n = ProgramImageWrite(*this, scratch, HR_PROGRAM_IMAGE_WORDS);
  if (n == 0) return;
  std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], scratch, n * sizeof(uint16_t));
}

void Program::Unload() {
  DestroyCircuits();
  GlobalSignalsClear(true);
  nextPassMs_ = 0;
  monitorActive_ = true;
  heapBytesTotal_ = 0;
  LuaBudgetBeginPass();
}

int32_t Program::HeapUsagePercent() const {
  // 100 / 33792 in two single-precision steps; the constant's bit pattern is 0x399B26CA.
  constexpr float kTenthPercentPerByte = 0.00029592804f;
  const float percent = static_cast<float>(heapBytesTotal_) * kTenthPercentPerByte * 10.0f;
  return TruncToInt32(static_cast<double>(percent));
}

void Program::Tick(uint64_t tick) {
  if (tick < nextPassMs_) return;
  LuaBudgetBeginPass();
  for (DspCircuit* c : circuits_) {
    if (c == nullptr || c->GetComponentCount() == 0) continue;
    c->Tick();
    c->ResetTick();
  }
  const uint64_t latest = std::numeric_limits<uint64_t>::max() - kPassPeriodMs;
  nextPassMs_ = tick <= latest ? tick + kPassPeriodMs : std::numeric_limits<uint64_t>::max();

  // The gauge saturates at the register's range instead of wrapping. The hook's
  // total only grows, so a negative total is one that went past 2^31 bytes.
  const int32_t percent = HeapUsagePercent();
  dev_input_regs[IR_HEAP_PERCENT] = static_cast<uint16_t>(percent < 0 || percent > 0xFFFF ? 0xFFFF : percent);

  const uint16_t selector = dev_holding_regs[HR_EDIT_CIRCUIT];
  if (selector == kNoCircuit) {
    if (monitorActive_) {
      dev_input_regs[IR_MON_COUNT] = 0;
      Save();
      monitorActive_ = false;
    }
    return;
  }
  monitorActive_ = true;
  ProgramEditServe(*this, selector);
}

}  // namespace blocks
