#pragma once

// Expression block: one output computed from up to four inputs with a user
// expression over the names I1 to I4.
#include <cstddef>
#include <cstdint>

#include "engine/engine.h"
#include "expr/expr.h"

class DspMathExpression : public DspComponent {
 public:
  static constexpr size_t kMaxTextLength = 255;

  DspMathExpression();
  ~DspMathExpression() override;

  void Process(DspSignalBus& inputs, DspSignalBus& outputs) override;
  // Stores the value; a text for the expression parameter is compiled too.
  bool ApplyParameter(int32_t index, const DspParameter& param) override;

  // Compiles a text of at most 255 characters in place of the current tree.
  // A longer text is refused and the current tree stays in use. True when a
  // tree was built.
  bool CompileExpression(const char* text, size_t length);

  const expr_node* GetTree() const { return tree_; }
  // Error position of the last compile; 0 for success.
  int32_t GetErrorPosition() const { return errorPos_; }

 private:
  enum Param : uint32_t { kExpression };

  double inputValues_[4] = {0.0, 0.0, 0.0, 0.0};
  expr_variable variables_[4];
  expr_node* tree_ = nullptr;
  int32_t errorPos_ = 0;
};
