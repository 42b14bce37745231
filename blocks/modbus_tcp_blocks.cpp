#include "blocks/modbus_tcp_blocks.h"

#include <cstring>

#include "blocks/block_params.h"
#include "blocks/modbus_write_rule.h"

namespace blocks {
const char kModbusTcpDefaultAddress[] = "192.168.1.100";
}  // namespace blocks

namespace {

using blocks::ParamInt;

constexpr uint8_t kDefaultOctets[4] = {192, 168, 1, 100};
constexpr int32_t kDefaultPort = 502;
constexpr int32_t kDefaultUnit = 255;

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

}  // namespace

bool blocks::ModbusTcpParseIpv4(const char* text, uint8_t octets[4]) {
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
  if (!InRange(n[0], 1, 255) || !InRange(n[1], 0, 255) || !InRange(n[2], 0, 255) || !InRange(n[3], 1, 254)) {
    return false;
  }
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(n[i]);
  return true;
}

DspModbusTCPBlock::DspModbusTCPBlock() {
  AddParameter(DspParameter(DspParameterType::String, blocks::kModbusTcpDefaultAddress));
  AddParameter(DspParameter(DspParameterType::Int, kDefaultPort));
  AddParameter(DspParameter(DspParameterType::Int, kDefaultUnit));
  std::memcpy(address_, kDefaultOctets, sizeof kDefaultOctets);
  port_ = static_cast<uint16_t>(kDefaultPort);
}
DspModbusTCPBlock::~DspModbusTCPBlock() = default;
bool DspModbusTCPBlock::ApplyParameter(int32_t index, const DspParameter& param) {
  if (!StoreParameter(index, param)) return false;
  const uint32_t k = static_cast<uint32_t>(index);
  if (k == kAddress) {
    blocks::ModbusTcpParseIpv4(blocks::ParamText(*this, kAddress).c_str(), address_);
  } else if (k == kPort) {
    port_ = static_cast<uint16_t>(ParamInt(*this, kPort));
  }
  return true;
}

DspModbusTCPRead::DspModbusTCPRead(const blocks::ModbusBlockKind& kind) {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kRegister
  AddParameter(DspParameter(DspParameterType::Int, blocks::kModbusDefaultPollInterval));  // kInterval
  blocks::ModbusKindAddFormatParameters(*this, kind.format);
}
void DspModbusTCPRead::Process(DspSignalBus&, DspSignalBus&) {}

DspModbusTCPWrite::DspModbusTCPWrite(const blocks::ModbusBlockKind& kind)
    : hasTrigger_(kind.format == blocks::ModbusFormat::Word16) {
  AddInputs(hasTrigger_ ? 2 : 1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kRegister
  AddParameter(DspParameter(DspParameterType::Int, kind.function));  // kFunction
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kResend
}
void DspModbusTCPWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  uint16_t word = 0;
  blocks::ModbusWritePass(inputs, hasTrigger_, blocks::ParamFloat(*this, kResend), state_, word);
}

DspModbusTCPStatus::DspModbusTCPStatus(const blocks::ModbusBlockKind&) { AddOutputs(1); }
void DspModbusTCPStatus::Process(DspSignalBus&, DspSignalBus&) {}

#define MODBUS_TCP_CONSTRUCTOR(name, role, function, words, format) \
  DspModbusTCP##name::DspModbusTCP##name() \
      : DspModbusTCP##role(blocks::ModbusBlockKind{function, words, blocks::ModbusFormat::format}) {}
MODBUS_BLOCK_KINDS(MODBUS_TCP_CONSTRUCTOR)
#undef MODBUS_TCP_CONSTRUCTOR
