#pragma once

// Helpers for driving the shading and actuator blocks pass by pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/engine.h"
#include "tests/blocks/block_test_support.h"

namespace shadingtest {

using blocktest::Evaluate;
using blocktest::Value;
using Outs = std::vector<Value>;

constexpr Value kNo = std::nullopt;

// Sets a float parameter; the blocks read it afresh in every pass.
inline void SetFloat(DspComponent& block, int32_t index, float value) {
  ASSERT_TRUE(block.SetParameter(index, DspParameter(DspParameterType::Float, value)));
}

// Runs n passes with the same inputs and answers the outputs of the last.
inline Outs Repeat(DspComponent& block, const std::vector<Value>& inputs, int n) {
  Outs last;
  for (int i = 0; i < n; ++i) last = Evaluate(block, inputs);
  return last;
}

// Position step of a blind per pass for a travel time in seconds: 100 / N in
// single precision, N whole passes.
inline double BlindStep(float seconds) {
  const uint32_t n = static_cast<uint32_t>(static_cast<double>(seconds) * 1000.0) / 100u;
  return static_cast<double>(100.0f / static_cast<float>(n));
}

}  // namespace shadingtest
