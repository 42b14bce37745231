/*
 * Supplies a block that logs what it is fed on each pass and emits predictable numbers, plus a
 * helper that reads a component's output as an optional.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

// Test block: each pass it records what its inputs carried, then writes
// base + pass number on every output.
class RecorderBlock : public DspComponent {
 public:
  RecorderBlock(int inputs, int outputs, double base, std::vector<DspComponent*>* order = nullptr)
      : base_(base), order_(order) {
    AddInputs(inputs);
    AddOutputs(outputs);
  }

  void Process(DspSignalBus& in, DspSignalBus& out) override {
    ++passes;
    if (order_ != nullptr) order_->push_back(this);
    // Holds the latest pass only; an input without a value becomes nullopt, so positions still
    // match input indexes.
    seen.clear();
    for (int32_t i = 0; i < in.GetSignalCount(); ++i) {
      double v;
      seen.push_back(in.GetValue(i, v) ? std::optional<double>(v) : std::nullopt);
    }
    outputsSeenBeforeProcess = 0;
    for (int32_t i = 0; i < out.GetSignalCount(); ++i) {
      double v;
      if (out.GetValue(i, v)) ++outputsSeenBeforeProcess;
      // With base 10 the first pass writes 11 and the second 12.
      out.SetValue(i, base_ + passes);
    }
  }

  int passes = 0;
  int outputsSeenBeforeProcess = 0;
  std::vector<std::optional<double>> seen;

 private:
  double base_;
  // Not owned; may be null, otherwise it must outlive the block.
  std::vector<DspComponent*>* order_;
};

// A missing signal and a signal without a value both give nullopt.
inline std::optional<double> OutputOf(const DspComponent& c, int32_t index) {
  double v;
  const DspSignal* s = c.GetOutputSignal(index);
  if (s == nullptr || !s->GetValue(v)) return std::nullopt;
  return v;
}
