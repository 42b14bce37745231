#pragma once

// Controller blocks: a PI controller with deadband and scaled output, and a
// three-stage switch with hysteresis and a minimum switching time. Both count
// program passes as 100 ms each.
#include <cstdint>

#include "engine/engine.h"

// Velocity-form PI controller. Inputs: actual value, setpoint. Steps once in
// every 11th pass that has both inputs; the passes between repeat the last
// output (none before the first step). The controller value stays within 0..1.
class DspRegPI : public DspComponent {
 public:
  DspRegPI();
  ~DspRegPI() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

  // Maps a controller value 0..1 onto the output range (parameters 3 and 4);
  // a falling range gives a reverse-acting controller.
  float ScaleOutput(float u) const;

  uint32_t GetPassCount() const { return passCount_; }
  double GetOutput() const { return output_; }
  float GetError() const { return error_; }
  float GetPreviousError() const { return previousError_; }
  float GetControllerValue() const { return controllerValue_; }

 private:
  enum Param : uint32_t { kKp, kTn, kDeadband, kOutMin, kOutMax };
  uint32_t passCount_ = 0;
  double output_ = -1.0;  // -1.0: no output yet
  float error_ = 0.0f;
  float previousError_ = 0.0f;
  float controllerValue_ = 0.0f;
};

// Three-stage switch. Inputs: controlled value, stage select 0..3. Outputs:
// stages 1, 2 and 3, at most one on. A stage change switches every output off
// for the switching time before the new stage, computed at its end, comes on.
class DspControl3Step : public DspComponent {
 public:
  DspControl3Step();
  ~DspControl3Step() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

  uint32_t GetWaitCount() const { return waitCount_; }
  int32_t GetWantedStage() const { return wantedStage_; }
  int32_t GetAppliedStage() const { return appliedStage_; }
  float GetLastValue() const { return lastValue_; }

 private:
  struct Source {
    bool fromSelect;
    double value;
  };
  int32_t ComputeStage(const Source& source);
  int32_t StageFromValue(float v) const;
  int32_t Classify(float v, float band) const;

  enum Param : uint32_t { kThreshold1, kThreshold2, kThreshold3, kHysteresis, kSwitchTime };
  uint32_t waitCount_ = 0;
  int32_t wantedStage_ = 0;
  int32_t appliedStage_ = -1;  // differs from the wanted stage: a change is pending
  float lastValue_ = 0.0f;
  bool stageFlags_[3] = {false, false, false};
};
