#pragma once

// Modbus TCP blocks. There is no network client: the blocks keep and save
// their parameters, take the slave's address text apart and keep its port,
// and write no output. The write blocks keep their send state by the rules of
// the RTU write blocks without sending anything.
#include <cstdint>

#include "blocks/modbus_block_kinds.h"
#include "blocks/modbus_write_rule.h"
#include "engine/engine.h"

namespace blocks {

// Reads "a.b.c.d" as standard formatted scanning of "%u.%u.%u.%u" does (blanks
// before a number skipped, text after the fourth number ignored). Accepts only
// a in 1..255, b and c in 0..255 and d in 1..254, each taken as a signed 32-bit
// number, and then stores the four octets; otherwise leaves them untouched.
bool ModbusTcpParseIpv4(const char* text, uint8_t octets[4]);

// The address all TCP blocks start with, matching their address parameter.
extern const char kModbusTcpDefaultAddress[];
}  // namespace blocks

// What every TCP block has: the slave's address text, port and unit identifier
// as its first three parameters, and the octets and port taken from them.
class DspModbusTCPBlock : public DspComponent {
 public:
  ~DspModbusTCPBlock() override;
  // Stores the parameter; a stored address text that parses replaces the
  // octets, a stored port sets the port's low 16 bits.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  const uint8_t* GetAddress() const { return address_; }
  uint16_t GetPort() const { return port_; }

 protected:
  enum Param : uint32_t { kAddress, kPort, kUnit };

  DspModbusTCPBlock();

 private:
  uint8_t address_[4] = {};
  uint16_t port_ = 0;
};

// Writes no output.
class DspModbusTCPRead : public DspModbusTCPBlock {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 protected:
  enum Param : uint32_t { kAddress, kPort, kUnit, kRegister, kInterval, kSigned, kDataType = kSigned, kByteOrder };

  explicit DspModbusTCPRead(const blocks::ModbusBlockKind& kind);
};

// Keeps its send state by the RTU rules; there is nothing to send to.
class DspModbusTCPWrite : public DspModbusTCPBlock {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 protected:
  enum Param : uint32_t { kAddress, kPort, kUnit, kRegister, kFunction, kResend };

  explicit DspModbusTCPWrite(const blocks::ModbusBlockKind& kind);

 private:
  bool hasTrigger_;
  blocks::ModbusWriteState state_;
};

// Writes no output.
class DspModbusTCPStatus : public DspModbusTCPBlock {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 protected:
  explicit DspModbusTCPStatus(const blocks::ModbusBlockKind& kind);
};

// DspModbusTCPCoilRead, DspModbusTCPCoilWrite, ...: one class per kind.
#define MODBUS_TCP_CLASS(name, role, function, words, format) \
  class DspModbusTCP##name final : public DspModbusTCP##role { \
   public: \
    DspModbusTCP##name(); \
  };
MODBUS_BLOCK_KINDS(MODBUS_TCP_CLASS)
#undef MODBUS_TCP_CLASS
