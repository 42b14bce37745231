#pragma once

// Shading and actuator blocks: blinds and a three-point actuator driven
// through pairs of direction outputs. Each keeps a time-based model of the
// position reached, counting every pass as 100 ms. Positions are percentages,
// 100 fully up (open) and 0 fully down (closed); the actuator runs from 0 to
// its configured maximum.
#include <cstdint>

#include "engine/engine.h"

// Venetian blind with up and down buttons, automatic target position and slat
// angle, travel times on inputs, a dead time between directions and an
// up-and-lock input.
class DspControlJalousieAngle : public DspComponent {
 public:
  DspControlJalousieAngle();
  ~DspControlJalousieAngle() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

  bool IsAutomatic() const { return automatic_; }

 private:
  void GoUp(uint32_t deadTime);
  void GoDown(uint32_t deadTime);
  void Stop(uint32_t deadTime);

  enum Param : uint32_t { kDeadTime, kAngleAllowance };

  bool up_ = false;
  bool down_ = false;
  uint32_t upDeadTime_ = 0;    // ms
  uint32_t downDeadTime_ = 0;  // ms
  double position_ = 100.0;
  double angle_ = 100.0;
  double angleSpeedScale_ = 100.0;  // percent of the full angle speed
  bool angleMoveStarted_ = false;
  bool automatic_ = false;
  bool upReleased_ = false;
  bool downReleased_ = false;
};

// What the one- and two-button blinds share: three inputs, the up and down
// outputs with the position, the pause between movements and the count of
// passes a movement has run.
class DspControlJalousieButtonBlind : public DspComponent {
 public:
  // Only stores.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 protected:
  DspControlJalousieButtonBlind();
  // While a pause runs: both directions off, the pause counts down a pass.
  // Answers whether it ran.
  bool PausePass(DspSignalBus& outputs);
  // One step of a movement over the travel time, the position clamped.
  void StepUp(uint32_t travelMs);
  void StepDown(uint32_t travelMs);

  bool up_ = false;
  bool down_ = false;
  uint32_t runCount_ = 0;  // passes
  uint32_t pause_ = 0;     // ms
  double position_ = 0.0;
};

// Blind on one button that alternates the direction, with up-and-lock and
// down-and-lock inputs.
class DspControlJalousieOneButton final : public DspControlJalousieButtonBlind {
 public:
  DspControlJalousieOneButton();
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

  // 1: the last movement went up, so the next press goes down.
  uint32_t GetLastDirection() const { return lastDirection_; }

 private:
  enum Param : uint32_t { kUpTravel, kDownTravel, kLongPress, kPause };

  bool released_ = false;
  uint32_t pressTime_ = 0;  // ms
  bool upLockActive_ = false;
  bool downLockActive_ = false;
  uint32_t lastDirection_ = 0;
};

// Blind on an up and a down button, with an up-and-lock input.
class DspControlJalousieTwoButtons final : public DspControlJalousieButtonBlind {
 public:
  DspControlJalousieTwoButtons();
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;

 private:
  enum Param : uint32_t { kTravel };

  bool upArmed_ = false;
  bool downArmed_ = false;
  uint32_t upPressCount_ = 0;    // passes
  uint32_t downPressCount_ = 0;  // passes
  bool lockActive_ = false;
};

// Three-point actuator with an open and a close output that follows a target
// position, every movement lasting at least the minimum run time.
class DspControlActuator3p : public DspComponent {
 public:
  DspControlActuator3p();
  ~DspControlActuator3p() override;
  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

 private:
  enum Param : uint32_t { kTravel, kMinRun, kMaximum };

  double position_ = 0.0;
  bool open_ = false;
  bool close_ = false;
  uint32_t runTime_ = 0;  // ms, held at the minimum run time once there
};
