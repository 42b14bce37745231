/*
 * Links the block engine to the request table of the Modbus master: no block here talks to the bus
 * itself, they exchange values with the table. A constructor adds pins and parameters and then a
 * request, whose handle the block keeps until its destructor removes it. ApplyParameter stores a
 * parameter and forwards those that shape the request, while Process reads the remaining ones
 * afresh in each pass. Read blocks copy the request's value to their output while the slave is
 * online; write blocks hand a word to the request when the write rule says so. The device status
 * block owns no request and just asks whether its slave is online.
 */
#include "blocks/modbus_rtu_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"
#include "blocks/byte_order.h"
#include "blocks/modbus_write_rule.h"
#include "modbus_master/mbm_table.h"

namespace {

using blocks::ParamInt;

// Function codes and word counts of the requests the blocks add.
constexpr uint8_t kReadCoils = 1;
constexpr uint8_t kReadDiscreteInputs = 2;
// Codes 3 and 4 each serve a 16-bit and a 32-bit block; the word count given to AddRequest, 1 or
// 2, tells them apart.
constexpr uint8_t kReadHoldingRegisters = 3;
constexpr uint8_t kReadInputRegisters = 4;
// The write codes are starting values: a function parameter applied later replaces them in the
// request.
constexpr uint8_t kWriteSingleCoil = 5;
constexpr uint8_t kWriteSingleRegister = 6;

// Parameter defaults.
constexpr int32_t kDefaultSlave = 1;
// The constructors store these defaults in the block but do not forward them to the request; that
// happens in ApplyParameter.
constexpr int32_t kDefaultPollInterval = 2;
constexpr int32_t kDefaultByteOrder = 3;

// The handle of a new request; MBM_NO_REQUEST when the table is full.
uint32_t AddRequest(uint8_t function, uint8_t words) {
  // A full table does not stop a block from being built: the constructors keep whatever handle
  // comes back.
  return static_cast<uint32_t>(mbm_request_add(function, words));
}

uint8_t SlaveAddress(const DspComponent& block, uint32_t slaveIdx) {
  // Keeps the low 8 bits of the parameter, so 257 would ask about slave 1. It is read at each
  // call, so a changed address counts from the next pass.
  return static_cast<uint8_t>(ParamInt(block, slaveIdx));
}

// The request's value, while the block's slave is online and it owns a request.
bool OnlineValue(const DspComponent& block, uint32_t slaveIdx, uint32_t request, uint32_t& value) {
  // Starts at 0, so a slave counts as offline unless the call succeeds and reports it connected.
  uint8_t connected = 0;
  if (mbm_slave_is_online(SlaveAddress(block, slaveIdx), &connected) != 0 || connected == 0) return false;
  // Asked after the online check, so a value still held for an offline slave is not passed on. On
  // false the callers leave their output unwritten for that pass.
  return mbm_request_get_value(request, &value) == 0;
}

// Adds the parameters shared by every read block: slave address, register, poll interval.
void AddReadParameters(DspComponent& block, uint32_t& slaveIdx, uint32_t& registerIdx, uint32_t& intervalIdx) {
  // The indexes go back through the references because ApplyParameter and Process find the
  // parameters by them later.
  slaveIdx = block.AddParameter(DspParameter(DspParameterType::Int, kDefaultSlave));
  registerIdx = block.AddParameter(DspParameter(DspParameterType::Int, 0));
  intervalIdx = block.AddParameter(DspParameter(DspParameterType::Int, kDefaultPollInterval));
}

// Slave address, register, function code, resend period.
void AddWriteParameters(DspComponent& block, uint32_t& slaveIdx, uint32_t& registerIdx, uint32_t& functionIdx,
                        uint32_t& resendIdx) {
  slaveIdx = block.AddParameter(DspParameter(DspParameterType::Int, kDefaultSlave));
  registerIdx = block.AddParameter(DspParameter(DspParameterType::Int, 0));
  functionIdx = block.AddParameter(DspParameter(DspParameterType::Int, 0));
  // The one Float among these parameters; WritePass reads it with ParamFloat, the others are read
  // as integers.
  resendIdx = block.AddParameter(DspParameter(DspParameterType::Float, 0.0f));
}

// Stores a read block's parameter and hands a stored slave, register or poll
// interval to the request.
bool ApplyReadParameter(DspComponent& block, int32_t index, const DspParameter& param, uint32_t slaveIdx,
                        uint32_t registerIdx, uint32_t intervalIdx, uint32_t request) {
  // Storing comes first: a refused parameter never reaches the request, and the value forwarded
  // below is the one read back from the block.
  if (!block.StoreParameter(index, param)) return false;
  const uint32_t k = static_cast<uint32_t>(index);
  const int32_t v = ParamInt(block, k);
  if (k == slaveIdx) {
    mbm_request_set_slave(request, static_cast<uint32_t>(v));
  } else if (k == registerIdx) {
    mbm_request_set_register(request, static_cast<uint32_t>(v));
  } else if (k == intervalIdx) {
    mbm_request_set_interval(request, v);
  }
  // Other parameters, such as sign, data type or byte order, are stored and need no forwarding,
  // since Process reads them in each pass.
  return true;
}

// As for a read block, with the function code in place of the poll interval;
// a forwarded change makes the next pass with a value send.
bool ApplyWriteParameter(DspComponent& block, int32_t index, const DspParameter& param, uint32_t slaveIdx,
                         uint32_t registerIdx, uint32_t functionIdx, uint32_t request, int32_t& lastSent) {
  // As in ApplyReadParameter, a refused value changes neither the request nor lastSent.
  if (!block.StoreParameter(index, param)) return false;
  const uint32_t k = static_cast<uint32_t>(index);
  const uint32_t v = static_cast<uint32_t>(ParamInt(block, k));
  if (k == slaveIdx) {
    mbm_request_set_slave(request, v);
  } else if (k == registerIdx) {
    mbm_request_set_register(request, v);
  } else if (k == functionIdx) {
    mbm_request_set_function(request, v);
  } else {
    // The resend period belongs to the block, not the request. Returning here keeps lastSent, so
    // changing the period does not by itself force a write.
    return true;
  }
  // The request now has a new target or function. Had 5 been sent to slave 1 and the address
  // changed to 2, keeping lastSent would let 5 pass as already sent although slave 2 never got it.
  lastSent = blocks::kModbusNothingSent;
  return true;
}

// One pass of a write block: hands the value to the request when it is to be sent.
void WritePass(const DspComponent& block, const DspSignalBus& inputs, bool hasTriggerInput, uint32_t resendIdx,
               uint32_t request, int32_t& lastSent, bool& armed, uint32_t& counter) {
  // Used only when the rule answers true. The block's lastSent, armed and counter go in by
  // reference, so the decision can build on earlier passes. Unlike the read passes, no online
  // check is made here.
  uint16_t word = 0;
  if (blocks::ModbusWritePass(inputs, hasTriggerInput, blocks::ParamFloat(block, resendIdx), lastSent, armed, counter,
                              word)) {
    mbm_request_write_value(request, word);
  }
}

void ReadPass1Bit(const DspComponent& block, uint32_t slaveIdx, uint32_t request, DspSignalBus& outputs) {
  uint32_t val = 0;
  // Shared by the coil and discrete input blocks; the value goes out as the table holds it.
  if (OnlineValue(block, slaveIdx, request, val)) outputs.SetValue(0, static_cast<double>(val));
}

void ReadPass16(const DspComponent& block, uint32_t slaveIdx, uint32_t signedIdx, uint32_t request,
                DspSignalBus& outputs) {
  uint32_t val = 0;
  if (!OnlineValue(block, slaveIdx, request, val)) return;
  if (ParamInt(block, signedIdx) != 0) {
    // The step through 16 bits makes bit 15 the sign: 65535 comes out as -1 and 32768 as -32768.
    // With the sign parameter at 0 the same values stay 65535 and 32768.
    outputs.SetValue(0, static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(val))));
  } else {
    outputs.SetValue(0, static_cast<double>(val));
  }
}

