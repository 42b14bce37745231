#pragma once

// The send rule of the Modbus write blocks. Without a trigger value a changed
// value goes out at once and an unchanged one again when the resend period has
// run out; with a trigger value, values go out on the trigger's rising edge and
// when the period has run out.
#include <cstdint>

#include "blocks/block_convert.h"
#include "engine/engine.h"

namespace blocks {

// Last sent value of a block that has sent nothing: no 16-bit value equals it.
constexpr int32_t kModbusNothingSent = 0x7FFFFFFF;

// The resend period parameter (float seconds) as unsigned milliseconds.
inline uint32_t ModbusWriteResendPeriodMs(float seconds) { return static_cast<uint32_t>(SecondsToMs(seconds)); }

// One pass of a write block whose value input has a value. trigger is the
// trigger input's value, or null when it has none. Answers true, with the word
// to write, when the block sends in this pass; the state is updated either way.
inline bool ModbusWriteStep(double value, const double* trigger, uint32_t periodMs, int32_t& lastSent, bool& armed,
                            uint32_t& counter, uint16_t& word) {
  word = static_cast<uint16_t>(TruncToInt32(value));
  const int32_t sent = static_cast<int16_t>(word);
  const auto expired = [&] { return static_cast<uint64_t>(counter) * 100u > periodMs; };
  const auto send = [&] {
    lastSent = sent;
    counter = 0;
  };
  if (trigger == nullptr) {
    if (sent == lastSent && !expired()) {
      if (periodMs != 0) ++counter;
      return false;
    }
    send();
    return true;
  }
  bool sends = false;
  if (!IsTrue(*trigger)) {
    armed = true;
  } else if (armed) {
    armed = false;
    send();
    sends = true;
  }
  // The period runs in the trigger case too, whatever the value does.
  if (expired()) {
    send();
    sends = true;
  } else if (periodMs != 0) {
    ++counter;
  }
  return sends;
}

// What a write block keeps between passes.
struct ModbusWriteState {
  int32_t lastSent = kModbusNothingSent;
  bool armed = false;    // the trigger was false since the last edge
  uint32_t counter = 0;  // resend count in passes
};

// One pass of a write block on its inputs: input 0 the value, input 1 the
// trigger when the block has one. Without a value on input 0 nothing changes.
inline bool ModbusWritePass(const DspSignalBus& inputs, bool hasTriggerInput, float resendSeconds,
                            ModbusWriteState& state, uint16_t& word) {
  double value = 0.0;
  if (!inputs.GetValue(0, value)) return false;
  double trigger = 0.0;
  const bool triggered = hasTriggerInput && inputs.GetValue(1, trigger);
  return ModbusWriteStep(value, triggered ? &trigger : nullptr, ModbusWriteResendPeriodMs(resendSeconds), state.lastSent,
                         state.armed, state.counter, word);
}

}  // namespace blocks
