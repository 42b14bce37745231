/*
 * Drives motors through two direction outputs and keeps a modelled position calculated from run
 * time, since no position is read back. Process settles a direction from buttons, locks or
 * targets, lets pauses and minimum run times hold or delay a change, then moves the model and
 * writes the outputs. Everything is kept in members between calls and a call counts as 100 ms, so
 * Process has to run once per pass. The one-button and two-button blinds share position, pause and
 * stepping through DspControlJalousieButtonBlind.
 */
#include "blocks/shading_blocks.h"

#include <cmath>
#include <limits>

#include "blocks/block_convert.h"
#include "blocks/block_params.h"

namespace {

using blocks::IsTrue;
using blocks::LogicValue;

constexpr uint32_t kPassMs = 100;

// Angle blind: marker of a target input without a value, and the input limits.
constexpr double kNoTarget = -8388607.0;
constexpr double kMaxSeconds = 8388607.0;

// Two-button blind: fixed pause and the press lengths that latch a movement.
constexpr uint32_t kTwoButtonPauseMs = 400;
constexpr int32_t kLatchMinMs = 1000;
constexpr int32_t kLatchMaxMs = 3000;

// A seconds parameter as an unsigned count of milliseconds.
uint32_t ParamMs(const DspComponent& block, uint32_t index) {
  return static_cast<uint32_t>(blocks::ParamSecondsAsMs(block, index));
}

// One pass of a pause or dead time; a remainder below 100 ms counts as a pass.
uint32_t CountDown(uint32_t ms) { return ms > kPassMs ? ms - kPassMs : 0u; }

// Passes in a travel time: whole 100 ms steps, at least one so that a travel
// time below 0.1 s crosses the full range in one pass.
uint32_t TravelPasses(uint32_t travelMs) {
  const uint32_t n = travelMs / kPassMs;
  return n != 0 ? n : 1u;
}

// Position step of the blinds with a travel parameter, in single precision.
double BlindStep(uint32_t travelMs) {
  // 60 s give 600 passes and a step of about 0.167; 250 ms give 2 passes and a step of 50.
  return static_cast<double>(100.0f / static_cast<float>(TravelPasses(travelMs)));
}

// The travel of a movement has run out after this many passes.
bool TravelElapsed(uint32_t runCount, uint32_t travelMs) {
  // The comparison is strict, so with 60000 ms the run ends in pass 601, one after the passes that
  // cover the full range. The product is 64-bit because a large count times 100 would wrap in 32
  // bits.
  return static_cast<uint64_t>(runCount) * kPassMs > travelMs;
}

bool ReadTrue(const DspSignalBus& inputs, int32_t index) {
  double v = 0.0;
  return inputs.GetValue(index, v) && IsTrue(v);
}

// A value input clamped to [low, high]; `none` when it has no value or is not a number.
double ReadClamped(const DspSignalBus& inputs, int32_t index, double low, double high, double none) {
  double v = 0.0;
  // NaN must be caught here: it fails both comparisons below and would come out as if in range.
  if (!inputs.GetValue(index, v) || std::isnan(v)) return none;
  if (v < low) return low;
  if (v > high) return high;
  return v;
}

void WriteOutputs(DspSignalBus& outputs, bool up, bool down, double position) {
  outputs.SetValue(0, LogicValue(up));
  outputs.SetValue(1, LogicValue(down));
  outputs.SetValue(2, position);
}

}  // namespace

// ---------------------------------------------------------------------------
// DspControlJalousieAngle

DspControlJalousieAngle::DspControlJalousieAngle() {
  // Inputs: up, down, target position, target angle, travel seconds, angle travel seconds, lock.
  // Outputs: position, angle, up, down.
  AddInputs(7);
  AddOutputs(4);
  AddParameter(DspParameter(DspParameterType::Float, 0.3f));  // kDeadTime
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kAngleAllowance
}
DspControlJalousieAngle::~DspControlJalousieAngle() = default;
bool DspControlJalousieAngle::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}

