#pragma once

// Button blocks: one- and two-button dimmers and a press-length classifier.
// Durations count program passes, 100 ms each.
#include <cstdint>

#include "engine/engine.h"

// One button: a short press switches the level off and back on to the
// remembered level; a long press ramps, alternating up and down.
class DspButtonsDimmer1 : public DspComponent {
 public:
  DspButtonsDimmer1();
  ~DspButtonsDimmer1() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kShortPress, kRampTime, kMinimum, kMaximum };

  bool released_ = false;
  bool switchedOff_ = false;
  bool rampDown_ = false;
  uint32_t pressTime_ = 0;  // ms
  double level_ = 0.0;
  double rememberedLevel_ = 0.0;
};

// Up and down buttons: a long press ramps, a short down press switches off
// and remembers the level, a short up press restores it.
class DspButtonsDimmer2 : public DspComponent {
 public:
  DspButtonsDimmer2();
  ~DspButtonsDimmer2() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kShortPress, kRampTime, kMinimum, kMaximum };

  bool upReleased_ = false;
  bool downReleased_ = false;
  uint32_t upPressTime_ = 0;    // ms
  uint32_t downPressTime_ = 0;  // ms
  double level_ = 0.0;
  double rememberedLevel_ = 0.0;
};

// Classifies each press by its length in units of T (1T, 2T, 3T, 4T or more)
// and pulses the matching output for T.
class DspButtonsLongPress : public DspComponent {
 public:
  DspButtonsLongPress();
  ~DspButtonsLongPress() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t {
    kUnit,
    kSecondTime,  // stored with the block, not used by the classification
  };

  uint32_t pressTime_ = 0;  // ms
  uint32_t pulseTime_ = 0;  // ms
  int32_t currentClass_ = 0;
  bool wasPressed_ = false;
  bool classFlags_[4] = {false, false, false, false};
};
