#pragma once

// Time blocks: on- and off-delays that count program passes (100 ms each), a
// daily alarm and weekly schedules that read the device clock bytes.
#include <cstdint>

#include "engine/engine.h"

// The delay parameter and the timing both delays share: it starts on the
// first pass of a state and counts passes until the delay has passed.
class DspTimeDelay : public DspComponent {
 public:
  // Only stores.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 protected:
  enum Param : uint32_t { kDelay };

  DspTimeDelay();
  // One pass of the timing; answers whether the delay has passed.
  bool Advance();
  void Reset();

 private:
  uint32_t passCount_ = 0;
  bool running_ = false;
  bool elapsed_ = false;
};

// The output carries the input value once the input has been on (not 0.0) for
// the delay; 0.0 otherwise.
class DspDelayOn final : public DspTimeDelay {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
};

// The output holds the last value seen while the input was on for the delay
// after the input falls to 0.0.
class DspDelayOff final : public DspTimeDelay {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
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
  enum Param : uint32_t { kTime, kWeekdays };

  uint32_t passCount_ = 0;
  bool firing_ = false;
  bool outputOn_ = false;
};

// Weekly schedules: on the weekdays of the mask, consecutive periods from
// their start times up to a common stop time, each with its own value.
// Inputs: 0 weekday mask; for period k (0-based) 1 + 3k start hour, 2 + 3k
// start minute, 3 + 3k value; then stop hour, stop minute and the inactive
// value. Outputs: active, value, change pulse and, with more than one period,
// the period number 1..n.
class DspTimeSchedule : public DspComponent {
 public:
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 protected:
  explicit DspTimeSchedule(int32_t periods);

 private:
  int32_t periods_;
  int32_t lastPeriod_ = 0;
  uint32_t pulseCount_ = 0;
  bool pulseOn_ = false;
  bool lastActive_ = false;
};

// name, periods
#define TIME_SCHEDULE_KINDS(X) \
  X(OnePeriod, 1) \
  X(TwoPeriods, 2) \
  X(FourPeriods, 4)

// DspTimeScheduleOnePeriod, ...: one class per kind.
#define TIME_SCHEDULE_CLASS(name, periods) \
  class DspTimeSchedule##name final : public DspTimeSchedule { \
   public: \
    DspTimeSchedule##name() : DspTimeSchedule(periods) {} \
  };
TIME_SCHEDULE_KINDS(TIME_SCHEDULE_CLASS)
#undef TIME_SCHEDULE_CLASS
