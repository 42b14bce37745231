#include "blocks/controller_blocks.h"

#include <cmath>

#include "blocks/block_convert.h"
#include "blocks/block_params.h"

namespace {

using blocks::ParamFloat;

constexpr uint32_t kPassMs = 100;
constexpr int32_t kStepPeriodMs = 1000;  // the controller steps once the count passes this
constexpr double kNoOutput = -1.0;

}  // namespace

DspRegPI::DspRegPI() {
  AddInputs(2);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.333f));  // kKp
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kTn
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kDeadband
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kOutMin
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kOutMax
  passCount_ = 0;
  output_ = kNoOutput;
  error_ = 0.0f;
  previousError_ = 0.0f;
  controllerValue_ = 0.0f;
}
DspRegPI::~DspRegPI() = default;
bool DspRegPI::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }

float DspRegPI::ScaleOutput(float u) const {
  const float minimum = ParamFloat(*this, kOutMin);
  const float maximum = ParamFloat(*this, kOutMax);
  if (minimum == maximum) return maximum;
  if (maximum > minimum) return (maximum - minimum) * u + minimum;
  const float span = minimum - maximum;
  return span - u * span + maximum;
}

void DspRegPI::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double actual = 0.0;
  double setpoint = 0.0;
  if (!inputs.GetValue(0, actual) || !inputs.GetValue(1, setpoint)) return;
  ++passCount_;
  if (static_cast<int32_t>(passCount_ * kPassMs) <= kStepPeriodMs) {
    if (output_ != kNoOutput) outputs.SetValue(0, output_);
    return;
  }
  passCount_ = 0;

  // Single precision throughout, as the stored parameters.
  const float kp = ParamFloat(*this, kKp);
  const float tn = ParamFloat(*this, kTn);
  float ki = kp / (tn * 60.0f);
  if (!std::isfinite(ki)) ki = 0.0f;  // a reset time of 0 turns the integral action off
  const float q0 = kp + ki;
  const float q1 = -kp;

  const float error = blocks::ToSingle(setpoint - actual);
  error_ = error;
  const float halfDeadband = ParamFloat(*this, kDeadband) / 2.0f;
  if (!(std::fabs(actual - setpoint) < static_cast<double>(halfDeadband))) {
    float u = controllerValue_ + q0 * error + q1 * previousError_;
    if (u < 0.0f) u = 0.0f;
    if (u > 1.0f) u = 1.0f;
    // A step without a number (NaN input or gain) keeps the controller as it was.
    if (!std::isnan(u)) {
      previousError_ = error;
      controllerValue_ = u;
    }
  }
  output_ = static_cast<double>(ScaleOutput(controllerValue_));
  outputs.SetValue(0, output_);
}

DspControl3Step::DspControl3Step() {
  AddInputs(2);
  AddOutputs(3);
  AddParameter(DspParameter(DspParameterType::Float, 5.0f));  // kThreshold1
  AddParameter(DspParameter(DspParameterType::Float, 30.0f));  // kThreshold2
  AddParameter(DspParameter(DspParameterType::Float, 65.0f));  // kThreshold3
  AddParameter(DspParameter(DspParameterType::Float, 3.0f));  // kHysteresis
  AddParameter(DspParameter(DspParameterType::Float, 0.5f));  // kSwitchTime
  waitCount_ = 0;
  wantedStage_ = 0;
  appliedStage_ = -1;
  lastValue_ = 0.0f;
  for (bool& f : stageFlags_) f = false;
}
DspControl3Step::~DspControl3Step() = default;
bool DspControl3Step::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}

// Stage 0 below the first band, n between the bands n and n + 1, 3 above the
// last; within a band the wanted stage holds.
int32_t DspControl3Step::Classify(float v, float band) const {
  const float t1 = ParamFloat(*this, kThreshold1);
  const float t2 = ParamFloat(*this, kThreshold2);
  const float t3 = ParamFloat(*this, kThreshold3);
  if (t1 - band > v) return 0;
  if (v >= t1 + band && t2 - band > v) return 1;
  if (v >= t2 + band && t3 - band > v) return 2;
  if (v >= t3 + band) return 3;
  return wantedStage_;
}

// A value that has moved more than twice the hysteresis since the last
// computation is classified without the bands.
int32_t DspControl3Step::StageFromValue(float v) const {
  const float h = ParamFloat(*this, kHysteresis);
  const int32_t s = Classify(v, h);
  if (s != wantedStage_) return s;
  if (static_cast<double>(std::fabs(lastValue_ - v)) > static_cast<double>(h) * 2.0) return Classify(v, 0.0f);
  return s;
}

int32_t DspControl3Step::ComputeStage(const Source& source) {
  if (source.fromSelect) return blocks::TruncToInt32(source.value);
  const float v = blocks::ToSingle(source.value);
  const int32_t stage = StageFromValue(v);
  // Stored only now because StageFromValue compares against the earlier value.
  lastValue_ = v;
  return stage;
}

void DspControl3Step::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double value = 0.0;
  double select = 0.0;
  const bool hasValue = inputs.GetValue(0, value);
  const bool hasSelect = inputs.GetValue(1, select);
  if (!hasValue && !hasSelect) {
    for (int32_t k = 0; k < 3; ++k) outputs.SetValue(k, 0.0);
    return;
  }
  Source source{true, select};
  if (!hasSelect || (hasValue && !(select >= 0.0 && select <= 3.0))) source = Source{false, value};

  if (appliedStage_ != wantedStage_) {
    for (bool& f : stageFlags_) f = false;
    const uint32_t switchMs = static_cast<uint32_t>(blocks::ParamSecondsAsMs(*this, kSwitchTime));
    if (waitCount_ * kPassMs >= switchMs) {
      waitCount_ = 0;
      wantedStage_ = ComputeStage(source);
      appliedStage_ = wantedStage_;
      if (appliedStage_ >= 1 && appliedStage_ <= 3) stageFlags_[appliedStage_ - 1] = true;
    } else {
      ++waitCount_;
    }
  } else {
    wantedStage_ = ComputeStage(source);
  }
  for (int32_t k = 0; k < 3; ++k) outputs.SetValue(k, blocks::LogicValue(stageFlags_[k]));
}
