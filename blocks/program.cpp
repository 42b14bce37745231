#include "blocks/program.h"

#include <cstdint>
#include <limits>

#include "blocks/block_convert.h"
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

void Program::Load(const uint16_t* image) { Load(image, HR_PROGRAM_IMAGE_WORDS); }

void Program::Load(const uint16_t* image, uint32_t words) {
  if (image == nullptr) return;
  dev_holding_regs[HR_EDIT_CIRCUIT] = kNoCircuit;
  dev_holding_regs[HR_EDIT_COMMAND] = 0;
  // Old blocks go first, so that the new ones claim the slots they freed.
  circuits_.Destroy();
  GlobalSignalsClear(false);
  LuaBudgetBeginPass();
  circuits_.Make();
  ProgramImageRead(circuits_, image, words);
}

void Program::Save() const { ProgramImageSave(circuits_); }

void Program::Unload() {
  circuits_.Destroy();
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
  for (uint16_t i = 0; i < kBlockCircuitCount; ++i) {
    DspCircuit* c = circuits_.Circuit(i);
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
  ProgramEditServe(circuits_, selector);
}

}  // namespace blocks
