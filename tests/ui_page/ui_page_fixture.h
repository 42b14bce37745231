// Pages built from configuration words on the test display, with a controlled tick.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/registers.h"
#include "device/tick.h"
#include "gfx_test_util.h"
#include "tests/ui/config_builder.h"
#include "ui/i18n.h"
#include "ui/lvport.h"
#include "ui/ui.h"
#include "ui/ui_btnmatrix.h"
#include "ui/ui_config.h"
#include "ui/ui_kind.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_page.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_page_request.h"
#include "ui/ui_widget.h"
#include "ui/uiset.h"
#include "ui/ui_access.h"

namespace uipage {

// Element words e4 .. e(3 + words): set word k (the element's e-index) to v.
inline CfgElement& Set(CfgElement& e, size_t k, uint16_t v) {
  e.fixed.at(k - 4) = v;
  return e;
}
// An element at (x, y) of size w x h bound to user variable var, with `words` fixed words.
inline CfgElement At(uint16_t type, size_t words, uint16_t x, uint16_t y, uint16_t w, uint16_t h, uint16_t var,
                     std::vector<CfgAttr> attrs = {}) {
  CfgElement e = Element(type, words, std::move(attrs));
  Set(e, 4, x);
  Set(e, 5, y);
  Set(e, 6, w);
  Set(e, 7, h);
  Set(e, 8, var);
  return e;
}
// A label of kind `kind` bound to `var` (fixed words up to e27).
inline CfgElement Label(uint16_t kind, uint16_t var, std::vector<CfgAttr> attrs = {}) {
  CfgElement e = At(UI_ELEMENT_LABEL, 24, 10, 20, 200, 30, var, std::move(attrs));
  Set(e, 11, kind);
  Set(e, 15, 16);
  return e;
}

class PageTest : public ::testing::Test {
 protected:
  static uint64_t now_ms;
  static uint64_t Clock() { return now_ms; }

  void SetUp() override {
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    now_ms = 1000000;
    dev_tick_set_source_for_test(&PageTest::Clock);
    dev_tick_reset_for_test();
    (void)dev_tick_ms();
    rig.start();
    ui_page_set_screen(lv_scr_act());
    ui_page_request_take_rebuild();
    ui_page_request_drop_page();
  }
  void TearDown() override {
    ui_page_clear();
    ui_config_free();
    ui_page_set_screen(nullptr);
    rig.stop();
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  }
  // Places and reads the configuration; true when it holds a page.
  bool Load(const std::vector<CfgPage>& pages) {
    cfg = BuildConfig(pages);
    std::memcpy(&dev_holding_regs[HR_UI_CONFIG], cfg.words.data(), 2 * cfg.words.size());
    return ui_config_parse(&dev_holding_regs[HR_UI_CONFIG], ui_kind_checks);
  }
  // Loads one page of these elements and builds it.
  void Show(std::vector<CfgElement> elements) {
    CfgPage p;
    p.elements = std::move(elements);
    ASSERT_TRUE(Load({p}));
    ui_page_clear();
    ui_page_build();
  }
  ui_widget& W(size_t j, uint16_t page = 0) { return ui_config_tables().widgets[page][j]; }
  lv_obj_t* Obj(size_t j) { return W(j).obj; }
  std::string Text(size_t j) { return lv_label_get_text(Obj(j)); }
  uint16_t* Word(size_t page, size_t element, size_t k) {
    return &dev_holding_regs[HR_UI_CONFIG + cfg.element_at[page][element] + k];
  }
  // Two refresh steps: a change of a watched word reaches its widget.
  static void Refresh2() {
    ui_page_refresh();
    ui_page_refresh();
  }
  static void Uv(uint32_t n, uint16_t v) { dev_holding_regs[n] = v; }

  gfxtest::Rig rig;
  CfgWords cfg;
};

inline uint64_t PageTest::now_ms = 0;

}  // namespace uipage
