/*
 * Sets up the parameters and signals of the Modbus TCP blocks, with no network traffic behind
 * them. Construction runs base first, so address, port and unit take the first parameter places
 * and a block's own parameters follow in a fixed order. Later changes arrive through
 * ApplyParameter, which refreshes the octets and port from the stored values. In a program pass
 * the read and status blocks do nothing, while the two write blocks run the shared send rule and
 * drop the word it yields.
 */
#include "blocks/modbus_tcp_blocks.h"

#include <cstring>

#include "blocks/block_params.h"
#include "blocks/modbus_write_rule.h"

namespace blocks {
const char kModbusTcpDefaultAddress[] = "192.168.1.100";
}  // namespace blocks

namespace {

using blocks::ParamInt;

// The same address as kModbusTcpDefaultAddress in binary. Change the two together, because the
// constructor copies these octets without parsing the text.
constexpr uint8_t kDefaultOctets[4] = {192, 168, 1, 100};
constexpr int32_t kDefaultPort = 502;
constexpr int32_t kDefaultUnit = 255;
constexpr int32_t kDefaultPollInterval = 2;
constexpr int32_t kDefaultByteOrder = 3;
constexpr int32_t kWriteSingleCoil = 5;
constexpr int32_t kWriteSingleRegister = 6;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One "%u" conversion: blanks skipped, an optional sign, at least one digit. A
// magnitude beyond 32 bits saturates, a minus sign negates modulo 2^32.
bool ScanUnsigned(const char*& p, uint32_t& out) {
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  // A sign without a digit fails here, and so does an empty field such as the second one in
  // "1..2.3".
  if (!IsDigit(*p)) return false;
  uint64_t v = 0;
  for (; IsDigit(*p); ++p) {
    // Growth stops once v passes 32 bits, so the 64-bit sum cannot wrap, but the remaining digits
    // are still consumed and p ends behind the whole number.
    if (v <= 0xFFFFFFFFu) v = v * 10u + static_cast<uint64_t>(*p - '0');
  }
  if (v > 0xFFFFFFFFu) {
    out = 0xFFFFFFFFu;
  } else {
    out = negative ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
  }
  return true;
}

// The signed view turns a saturated 4294967295 into -1, so numbers too large for 32 bits fail the
// ranges used here, whose lower bounds are 0 or 1.
bool InRange(uint32_t v, int32_t lo, int32_t hi) {
  const int32_t s = static_cast<int32_t>(v);
  return s >= lo && s <= hi;
}

// After the address parameters: register, poll interval.
void AddReadParameters(DspComponent& block, uint32_t& registerIdx, uint32_t& intervalIdx) {
  // The order fixes the parameter indexes, and the program image saves parameters by position. A
  // new parameter belongs after the existing ones; in between it would shift saved values.
  registerIdx = block.AddParameter(DspParameter(DspParameterType::Int, 0));
  intervalIdx = block.AddParameter(DspParameter(DspParameterType::Int, kDefaultPollInterval));
}

// After the address parameters: register, function code, resend period.
void AddWriteParameters(DspComponent& block, int32_t function, uint32_t& registerIdx, uint32_t& functionIdx,
                        uint32_t& resendIdx) {
  registerIdx = block.AddParameter(DspParameter(DspParameterType::Int, 0));
  functionIdx = block.AddParameter(DspParameter(DspParameterType::Int, function));
  // With a period of 0 ms the send rule does not advance its counter, so an unchanged value is not
  // repeated.
  resendIdx = block.AddParameter(DspParameter(DspParameterType::Float, 0.0f));
}

// Keeps a write block's send state; there is nothing to send to.
void WritePass(const DspComponent& block, const DspSignalBus& inputs, bool hasTriggerInput, uint32_t resendIdx,
               int32_t& lastSent, bool& armed, uint32_t& counter) {
  // The rule needs a place for the word to send; it is dropped here together with the answer. The
  // state still moves on as if the value had gone out: with a period of 250 ms an unchanged value
  // is held for three passes, and the fourth resets the counter because 3 * 100 exceeds 250.
  uint16_t word = 0;
  blocks::ModbusWritePass(inputs, hasTriggerInput, blocks::ParamFloat(block, resendIdx), lastSent, armed, counter,
                          word);
}

}  // namespace

// Blanks may stand before a number but not before a dot: "10. 0.0.5" passes and "10 .0.0.5" fails.
bool ParseIpv4(const char* text, uint8_t octets[4]) {
  if (text == nullptr || octets == nullptr) return false;
  uint32_t n[4] = {};
  const char* p = text;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (*p != '.') return false;
      ++p;
    }
    if (!ScanUnsigned(p, n[i])) return false;
  }
  // Checked once all four numbers are read and before the first octet is written, so a refused
  // text leaves no half-changed address.
  if (!InRange(n[0], 1, 255) || !InRange(n[1], 0, 255) || !InRange(n[2], 0, 255) || !InRange(n[3], 1, 254)) {
    return false;
  }
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(n[i]);
  return true;
}

