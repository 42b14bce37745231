#pragma once

// Parameter accessors for block classes. A block keeps only the index of each
// parameter and reads the value afresh at every use, so an online edit takes
// effect at the block's next use. A parameter that is missing or of another
// type reads as zero or the empty text.
#include <cstdint>
#include <string>

#include "blocks/block_convert.h"
#include "engine/engine.h"

namespace blocks {

inline int32_t ParamInt(const DspComponent& block, uint32_t index) {
  const DspParameter* p = block.GetParameter(static_cast<int32_t>(index));
  const int32_t* v = p != nullptr ? p->GetInt() : nullptr;
  return v != nullptr ? *v : 0;
}

inline float ParamFloat(const DspComponent& block, uint32_t index) {
  const DspParameter* p = block.GetParameter(static_cast<int32_t>(index));
  const float* v = p != nullptr ? p->GetFloat() : nullptr;
  return v != nullptr ? *v : 0.0f;
}

// Whole-number part of a float parameter.
inline int32_t ParamWholeNumber(const DspComponent& block, uint32_t index) {
  return TruncToInt32(static_cast<double>(ParamFloat(block, index)));
}

// A float parameter holding seconds, as milliseconds.
inline int64_t ParamSecondsAsMs(const DspComponent& block, uint32_t index) {
  return SecondsToMs(ParamFloat(block, index));
}

inline const std::string& ParamText(const DspComponent& block, uint32_t index) {
  static const std::string empty;
  const DspParameter* p = block.GetParameter(static_cast<int32_t>(index));
  const std::string* v = p != nullptr ? p->GetString() : nullptr;
  return v != nullptr ? *v : empty;
}

}  // namespace blocks