// The dead time goes into the counter of the direction being left, and only if that direction was
// running, so calling this pass after pass does not restart the wait. The own counter is cleared
// because carrying on in the same direction needs no wait.
void DspControlJalousieAngle::GoUp(uint32_t deadTime) {
  if (down_) downDeadTime_ = deadTime;
  up_ = true;
  down_ = false;
  upDeadTime_ = 0;
}

void DspControlJalousieAngle::GoDown(uint32_t deadTime) {
  if (up_) upDeadTime_ = deadTime;
  up_ = false;
  down_ = true;
  downDeadTime_ = 0;
}

void DspControlJalousieAngle::Stop(uint32_t deadTime) {
  if (down_) downDeadTime_ = deadTime;
  if (up_) upDeadTime_ = deadTime;
  up_ = false;
  down_ = false;
}

void DspControlJalousieAngle::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  const bool lock = ReadTrue(inputs, 6);
  const double targetPosition = ReadClamped(inputs, 2, 0.0, 100.0, kNoTarget);
  const double targetAngle = ReadClamped(inputs, 3, 0.0, 100.0, kNoTarget);
  const double travelSeconds = ReadClamped(inputs, 4, 1.0, kMaxSeconds, 60.0);
  const double angleTravelSeconds = ReadClamped(inputs, 5, 0.0, kMaxSeconds, 0.0);
  const bool hasTargetPosition = targetPosition != kNoTarget;
  const bool hasTargetAngle = targetAngle != kNoTarget;
  const uint32_t deadTime = ParamMs(*this, kDeadTime);

  if (!lock) {
    double upValue = 0.0;
    double downValue = 0.0;
    const bool hasUp = inputs.GetValue(0, upValue);
    const bool hasDown = inputs.GetValue(1, downValue);
    const bool upPressed = hasUp && IsTrue(upValue);
    const bool downPressed = hasDown && IsTrue(downValue);
    // Automatic can take over when a button input has no value or both are pressed at once. Two
    // inputs that have values and are both false mean manual standstill, not automatic.
    if (!hasUp || !hasDown || (upPressed && downPressed)) {
      if (!automatic_ && hasTargetPosition) {
        up_ = false;
        down_ = false;
        upDeadTime_ = deadTime;
        automatic_ = true;
      }
    } else {
      automatic_ = false;
      angleSpeedScale_ = 100.0;
      if (upPressed) {
        up_ = true;
        upReleased_ = false;
        upDeadTime_ = 0;
      } else {
        up_ = false;
        // Only the first pass after a release starts the dead time; without the flag it would be
        // renewed in each pass with the button up and would hold back the other direction for
        // good.
        if (!upReleased_) upDeadTime_ = deadTime;
        upReleased_ = true;
      }
      if (downPressed) {
        down_ = true;
        downReleased_ = false;
        downDeadTime_ = 0;
      } else {
        down_ = false;
        if (!downReleased_) downDeadTime_ = deadTime;
        downReleased_ = true;
      }
    }
  }

  // The model before this pass's movement.
  outputs.SetValue(0, position_);
  outputs.SetValue(1, angle_);

  if (lock) {
    // The lock overrides buttons and targets and asks for up as long as position or angle is below
    // 100. A downward run is stopped first, and the dead time holds back the upward start.
    if (down_) {
      down_ = false;
      upDeadTime_ = deadTime;
      automatic_ = false;
    } else {
      angleSpeedScale_ = 100.0;
      automatic_ = false;
      up_ = position_ < 100.0 || angle_ < 100.0;
    }
  }

  if (automatic_) {
    if (!hasTargetPosition) {
      // No target in this pass: hold still rather than chase a missing value.
      Stop(deadTime);
    } else if (targetPosition > position_) {
      GoUp(deadTime);
    } else if (targetPosition < position_) {
      GoDown(deadTime);
    } else {
      Stop(deadTime);
      // The angle is handled only once the position is exact, because a move in position first
      // turns the angle to its end, 100 going up and 0 going down.
      if (hasTargetAngle && angleTravelSeconds != 0.0) {
        // The speed is fixed once per angle move, since the difference shrinks on the way. A
        // difference of 40 with an allowance of 10 gives 40 / 50 * 100 = 80: at 2 s angle travel
        // the step is 4 instead of 5, so the motor runs 10 passes instead of 8.
        if (targetAngle != angle_ && !angleMoveStarted_) {
          angleMoveStarted_ = true;
          const double difference = std::fabs(targetAngle - angle_);
          const double allowance = static_cast<double>(blocks::ParamFloat(*this, kAngleAllowance));
          const double whole = difference + allowance;
          const double scale = whole > 0.0 ? difference / whole * 100.0 : 0.0;
          // An allowance that leaves no positive finite speed moves at full speed.
          angleSpeedScale_ = std::isfinite(scale) && scale > 0.0 ? scale : 100.0;
        }
        if (targetAngle > angle_) {
          GoUp(deadTime);
        } else if (targetAngle < angle_) {
          GoDown(deadTime);
        } else {
          angleMoveStarted_ = false;
          Stop(deadTime);
        }
      }
    }
  }

  if (upDeadTime_ != 0 || downDeadTime_ != 0) {
    outputs.SetValue(2, 0.0);
    outputs.SetValue(3, 0.0);
  }
  // A dead time of 300 ms keeps the outputs off for three passes, and the model stands still with
  // them. If both counters are set, they run one after the other.
  if (upDeadTime_ != 0) {
    upDeadTime_ = CountDown(upDeadTime_);
    return;
  }
  if (downDeadTime_ != 0) {
    downDeadTime_ = CountDown(downDeadTime_);
    return;
  }

  const double step = 100.0 / (travelSeconds * 1000.0 / 100.0);
  const double angleStep =
      angleTravelSeconds != 0.0 ? angleSpeedScale_ / (angleTravelSeconds * 1000.0 / 100.0) : 0.0;
  const bool limitAngle = automatic_ && hasTargetAngle && hasTargetPosition;
  if (up_) {
    if (angleTravelSeconds == 0.0 || angle_ == 100.0) {
      position_ += step;
      // Snapping to the target makes the equality in the automatic branch come true in the next
      // pass; without it the blind would step back and forth around the target.
      if (automatic_ && hasTargetPosition && position_ >= targetPosition) position_ = targetPosition;
      if (position_ > 100.0) position_ = 100.0;
    } else {
      angle_ += angleStep;
      // The target angle counts only at the target position. On the way there the angle has to run
      // on to its end, or the position would not start to move.
      if (limitAngle && position_ == targetPosition && angle_ >= targetAngle) angle_ = targetAngle;
      if (angle_ > 100.0) angle_ = 100.0;
    }
  } else if (down_) {
    if (angleTravelSeconds == 0.0 || angle_ == 0.0) {
      position_ -= step;
      if (automatic_ && hasTargetPosition && position_ <= targetPosition) position_ = targetPosition;
      if (position_ < 0.0) position_ = 0.0;
    } else {
      angle_ -= angleStep;
      if (limitAngle && position_ == targetPosition && angle_ <= targetAngle) angle_ = targetAngle;
      if (angle_ < 0.0) angle_ = 0.0;
    }
  }
  outputs.SetValue(2, LogicValue(up_));
  outputs.SetValue(3, LogicValue(down_));
}

