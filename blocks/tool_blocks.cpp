#include "blocks/tool_blocks.h"

#include "blocks/block_convert.h"
#include "blocks/block_params.h"

namespace {

using blocks::ParamFloat;

// A missing input and a false one both leave their bit at 0, and the word is written in every
// pass. With inputs 0 and 3 true the output is 1 + 8 = 9.0. The shift needs n to be at most 32.
void CombineBits(int32_t n, const DspSignalBus& inputs, DspSignalBus& outputs) {
  uint32_t word = 0;
  for (int32_t i = 0; i < n; ++i) {
    double v = 0.0;
    if (inputs.GetValue(i, v) && blocks::IsTrue(v)) word |= 1u << i;
  }
  outputs.SetValue(0, static_cast<double>(word));
}

// Select (input 1) equal to exactly one of 0..n-1: the value (input 0) there, 0.0 elsewhere.
void Demultiplex(int32_t n, const DspSignalBus& inputs, DspSignalBus& outputs) {
  double value = 0.0;
  double select = 0.0;
  // Returning here writes no output at all, which differs from writing 0.0.
  if (!inputs.GetValue(0, value) || !inputs.GetValue(1, select)) return;
  int32_t chosen = -1;
  for (int32_t k = 0; k < n; ++k) {
    // The match is exact: a select of 1.5 or NaN equals no k, chosen stays -1 and nothing is
    // written. Multiplex, in contrast, truncates its select.
    if (select == static_cast<double>(k)) chosen = k;
  }
  if (chosen < 0) return;
  for (int32_t k = 0; k < n; ++k) outputs.SetValue(k, k == chosen ? value : 0.0);
}

// Data inputs 0..n-1, select on input n.
void Multiplex(int32_t n, const DspSignalBus& inputs, DspSignalBus& outputs) {
  double select = 0.0;
  if (!inputs.GetValue(n, select)) return;
  // Tested before truncation, so a fraction beyond either end is refused. For n = 4, 1.9 picks
  // input 1 and 3.0 picks input 3, but 3.5 and -0.5 give no output although they would truncate to
  // 3 and 0.
  if (!(select >= 0.0 && select <= static_cast<double>(n - 1))) return;  // NaN lies outside
  double v = 0.0;
  // A chosen input without a value leaves the output unwritten; no other input takes its place.
  if (inputs.GetValue(blocks::TruncToInt32(select), v)) outputs.SetValue(0, v);
}

}  // namespace

DspToolsBitsCombiner16::DspToolsBitsCombiner16() {
  AddInputs(16);
  AddOutputs(1);
}
DspToolsBitsCombiner16::~DspToolsBitsCombiner16() = default;
void DspToolsBitsCombiner16::Process(DspSignalBus& inputs, DspSignalBus& outputs) { CombineBits(16, inputs, outputs); }

DspToolsBitsCombiner8::DspToolsBitsCombiner8() {
  AddInputs(8);
  AddOutputs(1);
}
DspToolsBitsCombiner8::~DspToolsBitsCombiner8() = default;
void DspToolsBitsCombiner8::Process(DspSignalBus& inputs, DspSignalBus& outputs) { CombineBits(8, inputs, outputs); }

DspToolsBitExtractor::DspToolsBitExtractor() {
  AddInputs(1);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Int, 0));  // kBit
}
DspToolsBitExtractor::~DspToolsBitExtractor() = default;
bool DspToolsBitExtractor::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspToolsBitExtractor::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  bool set = false;
  if (inputs.GetValue(0, v)) {
    // Out of range and NaN truncate to INT32_MIN, whose low word is 0.
    const uint32_t word = static_cast<uint32_t>(blocks::TruncToInt32(v)) & 0xFFFFu;
    const uint32_t bit = static_cast<uint32_t>(blocks::ParamInt(*this, kBit)) & 31u;
    set = ((word >> bit) & 1u) != 0;
  }
  outputs.SetValue(0, blocks::LogicValue(set));
}

DspToolsDemux2::DspToolsDemux2() {
  // Two inputs whatever the number of outputs: the value on 0 and the select on 1.
  AddInputs(2);
  AddOutputs(2);
}
DspToolsDemux2::~DspToolsDemux2() = default;
void DspToolsDemux2::Process(DspSignalBus& inputs, DspSignalBus& outputs) { Demultiplex(2, inputs, outputs); }

