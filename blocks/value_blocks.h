#pragma once

// Value blocks: a constant, the user variables and the global signals.
#include <cstdint>

#include "engine/engine.h"

// Formats of the user-variable read and write blocks.
enum UserVarFormat : int32_t {
  kUserVarUnsigned16 = 0,
  kUserVarSigned16 = 1,
  kUserVarFloatOrder0 = 2,  // 2..5: single-precision float in variables n, n+1, byte order format - 2
  kUserVarFloatOrder3 = 5,
};

class DspValueDecimal : public DspComponent {
 public:
  DspValueDecimal();
  ~DspValueDecimal() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kValue };
};

// Publishes its input under a name in a slot of the global signal table that
// it owns from construction to destruction.
class DspValueGlobalInput : public DspComponent {
 public:
  DspValueGlobalInput();
  ~DspValueGlobalInput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

  // Index of the owned slot; 100 when the table was full.
  uint32_t GetSlotIndex() const { return slot_; }

 private:
  enum Param : uint32_t { kName };
  uint32_t slot_ = 0;
};

// Reads the value published under its name by the first valid slot.
class DspValueGlobalOutput : public DspComponent {
 public:
  DspValueGlobalOutput();
  ~DspValueGlobalOutput() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kName };
};

class DspValueUserVarBitSet : public DspComponent {
 public:
  DspValueUserVarBitSet();
  ~DspValueUserVarBitSet() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kVar, kBit };
};

class DspValueUserVarBitClear : public DspComponent {
 public:
  DspValueUserVarBitClear();
  ~DspValueUserVarBitClear() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kVar, kBit };
};

class DspValueUserVarRead : public DspComponent {
 public:
  DspValueUserVarRead();
  ~DspValueUserVarRead() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kVar, kFormat };
};

class DspValueUserVarWrite : public DspComponent {
 public:
  DspValueUserVarWrite();
  ~DspValueUserVarWrite() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kVar, kFormat };
};
