#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// Parameter type codes, shared with the block program image and the online
// edit commands. Any other code is allowed but can never hold a value.
struct DspParameterType {
  enum Code : uint32_t {
    Bool = 0,
    Float = 6,
    Int = 14,  // also the fallback type
    String = 16,
  };
};

// One typed setting of a component. Plain value type.
//
// A parameter constructed with a value its type cannot hold becomes an integer
// parameter (type 14) without a value.
class DspParameter {
 public:
  // Type 14, no value.
  DspParameter() = default;
  // The given type, no value.
  explicit DspParameter(uint32_t type);

  // Type 0 stores (value != 0), type 6 stores the value as float, any other
  // type goes through SetInt.
  DspParameter(uint32_t type, int32_t value);
  // Other integral arguments (unsigned, 16-bit, 64-bit, bool) take the integer
  // form, so they never make a call ambiguous.
  template <typename T,
            std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, int32_t>::value, int> = 0>
  DspParameter(uint32_t type, T value) : DspParameter(type, static_cast<int32_t>(value)) {}

  // SetFloat; a double is narrowed to float first.
  DspParameter(uint32_t type, float value);
  DspParameter(uint32_t type, double value);

  // SetString; a null text is refused like a type mismatch.
  DspParameter(uint32_t type, const char* text);
  DspParameter(uint32_t type, const std::string& text);

  DspParameter(const DspParameter&) = default;
  DspParameter(DspParameter&&) = default;
  DspParameter& operator=(const DspParameter&) = default;
  DspParameter& operator=(DspParameter&&) = default;

  uint32_t GetType() const { return type_; }
  bool IsSet() const { return hasValue_; }

  // Pointers into this parameter; null unless it holds a value of that type.
  const bool* GetBool() const;
  const float* GetFloat() const;
  const int32_t* GetInt() const;
  const std::string* GetString() const;

  // false and no change unless the type matches; otherwise store, true.
  bool SetBool(const bool& value);
  bool SetFloat(const float& value);
  bool SetInt(const int32_t& value);
  bool SetString(const std::string& value);

  // Copies the source's value when both type codes are equal and the source
  // holds a value; false and no change otherwise.
  bool Assign(const DspParameter& source);

 private:
  void Fallback();

  uint32_t type_ = DspParameterType::Int;
  bool hasValue_ = false;
  bool boolValue_ = false;
  int32_t intValue_ = 0;
  float floatValue_ = 0.0f;
  std::string text_;
};
