#pragma once

// Modbus RTU blocks. Each read and write block owns one request of the Modbus
// request table from construction to destruction: applied parameters go to the
// request, a read block outputs the request's value while its slave is online,
// a write block hands its input value to the request. The status block only
// asks whether its slave is online.
#include <cstdint>

#include "blocks/modbus_block_kinds.h"
#include "blocks/modbus_write_rule.h"
#include "engine/engine.h"
#include "modbus_master/mbm_table.h"

// What every RTU block has: the slave address as parameter 0, and the request
// of its kind (none for the status block), freed with the block.
class DspModbusRTUBlock : public DspComponent {
 public:
  ~DspModbusRTUBlock() override;
  // Only stores.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 protected:
  enum Param : uint32_t { kSlave };

  explicit DspModbusRTUBlock(const blocks::ModbusBlockKind& kind);
  uint8_t SlaveAddress() const;
  // The request's value, while the slave is online and the block owns a request.
  bool OnlineValue(uint32_t& value) const;

  uint32_t request_ = MBM_NO_REQUEST;
};

// Output 0 is the request's value decoded by the block's format.
class DspModbusRTURead : public DspModbusRTUBlock {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  // Stores; a stored slave, register or poll interval goes to the request.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 protected:
  enum Param : uint32_t { kSlave, kRegister, kInterval, kSigned, kDataType = kSigned, kByteOrder };

  explicit DspModbusRTURead(const blocks::ModbusBlockKind& kind);

 private:
  blocks::ModbusFormat format_;
};

// Input 0 value; a Word16 block also has input 1 trigger: with a trigger
// value, values go out on its rising edge and when the resend period runs out.
class DspModbusRTUWrite : public DspModbusRTUBlock {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  // Stores; a stored slave, register or function code goes to the request and
  // makes the next pass with a value send.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 protected:
  enum Param : uint32_t { kSlave, kRegister, kFunction, kResend };

  explicit DspModbusRTUWrite(const blocks::ModbusBlockKind& kind);

 private:
  bool hasTrigger_;
  blocks::ModbusWriteState state_;
};

// Output 0 is 1.0 while the slave is offline.
class DspModbusRTUStatus : public DspModbusRTUBlock {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 protected:
  explicit DspModbusRTUStatus(const blocks::ModbusBlockKind& kind);
};

// DspModbusRTUCoilRead, DspModbusRTUCoilWrite, ...: one class per kind.
#define MODBUS_RTU_CLASS(name, role, function, words, format) \
  class DspModbusRTU##name final : public DspModbusRTU##role { \
   public: \
    DspModbusRTU##name(); \
  };
MODBUS_BLOCK_KINDS(MODBUS_RTU_CLASS)
#undef MODBUS_RTU_CLASS
