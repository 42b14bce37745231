#include "blocks/button_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"

namespace {

using blocks::IsTrue;

constexpr uint32_t kPassMs = 100;

uint32_t Ms(const DspComponent& block, uint32_t index) {
  return static_cast<uint32_t>(blocks::ParamSecondsAsMs(block, index));
}

// Dimmer settings, read afresh in every pass.
struct DimmerParams {
  uint32_t shortPressMs;
  uint32_t rampMs;
  float minimum;
  float maximum;

  // One ramp pass: the range over the ramp time in passes, in single
  // precision. A ramp shorter than one pass covers the range in one step.
  double Step() const {
    uint32_t passes = rampMs / kPassMs;
    if (passes == 0) passes = 1;
    return static_cast<double>((maximum - minimum) / static_cast<float>(passes));
  }
};

DimmerParams ReadDimmerParams(const DspComponent& block, uint32_t shortIdx, uint32_t rampIdx, uint32_t minIdx,
                              uint32_t maxIdx) {
  return DimmerParams{Ms(block, shortIdx), Ms(block, rampIdx), blocks::ParamFloat(block, minIdx),
                      blocks::ParamFloat(block, maxIdx)};
}

// Ramping up from exactly 0.0 with a minimum above 0 jumps to the minimum.
void RampUp(double& level, const DimmerParams& p) {
  if (p.minimum == 0.0f || level != 0.0) {
    level += p.Step();
  } else {
    level = static_cast<double>(p.minimum);
  }
  if (level > static_cast<double>(p.maximum)) level = static_cast<double>(p.maximum);
}

// Ramping down below the minimum switches off.
void RampDown(double& level, const DimmerParams& p) {
  level -= p.Step();
  if (static_cast<double>(p.minimum) > level) level = 0.0;
}

// A pressed pass: the first after a release starts the press at 0 ms, later
// ones add a pass. Answers whether the press is now longer than a short press.
bool CountPress(bool& released, uint32_t& pressTime, uint32_t shortPressMs) {
  if (released) {
    released = false;
    pressTime = 0;
    return false;
  }
  pressTime += kPassMs;
  return pressTime > shortPressMs;
}

bool IsShortPress(uint32_t pressTime, uint32_t shortPressMs) { return pressTime > 0 && pressTime <= shortPressMs; }

}  // namespace

DspButtonsDimmer1::DspButtonsDimmer1() {
  AddInputs(1);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.3f));  // kShortPress
  AddParameter(DspParameter(DspParameterType::Float, 3.0f));  // kRampTime
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kMinimum
  AddParameter(DspParameter(DspParameterType::Float, 10.0f));  // kMaximum
}
DspButtonsDimmer1::~DspButtonsDimmer1() = default;
bool DspButtonsDimmer1::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspButtonsDimmer1::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) {
    outputs.SetValue(0, 0.0);
    return;
  }
  const DimmerParams p = ReadDimmerParams(*this, kShortPress, kRampTime, kMinimum, kMaximum);
  if (IsTrue(v)) {
    if (CountPress(released_, pressTime_, p.shortPressMs)) {
      if (rampDown_) {
        RampDown(level_, p);
      } else {
        RampUp(level_, p);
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

DspButtonsDimmer2::DspButtonsDimmer2() {
  AddInputs(2);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.3f));  // kShortPress
  AddParameter(DspParameter(DspParameterType::Float, 3.0f));  // kRampTime
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kMinimum
  AddParameter(DspParameter(DspParameterType::Float, 10.0f));  // kMaximum
}
DspButtonsDimmer2::~DspButtonsDimmer2() = default;
bool DspButtonsDimmer2::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspButtonsDimmer2::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double up = 0.0;
  double down = 0.0;
  const bool hasUp = inputs.GetValue(0, up);
  const bool hasDown = inputs.GetValue(1, down);
  if (!hasUp || !hasDown) {
    outputs.SetValue(0, 0.0);
    return;
  }
  const DimmerParams p = ReadDimmerParams(*this, kShortPress, kRampTime, kMinimum, kMaximum);
  if (IsTrue(up)) {
    if (CountPress(upReleased_, upPressTime_, p.shortPressMs)) RampUp(level_, p);
  } else {
    upReleased_ = true;
    // A long up press keeps its time until the next press starts.
    if (IsShortPress(upPressTime_, p.shortPressMs)) {
      level_ = rememberedLevel_;
      upPressTime_ = 0;
    }
  }
  if (IsTrue(down)) {
    if (CountPress(downReleased_, downPressTime_, p.shortPressMs)) RampDown(level_, p);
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
