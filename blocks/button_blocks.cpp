#include "blocks/button_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"

namespace {

using blocks::IsTrue;

constexpr uint32_t kPassMs = 100;

// The cast keeps the low 32 bits, so negative seconds become a very long time: -1 s gives
// 4294966296 ms.
uint32_t Ms(const DspComponent& block, uint32_t index) {
  return static_cast<uint32_t>(blocks::ParamSecondsAsMs(block, index));
}

// A pressed pass: the first after a release starts the press at 0 ms, later
// ones add a pass. Answers whether the press is now longer than a short press.
bool CountPress(bool& released, uint32_t& pressTime, uint32_t shortPressMs) {
  // With a limit of 300 ms, successive pressed passes count 0, 100, 200, 300 and 400, so the fifth
  // is the first to answer true.
  if (released) {
    released = false;
    pressTime = 0;
    return false;
  }
  pressTime += kPassMs;
  return pressTime > shortPressMs;
}

// A time of 0 is excluded because it means either a press already dealt with or one seen in a
// single pass only, and neither may switch.
bool IsShortPress(uint32_t pressTime, uint32_t shortPressMs) { return pressTime > 0 && pressTime <= shortPressMs; }

}  // namespace

DspButtonsDimmer::DspButtonsDimmer(int32_t inputs) {
  AddInputs(inputs);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.3f));   // kShortPress
  AddParameter(DspParameter(DspParameterType::Float, 3.0f));   // kRampTime
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));   // kMinimum
  AddParameter(DspParameter(DspParameterType::Float, 10.0f));  // kMaximum
}
bool DspButtonsDimmer::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
DspButtonsDimmer::Settings DspButtonsDimmer::ReadSettings() const {
  return Settings{Ms(*this, kShortPress), Ms(*this, kRampTime), blocks::ParamFloat(*this, kMinimum),
                  blocks::ParamFloat(*this, kMaximum)};
}

// One ramp pass: the range over the ramp time in passes, in single precision.
// A ramp shorter than one pass covers the range in one step.
double DspButtonsDimmer::Settings::Step() const {
  uint32_t passes = rampMs / kPassMs;
  if (passes == 0) passes = 1;
  return static_cast<double>((maximum - minimum) / static_cast<float>(passes));
}

void DspButtonsDimmer::RampUp(const Settings& s) {
  if (s.minimum == 0.0f || level_ != 0.0) {
    level_ += s.Step();
  } else {
    level_ = static_cast<double>(s.minimum);
  }
  if (level_ > static_cast<double>(s.maximum)) level_ = static_cast<double>(s.maximum);
}

void DspButtonsDimmer::RampDown(const Settings& s) {
  level_ -= s.Step();
  if (static_cast<double>(s.minimum) > level_) level_ = 0.0;
}

DspButtonsDimmer1::DspButtonsDimmer1() : DspButtonsDimmer(1) {}
void DspButtonsDimmer1::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) {
    outputs.SetValue(0, 0.0);
    return;
  }
  const Settings p = ReadSettings();
  if (IsTrue(v)) {
    if (CountPress(released_, pressTime_, p.shortPressMs)) {
      if (rampDown_) {
        RampDown(p);
      } else {
        RampUp(p);
      }
    }
  } else {
    released_ = true;
    if (IsShortPress(pressTime_, p.shortPressMs)) {
      if (switchedOff_) {
        switchedOff_ = false;
        level_ = rememberedLevel_;
      } else {
        switchedOff_ = true;
        rememberedLevel_ = level_;
        level_ = 0.0;
      }
      pressTime_ = 0;
    } else if (pressTime_ > p.shortPressMs) {
      rampDown_ = !rampDown_;
      pressTime_ = 0;
    }
  }
  outputs.SetValue(0, level_);
}

DspButtonsDimmer2::DspButtonsDimmer2() : DspButtonsDimmer(2) {}
void DspButtonsDimmer2::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double up = 0.0;
  double down = 0.0;
  const bool hasUp = inputs.GetValue(0, up);
  const bool hasDown = inputs.GetValue(1, down);
  if (!hasUp || !hasDown) {
    outputs.SetValue(0, 0.0);
    return;
  }
  const Settings p = ReadSettings();
  if (IsTrue(up)) {
    if (CountPress(upReleased_, upPressTime_, p.shortPressMs)) RampUp(p);
  } else {
    upReleased_ = true;
    // A long up press keeps its time until the next press starts.
    if (IsShortPress(upPressTime_, p.shortPressMs)) {
      level_ = rememberedLevel_;
      upPressTime_ = 0;
    }
  }
  if (IsTrue(down)) {
    if (CountPress(downReleased_, downPressTime_, p.shortPressMs)) RampDown(p);
  } else {
    downReleased_ = true;
    if (IsShortPress(downPressTime_, p.shortPressMs)) {
      rememberedLevel_ = level_;
      level_ = 0.0;
      downPressTime_ = 0;
    }
  }
  outputs.SetValue(0, level_);
}

DspButtonsLongPress::DspButtonsLongPress() {
  AddInputs(1);
  AddOutputs(4);
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kUnit
  AddParameter(DspParameter(DspParameterType::Float, 2.0f));  // kSecondTime
}
DspButtonsLongPress::~DspButtonsLongPress() = default;
bool DspButtonsLongPress::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspButtonsLongPress::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) {
    for (int32_t k = 0; k < 4; ++k) outputs.SetValue(k, 0.0);
    return;
  }
  const uint32_t unit = Ms(*this, kUnit);
  if (!IsTrue(v)) {
    if (wasPressed_) {
      // Longest class first; products wrap as unsigned 32-bit values.
      for (int32_t c = 3; c >= 0; --c) {
        if (pressTime_ >= static_cast<uint32_t>(c + 1) * unit) {
          classFlags_[c] = true;
          currentClass_ = c;
          break;
        }
      }
    }
    wasPressed_ = false;
    pressTime_ = 0;
  } else if (!wasPressed_) {
    wasPressed_ = true;
    pressTime_ = 0;
  } else {
    pressTime_ += kPassMs;
  }
  if (classFlags_[currentClass_]) {
    pulseTime_ += kPassMs;
    if (pulseTime_ >= unit) {
      classFlags_[currentClass_] = false;
      pulseTime_ = 0;
    }
  }
  for (int32_t k = 0; k < 4; ++k) outputs.SetValue(k, blocks::LogicValue(classFlags_[k]));
}
