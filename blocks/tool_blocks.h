#pragma once

// Tool blocks: bit packing and extraction, demultiplexers and multiplexers, a
// limiter, linear scaling and a missing-value detector. None keeps state
// between passes or touches a register.
#include <cstdint>

#include "engine/engine.h"

// Output: bit i set for each valued and true input i; 0.0 when none is.
class DspToolsBitsCombiner16 : public DspComponent {
 public:
  DspToolsBitsCombiner16();
  ~DspToolsBitsCombiner16() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspToolsBitsCombiner8 : public DspComponent {
 public:
  DspToolsBitsCombiner8();
  ~DspToolsBitsCombiner8() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// One bit (low five bits of the bit number) of the input's low 16-bit word;
// 0.0 without an input.
class DspToolsBitExtractor : public DspComponent {
 public:
  DspToolsBitExtractor();
  ~DspToolsBitExtractor() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kBit };
};

// The value goes to the output that the select names exactly, 0.0 to the
// others; nothing at all for a missing input or any other select.
class DspToolsDemux2 : public DspComponent {
 public:
  DspToolsDemux2();
  ~DspToolsDemux2() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspToolsDemux4 : public DspComponent {
 public:
  DspToolsDemux4();
  ~DspToolsDemux4() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// The data input numbered by the truncated select (last input), when the
// select lies within 0..n-1 and that input has a value.
class DspToolsMux2 : public DspComponent {
 public:
  DspToolsMux2();
  ~DspToolsMux2() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

class DspToolsMux4 : public DspComponent {
 public:
  DspToolsMux4();
  ~DspToolsMux4() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// Minimum tested first: with minimum above maximum, inputs below the minimum
// give the minimum and all others the maximum.
class DspToolsLimiter : public DspComponent {
 public:
  DspToolsLimiter();
  ~DspToolsLimiter() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kMin, kMax };
};

// 1.0 when the input has no value in this pass, else 0.0.
class DspToolsNoDataDetector : public DspComponent {
 public:
  DspToolsNoDataDetector();
  ~DspToolsNoDataDetector() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// Reads its input and has no further effect.
class DspToolsResetR01 : public DspComponent {
 public:
  DspToolsResetR01();
  ~DspToolsResetR01() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// output = (input - offset) x gain.
class DspToolsScaleGainOffset : public DspComponent {
 public:
  DspToolsScaleGainOffset();
  ~DspToolsScaleGainOffset() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kGain, kOffset };
};

// The line through (input minimum, output minimum) and (input maximum, output
// maximum), unclamped; an empty input range gives IEEE infinities or NaN.
class DspToolsScaleRange : public DspComponent {
 public:
  DspToolsScaleRange();
  ~DspToolsScaleRange() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kInMin, kInMax, kOutMin, kOutMax };
};