// ---------------------------------------------------------------------------
// DspControlJalousieButtonBlind

DspControlJalousieButtonBlind::DspControlJalousieButtonBlind() {
  AddInputs(3);
  AddOutputs(3);
}
bool DspControlJalousieButtonBlind::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
bool DspControlJalousieButtonBlind::PausePass(DspSignalBus& outputs) {
  // Returning true uses up the pass: the callers leave before they look at the button, so a press
  // that begins and ends within the pause goes unnoticed.
  if (pause_ == 0) return false;
  WriteOutputs(outputs, false, false, position_);
  pause_ = CountDown(pause_);
  return true;
}
void DspControlJalousieButtonBlind::StepUp(uint32_t travelMs) {
  position_ += BlindStep(travelMs);
  if (position_ > 100.0) position_ = 100.0;
}
void DspControlJalousieButtonBlind::StepDown(uint32_t travelMs) {
  position_ -= BlindStep(travelMs);
  if (position_ < 0.0) position_ = 0.0;
}

// ---------------------------------------------------------------------------
// DspControlJalousieOneButton

DspControlJalousieOneButton::DspControlJalousieOneButton() {
  AddParameter(DspParameter(DspParameterType::Float, 60.0f));  // kUpTravel
  AddParameter(DspParameter(DspParameterType::Float, 60.0f));  // kDownTravel
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));   // kLongPress
  AddParameter(DspParameter(DspParameterType::Float, 0.5f));   // kPause
}

