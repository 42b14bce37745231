#pragma once

// Time blocks: on- and off-delays that count program passes (100 ms each), a
// daily alarm and weekly schedules that read the device clock bytes.
#include <cstdint>

#include "engine/engine.h"

// The output carries the input value once the input has been on (not 0.0) for
// the delay; 0.0 otherwise.
class DspDelayOn : public DspComponent {
 public:
  DspDelayOn();
  ~DspDelayOn() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  uint32_t delayParam_ = 0;
  uint32_t passCount_ = 0;
  bool running_ = false;
  bool elapsed_ = false;
};

// The output holds the last value seen while the input was on for the delay
// after the input falls to 0.0.
class DspDelayOff : public DspComponent {
 public:
  DspDelayOff();
  ~DspDelayOff() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  uint32_t delayParam_ = 0;
  uint32_t passCount_ = 0;
  bool running_ = false;
  bool elapsed_ = false;
  double heldValue_ = 0.0;
};

// A pulse of 21 passes when the clock shows the configured second of the day
// on a weekday of the mask.
class DspTimeAlarm : public DspComponent {
 public:
  DspTimeAlarm();
  ~DspTimeAlarm() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  uint32_t timeParam_ = 0;
  uint32_t weekdayParam_ = 0;
  uint32_t passCount_ = 0;
  bool firing_ = false;
  bool outputOn_ = false;
};

// Weekly schedules: on the weekdays of the mask, consecutive periods from
// their start times up to a common stop time, each with its own value.
// Outputs: active, value, change pulse (and the period number 1..n).
class DspTimeScheduleOnePeriod : public DspComponent {
 public:
  DspTimeScheduleOnePeriod();
  ~DspTimeScheduleOnePeriod() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  uint32_t pulseCount_ = 0;
  bool pulseOn_ = false;
  bool lastActive_ = false;
};

class DspTimeScheduleTwoPeriods : public DspComponent {
 public:
  DspTimeScheduleTwoPeriods();
  ~DspTimeScheduleTwoPeriods() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  int32_t lastPeriod_ = 0;
  uint32_t pulseCount_ = 0;
  bool pulseOn_ = false;
  bool lastActive_ = false;
};

class DspTimeScheduleFourPeriods : public DspComponent {
 public:
  DspTimeScheduleFourPeriods();
  ~DspTimeScheduleFourPeriods() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  int32_t lastPeriod_ = 0;
  uint32_t pulseCount_ = 0;
  bool pulseOn_ = false;
  bool lastActive_ = false;
};