void ReadPass32(const DspComponent& block, uint32_t slaveIdx, uint32_t dataTypeIdx, uint32_t byteOrderIdx,
                uint32_t request, DspSignalBus& outputs) {
  uint32_t val = 0;
  if (!OnlineValue(block, slaveIdx, request, val)) return;
  // The bytes must be in order before the type is applied, as all three readings below start from
  // the same 32 bits.
  const uint32_t bits = ConvertByteOrder32(val, ParamInt(block, byteOrderIdx));
  switch (ParamInt(block, dataTypeIdx)) {
    case kModbusFloat32:
      // Widening a float to double is exact, so no precision is lost here.
      outputs.SetValue(0, static_cast<double>(blocks::FloatFromBits(bits)));
      break;
    case kModbusUnsigned32:
      outputs.SetValue(0, static_cast<double>(bits));
      break;
    case kModbusSigned32:
      // Bits 0xFFFFFFFF give -1 here and 4294967295 in the unsigned case; a double holds both
      // exactly.
      outputs.SetValue(0, static_cast<double>(static_cast<int32_t>(bits)));
      break;
    // An unknown data type writes nothing, just like an offline slave.
    default:
      break;
  }
}

}  // namespace

DspModbusRTUCoilRead::DspModbusRTUCoilRead() {
  AddOutputs(1);
  AddReadParameters(*this, slaveIdx_, registerIdx_, intervalIdx_);
  request_ = AddRequest(kReadCoils, 1);
}
// The block owns its table entry, so the entry has to go when the block does.
DspModbusRTUCoilRead::~DspModbusRTUCoilRead() { mbm_request_remove(request_); }
bool DspModbusRTUCoilRead::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyReadParameter(*this, index, param, slaveIdx_, registerIdx_, intervalIdx_, request_);
}
void DspModbusRTUCoilRead::Process(DspSignalBus&, DspSignalBus& outputs) {
  ReadPass1Bit(*this, slaveIdx_, request_, outputs);
}

