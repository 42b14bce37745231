// The host harness's start-up blocks: two pages with a widget of every kind, and a block
// program of an expression and a script between user variables.
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz/fuzz_host_rig.h"
#include "tests/blocks/program_builder.h"
#include "tests/ui/config_builder.h"
#include "ui/ui_config.h"

namespace fuzzhost {

// An element at (x, y), w x h, bound to user variable var, with its fields from e11 on.
inline CfgElement At(uint16_t type, uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint16_t var,
                     std::vector<uint16_t> fields, std::vector<CfgAttr> attrs = {}) {
  CfgElement e = Element(type, 24, std::move(attrs));
  e.fixed[0] = x;
  e.fixed[1] = y;
  e.fixed[2] = w;
  e.fixed[3] = h;
  e.fixed[4] = var;
  for (size_t k = 0; k < fields.size(); ++k) e.fixed[7 + k] = fields[k];
  return e;
}

inline StartBlocks DefaultBlocks() {
  StartBlocks b;
  CfgPage p0;
  p0.elements.push_back(At(UI_ELEMENT_LABEL, 10, 10, 200, 30, 1, {6, 1, 3, 0, 16}, {TextAttr(UI_ATTR_PREFIX, "T "), TextAttr(UI_ATTR_SUFFIX, " C")}));
  p0.elements.push_back(At(UI_ELEMENT_BUTTON, 10, 60, 140, 60, 2, {1, 0, 1, 1, 2}, {TextAttr(UI_ATTR_CAPTION, "On"), TextAttr(UI_ATTR_ON_CAPTION, "Off")}));
  p0.elements.push_back(At(UI_ELEMENT_SLIDER, 10, 140, 280, 30, 3, {4, 0, 100, 1}));
  p0.elements.push_back(At(UI_ELEMENT_SWITCH, 170, 60, 100, 50, 4, {0, 0, 1}));
  p0.elements.push_back(At(UI_ELEMENT_BAR, 10, 190, 280, 20, 5, {0, 0, 100}));
  p0.elements.push_back(At(UI_ELEMENT_VALUE_FIELD, 10, 230, 200, 50, 6, {0, 16, 0}, {TextAttr(UI_ATTR_FORMAT, "%.1f")}));
  p0.elements.push_back(At(UI_ELEMENT_BTNMATRIX, 10, 300, 300, 120, 7, {0, 6}, {TextAttr(UI_ATTR_STATIC_TEXT, "A\nB\nC")}));
  p0.elements.push_back(At(UI_ELEMENT_IMAGE, 220, 10, 80, 40, 8, {1, 0, 0}));
  CfgPage p1;
  p1.fixed = {1234};  // access code
  p1.elements.push_back(At(UI_ELEMENT_BUTTON, 20, 20, 200, 80, 9, {8, 0, 1, 1, 0}));
  p1.elements.push_back(At(UI_ELEMENT_LABEL, 20, 120, 200, 40, 10, {0}));
  const CfgWords cfg = BuildConfig({p0, p1});
  // Access code 4321 (setting 516); user variable 4 (the switch) protected.
  b.settings[2 * 16] = 4321 & 0xFF;
  b.settings[2 * 16 + 1] = 4321 >> 8;
  b.vars[214] = 1u << 4;
  std::copy(cfg.words.begin(), cfg.words.end(), b.ui.begin());

  using blocktest::Param;
  blocktest::ProgramBuilder prog;
  prog.Circuit(0, "Main")
      .Block(1, blocktest::kUserVarRead, {Param::Int(2), Param::Int(1)})
      .Block(2, blocktest::kMathExpression, {Param::Text("I1*10+1")})
      .Block(3, blocktest::kUserVarWrite, {Param::Int(11), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  prog.Circuit(1, "Script")
      .Block(1, blocktest::kUserVarRead, {Param::Int(4), Param::Int(1)})
      .Block(2, 140, {Param::Text("function onTimer100ms()\nA1 = E1 + 0.5\nend\n")})
      .Block(3, blocktest::kUserVarWrite, {Param::Int(12), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  const std::vector<uint16_t> words = prog.Words();
  std::copy(words.begin(), words.end(), b.program.begin());
  return b;
}

}  // namespace fuzzhost