// A press starts the direction opposite to lastDirection_ (1 after an upward run, 0 after a
// downward one), or stops it if it is already running. A short press leaves the motor on until the
// travel time is over; a press longer than kLongPress runs it just while held. The locks override
// the button.
void DspControlJalousieOneButton::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  const bool upLock = ReadTrue(inputs, 1);
  const bool downLock = ReadTrue(inputs, 2);

  if (PausePass(outputs)) return;

  double button = 0.0;
  const bool hasButton = inputs.GetValue(0, button);
  if (!hasButton && !upLock && !downLock) return;

  const uint32_t pause = ParamMs(*this, kPause);
  const uint32_t longPress = ParamMs(*this, kLongPress);

  if (!upLock && !downLock) {
    if (upLockActive_ || downLockActive_) {
      // A lock has just ended.
      upLockActive_ = false;
      downLockActive_ = false;
      pause_ = pause;
      // Storing the direction that was running makes the next press go the other way.
      if (up_) {
        lastDirection_ = 1;
      } else if (down_) {
        lastDirection_ = 0;
      }
      up_ = false;
      down_ = false;
    } else if (IsTrue(button)) {
      if (released_) {
        // A press begins: start the next direction or stop the running one.
        released_ = false;
        pressTime_ = 0;
        runCount_ = 0;
        if (lastDirection_ == 1) {
          if (down_) {
            pause_ = pause;
            down_ = false;
            lastDirection_ = 0;
          } else {
            down_ = true;
            pause_ = 0;
          }
        } else {
          if (up_) {
            pause_ = pause;
            up_ = false;
            lastDirection_ = 1;
          } else {
            up_ = true;
            pause_ = 0;
          }
        }
      } else {
        // Held: a long press keeps the travel time from running out.
        if (pressTime_ <= std::numeric_limits<uint32_t>::max() - kPassMs) pressTime_ += kPassMs;
        // Holding restarts the travel count in each pass beyond the limit. With 1 s the limit is
        // passed at 1100 ms, in the eleventh pass after the one that began the press.
        if (pressTime_ > longPress) runCount_ = 0;
      }
    } else {
      released_ = true;
      if (pressTime_ > longPress) {
        // A long press ends.
        runCount_ = 0;
        if (lastDirection_ != 1 && up_) {
          pause_ = pause;
          up_ = false;
          lastDirection_ = 1;
        }
        if (lastDirection_ == 1 && down_) {
          pause_ = pause;
          down_ = false;
          lastDirection_ = 0;
        }
      }
      // Clearing the time makes the end of a long press act once, not in each released pass.
      pressTime_ = 0;
    }
  } else if (upLock) {
    // The up lock wins when both locks are set. A running descent is stopped and paused first;
    // upLockActive_ is not set by that, so the ascent can start after the pause. The flag then
    // lets it start just once, so an elapsed travel time is not followed by another run.
    if (down_) {
      down_ = false;
      pause_ = pause;
    } else if (!upLockActive_) {
      upLockActive_ = true;
      downLockActive_ = false;
      runCount_ = 0;
      up_ = true;
    }
  } else {
    if (up_) {
      up_ = false;
      pause_ = pause;
    } else if (!downLockActive_) {
      downLockActive_ = true;
      upLockActive_ = false;
      runCount_ = 0;
      down_ = true;
    }
  }

  if (up_) {
    const uint32_t travel = ParamMs(*this, kUpTravel);
    ++runCount_;
    if (TravelElapsed(runCount_, travel)) {
      up_ = false;
      runCount_ = 0;
      lastDirection_ = 1;
      pause_ = pause;
    }
    StepUp(travel);
  } else if (down_) {
    const uint32_t travel = ParamMs(*this, kDownTravel);
    ++runCount_;
    if (TravelElapsed(runCount_, travel)) {
      down_ = false;
      runCount_ = 0;
      lastDirection_ = 0;
      pause_ = pause;
    }
    StepDown(travel);
  }

  WriteOutputs(outputs, up_, down_, position_);
}

