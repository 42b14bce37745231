#include "blocks/modbus_rtu_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"
#include "device/register_words.h"
#include "modbus_master/mbm_table.h"

using blocks::ModbusFormat;
using blocks::ParamInt;

DspModbusRTUBlock::DspModbusRTUBlock(const blocks::ModbusBlockKind& kind) {
  AddParameter(DspParameter(DspParameterType::Int, blocks::kModbusDefaultSlave));
  // MBM_NO_REQUEST when the table is full.
  if (kind.words != 0) request_ = static_cast<uint32_t>(mbm_request_add(kind.function, kind.words));
}
DspModbusRTUBlock::~DspModbusRTUBlock() {
  if (request_ != MBM_NO_REQUEST) mbm_request_remove(request_);
}
bool DspModbusRTUBlock::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
uint8_t DspModbusRTUBlock::SlaveAddress() const { return static_cast<uint8_t>(ParamInt(*this, kSlave)); }
bool DspModbusRTUBlock::OnlineValue(uint32_t& value) const {
  uint8_t connected = 0;
  if (mbm_slave_is_online(SlaveAddress(), &connected) != 0 || connected == 0) return false;
  return mbm_request_get_value(request_, &value) == 0;
}

DspModbusRTURead::DspModbusRTURead(const blocks::ModbusBlockKind& kind)
    : DspModbusRTUBlock(kind), format_(kind.format) {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kRegister
  AddParameter(DspParameter(DspParameterType::Int, blocks::kModbusDefaultPollInterval));  // kInterval
  blocks::ModbusKindAddFormatParameters(*this, format_);
}
bool DspModbusRTURead::ApplyParameter(int32_t index, const DspParameter& param) {
  if (!StoreParameter(index, param)) return false;
  const int32_t v = ParamInt(*this, static_cast<uint32_t>(index));
  switch (index) {
    case kSlave:
      mbm_request_set_slave(request_, static_cast<uint32_t>(v));
      break;
    case kRegister:
      mbm_request_set_register(request_, static_cast<uint32_t>(v));
      break;
    case kInterval:
      mbm_request_set_interval(request_, v);
      break;
    default:
      break;
  }
  return true;
}
void DspModbusRTURead::Process(DspSignalBus&, DspSignalBus& outputs) {
  uint32_t val = 0;
  if (!OnlineValue(val)) return;
  switch (format_) {
    case ModbusFormat::Bit:
      outputs.SetValue(0, static_cast<double>(val));
      break;
    case ModbusFormat::Word16:
      if (ParamInt(*this, kSigned) != 0) {
        outputs.SetValue(0, static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(val))));
      } else {
        outputs.SetValue(0, static_cast<double>(val));
      }
      break;
    case ModbusFormat::Word32: {
      const uint32_t bits = dev_register_words_byte_order32(val, ParamInt(*this, kByteOrder));
      switch (ParamInt(*this, kDataType)) {
        case blocks::kModbusFloat32:
          outputs.SetValue(0, static_cast<double>(blocks::FloatFromBits(bits)));
          break;
        case blocks::kModbusUnsigned32:
          outputs.SetValue(0, static_cast<double>(bits));
          break;
        case blocks::kModbusSigned32:
          outputs.SetValue(0, static_cast<double>(static_cast<int32_t>(bits)));
          break;
        default:
          break;
      }
      break;
    }
    case ModbusFormat::None:
      break;
  }
}

DspModbusRTUWrite::DspModbusRTUWrite(const blocks::ModbusBlockKind& kind)
    : DspModbusRTUBlock(kind), hasTrigger_(kind.format == ModbusFormat::Word16) {
  AddInputs(hasTrigger_ ? 2 : 1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kRegister
  // kFunction: 0 while the request starts with the kind's code.
  AddParameter(DspParameter(DspParameterType::Int, 0));
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kResend
}
bool DspModbusRTUWrite::ApplyParameter(int32_t index, const DspParameter& param) {
  if (!StoreParameter(index, param)) return false;
  const uint32_t v = static_cast<uint32_t>(ParamInt(*this, static_cast<uint32_t>(index)));
  switch (index) {
    case kSlave:
      mbm_request_set_slave(request_, v);
      break;
    case kRegister:
      mbm_request_set_register(request_, v);
      break;
    case kFunction:
      mbm_request_set_function(request_, v);
      break;
    default:
      return true;
  }
  state_.lastSent = blocks::kModbusNothingSent;
  return true;
}
void DspModbusRTUWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  uint16_t word = 0;
  if (blocks::ModbusWritePass(inputs, hasTrigger_, blocks::ParamFloat(*this, kResend), state_, word)) {
    mbm_request_write_value(request_, word);
  }
}

DspModbusRTUStatus::DspModbusRTUStatus(const blocks::ModbusBlockKind& kind) : DspModbusRTUBlock(kind) {
  AddOutputs(1);
}
void DspModbusRTUStatus::Process(DspSignalBus&, DspSignalBus& outputs) {
  uint8_t connected = 0;
  if (mbm_slave_is_online(SlaveAddress(), &connected) == 0) {
    outputs.SetValue(0, blocks::LogicValue(connected == 0));
  }
}

#define MODBUS_RTU_CONSTRUCTOR(name, role, function, words, format) \
  DspModbusRTU##name::DspModbusRTU##name() \
      : DspModbusRTU##role(blocks::ModbusBlockKind{function, words, ModbusFormat::format}) {}
MODBUS_BLOCK_KINDS(MODBUS_RTU_CONSTRUCTOR)
#undef MODBUS_RTU_CONSTRUCTOR