DspModbusTCPBlock::DspModbusTCPBlock() {
  addressIdx_ = AddParameter(DspParameter(DspParameterType::String, blocks::kModbusTcpDefaultAddress));
  portIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultPort));
  unitIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultUnit));
  std::memcpy(address_, kDefaultOctets, sizeof kDefaultOctets);
  port_ = static_cast<uint16_t>(kDefaultPort);
}
DspModbusTCPBlock::~DspModbusTCPBlock() = default;
bool DspModbusTCPBlock::ApplyParameter(int32_t index, const DspParameter& param) {
  if (!StoreParameter(index, param)) return false;
  const uint32_t k = static_cast<uint32_t>(index);
  if (k == addressIdx_) {
    // Text that does not parse stays stored and still counts as applied, while the octets keep
    // their previous address.
    ParseIpv4(blocks::ParamText(*this, k).c_str(), address_);
  } else if (k == portIdx_) {
    port_ = static_cast<uint16_t>(ParamInt(*this, k));
  }
  return true;
}

DspModbusTCPCoilRead::DspModbusTCPCoilRead() {
  AddOutputs(1);
  AddReadParameters(*this, registerIdx_, intervalIdx_);
}
DspModbusTCPCoilRead::~DspModbusTCPCoilRead() = default;
void DspModbusTCPCoilRead::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPCoilWrite::DspModbusTCPCoilWrite() {
  AddInputs(1);
  AddWriteParameters(*this, kWriteSingleCoil, registerIdx_, functionIdx_, resendIdx_);
}
DspModbusTCPCoilWrite::~DspModbusTCPCoilWrite() = default;
void DspModbusTCPCoilWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  // Without a trigger input the rule gets a null trigger and returns before it touches the armed
  // flag, so a throwaway local is enough.
  bool noTrigger = false;
  WritePass(*this, inputs, false, resendIdx_, lastSent_, noTrigger, resendCounter_);
}

DspModbusTCPDiscreteInput::DspModbusTCPDiscreteInput() {
  AddOutputs(1);
  AddReadParameters(*this, registerIdx_, intervalIdx_);
}
DspModbusTCPDiscreteInput::~DspModbusTCPDiscreteInput() = default;
void DspModbusTCPDiscreteInput::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPInputReg::DspModbusTCPInputReg() {
  AddOutputs(1);
  AddReadParameters(*this, registerIdx_, intervalIdx_);
  // Follows the shared read parameters, which makes it the block's sixth parameter.
  signedIdx_ = AddParameter(DspParameter(DspParameterType::Int, 0));
}
DspModbusTCPInputReg::~DspModbusTCPInputReg() = default;
void DspModbusTCPInputReg::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPHoldingRegRead::DspModbusTCPHoldingRegRead() {
  AddOutputs(1);
  AddReadParameters(*this, registerIdx_, intervalIdx_);
  signedIdx_ = AddParameter(DspParameter(DspParameterType::Int, 0));
}
DspModbusTCPHoldingRegRead::~DspModbusTCPHoldingRegRead() = default;
void DspModbusTCPHoldingRegRead::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPHoldingRegWrite::DspModbusTCPHoldingRegWrite() {
  // Input 0 is the value and input 1 the trigger. While input 1 has no value, the rule falls back
  // to sending on change.
  AddInputs(2);
  AddWriteParameters(*this, kWriteSingleRegister, registerIdx_, functionIdx_, resendIdx_);
}
DspModbusTCPHoldingRegWrite::~DspModbusTCPHoldingRegWrite() = default;
void DspModbusTCPHoldingRegWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  // triggerArmed_ has to outlive the pass: a false trigger arms it and the next true one fires. It
  // starts false, so a trigger that is true from the start has to drop once before it counts as an
  // edge.
  WritePass(*this, inputs, true, resendIdx_, lastSent_, triggerArmed_, resendCounter_);
}

DspModbusTCPDeviceStatus::DspModbusTCPDeviceStatus() {
  AddOutputs(1);
}
DspModbusTCPDeviceStatus::~DspModbusTCPDeviceStatus() = default;
void DspModbusTCPDeviceStatus::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPInputReg32::DspModbusTCPInputReg32() {
  AddOutputs(1);
  AddReadParameters(*this, registerIdx_, intervalIdx_);
  // The 32-bit read blocks have no signed flag; the data type takes that sixth place and the byte
  // order comes seventh.
  dataTypeIdx_ = AddParameter(DspParameter(DspParameterType::Int, 0));
  byteOrderIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultByteOrder));
}
DspModbusTCPInputReg32::~DspModbusTCPInputReg32() = default;
void DspModbusTCPInputReg32::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPHoldingRegRead32::DspModbusTCPHoldingRegRead32() {
  AddOutputs(1);
  AddReadParameters(*this, registerIdx_, intervalIdx_);
  dataTypeIdx_ = AddParameter(DspParameter(DspParameterType::Int, 0));
  byteOrderIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultByteOrder));
}
DspModbusTCPHoldingRegRead32::~DspModbusTCPHoldingRegRead32() = default;
void DspModbusTCPHoldingRegRead32::Process(DspSignalBus&, DspSignalBus&) {}