DspModbusRTUCoilWrite::DspModbusRTUCoilWrite() {
  AddInputs(1);
  AddWriteParameters(*this, slaveIdx_, registerIdx_, functionIdx_, resendIdx_);
  request_ = AddRequest(kWriteSingleCoil, 1);
}
DspModbusRTUCoilWrite::~DspModbusRTUCoilWrite() { mbm_request_remove(request_); }
bool DspModbusRTUCoilWrite::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyWriteParameter(*this, index, param, slaveIdx_, registerIdx_, functionIdx_, request_, lastSent_);
}
void DspModbusRTUCoilWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  // WritePass needs a flag to refer to, but this block has no trigger input, so a local one is
  // enough and is dropped after the pass.
  bool noTrigger = false;
  WritePass(*this, inputs, false, resendIdx_, request_, lastSent_, noTrigger, resendCounter_);
}

DspModbusRTUDiscreteInput::DspModbusRTUDiscreteInput() {
  AddOutputs(1);
  AddReadParameters(*this, slaveIdx_, registerIdx_, intervalIdx_);
  request_ = AddRequest(kReadDiscreteInputs, 1);
}
DspModbusRTUDiscreteInput::~DspModbusRTUDiscreteInput() { mbm_request_remove(request_); }
bool DspModbusRTUDiscreteInput::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyReadParameter(*this, index, param, slaveIdx_, registerIdx_, intervalIdx_, request_);
}
void DspModbusRTUDiscreteInput::Process(DspSignalBus&, DspSignalBus& outputs) {
  ReadPass1Bit(*this, slaveIdx_, request_, outputs);
}

DspModbusRTUInputReg::DspModbusRTUInputReg() {
  AddOutputs(1);
  AddReadParameters(*this, slaveIdx_, registerIdx_, intervalIdx_);
  // Added after the shared parameters and 0 by default, which means unsigned. ApplyReadParameter
  // merely stores it; ReadPass16 looks it up.
  signedIdx_ = AddParameter(DspParameter(DspParameterType::Int, 0));
  request_ = AddRequest(kReadInputRegisters, 1);
}
DspModbusRTUInputReg::~DspModbusRTUInputReg() { mbm_request_remove(request_); }
bool DspModbusRTUInputReg::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyReadParameter(*this, index, param, slaveIdx_, registerIdx_, intervalIdx_, request_);
}
void DspModbusRTUInputReg::Process(DspSignalBus&, DspSignalBus& outputs) {
  ReadPass16(*this, slaveIdx_, signedIdx_, request_, outputs);
}

DspModbusRTUHoldingRegRead::DspModbusRTUHoldingRegRead() {
  AddOutputs(1);
  AddReadParameters(*this, slaveIdx_, registerIdx_, intervalIdx_);
  signedIdx_ = AddParameter(DspParameter(DspParameterType::Int, 0));
  request_ = AddRequest(kReadHoldingRegisters, 1);
}
DspModbusRTUHoldingRegRead::~DspModbusRTUHoldingRegRead() { mbm_request_remove(request_); }
bool DspModbusRTUHoldingRegRead::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyReadParameter(*this, index, param, slaveIdx_, registerIdx_, intervalIdx_, request_);
}
void DspModbusRTUHoldingRegRead::Process(DspSignalBus&, DspSignalBus& outputs) {
  ReadPass16(*this, slaveIdx_, signedIdx_, request_, outputs);
}

