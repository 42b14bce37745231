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

namespace {

constexpr uint64_t kPassPeriodMs = 100;
constexpr uint16_t kNoCircuit = 0xFFFF;

DspCircuit* g_circuits[kBlockCircuitCount] = {};
uint64_t g_nextBlockTickMs = 0;
bool g_monitorActive = true;  // the first pass after library load saves the program
int32_t g_heapBytesTotal = 0;

void DestroyProgram() {
  // Every existing circuit, used or not: the circuits own no block, we do.
  for (DspCircuit*& c : g_circuits) {
    if (c == nullptr) continue;
    blocks::DestroyCircuitBlocks(*c);
    delete c;
    c = nullptr;
  }
}

}  // namespace

namespace blocks {

void DestroyCircuitBlocks(DspCircuit& circuit) {
  while (circuit.GetComponentCount() > 0) {
    DspComponent* block = circuit.GetComponent(0);
    circuit.RemoveComponent(block);
    delete block;
  }
}

}  // namespace blocks

bool IsLoadAborted() { return false; }

DspCircuit* GetBlockCircuit(uint16_t circuitIndex) {
  return circuitIndex < kBlockCircuitCount ? g_circuits[circuitIndex] : nullptr;
}

DspComponent* CreateBlock(uint16_t circuitIndex, uint16_t blockId, uint16_t typeNumber) {
  DspCircuit* circuit = GetBlockCircuit(circuitIndex);
  if (circuit == nullptr) return nullptr;
  DspComponent* block = blocks::BlockTypeMake(typeNumber);
  if (block == nullptr) return nullptr;
  if (!circuit->AddComponent(block, static_cast<int16_t>(blockId))) {
    delete block;
    return nullptr;
  }
  return block;
}

void LoadBlockProgram(const uint16_t* image) { blocks::LoadBlockProgramWords(image, HR_PROGRAM_IMAGE_WORDS); }

void blocks::LoadBlockProgramWords(const uint16_t* image, uint32_t words) {
  if (image == nullptr) return;
  dev_holding_regs[HR_EDIT_CIRCUIT] = kNoCircuit;
  dev_holding_regs[HR_EDIT_COMMAND] = 0;
  // Old blocks go first, so that the new ones claim the slots they freed.
  DestroyProgram();
  GlobalSignalsClear(false);
  LuaBudgetBeginPass();
  for (DspCircuit*& c : g_circuits) {
    if (!IsLoadAborted()) c = new DspCircuit();
  }
  blocks::ReadProgramImage(image, words);
}

void UnloadBlockProgram() {
  DestroyProgram();
  blocks::GlobalSignalsClear(true);
  g_nextBlockTickMs = 0;
  g_monitorActive = true;
  g_heapBytesTotal = 0;
  blocks::LuaBudgetBeginPass();
}

void SetHeapUsage(int32_t bytes) { g_heapBytesTotal = bytes; }

int32_t GetHeapUsagePercent() {
  // 100 / 33792 in two single-precision steps; the constant's bit pattern is 0x399B26CA.
  constexpr float kTenthPercentPerByte = 0.00029592804f;
  const float percent = static_cast<float>(g_heapBytesTotal) * kTenthPercentPerByte * 10.0f;
  return blocks::TruncToInt32(static_cast<double>(percent));
}

void TickBlockProgram(uint64_t tick) {
  if (tick < g_nextBlockTickMs) return;
  blocks::LuaBudgetBeginPass();
  for (DspCircuit* c : g_circuits) {
    if (c == nullptr || c->GetComponentCount() == 0) continue;
    c->Tick();
    c->ResetTick();
  }
  const uint64_t latest = std::numeric_limits<uint64_t>::max() - kPassPeriodMs;
  g_nextBlockTickMs = tick <= latest ? tick + kPassPeriodMs : std::numeric_limits<uint64_t>::max();

  // The gauge saturates at the register's range instead of wrapping. The hook's
  // total only grows, so a negative total is one that went past 2^31 bytes.
  const int32_t percent = GetHeapUsagePercent();
  dev_input_regs[IR_HEAP_PERCENT] = static_cast<uint16_t>(percent < 0 || percent > 0xFFFF ? 0xFFFF : percent);

  const uint16_t selector = dev_holding_regs[HR_EDIT_CIRCUIT];
  if (selector == kNoCircuit) {
    if (g_monitorActive) {
      dev_input_regs[IR_MON_COUNT] = 0;
      SaveBlockProgram();
      g_monitorActive = false;
    }
    return;
  }
  g_monitorActive = true;
  blocks::ServeEditWindow(selector);
}

void SaveBlockProgram() {
  // Built in scratch space and copied only when complete, so a program too
  // large for the area never reaches the selector and edit registers behind it.
  static uint16_t scratch[HR_PROGRAM_IMAGE_WORDS];
  const uint32_t n = blocks::WriteProgramImage(scratch, HR_PROGRAM_IMAGE_WORDS);
  if (n == 0) return;
  std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], scratch, n * sizeof(uint16_t));
}
