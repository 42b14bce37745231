#include "blocks/value_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"
#include "blocks/global_signals.h"
#include "device/register_words.h"
#include "device/registers.h"

namespace {

using blocks::ParamInt;

// Starting name parameter of both the global input and the global output.
const char kDefaultSignalName[] = "Value 1";

// Relies on the four float formats being consecutive, 2..5.
bool IsFloatFormat(int32_t format) { return format >= kUserVarFloatOrder0 && format <= kUserVarFloatOrder3; }

// Sets or clears one bit of a user variable while the input is true. Bit
// numbers 16..31 lie outside the word, which is stored back unchanged.
void ChangeUserVarBit(const DspComponent& block, uint32_t varIdx, uint32_t bitIdx, bool set,
                      const DspSignalBus& inputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v) || !blocks::IsTrue(v)) return;
  const uint16_t n = static_cast<uint16_t>(ParamInt(block, varIdx));
  const uint32_t bit = static_cast<uint32_t>(ParamInt(block, bitIdx)) & 31u;
  uint32_t word = dev_registers_user_var_get(n);
  if (bit < 16) {
    if (set) {
      word |= 1u << bit;
    } else {
      word &= ~(1u << bit);
    }
  }
  dev_registers_user_var_set(n, static_cast<uint16_t>(word));
}

}  // namespace

DspValueDecimal::DspValueDecimal() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kValue
}
DspValueDecimal::~DspValueDecimal() = default;
bool DspValueDecimal::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspValueDecimal::Process(DspSignalBus&, DspSignalBus& outputs) {
  outputs.SetValue(0, static_cast<double>(blocks::ParamFloat(*this, kValue)));
}

DspValueGlobalInput::DspValueGlobalInput() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::String, kDefaultSignalName));  // kName
  slot_ = blocks::GlobalSignalClaim();
}
DspValueGlobalInput::~DspValueGlobalInput() { blocks::GlobalSignalRelease(slot_); }
bool DspValueGlobalInput::ApplyParameter(int32_t index, const DspParameter& param) {
  const bool stored = StoreParameter(index, param);
  if (stored && static_cast<uint32_t>(index) == kName && param.GetString() != nullptr) {
    blocks::GlobalSignalRename(slot_, *param.GetString());
  }
  return stored;
}
void DspValueGlobalInput::Process(DspSignalBus& inputs, DspSignalBus&) {
  double v = 0.0;
  blocks::GlobalSignalPublish(slot_, inputs.GetValue(0, v) ? &v : nullptr);
}

DspValueGlobalOutput::DspValueGlobalOutput() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::String, kDefaultSignalName));  // kName
}
DspValueGlobalOutput::~DspValueGlobalOutput() = default;
bool DspValueGlobalOutput::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspValueGlobalOutput::Process(DspSignalBus&, DspSignalBus& outputs) {
  double v = 0.0;
  if (blocks::GlobalSignalFind(blocks::ParamText(*this, kName), v)) outputs.SetValue(0, v);
}

DspValueUserVarBitSet::DspValueUserVarBitSet() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kVar
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kBit
}
DspValueUserVarBitSet::~DspValueUserVarBitSet() = default;
bool DspValueUserVarBitSet::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspValueUserVarBitSet::Process(DspSignalBus& inputs, DspSignalBus&) {
  ChangeUserVarBit(*this, kVar, kBit, true, inputs);
}

DspValueUserVarBitClear::DspValueUserVarBitClear() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kVar
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kBit
}
DspValueUserVarBitClear::~DspValueUserVarBitClear() = default;
bool DspValueUserVarBitClear::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspValueUserVarBitClear::Process(DspSignalBus& inputs, DspSignalBus&) {
  ChangeUserVarBit(*this, kVar, kBit, false, inputs);
}

DspValueUserVarRead::DspValueUserVarRead() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kVar
  AddParameter(DspParameter(DspParameterType::Int, kUserVarSigned16));  // kFormat
}
DspValueUserVarRead::~DspValueUserVarRead() = default;
bool DspValueUserVarRead::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspValueUserVarRead::Process(DspSignalBus&, DspSignalBus& outputs) {
  const int32_t format = ParamInt(*this, kFormat);
  const int32_t n = ParamInt(*this, kVar);
  const uint16_t var = static_cast<uint16_t>(n);
  if (format == kUserVarUnsigned16) {
    outputs.SetValue(0, static_cast<double>(dev_registers_user_var_get(var)));
  } else if (format == kUserVarSigned16) {
    outputs.SetValue(0, static_cast<double>(static_cast<int16_t>(dev_registers_user_var_get(var))));
  } else if (IsFloatFormat(format) && n < 99) {
    const uint32_t pair = (static_cast<uint32_t>(dev_registers_user_var_get(var)) << 16) |
                          dev_registers_user_var_get(static_cast<uint16_t>(n + 1));
    const uint32_t bits = dev_register_words_byte_order32(pair, format - kUserVarFloatOrder0);
    outputs.SetValue(0, static_cast<double>(blocks::FloatFromBits(bits)));
  }
}

DspValueUserVarWrite::DspValueUserVarWrite() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kVar
  AddParameter(DspParameter(DspParameterType::Int, kUserVarSigned16));  // kFormat
}
DspValueUserVarWrite::~DspValueUserVarWrite() = default;
bool DspValueUserVarWrite::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspValueUserVarWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) return;
  const int32_t format = ParamInt(*this, kFormat);
  const int32_t n = ParamInt(*this, kVar);
  if (format == kUserVarUnsigned16 || format == kUserVarSigned16) {
    dev_registers_user_var_set(static_cast<uint16_t>(n), static_cast<uint16_t>(blocks::TruncToInt32(v)));
  } else if (IsFloatFormat(format) && n < 98) {
    const uint32_t single = blocks::FloatBits(blocks::ToSingle(v));
    const uint32_t bits = dev_register_words_byte_order32(single, format - kUserVarFloatOrder0);
    dev_registers_user_var_set(static_cast<uint16_t>(n), static_cast<uint16_t>(bits >> 16));
    dev_registers_user_var_set(static_cast<uint16_t>(n + 1), static_cast<uint16_t>(bits));
  }
}
