#pragma once

// Modbus TCP blocks. There is no network client: the blocks keep and save
// their parameters, take the slave's address text apart and keep its port,
// and write no output. The write blocks keep their send state by the rules of
// the RTU write blocks without sending anything.
#include <cstdint>

#include "blocks/modbus_write_rule.h"
#include "engine/engine.h"

// Reads "a.b.c.d" as standard formatted scanning of "%u.%u.%u.%u" does (blanks
// before a number skipped, text after the fourth number ignored). Accepts only
// a in 1..255, b and c in 0..255 and d in 1..254, each taken as a signed 32-bit
// number, and then stores the four octets; otherwise leaves them untouched.
bool ParseIpv4(const char* text, uint8_t octets[4]);

namespace blocks {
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
  DspModbusTCPBlock();

 private:
  uint32_t addressIdx_ = 0;
  uint32_t portIdx_ = 0;
  uint32_t unitIdx_ = 0;
  uint8_t address_[4] = {};
  uint16_t port_ = 0;
};

class DspModbusTCPCoilRead : public DspModbusTCPBlock {
 public:
  DspModbusTCPCoilRead();
  ~DspModbusTCPCoilRead() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
};

class DspModbusTCPCoilWrite : public DspModbusTCPBlock {
 public:
  DspModbusTCPCoilWrite();
  ~DspModbusTCPCoilWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t functionIdx_ = 0;
  uint32_t resendIdx_ = 0;
  int32_t lastSent_ = blocks::kModbusNothingSent;
  uint32_t resendCounter_ = 0;
};

class DspModbusTCPDiscreteInput : public DspModbusTCPBlock {
 public:
  DspModbusTCPDiscreteInput();
  ~DspModbusTCPDiscreteInput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
};

class DspModbusTCPInputReg : public DspModbusTCPBlock {
 public:
  DspModbusTCPInputReg();
  ~DspModbusTCPInputReg() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t signedIdx_ = 0;
};

class DspModbusTCPHoldingRegRead : public DspModbusTCPBlock {
 public:
  DspModbusTCPHoldingRegRead();
  ~DspModbusTCPHoldingRegRead() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t signedIdx_ = 0;
};

class DspModbusTCPHoldingRegWrite : public DspModbusTCPBlock {
 public:
  DspModbusTCPHoldingRegWrite();
  ~DspModbusTCPHoldingRegWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t functionIdx_ = 0;
  uint32_t resendIdx_ = 0;
  int32_t lastSent_ = blocks::kModbusNothingSent;
  bool triggerArmed_ = false;
  uint32_t resendCounter_ = 0;
};

class DspModbusTCPDeviceStatus : public DspModbusTCPBlock {
 public:
  DspModbusTCPDeviceStatus();
  ~DspModbusTCPDeviceStatus() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspModbusTCPInputReg32 : public DspModbusTCPBlock {
 public:
  DspModbusTCPInputReg32();
  ~DspModbusTCPInputReg32() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t dataTypeIdx_ = 0;
  uint32_t byteOrderIdx_ = 0;
};

class DspModbusTCPHoldingRegRead32 : public DspModbusTCPBlock {
 public:
  DspModbusTCPHoldingRegRead32();
  ~DspModbusTCPHoldingRegRead32() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t dataTypeIdx_ = 0;
  uint32_t byteOrderIdx_ = 0;
};