DspModbusRTUHoldingRegWrite::DspModbusRTUHoldingRegWrite() {
  // One input more than the coil block, for the trigger announced to WritePass by the true
  // argument.
  AddInputs(2);
  AddWriteParameters(*this, slaveIdx_, registerIdx_, functionIdx_, resendIdx_);
  request_ = AddRequest(kWriteSingleRegister, 1);
}
DspModbusRTUHoldingRegWrite::~DspModbusRTUHoldingRegWrite() { mbm_request_remove(request_); }
bool DspModbusRTUHoldingRegWrite::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyWriteParameter(*this, index, param, slaveIdx_, registerIdx_, functionIdx_, request_, lastSent_);
}
void DspModbusRTUHoldingRegWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  // The armed flag is a member here, unlike in the coil block, because the trigger's state has to
  // last from one pass to the next.
  WritePass(*this, inputs, true, resendIdx_, request_, lastSent_, triggerArmed_, resendCounter_);
}

DspModbusRTUDeviceStatus::DspModbusRTUDeviceStatus() {
  AddOutputs(1);
  slaveIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultSlave));
}
DspModbusRTUDeviceStatus::~DspModbusRTUDeviceStatus() = default;
bool DspModbusRTUDeviceStatus::ApplyParameter(int32_t index, const DspParameter& param) {
  // Nothing to forward, as there is no request: Process reads the slave address itself.
  return StoreParameter(index, param);
}
void DspModbusRTUDeviceStatus::Process(DspSignalBus&, DspSignalBus& outputs) {
  uint8_t connected = 0;
  if (mbm_slave_is_online(SlaveAddress(*this, slaveIdx_), &connected) == 0) {
    // The output is inverted with respect to the connection: logic true while the slave is not
    // connected, false once it is. If the query fails, the output is not written in this pass.
    outputs.SetValue(0, blocks::LogicValue(connected == 0));
  }
}

DspModbusRTUInputReg32::DspModbusRTUInputReg32() {
  AddOutputs(1);
  AddReadParameters(*this, slaveIdx_, registerIdx_, intervalIdx_);
  dataTypeIdx_ = AddParameter(DspParameter(DspParameterType::Int, kModbusFloat32));
  byteOrderIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultByteOrder));
  // Two words, because a 32-bit value spans two 16-bit registers.
  request_ = AddRequest(kReadInputRegisters, 2);
}
DspModbusRTUInputReg32::~DspModbusRTUInputReg32() { mbm_request_remove(request_); }
bool DspModbusRTUInputReg32::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyReadParameter(*this, index, param, slaveIdx_, registerIdx_, intervalIdx_, request_);
}
void DspModbusRTUInputReg32::Process(DspSignalBus&, DspSignalBus& outputs) {
  // Type and byte order are looked up in each pass, so changing them reinterprets the value
  // already held without touching the request.
  ReadPass32(*this, slaveIdx_, dataTypeIdx_, byteOrderIdx_, request_, outputs);
}

DspModbusRTUHoldingRegRead32::DspModbusRTUHoldingRegRead32() {
  AddOutputs(1);
  AddReadParameters(*this, slaveIdx_, registerIdx_, intervalIdx_);
  dataTypeIdx_ = AddParameter(DspParameter(DspParameterType::Int, kModbusFloat32));
  byteOrderIdx_ = AddParameter(DspParameter(DspParameterType::Int, kDefaultByteOrder));
  // Same function code as the 16-bit holding register block, but with two words per request.
  request_ = AddRequest(kReadHoldingRegisters, 2);
}
DspModbusRTUHoldingRegRead32::~DspModbusRTUHoldingRegRead32() { mbm_request_remove(request_); }
bool DspModbusRTUHoldingRegRead32::ApplyParameter(int32_t index, const DspParameter& param) {
  return ApplyReadParameter(*this, index, param, slaveIdx_, registerIdx_, intervalIdx_, request_);
}
void DspModbusRTUHoldingRegRead32::Process(DspSignalBus&, DspSignalBus& outputs) {
  ReadPass32(*this, slaveIdx_, dataTypeIdx_, byteOrderIdx_, request_, outputs);
}
