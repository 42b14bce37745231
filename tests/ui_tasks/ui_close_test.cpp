// The user interface across live configuration writes, page rebuilds, close and restart:
// what it walks stays what it read, and nothing it made outlives it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "device/registers.h"
#include "device/tick.h"
#include "gfx_test_util.h"
#include "tests/ui/config_builder.h"
#include "ui/i18n.h"
#include "ui/lvport.h"
#include "ui/ui.h"
#include "ui/ui_config.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_page.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_page_request.h"
#include "ui/ui_widget.h"
#include "ui/uiset.h"
#include "ui/ui_access.h"

namespace {

uint64_t g_now = 0;
uint64_t Clock() { return g_now; }
uint16_t& Hr(uint32_t i) { return dev_holding_regs[i]; }

CfgElement Placed(uint16_t type, size_t words, uint16_t x, uint16_t y, uint16_t var) {
  CfgElement e = Element(type, words);
  e.fixed[0] = x;
  e.fixed[1] = y;
  e.fixed[2] = 200;
  e.fixed[3] = 80;
  e.fixed[4] = var;
  return e;
}
// A button: action e11, low e12 = 0, high e13 = 100, step e14 = 1.
CfgElement Button(uint16_t action, uint16_t var) {
  CfgElement e = Placed(UI_ELEMENT_BUTTON, 12, 60, 200, var);
  e.fixed[11 - 4] = action;
  e.fixed[13 - 4] = 100;
  e.fixed[14 - 4] = 1;
  return e;
}

class UiLifecycle : public gfxtest::GfxTest {
 protected:
  void SetUp() override {
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    g_now = 1000000;
    dev_tick_set_source_for_test(Clock);
    dev_tick_reset_for_test();
    (void)dev_tick_ms();
    rig.start();
  }
  void TearDown() override {
    ui_close();
    ui_page_set_screen(nullptr);
    rig.stop();
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  }
  void Start(const std::vector<CfgPage>& pages) {
    cfg = BuildConfig(pages);
    std::memcpy(&dev_holding_regs[HR_UI_CONFIG], cfg.words.data(), 2 * cfg.words.size());
    ui_init();
  }
  static CfgPage PageOf(std::vector<CfgElement> elements) {
    CfgPage p;
    p.elements = std::move(elements);
    return p;
  }
  // A pass: the graphics step (pointer read, drawing), then the user interface's tasks.
  void Pass(uint32_t ms = 10) {
    g_now += ms;
    rig.run(ms);
    ui_task();
  }
  uint16_t& ConfigWord(size_t index) { return dev_holding_regs[HR_UI_CONFIG + index]; }
  static bool DialogShown() {
    return ui_get_flow().code_dialog != nullptr && lv_obj_is_valid(ui_get_flow().code_dialog);
  }
  CfgWords cfg;
};

// The host writes count words of the configuration while it is in use: the page keeps its
// elements, and the walks over their attributes stay within the words that were read.
TEST_F(UiLifecycle, CountWordsWrittenLaterChangeNothingUntilARestart) {
  struct Case {
    bool page;  // the page's element count, else a word of the element record
    uint32_t word;
    uint16_t value;
  } cases[] = {
      {true, UI_PAGE_ELEMENT_COUNT, 200}, {true, UI_PAGE_ELEMENT_COUNT, 0}, {true, UI_PAGE_ELEMENT_COUNT, 2},
      {false, UI_EL_ATTR_COUNT, 255},     {false, UI_EL_FIXED_COUNT, 0xFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word * 1000 + c.value);
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    CfgElement label = Placed(UI_ELEMENT_LABEL, 13, 10, 300, 0);
    label.fixed[11 - 4] = 6;  // a number
    label.fixed[12 - 4] = 1;  // divisor
    label.fixed[13 - 4] = 2;  // "%.0f"
    label.attrs = {TextAttr(UI_ATTR_SUFFIX, " C")};
    Start({PageOf({label})});
    Pass();
    Pass();
    ConfigWord((c.page ? cfg.page_at[0] : cfg.element_at[0][0]) + c.word) = c.value;
    ASSERT_EQ(ui_config_element_count(0), 1);
    Hr(0) = 17;
    for (int i = 0; i < 4; ++i) Pass();
    EXPECT_STREQ(lv_label_get_text(ui_config_tables().widgets[0][0].obj), "17 C");
    ui_page_request_rebuild();
    Pass();
    EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 1u);
    ui_close();
  }
}

TEST_F(UiLifecycle, CloseDeletesThePageAndAHeldPressReachesNothingAfterARestart) {
  std::vector<CfgPage> pages = {PageOf({Button(1, 7)})};  // a toggle of user variable 7
  Start(pages);
  Pass();
  rig.point = {160, 240};
  rig.pressed = true;
  Pass(40);
  ui_close();
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 0u);
  Start(pages);
  rig.pressed = false;
  for (int i = 0; i < 5; ++i) Pass();
  EXPECT_EQ(Hr(7), 0) << "the release of the press held across the close toggles nothing";
  rig.pressed = true;
  Pass(40);
  rig.pressed = false;
  Pass(40);
  EXPECT_EQ(Hr(7), 100) << "a new tap toggles";
}

TEST_F(UiLifecycle, StartAndCloseCyclesLeaveThePoolAsTheFirstDid) {
  CfgElement matrix = Placed(UI_ELEMENT_BTNMATRIX, 9, 10, 100, 3);
  matrix.attrs = {TextAttr(UI_ATTR_CAPTION, "A,B|C")};
  std::vector<CfgPage> pages = {PageOf({matrix, Button(2, 4)})};
  // The page screen lives with the display: what the first starts give it (its style, its
  // gesture handler) stays. Every cycle after that leaves the pool as the one before.
  lv_mem_monitor_t first{}, later{};
  for (int cycle = 0; cycle < 7; ++cycle) {
    Start(pages);
    Pass();
    ASSERT_NE(ui_config_tables().widgets[0][0].map, nullptr);
    ui_close();
    if (cycle >= 1) lv_mem_monitor(cycle == 1 ? &first : &later);
  }
  EXPECT_EQ(later.free_size, first.free_size);
  EXPECT_EQ(later.used_cnt, first.used_cnt);
}

TEST_F(UiLifecycle, PageRebuildDropsTheHeldBackEvent) {
  Hr(HR_ACCESS_CODE) = 42;
  Hr(HR_UNLOCK_GRACE_S) = 30;
  Hr(HR_PROTECT_BITMAP) = 1u << 5;
  Start({PageOf({Button(5, 5)})});  // up on press, user variable 5, protected
  Pass();
  lv_event_send(ui_config_tables().widgets[0][0].obj, LV_EVENT_PRESSED, nullptr);
  ASSERT_EQ(ui_widget_pending().waiting, 1);
  ui_page_request_rebuild();
  Pass();
  EXPECT_FALSE(DialogShown());
  if (DialogShown()) {
    lv_obj_t* ta = ui_input_dialog_get_textarea(ui_get_flow().code_dialog);
    lv_textarea_set_text(ta, "42");
    lv_event_send(ta, LV_EVENT_READY, nullptr);
    Pass();
  }
  EXPECT_EQ(Hr(5), 0) << "the rebuilt page's button was not pressed";
  EXPECT_EQ(ui_widget_pending().waiting, 0);
}

}  // namespace