// ---------------------------------------------------------------------------
// DspControlJalousieTwoButtons

DspControlJalousieTwoButtons::DspControlJalousieTwoButtons() {
  AddParameter(DspParameter(DspParameterType::Float, 60.0f));  // kTravel
}

namespace {

// A press that ends outside the latch window stops its movement (signed
// comparison of the pressed time).
bool EndsMovement(uint32_t pressCount) {
  // Presses of 10 to 30 passes, 1000 to 3000 ms, keep the movement going after release. 9 passes
  // (900 ms) or 31 (3100 ms) stop it.
  const int32_t ms = static_cast<int32_t>(pressCount * kPassMs);
  return ms < kLatchMinMs || ms > kLatchMaxMs;
}

}  // namespace

void DspControlJalousieTwoButtons::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  const bool lock = ReadTrue(inputs, 2);

  if (PausePass(outputs)) return;

  double upValue = 0.0;
  double downValue = 0.0;
  const bool hasUp = inputs.GetValue(0, upValue);
  const bool hasDown = inputs.GetValue(1, downValue);
  if (!lock && !(hasUp && hasDown)) return;

  if (lock) {
    if (down_) {
      down_ = false;
      pause_ = kTwoButtonPauseMs;
    } else if (!lockActive_) {
      lockActive_ = true;
      runCount_ = 0;
      up_ = true;
    }
  } else if (lockActive_) {
    // The lock has just ended.
    lockActive_ = false;
    pause_ = kTwoButtonPauseMs;
    up_ = false;
    down_ = false;
  } else {
    if (IsTrue(upValue)) {
      // A press acts once: the arm flag comes back only in a pass that finds the button released.
      if (upArmed_) {
        up_ = true;
        if (down_) {
          down_ = false;
          pause_ = kTwoButtonPauseMs;
        }
        runCount_ = 0;
        upArmed_ = false;
        upPressCount_ = 0;
      }
      ++upPressCount_;
    } else {
      // This test repeats in each released pass, so the count has to survive the release for a
      // latched movement to keep running.
      if (up_ && EndsMovement(upPressCount_)) up_ = false;
      upArmed_ = true;
    }
    if (IsTrue(downValue)) {
      // Handled after the up button, so when both presses begin in the same pass the descent wins,
      // after a pause.
      if (downArmed_) {
        down_ = true;
        if (up_) {
          up_ = false;
          pause_ = kTwoButtonPauseMs;
        }
        runCount_ = 0;
        downArmed_ = false;
        downPressCount_ = 0;
      }
      ++downPressCount_;
    } else {
      if (down_ && EndsMovement(downPressCount_)) down_ = false;
      downArmed_ = true;
    }
  }

  // A pause set in this pass holds everything until it has run.
  if (pause_ != 0) {
    WriteOutputs(outputs, false, false, position_);
    return;
  }

  if (up_ || down_) {
    const uint32_t travel = ParamMs(*this, kTravel);
    ++runCount_;
    if (TravelElapsed(runCount_, travel)) {
      upPressCount_ = 0;
      downPressCount_ = 0;
      up_ = false;
      down_ = false;
      runCount_ = 0;
    }
    if (up_) {
      StepUp(travel);
    } else if (down_) {
      StepDown(travel);
    }
  }

  WriteOutputs(outputs, up_, down_, position_);
}

// ---------------------------------------------------------------------------
// DspControlActuator3p

