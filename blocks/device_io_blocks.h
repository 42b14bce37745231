#pragma once

// Device input and output blocks: analog and digital inputs and outputs, the
// display brightness and the internal sensor values, all in the register image.
#include <cstdint>

#include "engine/engine.h"

class DspAnalogInput : public DspComponent {
 public:
  DspAnalogInput();
  ~DspAnalogInput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t {
    kReserved,
    kChannel,  // kept for the image; there is one analog input
  };
};

class DspAnalogOutput : public DspComponent {
 public:
  DspAnalogOutput();
  ~DspAnalogOutput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kReserved, kChannel };
};

// Reads its input and has no further effect.
class DspCommunicationCustom4BitBusWrite : public DspComponent {
 public:
  DspCommunicationCustom4BitBusWrite();
  ~DspCommunicationCustom4BitBusWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kReserved };
};

class DspDigitalInput : public DspComponent {
 public:
  DspDigitalInput();
  ~DspDigitalInput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kReserved, kChannel };
};

class DspDigitalOutput : public DspComponent {
 public:
  DspDigitalOutput();
  ~DspDigitalOutput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kReserved, kChannel };
};

// Writes the brightness register only when the input's integer part changes.
class DspDeviceDisplayBrightnessWrite : public DspComponent {
 public:
  DspDeviceDisplayBrightnessWrite();
  ~DspDeviceDisplayBrightnessWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  int32_t lastValue_ = 2147483647;
};

class DspDeviceInternalSensorRead : public DspComponent {
 public:
  DspDeviceInternalSensorRead();
  ~DspDeviceInternalSensorRead() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kSelector };
};
