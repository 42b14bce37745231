// The user interface's own screens, drawn on the test display and compared pixel for pixel
// with their golden frames: a page of every element kind, the keypad dialogs and the
// settings screens.
#include <cstring>

#include "device/clock.h"
#include "golden.h"
#include "tests/ui_page/ui_page_fixture.h"
#include "ui/ui_input_dialog.h"
#include "ui/i18n.h"
#include "ui/i18n_phrases.h"
#include "ui/uiset.h"

namespace uipage {
namespace {

class UiGolden : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // Screens draw register values, so everything they may show starts from zero. The brightness
    // values are set after the loop so that it cannot clear them.
    for (uint32_t i = 0; i < 600; ++i) dev_holding_regs[i] = 0;
    dev_holding_regs[HR_LCD_BRIGHTNESS_ACTIVE] = 80;
    dev_holding_regs[HR_LCD_BRIGHTNESS_STANDBY] = 20;
    i18n_phrases_select_language(0);
    // A fixed clock, because a running one would make any date or time in a frame differ between
    // runs.
    const uint8_t clock[8] = {5, 4, 3, 1, 7, 8, 26, 1};
    dev_clock_set_for_test(clock);
  }
  void TearDown() override {
    // A failed ASSERT can leave a dialog open on the top layer. It is removed, and the page's
    // screen made active again, before the base class takes the page down.
    lv_obj_clean(lv_layer_top());
    if (lv_scr_act() != ui_page_screen()) lv_scr_load(ui_page_screen());
    PageTest::TearDown();
  }
  // Lets a second pass: layout, style transitions and animations end, then a whole redraw.
  void Draw() {
    rig.run(1000);
    lv_obj_invalidate(lv_scr_act());
    // Draws at once instead of waiting for the refresh timer, so the frame is complete when Expect
    // compares it.
    lv_refr_now(rig.disp);
  }
  // An EXPECT, so one differing frame does not stop the comparison of those that follow.
  void Expect(const char* name) { EXPECT_TRUE(golden::MatchesGolden(gfxtest::Rig::frame, RC_GOLDEN_DIR, name)); }
  void Screen(void (*create)(), lv_obj_t* uiset_state::*member, const char* name) {
    create();
    // Read only after create() has run, since that call fills in the member. The two arguments
    // must belong together, or the wrong screen or null is picked up.
    lv_obj_t* screen = uiset_get_state().*member;
    ASSERT_NE(screen, nullptr);
    lv_scr_load(screen);
    Draw();
    Expect(name);
    // Goes back to the page before the next screen is created, and the short run lets LVGL finish
    // the change.
    lv_scr_load(ui_page_screen());
    rig.run(40);
  }
};

TEST_F(UiGolden, PageOfEveryElementKind) {
  CfgElement caption = Label(1, 0, {TextAttr(UI_ATTR_STATIC_TEXT, "Living room")});
  Set(caption, 4, 10);
  Set(caption, 5, 10);
  CfgElement value = Label(2, 5, {TextAttr(UI_ATTR_SUFFIX, " C"), NumAttr(UI_ATTR_FONT_SIZE, 24)});
  Set(value, 4, 180);
  Set(value, 5, 10);
  Set(value, 6, 130);
  CfgElement button = At(UI_ELEMENT_BUTTON, 12, 10, 60, 140, 50, 3, {TextAttr(UI_ATTR_CAPTION, "Light")});
  Set(button, 13, 1);
  CfgElement on = At(UI_ELEMENT_BUTTON, 12, 170, 60, 140, 50, 4,
                     {TextAttr(UI_ATTR_CAPTION, "Off"), TextAttr(UI_ATTR_ON_CAPTION, "On")});
  Set(on, 13, 1);
  Set(on, 15, 2);
  CfgElement slider = At(UI_ELEMENT_SLIDER, 11, 20, 135, 280, 20, 1);
  Set(slider, 13, 100);
  CfgElement bar = At(UI_ELEMENT_BAR, 10, 20, 175, 280, 16, 1);
  Set(bar, 13, 100);
  CfgElement sw = At(UI_ELEMENT_SWITCH, 10, 20, 210, 70, 36, 4);
  CfgElement field = At(UI_ELEMENT_VALUE_FIELD, 10, 120, 205, 180, 44, 2);
  CfgElement matrix = At(UI_ELEMENT_BTNMATRIX, 9, 10, 270, 300, 200, 6, {TextAttr(UI_ATTR_CAPTION, "Auto,1,2,3")});
  // The registers are filled before Show, so the page is built with these values and not with
  // zeros that change afterwards.
  dev_holding_regs[1] = 40;
  dev_holding_regs[2] = 215;
  dev_holding_regs[4] = 1;
  dev_holding_regs[5] = 21;
  Show({caption, value, button, on, slider, bar, sw, field, matrix});
  Draw();
  Expect("page_every_element");
}

TEST_F(UiGolden, KeypadDialogs) {
  // Opened and centred as the page flow opens them.
  struct Case {
    const char* name;
    const char* title;
    const char* text;
    uint32_t max;
    uint32_t mode;
  } cases[] = {
      {"dialog_password", "Enter password", "", 9, UI_INPUT_CODE},
      {"dialog_date", "Enter date", "08/07/2026", 10, UI_INPUT_DATE},
      {"dialog_time", "Enter time", "03:04", 8, UI_INPUT_TIME},
  };
  for (const Case& c : cases) {
    // No callback is given because nothing is entered; only the look of the dialog matters.
    lv_obj_t* d = ui_input_dialog_create(nullptr, i18n_get_text(c.title), nullptr, true, c.text, c.max, c.mode);
    ASSERT_NE(d, nullptr) << c.name;
    lv_obj_center(d);
    Draw();
    Expect(c.name);
    // Closed within the loop, as the next dialog would otherwise be drawn on top of this one.
    ui_input_dialog_close(d);
    rig.run(40);
  }
}

TEST_F(UiGolden, SettingsScreens) {
  // Each call returns to the page's screen at its end, so the four frames do not depend on their
  // order. A null screen ends only its own call, and the others are still compared.
  Screen(uiset_common_screen_create, &uiset_state::common_screen, "settings_common");
  Screen(uiset_datetime_screen_create, &uiset_state::datetime_screen, "settings_datetime");
  Screen(uiset_hwinfo_screen_create, &uiset_state::hwinfo_screen, "settings_hwinfo");
  Screen(uiset_modbus_slave_screen_create, &uiset_state::modbus_screen, "settings_modbus");
}

}  // namespace
}  // namespace uipage
