/*
 * Keeps one value behind a type code, with a separate field for each type; the code selects the
 * field and hasValue_ tells whether it is filled. The setters hold the type check, and the value
 * constructors and Assign are built on them, so no value gets in under the wrong type. Neither the
 * setters nor Assign change the type code.
 */
#include "engine/parameter.h"

DspParameter::DspParameter(uint32_t type) : type_(type) {}

DspParameter::DspParameter(uint32_t type, int32_t value) : type_(type) {
  bool stored;
  if (type == DspParameterType::Bool) {
    stored = SetBool(value != 0);
  } else if (type == DspParameterType::Float) {
    // Integers beyond 24 bits may be rounded: 16777217 is stored as 16777216.
    stored = SetFloat(static_cast<float>(value));
  } else {
    // Type 16 with the value 5 also lands here; SetInt refuses it, and the parameter ends up as
    // type 14 with the 5 dropped.
    stored = SetInt(value);
  }
  if (!stored) Fallback();
}

DspParameter::DspParameter(uint32_t type, float value) : type_(type) {
  if (!SetFloat(value)) Fallback();
}

DspParameter::DspParameter(uint32_t type, double value) : DspParameter(type, static_cast<float>(value)) {}

DspParameter::DspParameter(uint32_t type, const char* text) : type_(type) {
  // The null test must come first, as building a std::string from a null pointer is undefined.
  if (text == nullptr || !SetString(std::string(text))) Fallback();
}

DspParameter::DspParameter(uint32_t type, const std::string& text) : type_(type) {
  if (!SetString(text)) Fallback();
}

void DspParameter::Fallback() {
  type_ = DspParameterType::Int;
  hasValue_ = false;
}

// The pointer refers to the live field, so a later SetBool changes what its holder sees.
const bool* DspParameter::GetBool() const {
  return hasValue_ && type_ == DspParameterType::Bool ? &boolValue_ : nullptr;
}

const float* DspParameter::GetFloat() const {
  return hasValue_ && type_ == DspParameterType::Float ? &floatValue_ : nullptr;
}

const int32_t* DspParameter::GetInt() const {
  return hasValue_ && type_ == DspParameterType::Int ? &intValue_ : nullptr;
}

const std::string* DspParameter::GetString() const {
  return hasValue_ && type_ == DspParameterType::String ? &text_ : nullptr;
}

bool DspParameter::SetBool(const bool& value) {
  if (type_ != DspParameterType::Bool) return false;
  boolValue_ = value;
  hasValue_ = true;
  return true;
}

bool DspParameter::SetFloat(const float& value) {
  if (type_ != DspParameterType::Float) return false;
  floatValue_ = value;
  hasValue_ = true;
  return true;
}

bool DspParameter::SetInt(const int32_t& value) {
  if (type_ != DspParameterType::Int) return false;
  intValue_ = value;
  hasValue_ = true;
  return true;
}

bool DspParameter::SetString(const std::string& value) {
  if (type_ != DspParameterType::String) return false;
  text_ = value;
  hasValue_ = true;
  return true;
}

bool DspParameter::Assign(const DspParameter& source) {
  // Only the source's type is examined here; the setter then compares it with this parameter's own
  // type. An unknown code such as 7 reaches the default and is refused.
  switch (source.type_) {
    case DspParameterType::Bool: {
      const bool* v = source.GetBool();
      return v != nullptr && SetBool(*v);
    }
    case DspParameterType::Int: {
      const int32_t* v = source.GetInt();
      return v != nullptr && SetInt(*v);
    }
    case DspParameterType::Float: {
      const float* v = source.GetFloat();
      return v != nullptr && SetFloat(*v);
    }
    case DspParameterType::String: {
      const std::string* v = source.GetString();
      return v != nullptr && SetString(*v);
    }
    default:
      return false;
  }
}
