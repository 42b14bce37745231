#pragma once

// Modbus RTU blocks. Each read and write block owns one request of the Modbus
// request table from construction to destruction: applied parameters go to the
// request, a read block outputs the request's value while its slave is online,
// a write block hands its input value to the request. The status block only
// asks whether its slave is online.
#include <cstdint>

#include "blocks/modbus_write_rule.h"
#include "engine/engine.h"
#include "modbus_master/mbm_table.h"

// 32-bit read blocks: how the converted register pair is read.
enum ModbusDataType : int32_t {
  kModbusFloat32 = 0,
  kModbusUnsigned32 = 1,
  kModbusSigned32 = 2,
};

class DspModbusRTUCoilRead : public DspComponent {
 public:
  DspModbusRTUCoilRead();
  ~DspModbusRTUCoilRead() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
};

class DspModbusRTUCoilWrite : public DspComponent {
 public:
  DspModbusRTUCoilWrite();
  ~DspModbusRTUCoilWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t functionIdx_ = 0;
  uint32_t resendIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
  int32_t lastSent_ = blocks::kModbusNothingSent;
  uint32_t resendCounter_ = 0;
};

class DspModbusRTUDiscreteInput : public DspComponent {
 public:
  DspModbusRTUDiscreteInput();
  ~DspModbusRTUDiscreteInput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
};

class DspModbusRTUInputReg : public DspComponent {
 public:
  DspModbusRTUInputReg();
  ~DspModbusRTUInputReg() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t signedIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
};

class DspModbusRTUHoldingRegRead : public DspComponent {
 public:
  DspModbusRTUHoldingRegRead();
  ~DspModbusRTUHoldingRegRead() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t signedIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
};

// Input 0 value, input 1 trigger: with a trigger value, values go out on its
// rising edge and when the resend period runs out.
class DspModbusRTUHoldingRegWrite : public DspComponent {
 public:
  DspModbusRTUHoldingRegWrite();
  ~DspModbusRTUHoldingRegWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t functionIdx_ = 0;
  uint32_t resendIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
  int32_t lastSent_ = blocks::kModbusNothingSent;
  bool triggerArmed_ = false;
  uint32_t resendCounter_ = 0;
};

// Output 0 is 1.0 while the slave is offline.
class DspModbusRTUDeviceStatus : public DspComponent {
 public:
  DspModbusRTUDeviceStatus();
  ~DspModbusRTUDeviceStatus() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  uint32_t slaveIdx_ = 0;
};

class DspModbusRTUInputReg32 : public DspComponent {
 public:
  DspModbusRTUInputReg32();
  ~DspModbusRTUInputReg32() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t dataTypeIdx_ = 0;
  uint32_t byteOrderIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
};

class DspModbusRTUHoldingRegRead32 : public DspComponent {
 public:
  DspModbusRTUHoldingRegRead32();
  ~DspModbusRTUHoldingRegRead32() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;
  uint32_t GetRequestHandle() const { return request_; }

 private:
  uint32_t slaveIdx_ = 0;
  uint32_t registerIdx_ = 0;
  uint32_t intervalIdx_ = 0;
  uint32_t dataTypeIdx_ = 0;
  uint32_t byteOrderIdx_ = 0;
  uint32_t request_ = MBM_NO_REQUEST;
};
