#pragma once

// Button blocks: one- and two-button dimmers and a press-length classifier.
// Durations count program passes, 100 ms each.
#include <cstdint>

#include "engine/engine.h"

// What both dimmers share: the short-press time, ramp time, minimum and
// maximum, and the level with the level remembered while switched off.
class DspButtonsDimmer : public DspComponent {
 public:
  // Only stores.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 protected:
  enum Param : uint32_t { kShortPress, kRampTime, kMinimum, kMaximum };

  // The parameters, read afresh in every pass.
  struct Settings {
    uint32_t shortPressMs;
    uint32_t rampMs;
    float minimum;
    float maximum;

    double Step() const;
  };

  explicit DspButtonsDimmer(int32_t inputs);
  Settings ReadSettings() const;
  // Ramping up from exactly 0.0 with a minimum above 0 jumps to the minimum.
  void RampUp(const Settings& s);
  // Ramping down below the minimum switches off.
  void RampDown(const Settings& s);

  double level_ = 0.0;
  double rememberedLevel_ = 0.0;
};

// One button: a short press switches the level off and back on to the
// remembered level; a long press ramps, alternating up and down.
class DspButtonsDimmer1 final : public DspButtonsDimmer {
 public:
  DspButtonsDimmer1();
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  bool released_ = false;
  bool switchedOff_ = false;
  bool rampDown_ = false;
  uint32_t pressTime_ = 0;  // ms
};

// Up and down buttons: a long press ramps, a short down press switches off
// and remembers the level, a short up press restores it.
class DspButtonsDimmer2 final : public DspButtonsDimmer {
 public:
  DspButtonsDimmer2();
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  bool upReleased_ = false;
  bool downReleased_ = false;
  uint32_t upPressTime_ = 0;    // ms
  uint32_t downPressTime_ = 0;  // ms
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
