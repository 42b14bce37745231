#include "blocks/device_io_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"
#include "device/registers.h"
#include "device/sensors.h"

namespace {

using blocks::ParamInt;

// Any channel other than 0 selects the second output, the same rule that the digital output uses
// for its mode register.
uint32_t OutputRegister(int32_t channel) { return channel == 0 ? HR_OUTPUT1 : HR_OUTPUT2; }


float SignedTenths(uint32_t reg) {
  // The cast to int16_t restores the sign before scaling: a register of 0xFFCE is -50 and gives
  // -5.0, where an unsigned reading would give 6548.6.
  return static_cast<float>(static_cast<int16_t>(dev_input_regs[reg])) / 10.0f;
}

}  // namespace

DspAnalogInput::DspAnalogInput() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kReserved
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kChannel
}
DspAnalogInput::~DspAnalogInput() = default;
bool DspAnalogInput::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspAnalogInput::Process(DspSignalBus&, DspSignalBus& outputs) {
  outputs.SetValue(0, static_cast<double>(static_cast<float>(dev_input_regs[IR_ANALOG_INPUT]) / 1000.0f));
}

DspAnalogOutput::DspAnalogOutput() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kReserved
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kChannel
}
DspAnalogOutput::~DspAnalogOutput() = default;
bool DspAnalogOutput::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspAnalogOutput::Process(DspSignalBus& inputs, DspSignalBus&) {
  double volts = 0.0;
  if (!inputs.GetValue(0, volts)) return;
  if (volts < 0.0) volts = 0.0;
  if (volts > 10.0) volts = 10.0;
  // A NaN passes both clamps and truncates to the indefinite value, whose low 16 bits are 0.
  const int32_t millivolts = blocks::TruncToInt32(volts * 1000.0);
  dev_holding_regs[OutputRegister(ParamInt(*this, kChannel))] = static_cast<uint16_t>(millivolts);
}

DspCommunicationCustom4BitBusWrite::DspCommunicationCustom4BitBusWrite() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kReserved
}
DspCommunicationCustom4BitBusWrite::~DspCommunicationCustom4BitBusWrite() = default;
bool DspCommunicationCustom4BitBusWrite::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspCommunicationCustom4BitBusWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  double v = 0.0;
  inputs.GetValue(0, v);
}

DspDigitalInput::DspDigitalInput() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kReserved
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kChannel
}
DspDigitalInput::~DspDigitalInput() = default;
bool DspDigitalInput::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspDigitalInput::Process(DspSignalBus&, DspSignalBus& outputs) {
  const uint16_t mask = ParamInt(*this, kChannel) == 0 ? 0x0001 : 0x0002;
  outputs.SetValue(0, blocks::LogicValue((dev_input_regs[IR_DIGITAL_INPUTS] & mask) != 0));
}

DspDigitalOutput::DspDigitalOutput() {
  AddInputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kReserved
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kChannel
}
DspDigitalOutput::~DspDigitalOutput() = default;
bool DspDigitalOutput::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspDigitalOutput::Process(DspSignalBus& inputs, DspSignalBus&) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) return;
  const int32_t channel = ParamInt(*this, kChannel);
  const uint32_t modeReg = channel == 0 ? HR_OUTPUT1_MODE : HR_OUTPUT2_MODE;
  if (dev_holding_regs[modeReg] != 0) return;
  dev_holding_regs[OutputRegister(channel)] = blocks::IsTrue(v) ? 1000 : 0;
}

DspDeviceDisplayBrightnessWrite::DspDeviceDisplayBrightnessWrite() { AddInputs(1); }
DspDeviceDisplayBrightnessWrite::~DspDeviceDisplayBrightnessWrite() = default;
void DspDeviceDisplayBrightnessWrite::Process(DspSignalBus& inputs, DspSignalBus&) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) return;
  const int32_t i = blocks::TruncToInt32(v);
  // The comparison uses the integer before the limit to 100, so going from 150 to 160 writes 100
  // again. While the integer stays the same, a brightness set elsewhere is not overwritten.
  if (i == lastValue_) return;
  uint16_t percent = static_cast<uint16_t>(i);
  if (percent > 100) percent = 100;
  dev_holding_regs[HR_DISPLAY_BRIGHTNESS] = percent;
  lastValue_ = i;
}

DspDeviceInternalSensorRead::DspDeviceInternalSensorRead() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kSelector
}
DspDeviceInternalSensorRead::~DspDeviceInternalSensorRead() = default;
bool DspDeviceInternalSensorRead::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspDeviceInternalSensorRead::Process(DspSignalBus&, DspSignalBus& outputs) {
  float value = 0.0f;
  switch (ParamInt(*this, kSelector)) {
    case 0: value = SignedTenths(IR_TEMPERATURE); break;
    case 1: value = dev_sensors_c_to_f(SignedTenths(IR_TEMPERATURE)); break;
    case 2: value = static_cast<float>(dev_input_regs[IR_HUMIDITY]); break;
    case 3: value = static_cast<float>(dev_input_regs[IR_ABS_HUMIDITY]) / 10.0f; break;
    case 4: value = SignedTenths(IR_DEW_POINT); break;
    case 5: value = dev_sensors_c_to_f(SignedTenths(IR_DEW_POINT)); break;
    case 6: value = static_cast<float>(dev_input_regs[IR_SENSOR_AUX]); break;
    default: break;
  }
  outputs.SetValue(0, static_cast<double>(value));
}
