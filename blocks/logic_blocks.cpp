/*
 * Evaluates comparisons, gates and a flip-flop on signals that may be without a value, turning
 * numbers into truth values with IsTrue and back with LogicValue. The gate classes differ only in
 * their input count and the Gate they pass to one of two shared functions, so a change there
 * reaches every gate of that kind. Only the flip-flop carries state from one pass to the next.
 */
#include "blocks/logic_blocks.h"

#include "blocks/block_convert.h"

namespace {

using blocks::IsTrue;
using blocks::LogicValue;

enum class Gate { And, Or, Xor };

// Two-input gate: 0.0 unless both inputs have values.
void TwoInputGate(Gate gate, const DspSignalBus& inputs, DspSignalBus& outputs) {
  double a = 0.0;
  double b = 0.0;
  const bool hasA = inputs.GetValue(0, a);
  const bool hasB = inputs.GetValue(1, b);
  bool result = false;
  // Even an OR with one true input gives 0.0 while the other has no value.
  if (hasA && hasB) {
    const bool ta = IsTrue(a);
    const bool tb = IsTrue(b);
    switch (gate) {
      case Gate::And: result = ta && tb; break;
      case Gate::Or: result = ta || tb; break;
      case Gate::Xor: result = ta != tb; break;
    }
  }
  outputs.SetValue(0, LogicValue(result));
}

// Multi-input gate: inputs without a value are skipped; fewer than two valued
// inputs give 0.0. Exclusive OR is a one-hot test.
void MultiInputGate(Gate gate, int32_t n, const DspSignalBus& inputs, DspSignalBus& outputs) {
  int32_t valued = 0;
  int32_t trueCount = 0;
  for (int32_t i = 0; i < n; ++i) {
    double v = 0.0;
    if (!inputs.GetValue(i, v)) continue;
    ++valued;
    if (IsTrue(v)) ++trueCount;
  }
  bool result = false;
  // Two true inputs and two without a value make a four-input AND true, because trueCount and
  // valued are both 2. A single true input gives 0.0 even for OR.
  if (valued >= 2) {
    switch (gate) {
      case Gate::And: result = trueCount == valued; break;
      case Gate::Or: result = trueCount > 0; break;
      // This is not a parity test: three true inputs give false here, although chained two-input
      // gates would give true.
      case Gate::Xor: result = trueCount == 1; break;
    }
  }
  outputs.SetValue(0, LogicValue(result));
}

}  // namespace

DspCompareGreater::DspCompareGreater() {
  AddInputs(2);
  AddOutputs(1);
}
DspCompareGreater::~DspCompareGreater() = default;
void DspCompareGreater::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double value = 0.0;
  double reference = 0.0;
  const bool hasValue = inputs.GetValue(0, value);
  const bool hasReference = inputs.GetValue(1, reference);
  // Unlike the gates, a missing input leaves the output unset instead of writing 0.0. Equal values
  // compare as false, and so does a NaN on either side.
  if (hasValue && hasReference) outputs.SetValue(0, LogicValue(value > reference));
}

DspAnd::DspAnd() {
  AddInputs(2);
  AddOutputs(1);
}
DspAnd::~DspAnd() = default;
void DspAnd::Process(DspSignalBus& inputs, DspSignalBus& outputs) { TwoInputGate(Gate::And, inputs, outputs); }

DspAnd4::DspAnd4() {
  AddInputs(4);
  AddOutputs(1);
}
DspAnd4::~DspAnd4() = default;
void DspAnd4::Process(DspSignalBus& inputs, DspSignalBus& outputs) { MultiInputGate(Gate::And, 4, inputs, outputs); }

DspAnd8::DspAnd8() {
  AddInputs(8);
  AddOutputs(1);
}
DspAnd8::~DspAnd8() = default;
void DspAnd8::Process(DspSignalBus& inputs, DspSignalBus& outputs) { MultiInputGate(Gate::And, 8, inputs, outputs); }

DspOr::DspOr() {
  AddInputs(2);
  AddOutputs(1);
}
DspOr::~DspOr() = default;
void DspOr::Process(DspSignalBus& inputs, DspSignalBus& outputs) { TwoInputGate(Gate::Or, inputs, outputs); }

DspOr4::DspOr4() {
  AddInputs(4);
  AddOutputs(1);
}
DspOr4::~DspOr4() = default;
void DspOr4::Process(DspSignalBus& inputs, DspSignalBus& outputs) { MultiInputGate(Gate::Or, 4, inputs, outputs); }

DspOr8::DspOr8() {
  AddInputs(8);
  AddOutputs(1);
}
DspOr8::~DspOr8() = default;
void DspOr8::Process(DspSignalBus& inputs, DspSignalBus& outputs) { MultiInputGate(Gate::Or, 8, inputs, outputs); }

DspXor::DspXor() {
  AddInputs(2);
  AddOutputs(1);
}
DspXor::~DspXor() = default;
void DspXor::Process(DspSignalBus& inputs, DspSignalBus& outputs) { TwoInputGate(Gate::Xor, inputs, outputs); }

DspXor4::DspXor4() {
  AddInputs(4);
  AddOutputs(1);
}
DspXor4::~DspXor4() = default;
void DspXor4::Process(DspSignalBus& inputs, DspSignalBus& outputs) { MultiInputGate(Gate::Xor, 4, inputs, outputs); }

DspXor8::DspXor8() {
  AddInputs(8);
  AddOutputs(1);
}
DspXor8::~DspXor8() = default;
void DspXor8::Process(DspSignalBus& inputs, DspSignalBus& outputs) { MultiInputGate(Gate::Xor, 8, inputs, outputs); }

DspInvert::DspInvert() {
  AddInputs(1);
  AddOutputs(1);
}
DspInvert::~DspInvert() = default;
void DspInvert::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  // Without an input value no output is set, so a missing signal is not inverted into a true one.
  if (inputs.GetValue(0, v)) outputs.SetValue(0, LogicValue(!IsTrue(v)));
}

DspLogicFlipFlopRS::DspLogicFlipFlopRS() {
  AddInputs(3);
  AddOutputs(1);
}
DspLogicFlipFlopRS::~DspLogicFlipFlopRS() = default;
void DspLogicFlipFlopRS::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double s = 0.0;
  double tr = 0.0;
  double r = 0.0;
  const bool hasS = inputs.GetValue(0, s);
  const bool hasTr = inputs.GetValue(1, tr);
  const bool hasR = inputs.GetValue(2, r);
  // The order of the branches sets the priority: reset beats set, and set beats toggle. While
  // reset or set is true the toggle input is not evaluated and armed_ keeps its state.
  if (hasR && IsTrue(r)) {
    q_ = false;
  } else if (hasS && IsTrue(s)) {
    q_ = true;
  } else if (hasTr) {
    // Toggling needs a false pass first, so a held input toggles once. Starting with q_ false,
    // toggle inputs 0, 1, 1, 0, 1 give q_ as 0, 1, 1, 1, 0.
    if (!IsTrue(tr)) {
      armed_ = true;
    } else if (armed_) {
      q_ = !q_;
      armed_ = false;
    }
  }
  // With no valued input at all the output is 0.0, but q_ is kept and shows again as soon as one
  // input has a value.
  outputs.SetValue(0, LogicValue((hasS || hasTr || hasR) && q_));
}
