#include "blocks/time_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"
#include "device/clock.h"

namespace {

using blocks::LogicValue;

constexpr uint32_t kPassMs = 100;
constexpr int32_t kPulseMs = 2000;  // alarm and schedule pulses end once the count passes this
// Bits 0..6 set, one for each weekday; this stands in when the mask input has no value.
constexpr uint32_t kEveryDay = 127;
constexpr uint32_t kMinutesPerDay = 1440;

// Low 32 bits of the value truncated toward zero.
uint32_t LowBits(double v) { return static_cast<uint32_t>(static_cast<uint64_t>(blocks::TruncToInt64(v))); }

// The delay parameter as an unsigned count of milliseconds (-1.0 s wraps to 4294966296).
uint32_t DelayMs(const DspComponent& block, uint32_t index) {
  return static_cast<uint32_t>(blocks::ParamSecondsAsMs(block, index));
}

bool ClockValid() { return dev_clock_bytes()[DEV_CLOCK_VALID] != 0; }

// Bit (weekday - 1) of the mask for the clock's weekday; weekdays outside 1..7 match nothing.
bool WeekdayInMask(uint32_t mask) {
  const uint32_t weekday = dev_clock_bytes()[DEV_CLOCK_WEEKDAY];
  return weekday >= 1 && weekday <= 7 && ((mask >> (weekday - 1)) & 1u) != 0;
}

// Signed 32-bit view of a pass count in milliseconds.
int32_t CountMs(uint32_t passes) { return static_cast<int32_t>(passes * kPassMs); }

}  // namespace

DspTimeDelay::DspTimeDelay() {
  AddInputs(1);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kDelay
}
bool DspTimeDelay::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
bool DspTimeDelay::Advance() {
  if (!running_) {
    running_ = true;
    passCount_ = 0;
  } else if (!elapsed_) {
    ++passCount_;
  }
  if (passCount_ * kPassMs >= DelayMs(*this, kDelay)) {
    elapsed_ = true;
    return true;
  }
  return false;
}
void DspTimeDelay::Reset() {
  running_ = false;
  elapsed_ = false;
  passCount_ = 0;
}

void DspDelayOn::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  // An exact comparison: 0.5 and NaN are on.
  if (!inputs.GetValue(0, v) || v == 0.0) {
    Reset();
    outputs.SetValue(0, 0.0);
    return;
  }
  outputs.SetValue(0, Advance() ? v : 0.0);
}

void DspDelayOff::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) {
    outputs.SetValue(0, 0.0);  // the timing is left as it is
    return;
  }
  if (v != 0.0) {
    Reset();
    heldValue_ = v;
  } else if (Advance()) {
    heldValue_ = 0.0;
  }
  outputs.SetValue(0, heldValue_);
}

DspTimeAlarm::DspTimeAlarm() {
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kTime
  AddParameter(DspParameter(DspParameterType::Int, 0));       // kWeekdays
}
DspTimeAlarm::~DspTimeAlarm() = default;
bool DspTimeAlarm::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspTimeAlarm::Process(DspSignalBus&, DspSignalBus& outputs) {
  if (!ClockValid()) {
    outputOn_ = false;
  } else if (firing_) {
    ++passCount_;
    if (CountMs(passCount_) > kPulseMs) {
      firing_ = false;
      outputOn_ = false;
    }
  } else {
    const uint8_t* clock = dev_clock_bytes();
    const int32_t now = clock[DEV_CLOCK_HOUR] * 3600 + clock[DEV_CLOCK_MINUTE] * 60 + clock[DEV_CLOCK_SECOND];
    const uint32_t mask = static_cast<uint32_t>(blocks::ParamInt(*this, kWeekdays));
    if (now == blocks::ParamWholeNumber(*this, kTime) && WeekdayInMask(mask)) {
      firing_ = true;
      passCount_ = 0;
      outputOn_ = true;
    }
  }
  outputs.SetValue(0, LogicValue(outputOn_));
}

DspTimeSchedule::DspTimeSchedule(int32_t periods) : periods_(periods) {
  AddInputs(1 + 3 * periods + 3);
  AddOutputs(periods > 1 ? 4 : 3);
}
void DspTimeSchedule::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  auto whole = [&inputs](int32_t i, uint32_t fallback) {
    double v = 0.0;
    return inputs.GetValue(i, v) ? LowBits(v) : fallback;
  };
  auto number = [&inputs](int32_t i) {
    double v = 0.0;
    return inputs.GetValue(i, v) ? v : 0.0;
  };

  const int32_t n = periods_;
  const bool numbered = n > 1;
  const uint32_t mask = whole(0, kEveryDay);
  const int32_t stopBase = 1 + 3 * n;
  uint32_t stop = whole(stopBase, 0) * 60u + whole(stopBase + 1, 0);
  if (stop == 0) stop = kMinutesPerDay;

  uint32_t start[4] = {};
  double value[4] = {};
  for (int32_t k = 0; k < n; ++k) {
    const int32_t base = 1 + 3 * k;
    double h = 0.0;
    double m = 0.0;
    const bool hasHour = inputs.GetValue(base, h);
    const bool hasMinute = inputs.GetValue(base + 1, m);
    if (k > 0 && !hasHour && !hasMinute) {
      start[k] = stop;
    } else {
      start[k] = (hasHour ? LowBits(h) : 0u) * 60u + (hasMinute ? LowBits(m) : 0u);
    }
    value[k] = number(base + 2);
  }

  bool active = false;
  int32_t period = 0;
  double out = number(stopBase + 2);
  if (ClockValid() && WeekdayInMask(mask)) {
    const uint8_t* clock = dev_clock_bytes();
    const uint32_t now = static_cast<uint32_t>(clock[DEV_CLOCK_HOUR]) * 60u + clock[DEV_CLOCK_MINUTE];
    for (int32_t k = 0; k < n; ++k) {
      const uint32_t end = k + 1 < n ? start[k + 1] : stop;
      if (start[k] <= now && now < end) {
        active = true;
        period = k + 1;
        out = value[k];
        break;
      }
    }
  }

  if (active != lastActive_ || (numbered && period != lastPeriod_)) {
    pulseOn_ = true;
    pulseCount_ = 0;
  }
  if (pulseOn_) {
    ++pulseCount_;
    if (CountMs(pulseCount_) > kPulseMs) pulseOn_ = false;
  }
  lastActive_ = active;
  if (numbered) lastPeriod_ = period;

  outputs.SetValue(0, LogicValue(active));
  outputs.SetValue(1, out);
  outputs.SetValue(2, LogicValue(pulseOn_));
  if (numbered) outputs.SetValue(3, static_cast<double>(period));
}
