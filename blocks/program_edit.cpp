#include "blocks/program_edit.h"

#include <cstdint>
#include <string>

#include "blocks/block_convert.h"
#include "blocks/program_circuits.h"
#include "blocks/program_image.h"
#include "device/registers.h"
#include "engine/engine.h"

namespace blocks {
namespace {

enum EditCommand : uint16_t {
  kAddBlock = 1,
  kRenameBlock = 2,
  kMoveBlock = 3,
  kDeleteBlock = 4,
  kConnectWire = 5,
  kDisconnectWire = 6,
  kCreateCircuit = 7,
  kRenameCircuit = 8,
  kClearCircuit = 9,
  kSetBlockParameter = 10,
  kSaveProgram = 11,
};

// Outputs reported per block: the mask word has 16 bits.
constexpr int32_t kMonitorOutputs = 16;

uint16_t Arg(uint32_t k) { return dev_holding_regs[HR_EDIT_ARGS + k]; }

// The packed text of the data registers; false when it does not end inside them.
bool EditText(std::string& out) {
  return ProgramImageText(&dev_holding_regs[HR_EDIT_DATA], HR_EDIT_DATA_WORDS, out) != 0;
}

// Writes whole entries while they fit in IR[102..351]. An entry is written only
// when it fits with every output valued, so no value is consumed without being
// reported; the entries that do not fit keep their values for a later pass.
void WriteMonitor(uint16_t index, DspCircuit& circuit) {
  uint16_t* mon = &dev_input_regs[IR_MON_DATA];
  constexpr uint32_t kCapacity = IR_MON_DATA_WORDS;
  dev_input_regs[IR_MON_COUNT] = 0;
  uint32_t pos = 0;
  mon[pos++] = index;
  const int32_t count = circuit.GetComponentCount();
  for (int32_t i = 0; i < count; ++i) {
    DspComponent* b = circuit.GetComponent(i);
    const int32_t outputs = b->GetOutputCount();
    if (outputs <= 0) continue;
    const int32_t reported = outputs < kMonitorOutputs ? outputs : kMonitorOutputs;
    if (pos + 2 + 2 * static_cast<uint32_t>(reported) > kCapacity) break;
    mon[pos] = b->GetId();
    const uint32_t maskAt = pos + 1;
    pos += 2;
    uint16_t mask = 0;
    for (int32_t k = 0; k < reported; ++k) {
      double v = 0.0;
      if (!b->GetUpdatedOutputValue(k, v)) continue;
      const uint32_t bits = FloatBits(ToSingle(v));
      mon[pos++] = static_cast<uint16_t>(bits);
      mon[pos++] = static_cast<uint16_t>(bits >> 16);
      mask = static_cast<uint16_t>(mask | (1u << k));
    }
    mon[maskAt] = mask;
  }
  dev_input_regs[IR_MON_COUNT] = static_cast<uint16_t>(pos);
}

// The running program must always fit the image area, so that a save writes
// it whole: an edit that would take it from `before` words to more than the
// area holds is refused. A program already too large may still shrink.
bool Fits(uint32_t before, uint32_t after) { return after <= HR_PROGRAM_IMAGE_WORDS || after <= before; }

void SetBlockParameter(const ProgramCircuits& circuits, DspCircuit* circuit) {
  const uint16_t type = Arg(1);
  const int32_t index = Arg(2);
  DspParameter value;
  if (type == DspParameterType::String) {
    std::string text;
    if (!EditText(text)) return;
    value = DspParameter(DspParameterType::String, text);
  } else if (type == DspParameterType::Float) {
    const uint32_t bits = (static_cast<uint32_t>(dev_holding_regs[HR_EDIT_DATA + 1]) << 16) |
                          dev_holding_regs[HR_EDIT_DATA];
    value = DspParameter(DspParameterType::Float, FloatFromBits(bits));
  } else if (type == DspParameterType::Int) {
    value = DspParameter(DspParameterType::Int, static_cast<int32_t>(dev_holding_regs[HR_EDIT_DATA]));
  } else {
    return;
  }
  DspComponent* block = circuit != nullptr ? circuit->GetComponentById(Arg(0)) : nullptr;
  if (block == nullptr) return;
  const DspParameter* current = block->GetParameter(index);
  if (current == nullptr) return;
  // Judged before the store, since applying a script text restarts its
  // interpreter; measured again after it in case the block stored another value.
  const uint32_t before = ProgramImageWords(circuits);
  if (!Fits(before, before - ProgramImageParameterWords(*current) + ProgramImageParameterWords(value))) return;
  const DspParameter old = *current;
  if (block->SetParameter(index, value) && !Fits(before, ProgramImageWords(circuits))) block->SetParameter(index, old);
}

void AddBlock(ProgramCircuits& circuits, uint16_t selector, DspCircuit& selected) {
  const uint32_t before = ProgramImageWords(circuits);
  DspComponent* b = circuits.CreateBlock(selector, Arg(0), Arg(1));
  if (b == nullptr) return;
  b->SetPosition(Arg(2), Arg(3));
  b->SetName(std::string());
  if (!Fits(before, ProgramImageWords(circuits))) {
    selected.RemoveComponent(b);
    delete b;
  }
}

void ConnectWire(const ProgramCircuits& circuits, DspCircuit& selected) {
  const uint32_t before = ProgramImageWords(circuits);
  const int16_t output = static_cast<int16_t>(Arg(1));
  const int16_t input = static_cast<int16_t>(Arg(3));
  if (!selected.ConnectOutputToInput(Arg(0), output, Arg(2), input)) return;
  // Only a new wire makes the program larger; taking it away again restores it.
  if (!Fits(before, ProgramImageWords(circuits))) selected.DisconnectOutputFromInput(Arg(0), output, Arg(2), input);
}

template <typename Named>
void Rename(const ProgramCircuits& circuits, Named& named, const std::string& name) {
  const uint32_t before = ProgramImageWords(circuits);
  if (Fits(before, before - ProgramImageNameWords(named.GetName()) + ProgramImageNameWords(name))) named.SetName(name);
}

// A circuit not in use is made empty, so that no block hides in it unseen.
void CreateCircuit(const ProgramCircuits& circuits, DspCircuit& c) {
  if (c.IsUsed()) {
    dev_input_regs[IR_MON_COUNT] = 0;
    c.SetName(std::string());
    return;
  }
  ProgramCircuits::DestroyBlocks(c);
  const uint32_t before = ProgramImageWords(circuits);
  const std::string name = c.GetName();
  c.SetUsed();
  c.SetName(std::string());
  if (!Fits(before, ProgramImageWords(circuits))) {
    c.ClearUsed();
    c.SetName(name);
    return;
  }
  dev_input_regs[IR_MON_COUNT] = 0;
}

// A circuit that exists and is in use; null for any other index.
DspCircuit* UsedCircuit(const ProgramCircuits& circuits, uint16_t index) {
  DspCircuit* c = circuits.Circuit(index);
  return c != nullptr && c->IsUsed() ? c : nullptr;
}

// Commands on a circuit that is not in use change nothing, as for one that
// does not exist; `selected` is null then.
void RunCommand(ProgramCircuits& circuits, uint16_t command, uint16_t selector, DspCircuit* selected) {
  switch (command) {
    case kAddBlock:
      if (selected != nullptr) AddBlock(circuits, selector, *selected);
      break;
    case kRenameBlock: {
      std::string text;
      if (!EditText(text) || selected == nullptr) break;
      if (DspComponent* b = selected->GetComponentById(Arg(0))) Rename(circuits, *b, text);
      break;
    }
    case kMoveBlock:
      if (selected == nullptr) break;
      if (DspComponent* b = selected->GetComponentById(Arg(0))) b->SetPosition(Arg(1), Arg(2));
      break;
    case kDeleteBlock:
      if (selected == nullptr) break;
      if (DspComponent* b = selected->GetComponentById(Arg(0))) {
        selected->RemoveComponent(b);
        delete b;
      }
      break;
    case kConnectWire:
      if (selected != nullptr) ConnectWire(circuits, *selected);
      break;
    case kDisconnectWire:
      if (selected == nullptr) break;
      selected->DisconnectOutputFromInput(Arg(0), static_cast<int16_t>(Arg(1)), Arg(2),
                                          static_cast<int16_t>(Arg(3)));
      break;
    case kCreateCircuit:
      if (DspCircuit* c = circuits.Circuit(Arg(0))) CreateCircuit(circuits, *c);
      break;
    case kRenameCircuit: {
      std::string text;
      if (!EditText(text)) break;
      if (DspCircuit* c = UsedCircuit(circuits, Arg(0))) Rename(circuits, *c, text);
      break;
    }
    case kClearCircuit:
      if (DspCircuit* c = UsedCircuit(circuits, Arg(0))) {
        ProgramCircuits::DestroyBlocks(*c);
        c->ClearUsed();
      }
      break;
    case kSetBlockParameter:
      SetBlockParameter(circuits, selected);
      break;
    case kSaveProgram:
      ProgramImageSave(circuits);
      break;
    default:
      break;
  }
}

}  // namespace

void ProgramEditServe(ProgramCircuits& circuits, uint16_t selector) {
  // A selector of 30..65534, or a circuit that does not exist or is not in use,
  // selects nothing: no monitor, and the commands on the selected circuit do nothing.
  DspCircuit* selected = UsedCircuit(circuits, selector);
  if (selected != nullptr) WriteMonitor(selector, *selected);
  RunCommand(circuits, dev_holding_regs[HR_EDIT_COMMAND], selector, selected);
  dev_holding_regs[HR_EDIT_COMMAND] = 0;
}

}  // namespace blocks