DspToolsDemux4::DspToolsDemux4() {
  AddInputs(2);
  AddOutputs(4);
}
DspToolsDemux4::~DspToolsDemux4() = default;
void DspToolsDemux4::Process(DspSignalBus& inputs, DspSignalBus& outputs) { Demultiplex(4, inputs, outputs); }

DspToolsMux2::DspToolsMux2() {
  // Two data inputs and the select at index 2, where Multiplex looks for it when n = 2.
  AddInputs(3);
  AddOutputs(1);
}
DspToolsMux2::~DspToolsMux2() = default;
void DspToolsMux2::Process(DspSignalBus& inputs, DspSignalBus& outputs) { Multiplex(2, inputs, outputs); }

DspToolsMux4::DspToolsMux4() {
  // Four data inputs, with the select following at index 4.
  AddInputs(5);
  AddOutputs(1);
}
DspToolsMux4::~DspToolsMux4() = default;
void DspToolsMux4::Process(DspSignalBus& inputs, DspSignalBus& outputs) { Multiplex(4, inputs, outputs); }

DspToolsLimiter::DspToolsLimiter() {
  AddInputs(1);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kMin
  AddParameter(DspParameter(DspParameterType::Float, 100.0f));  // kMax
}
DspToolsLimiter::~DspToolsLimiter() = default;
bool DspToolsLimiter::ApplyParameter(int32_t index, const DspParameter& param) { return StoreParameter(index, param); }
void DspToolsLimiter::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) return;
  const double minimum = static_cast<double>(ParamFloat(*this, kMin));
  const double maximum = static_cast<double>(ParamFloat(*this, kMax));
  if (minimum > v) {
    outputs.SetValue(0, minimum);
  } else if (v > maximum) {
    outputs.SetValue(0, maximum);
  } else {
    outputs.SetValue(0, v);
  }
}

DspToolsNoDataDetector::DspToolsNoDataDetector() {
  AddInputs(1);
  AddOutputs(1);
}
DspToolsNoDataDetector::~DspToolsNoDataDetector() = default;
void DspToolsNoDataDetector::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  // The answer of GetValue decides, not the value: an input that carries 0.0 counts as data and
  // gives 0.0 here.
  outputs.SetValue(0, blocks::LogicValue(!inputs.GetValue(0, v)));
}

DspToolsResetR01::DspToolsResetR01() { AddInputs(1); }
DspToolsResetR01::~DspToolsResetR01() = default;
void DspToolsResetR01::Process(DspSignalBus& inputs, DspSignalBus&) {
  double v = 0.0;
  inputs.GetValue(0, v);
}

DspToolsScaleGainOffset::DspToolsScaleGainOffset() {
  AddInputs(1);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 1.0f));  // kGain
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kOffset
}
DspToolsScaleGainOffset::~DspToolsScaleGainOffset() = default;
bool DspToolsScaleGainOffset::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspToolsScaleGainOffset::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) return;
  const double gain = static_cast<double>(ParamFloat(*this, kGain));
  const double offset = static_cast<double>(ParamFloat(*this, kOffset));
  outputs.SetValue(0, (v - offset) * gain);
}

DspToolsScaleRange::DspToolsScaleRange() {
  AddInputs(1);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kInMin
  AddParameter(DspParameter(DspParameterType::Float, 100.0f));  // kInMax
  AddParameter(DspParameter(DspParameterType::Float, 0.0f));  // kOutMin
  AddParameter(DspParameter(DspParameterType::Float, 10.0f));  // kOutMax
}
DspToolsScaleRange::~DspToolsScaleRange() = default;
bool DspToolsScaleRange::ApplyParameter(int32_t index, const DspParameter& param) {
  return StoreParameter(index, param);
}
void DspToolsScaleRange::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  double v = 0.0;
  if (!inputs.GetValue(0, v)) return;
  const float inMin = ParamFloat(*this, kInMin);
  const float inMax = ParamFloat(*this, kInMax);
  const float outMin = ParamFloat(*this, kOutMin);
  const float outMax = ParamFloat(*this, kOutMax);
  // Spans are single-precision differences, widened before the division.
  const float outSpan = outMax - outMin;
  const float inSpan = inMax - inMin;
  const double factor = static_cast<double>(outSpan) / static_cast<double>(inSpan);
  outputs.SetValue(0, factor * (v - static_cast<double>(inMin)) + static_cast<double>(outMin));
}
