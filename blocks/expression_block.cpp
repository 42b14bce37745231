#include "blocks/expression_block.h"

#include <cstring>
#include <string>

namespace {

const char kDefaultExpression[] = "I1+I2";

}  // namespace

DspMathExpression::DspMathExpression()
    : variables_{{"I1", &inputValues_[0], EXPR_VARIABLE, nullptr},
                 {"I2", &inputValues_[1], EXPR_VARIABLE, nullptr},
                 {"I3", &inputValues_[2], EXPR_VARIABLE, nullptr},
                 {"I4", &inputValues_[3], EXPR_VARIABLE, nullptr}} {
  AddInputs(4);
  AddOutputs(1);
  AddParameter(DspParameter(DspParameterType::String, kDefaultExpression));  // kExpression
  CompileExpression(kDefaultExpression, sizeof kDefaultExpression - 1);
}

DspMathExpression::~DspMathExpression() {
  expr_free(tree_);
  tree_ = nullptr;
}

bool DspMathExpression::ApplyParameter(int32_t index, const DspParameter& param) {
  const bool stored = StoreParameter(index, param);
  if (stored && static_cast<uint32_t>(index) == kExpression) {
    const std::string* text = param.GetString();
    if (text != nullptr) CompileExpression(text->data(), text->size());
  }
  return stored;
}

bool DspMathExpression::CompileExpression(const char* text, size_t length) {
  if (text == nullptr || length > kMaxTextLength) return false;
  expr_free(tree_);
  tree_ = nullptr;
  // The copy adds the terminator that the text and length pair need not have.
  char buffer[kMaxTextLength + 1];
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  int error = 0;
  tree_ = expr_compile(buffer, variables_, 4, &error);
  errorPos_ = error;
  return tree_ != nullptr && errorPos_ == 0;
}

void DspMathExpression::Process(DspSignalBus& inputs, DspSignalBus& outputs) {
  bool anyValue = false;
  for (int32_t k = 0; k < 4; ++k) {
    double v = 0.0;
    if (inputs.GetValue(k, v)) {
      anyValue = true;
    } else {
      v = 0.0;
    }
    inputValues_[k] = v;
  }
  // A missing input counts as 0.0, so I1+I2 with only I1 = 5 gives 5; with no input at all the
  // output is not set.
  if (!anyValue || tree_ == nullptr || errorPos_ != 0) return;
  const double result = expr_eval(tree_);
  outputs.SetValue(0, result);
}