DspControlActuator3p::DspControlActuator3p() {
  AddInputs(1);
  AddOutputs(3);
  AddParameter(DspParameter(DspParameterType::Float, 120.0f));  // kTravel
  AddParameter(DspParameter(DspParameterType::Float, 2.0f));  // kMinRun
  AddParameter(DspParameter(DspParameterType::Float, 100.0f));  // kMaximum
}
DspControlActuator3p::~DspControlActuator3p() = default;
bool DspControlActuator3p::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}

namespace {

// Milliseconds the motor needs from the position to the target, in the mixed
// precision of the device: |P - T| / (maximum / 100) x (travel / 100).
float RunToTarget(double position, double target, float maximum, uint32_t travelMs) {
  // With a travel of 120 s and a maximum of 100, going from 20 to 50 is 30 percent at 1200 ms
  // each, so 36000 ms.
  const float perPercent = maximum / 100.0f;
  const float msPerPercent = static_cast<float>(travelMs) / 100.0f;
  // A maximum too small to scale: the distance counts as unbounded.
  if (perPercent == 0.0f) return msPerPercent > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
  const double distance = std::fabs(position - static_cast<double>(blocks::ToSingle(target)));
  const float percent = blocks::ToSingle(distance / static_cast<double>(perPercent));
  return percent * msPerPercent;
}

}  // namespace

void DspControlActuator3p::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double target = 0.0;
  if (!inputs.GetValue(0, target)) return;
  const float maximum = blocks::ParamFloat(*this, kMaximum);
  // A target outside [0, maximum], a NaN target or a maximum that is not a
  // finite number leaves the block untouched.
  if (!std::isfinite(maximum) || !(target >= 0.0 && target <= static_cast<double>(maximum))) return;

  const uint32_t travel = ParamMs(*this, kTravel);
  const uint32_t minRun = ParamMs(*this, kMinRun);
  const double max = static_cast<double>(maximum);
  const double step = max / static_cast<double>(TravelPasses(travel));

  if (open_ || close_) {
    // runTime_ stops at minRun, so a smaller value means that the minimum run is still going on,
    // and the count cannot wrap.
    const uint64_t next = static_cast<uint64_t>(runTime_) + kPassMs;
    runTime_ = next > minRun ? minRun : static_cast<uint32_t>(next);
  }

  if (target > position_) {
    // A closing run is not reversed before its minimum run is over.
    if (!(open_ || (close_ && runTime_ < minRun))) {
      // A move that would take no longer than the minimum run is not started, except to the end
      // position. With the default parameters a percent takes 1200 ms, so from 50 a target of 51
      // is ignored (1200 ms against 2000) and 52 starts the motor (2400 ms).
      if (target != max && !(RunToTarget(position_, target, maximum, travel) > static_cast<float>(minRun))) {
        open_ = false;
        close_ = false;
      } else {
        open_ = true;
        close_ = false;
        runTime_ = 0;
      }
    }
  } else if (target < position_) {
    if (!(close_ || (open_ && runTime_ < minRun))) {
      if (target != 0.0 && !(RunToTarget(position_, target, maximum, travel) > static_cast<float>(minRun))) {
        open_ = false;
        close_ = false;
      } else {
        close_ = true;
        open_ = false;
        runTime_ = 0;
      }
    }
  }

  // At an end position the running output stays on to drive into the end stop.
  if (target == position_ && runTime_ >= minRun && position_ > 0.0 && position_ < max) {
    open_ = false;
    close_ = false;
  }

  if (open_) {
    position_ += step;
    // If the target moves during the minimum run, the model may pass it, as the output is still
    // on. Afterwards it is set to the target exactly, which the stop test above needs to see in
    // the next pass.
    if (position_ > target && runTime_ >= minRun) position_ = target;
    if (position_ > max) position_ = max;
  } else if (close_) {
    position_ -= step;
    if (position_ < target && runTime_ >= minRun) position_ = target;
    if (position_ < 0.0) position_ = 0.0;
  }

  outputs.SetValue(0, LogicValue(open_));
  outputs.SetValue(1, LogicValue(close_));
  outputs.SetValue(2, position_);
}
