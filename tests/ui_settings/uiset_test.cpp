// The settings screens and the standby picture screen on a test display: what they show,
// what they store and when, swipe navigation, the access-code requests and pool exhaustion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/clock.h"
#include "device/registers.h"
#include "device/tick.h"
#include "device/variant.h"
#include "gfx_test_util.h"
#include "ui/ui_access.h"
#include "ui/ui_page.h"
#include "ui/uiset.h"
#include "ui/i18n.h"
#include "ui/i18n_phrases.h"

namespace {

uint64_t g_now_ms = 0;
uint64_t FakeTime() { return g_now_ms; }

uint16_t& Hr(uint32_t i) { return dev_holding_regs[i]; }

// Texts of every label below obj, depth first.
void CollectLabels(lv_obj_t* obj, std::vector<std::string>& out) {
  if (lv_obj_check_type(obj, &lv_label_class)) out.emplace_back(lv_label_get_text(obj));
  for (uint32_t i = 0; i < lv_obj_get_child_cnt(obj); ++i) CollectLabels(lv_obj_get_child(obj, i), out);
}
std::vector<std::string> Labels(lv_obj_t* obj) {
  std::vector<std::string> out;
  CollectLabels(obj, out);
  return out;
}
lv_obj_t* FindLabel(lv_obj_t* obj, const std::string& text) {
  if (lv_obj_check_type(obj, &lv_label_class) && text == lv_label_get_text(obj)) return obj;
  for (uint32_t i = 0; i < lv_obj_get_child_cnt(obj); ++i) {
    if (lv_obj_t* f = FindLabel(lv_obj_get_child(obj, i), text)) return f;
  }
  return nullptr;
}
bool Has(const std::vector<std::string>& v, const std::string& s) {
  for (const auto& x : v)
    if (x == s) return true;
  return false;
}

class Settings : public gfxtest::GfxTest {
 public:
  void SetUp() override {
    rig.start();
    ui_page_set_screen(lv_scr_act());
    for (uint32_t i = 0; i < 600; ++i) Hr(i) = 0;
    Hr(HR_LCD_BRIGHTNESS_ACTIVE) = 80;
    Hr(HR_LCD_BRIGHTNESS_STANDBY) = 20;
    ui_access_set_unlock(0);
    uiset_take_requests(UISET_REQUEST_CODE | UISET_REQUEST_ENTRY | UISET_REQUEST_SCREEN);
    uiset_datetime_refresh_at(0);
    i18n_phrases_select_language(0);
    g_now_ms = 1000000;
    dev_tick_set_source_for_test(FakeTime);
    dev_tick_reset_for_test();
    dev_tick_ms();  // the tick starts at 0 here
    const uint8_t clock[8] = {5, 4, 3, 1, 7, 8, 26, 1};
    dev_clock_set_for_test(clock);
  }
  void TearDown() override {
    // Leave the page screen showing, so that no settings screen outlives the display.
    if (lv_scr_act() != ui_page_screen()) lv_scr_load(ui_page_screen());
    EXPECT_EQ(uiset_get_state().common_screen, nullptr);
    EXPECT_EQ(uiset_get_state().hwinfo_screen, nullptr);
    EXPECT_EQ(uiset_get_state().datetime_screen, nullptr);
    EXPECT_EQ(uiset_get_state().modbus_screen, nullptr);
    EXPECT_EQ(uiset_get_state().picture_screen, nullptr);
    ui_page_set_screen(nullptr);
    dev_tick_set_source_for_test(nullptr);
    gfxtest::GfxTest::TearDown();
  }

  void Show(void (*create)(), lv_obj_t* const& screen) {
    create();
    ASSERT_NE(screen, nullptr);
    lv_scr_load(screen);
    rig.run(40);  // one refresh period: laid out and drawn
  }
  // A drag from (x, y) by (dx, dy) in eight steps, one input read each.
  void Swipe(lv_coord_t x, lv_coord_t y, lv_coord_t dx, lv_coord_t dy) {
    rig.point = {x, y};
    rig.pressed = true;
    rig.run(40);
    for (int i = 1; i <= 8; ++i) {
      rig.point = {static_cast<lv_coord_t>(x + dx * i / 8), static_cast<lv_coord_t>(y + dy * i / 8)};
      rig.run(31);
    }
    rig.pressed = false;
    rig.run(40);
  }
  void SwipeLeft() { Swipe(250, 440, -160, 0); }
  void SwipeRight() { Swipe(70, 440, 160, 0); }
  void Tap(lv_obj_t* obj) {
    lv_area_t a;
    lv_obj_get_coords(obj, &a);
    rig.point = {static_cast<lv_coord_t>((a.x1 + a.x2) / 2), static_cast<lv_coord_t>((a.y1 + a.y2) / 2)};
    rig.pressed = true;
    rig.run(50);
    rig.pressed = false;
    rig.run(50);
  }
  void Lock() { Hr(HR_ACCESS_CODE) = 1234; }
};

TEST_F(Settings, CommonScreenShowsTheStoredSettings) {
  struct Case {
    uint16_t offset, active, standby;
    uint16_t option;
    int32_t value, left;
  } cases[] = {
      {0, 80, 20, 10, 80, 20},
      {0xFFF6, 100, 0, 0, 100, 0},    // -1.0
      {10, 50, 50, 20, 50, 50},       // +1.0
      {11, 200, 60, 20, 100, 60},     // out of range: last option, value clamped
      {0xFFEC, 30, 70, 20, 30, 30},   // -20 taken unsigned: past the end; left above the value
  };
  for (const Case& c : cases) {
    Hr(HR_TEMP_OFFSET) = c.offset;
    Hr(HR_LCD_BRIGHTNESS_ACTIVE) = c.active;
    Hr(HR_LCD_BRIGHTNESS_STANDBY) = c.standby;
    Show(uiset_common_screen_create, uiset_get_state().common_screen);
    EXPECT_EQ(lv_roller_get_selected(uiset_get_state().temp_offset_roller), c.option) << c.offset;
    EXPECT_EQ(lv_slider_get_mode(uiset_get_state().brightness_slider), LV_SLIDER_MODE_RANGE);
    EXPECT_EQ(lv_slider_get_value(uiset_get_state().brightness_slider), c.value) << c.active;
    EXPECT_EQ(lv_slider_get_left_value(uiset_get_state().brightness_slider), c.left) << c.standby;
    lv_scr_load(ui_page_screen());
  }
  Hr(HR_TEMP_OFFSET) = 0;
  Show(uiset_common_screen_create, uiset_get_state().common_screen);
  std::vector<std::string> l = Labels(uiset_get_state().common_screen);
  EXPECT_TRUE(Has(l, "Common settings"));
  EXPECT_TRUE(Has(l, "Temperature offset C°"));
  EXPECT_TRUE(Has(l, "LCD brightness (standby / active)"));
  EXPECT_EQ(lv_roller_get_option_cnt(uiset_get_state().temp_offset_roller), 21);
  char sel[8];
  lv_roller_get_selected_str(uiset_get_state().temp_offset_roller, sel, sizeof(sel));
  EXPECT_STREQ(sel, "0.0");
  EXPECT_FALSE(lv_obj_has_flag(uiset_get_state().temp_offset_roller, LV_OBJ_FLAG_GESTURE_BUBBLE));
  EXPECT_FALSE(lv_obj_has_flag(uiset_get_state().brightness_slider, LV_OBJ_FLAG_GESTURE_BUBBLE));
  EXPECT_GE(_lv_obj_get_ext_draw_size(uiset_get_state().brightness_slider), 50);
}

// Every way of leaving stores the offset, both brightness values and their copies.
TEST_F(Settings, CommonSettingsAreStoredWhenLeftWhicheverWay) {
  struct Way {
    const char* name;
    void (*leave)(Settings*);
    lv_obj_t* (*next)();
  } ways[] = {
      {"countdown", [](Settings*) { lv_scr_load(ui_page_screen()); }, [] { return ui_page_screen(); }},
      {"swipe right", [](Settings* t) { t->SwipeRight(); }, [] { return uiset_get_state().modbus_screen; }},
      {"swipe left", [](Settings* t) { t->SwipeLeft(); }, [] { return uiset_get_state().hwinfo_screen; }},
      {"swipe up", [](Settings* t) { t->Swipe(60, 470, 0, -100); }, [] { return ui_page_screen(); }},
  };
  for (const Way& w : ways) {
    Hr(HR_TEMP_OFFSET) = 3;
    Hr(HR_LCD_BRIGHTNESS_ACTIVE) = 80;
    Hr(HR_LCD_BRIGHTNESS_STANDBY) = 20;
    Hr(HR_LCD_ACTIVE_COPY) = 0xAAAA;
    Hr(HR_LCD_STANDBY_COPY) = 0xBBBB;
    Show(uiset_common_screen_create, uiset_get_state().common_screen);
    // Unchanged controls are stored as well.
    w.leave(this);
    EXPECT_EQ(lv_scr_act(), w.next()) << w.name;
    EXPECT_EQ(uiset_get_state().common_screen, nullptr) << w.name;
    EXPECT_EQ(uiset_get_state().brightness_slider, nullptr) << w.name;
    EXPECT_EQ(uiset_get_state().temp_offset_roller, nullptr) << w.name;
    EXPECT_EQ(Hr(HR_TEMP_OFFSET), 3) << w.name;
    EXPECT_EQ(Hr(HR_LCD_BRIGHTNESS_ACTIVE), 80) << w.name;
    EXPECT_EQ(Hr(HR_LCD_BRIGHTNESS_STANDBY), 20) << w.name;
    EXPECT_EQ(Hr(HR_LCD_ACTIVE_COPY), 80) << w.name;
    EXPECT_EQ(Hr(HR_LCD_STANDBY_COPY), 20) << w.name;
    lv_scr_load(ui_page_screen());
  }

  // Changed values: -1.0 is stored as -10 and selected again on the next visit.
  Show(uiset_common_screen_create, uiset_get_state().common_screen);
  lv_roller_set_selected(uiset_get_state().temp_offset_roller, 0, LV_ANIM_OFF);
  lv_slider_set_value(uiset_get_state().brightness_slider, 90, LV_ANIM_OFF);
  lv_slider_set_left_value(uiset_get_state().brightness_slider, 5, LV_ANIM_OFF);
  EXPECT_EQ(Hr(HR_LCD_BRIGHTNESS_ACTIVE), 80);  // not before the screen is left
  lv_scr_load(ui_page_screen());
  EXPECT_EQ(Hr(HR_TEMP_OFFSET), 0xFFF6);
  EXPECT_EQ(Hr(HR_LCD_BRIGHTNESS_ACTIVE), 90);
  EXPECT_EQ(Hr(HR_LCD_BRIGHTNESS_STANDBY), 5);
  EXPECT_EQ(Hr(HR_LCD_ACTIVE_COPY), 90);
  EXPECT_EQ(Hr(HR_LCD_STANDBY_COPY), 5);
  Show(uiset_common_screen_create, uiset_get_state().common_screen);
  EXPECT_EQ(lv_roller_get_selected(uiset_get_state().temp_offset_roller), 0);
}

TEST_F(Settings, OffsetRollerAsksForTheCodeWhenLocked) {
  struct Case {
    uint16_t code;
    int32_t unlock;
    bool asks;
  } cases[] = {{0, 0, false}, {1234, 0, true}, {1234, 7, false}};
  for (const Case& c : cases) {
    Hr(HR_ACCESS_CODE) = c.code;
    ui_access_set_unlock(c.unlock);
    uiset_take_requests(UISET_REQUEST_CODE);
    Hr(HR_TEMP_OFFSET) = 2;
    Show(uiset_common_screen_create, uiset_get_state().common_screen);
    lv_roller_set_selected(uiset_get_state().temp_offset_roller, 15, LV_ANIM_OFF);
    lv_event_send(uiset_get_state().temp_offset_roller, LV_EVENT_VALUE_CHANGED, nullptr);
    EXPECT_EQ(uiset_get_state().code_request, c.asks ? 1 : 0) << c.code << " " << c.unlock;
    EXPECT_EQ(lv_roller_get_selected(uiset_get_state().temp_offset_roller), c.asks ? 12 : 15);
    lv_scr_load(ui_page_screen());
    EXPECT_EQ(Hr(HR_TEMP_OFFSET), c.asks ? 2 : 5);
  }
}

TEST_F(Settings, BrightnessTextIsDrawnAboveBothKnobs) {
  Lock();  // the slider never asks
  Show(uiset_common_screen_create, uiset_get_state().common_screen);
  lv_obj_update_layout(uiset_get_state().common_screen);
  lv_area_t s;
  lv_obj_get_coords(uiset_get_state().brightness_slider, &s);
  const uint16_t bg = rig.px16(5, s.y1 - 20);
  // The band above the track holds the text over each knob, and nothing else.
  auto band = [&](lv_coord_t x1, lv_coord_t x2) {
    lv_area_t a = {x1, static_cast<lv_coord_t>(s.y1 - 40), x2, static_cast<lv_coord_t>(s.y1 - 12)};
    return rig.count_not(a, bg);
  };
  lv_coord_t w = static_cast<lv_coord_t>(s.x2 - s.x1);
  lv_coord_t left_x = static_cast<lv_coord_t>(s.x1 + w * 20 / 100);
  lv_coord_t right_x = static_cast<lv_coord_t>(s.x1 + w * 80 / 100);
  EXPECT_GT(band(static_cast<lv_coord_t>(left_x - 20), static_cast<lv_coord_t>(left_x + 20)), 0);
  EXPECT_GT(band(static_cast<lv_coord_t>(right_x - 20), static_cast<lv_coord_t>(right_x + 20)), 0);
  EXPECT_EQ(band(static_cast<lv_coord_t>(left_x + 55), static_cast<lv_coord_t>(right_x - 55)), 0);

  // Moving a knob moves its text.
  lv_slider_set_value(uiset_get_state().brightness_slider, 50, LV_ANIM_OFF);
  rig.run(40);
  EXPECT_EQ(band(static_cast<lv_coord_t>(right_x - 15), static_cast<lv_coord_t>(right_x + 15)), 0);
  lv_coord_t mid_x = static_cast<lv_coord_t>(s.x1 + w / 2);
  EXPECT_GT(band(static_cast<lv_coord_t>(mid_x - 20), static_cast<lv_coord_t>(mid_x + 20)), 0);
  EXPECT_EQ(uiset_get_state().code_request, 0);
  EXPECT_EQ(Hr(HR_LCD_BRIGHTNESS_ACTIVE), 80);
}

// Left and right swipes walk Date / time - SW / HW Info - Common - Modbus, without wrapping.
TEST_F(Settings, SwipesMoveBetweenTheScreens) {
  struct Step {
    bool left;
    lv_obj_t* const* expect;
    bool changed;
  } steps[] = {
      {true, &uiset_get_state().hwinfo_screen, true},     // Common -> SW / HW Info
      {true, &uiset_get_state().datetime_screen, true},   // -> Date / time
      {true, &uiset_get_state().datetime_screen, false},  // nothing further left
      {false, &uiset_get_state().hwinfo_screen, true},
      {false, &uiset_get_state().common_screen, true},
      {false, &uiset_get_state().modbus_screen, true},
      {false, &uiset_get_state().modbus_screen, false},   // nothing further right
      {true, &uiset_get_state().common_screen, true},
  };
  Show(uiset_common_screen_create, uiset_get_state().common_screen);
  for (const Step& s : steps) {
    uiset_take_requests(UISET_REQUEST_SCREEN);
    lv_obj_t* before = lv_scr_act();
    if (s.left) {
      SwipeLeft();
    } else {
      SwipeRight();
    }
    ASSERT_NE(*s.expect, nullptr) << (&s - steps);
    EXPECT_EQ(lv_scr_act(), *s.expect) << (&s - steps);
    EXPECT_EQ(uiset_get_state().screen_changed, s.changed ? 1 : 0) << (&s - steps);
    if (s.changed) {
      EXPECT_FALSE(lv_obj_is_valid(before));
      // Only the showing settings screen exists.
      int alive = (uiset_get_state().common_screen != nullptr) + (uiset_get_state().hwinfo_screen != nullptr) +
                  (uiset_get_state().datetime_screen != nullptr) + (uiset_get_state().modbus_screen != nullptr);
      EXPECT_EQ(alive, 1);
    }
  }
}

TEST_F(Settings, UpwardSwipeClosesOnlyInTheLowerPart) {
  void (*creates[])() = {uiset_common_screen_create, uiset_hwinfo_screen_create, uiset_datetime_screen_create,
                         uiset_modbus_slave_screen_create};
  lv_obj_t* const* screens[] = {&uiset_get_state().common_screen, &uiset_get_state().hwinfo_screen,
                                &uiset_get_state().datetime_screen, &uiset_get_state().modbus_screen};
  for (int i = 0; i < 4; ++i) {
    Show(creates[i], *screens[i]);
    Swipe(20, 280, 0, -100);  // reported near y = 220
    EXPECT_EQ(lv_scr_act(), *screens[i]) << i;
    Swipe(20, 300, 0, 100);  // downward: nothing
    EXPECT_EQ(lv_scr_act(), *screens[i]) << i;
    Swipe(20, 380, 0, -100);  // reported near y = 320
    EXPECT_EQ(lv_scr_act(), ui_page_screen()) << i;
    EXPECT_EQ(*screens[i], nullptr) << i;
    EXPECT_EQ(uiset_get_state().screen_changed, 0) << i;
  }
}

TEST_F(Settings, FrameFollowsTheLanguage) {
  struct Case {
    uint16_t lang;
    const char* close;
    lv_coord_t close_x, close_y;
    const char* title;
  } cases[] = {
      {0, "Close", 141, 450, "Date / time settings"},
      {1, nullptr, 127, 450, nullptr},
      {2, "Close", 0, 0, "Date / time settings"},  // default position, English
  };
  for (const Case& c : cases) {
    Hr(HR_LANGUAGE) = c.lang;
    i18n_phrases_select_language(c.lang);
    std::string close = c.close ? c.close : i18n_get_text("Close");
    std::string title = c.title ? c.title : i18n_get_text("Date / time settings");
    if (c.lang == 1) {
      EXPECT_NE(close, "Close");
    }
    Show(uiset_datetime_screen_create, uiset_get_state().datetime_screen);
    lv_obj_t* l = FindLabel(uiset_get_state().datetime_screen, close);
    ASSERT_NE(l, nullptr) << c.lang;
    EXPECT_EQ(lv_obj_get_x(l), c.close_x) << c.lang;
    EXPECT_EQ(lv_obj_get_y(l), c.close_y) << c.lang;
    lv_obj_t* t = FindLabel(uiset_get_state().datetime_screen, title);
    ASSERT_NE(t, nullptr) << c.lang;
    EXPECT_EQ(lv_obj_get_style_text_font(t, LV_PART_MAIN), &ui_font_20);
    EXPECT_EQ(lv_obj_get_y(t), 20);
    int ups = 0;
    for (const auto& s : Labels(uiset_get_state().datetime_screen)) ups += s == LV_SYMBOL_UP;
    EXPECT_EQ(ups, 2);
    EXPECT_TRUE(FindLabel(uiset_get_state().datetime_screen, c.lang == 1 ? i18n_get_text("Date") : "Date"));
    lv_scr_load(ui_page_screen());
  }
}

TEST_F(Settings, HwInfoListsVersionVariantsAndSelfTests) {
  for (uint16_t lang : {0, 1}) {
    Hr(HR_LANGUAGE) = lang;
    i18n_phrases_select_language(lang);
    Show(uiset_hwinfo_screen_create, uiset_get_state().hwinfo_screen);
    std::vector<std::string> l = Labels(uiset_get_state().hwinfo_screen);
    EXPECT_TRUE(Has(l, "FW: v1 / HWID: 2625"));
    EXPECT_EQ(std::string(lv_label_get_text(uiset_get_state().io_variant_label)), dev_variant_io_text());
    EXPECT_EQ(std::string(lv_label_get_text(uiset_get_state().comm_variant_label)), dev_variant_comm_text());
    EXPECT_EQ(lv_obj_get_y(uiset_get_state().io_variant_label), 90);
    std::string qspi = i18n_get_text("QSPI flash: %s");
    qspi.replace(qspi.find("%s"), 2, "OK");
    EXPECT_TRUE(Has(l, qspi)) << lang;
    EXPECT_TRUE(Has(l, "EEPROM: OK")) << lang;  // never translated
    if (lang == 0) {
      for (const char* s : {"QSPI flash: OK", "T+H sensor: OK", "CO2 sensor (ASC on) OK", "Touch: OK",
                            "RTC (32KHz crystal): OK"})
        EXPECT_TRUE(Has(l, s)) << s;
    }
    // Six rows, each on the green of a passed test, in the 14-pixel font.
    int rows_ok = 0;
    for (const auto& s : l) {
      lv_obj_t* lab = FindLabel(uiset_get_state().hwinfo_screen, s);
      lv_obj_t* row = lv_obj_get_parent(lab);
      if (lv_obj_get_style_bg_color(row, LV_PART_MAIN).full == lv_color_make(100, 255, 100).full &&
          lv_obj_get_style_bg_opa(row, LV_PART_MAIN) == LV_OPA_COVER) {
        ++rows_ok;
        EXPECT_EQ(lv_obj_get_style_text_font(lab, LV_PART_MAIN), &ui_font_14) << s;
        EXPECT_EQ(lv_obj_get_height(lab), 12) << s;
      }
    }
    EXPECT_EQ(rows_ok, 6) << lang;
    lv_scr_load(ui_page_screen());
  }
}

TEST_F(Settings, DateTimeFieldsFollowTheClockEvery100ms) {
  Show(uiset_datetime_screen_create, uiset_get_state().datetime_screen);
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().date_textarea), "07/08/2026");
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().time_textarea), "03:04:05");
  EXPECT_EQ(lv_obj_get_width(uiset_get_state().date_textarea), 130);

  dev_clock_set_for_test(DEV_CLOCK_SECOND, 6);
  dev_clock_set_for_test(DEV_CLOCK_DAY, 8);
  uiset_datetime_refresh_at(dev_tick_ms() + 50);
  uiset_datetime_screen_refresh();  // not yet due
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().time_textarea), "03:04:05");
  g_now_ms += 50;
  uiset_datetime_screen_refresh();  // the tick has reached, not passed, the time
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().time_textarea), "03:04:05");
  g_now_ms += 1;
  uiset_datetime_screen_refresh();
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().time_textarea), "03:04:06");
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().date_textarea), "08/08/2026");
  EXPECT_EQ(uiset_get_state().datetime_next_ms, dev_tick_ms() + 100);

  dev_clock_set_for_test(DEV_CLOCK_SECOND, 7);
  g_now_ms += 100;
  uiset_datetime_screen_refresh();  // next_ms + 0: not passed
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().time_textarea), "03:04:06");
  g_now_ms += 1;
  uiset_datetime_screen_refresh();
  EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().time_textarea), "03:04:07");

  // Once the screen is gone the refresh touches nothing.
  lv_scr_load(ui_page_screen());
  EXPECT_EQ(uiset_get_state().date_textarea, nullptr);
  EXPECT_EQ(uiset_get_state().time_textarea, nullptr);
  g_now_ms += 500;
  uiset_datetime_screen_refresh();
}

TEST_F(Settings, DateTimeClicksAskForTheDialogOrTheCode) {
  struct Case {
    uint16_t code;
    int32_t unlock;
    bool date;
    int32_t entry, kind, code_req;
  } cases[] = {
      {0, 0, true, 1, 2, 0},
      {0, 0, false, 1, 3, 0},
      {99, 3, false, 1, 3, 0},
      {99, 0, true, 0, 0, 1},
      {99, 0, false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Hr(HR_ACCESS_CODE) = c.code;
    ui_access_set_unlock(c.unlock);
    uiset_take_requests(UISET_REQUEST_CODE | UISET_REQUEST_ENTRY);
    Show(uiset_datetime_screen_create, uiset_get_state().datetime_screen);
    lv_obj_t* ta = c.date ? uiset_get_state().date_textarea : uiset_get_state().time_textarea;
    Tap(ta);
    EXPECT_EQ(uiset_get_state().entry_request, c.entry) << (&c - cases);
    EXPECT_EQ(uiset_get_state().entry_kind, c.kind) << (&c - cases);
    EXPECT_EQ(uiset_get_state().code_request, c.code_req) << (&c - cases);
    if (c.code_req) {
      EXPECT_FALSE(lv_obj_has_state(ta, LV_STATE_FOCUSED)) << (&c - cases);
    }
    lv_scr_load(ui_page_screen());
  }
}

TEST_F(Settings, ModbusScreenStartsFromFixedValues) {
  struct Case {
    uint16_t lang;
    const char* parity;
    const char* mode;
  } cases[] = {
      {0, "None\nOdd\nEven", "Normal\nFast"},
      {1, "Keine\nUngerade\nGerade", "Normal\nSchnell"},
      {7, "Option 1\nOption 2\nOption 3", "Option 1\nOption 2\nOption 3"},  // the list's default
  };
  for (const Case& c : cases) {
    Hr(HR_LANGUAGE) = c.lang;
    i18n_phrases_select_language(c.lang);
    Show(uiset_modbus_slave_screen_create, uiset_get_state().modbus_screen);
    EXPECT_EQ(lv_spinbox_get_value(uiset_get_state().address_spinbox), 1);
    EXPECT_EQ(lv_obj_get_width(uiset_get_state().address_spinbox), 50);
    EXPECT_STREQ(lv_textarea_get_text(uiset_get_state().address_spinbox), "001");
    EXPECT_STREQ(lv_dropdown_get_options(uiset_get_state().baud_dropdown),
                 "2400\n4800\n9600\n19200\n38400\n57600\n115200\n230400");
    EXPECT_EQ(lv_dropdown_get_selected(uiset_get_state().baud_dropdown), 6);
    EXPECT_STREQ(lv_dropdown_get_options(uiset_get_state().parity_dropdown), c.parity) << c.lang;
    EXPECT_STREQ(lv_dropdown_get_options(uiset_get_state().mode_dropdown), c.mode) << c.lang;
    EXPECT_EQ(lv_dropdown_get_selected(uiset_get_state().parity_dropdown), 0);
    EXPECT_EQ(lv_dropdown_get_selected(uiset_get_state().mode_dropdown), 0);
    EXPECT_EQ(lv_obj_get_width(uiset_get_state().mode_dropdown), 130);
    std::vector<std::string> l = Labels(uiset_get_state().modbus_screen);
    for (const char* s : {"Modbus slave port settings", "Address", "Baudrate", "Parity", "Mode"})
      EXPECT_TRUE(Has(l, i18n_get_text(s))) << s;
    lv_scr_load(ui_page_screen());
  }
}

TEST_F(Settings, AddressButtonsStepWithinTheRangeUnlessLocked) {
  Show(uiset_modbus_slave_screen_create, uiset_get_state().modbus_screen);
  lv_obj_t* sb = uiset_get_state().address_spinbox;
  lv_obj_t* row = lv_obj_get_parent(sb);
  lv_obj_t* plus = nullptr;
  lv_obj_t* minus = nullptr;
  for (uint32_t i = 0; i < lv_obj_get_child_cnt(row); ++i) {
    lv_obj_t* ch = lv_obj_get_child(row, i);
    if (!lv_obj_check_type(ch, &lv_btn_class)) continue;
    (lv_obj_get_x(ch) > lv_obj_get_x(sb) ? plus : minus) = ch;
  }
  ASSERT_NE(plus, nullptr);
  ASSERT_NE(minus, nullptr);
  lv_coord_t h = static_cast<lv_coord_t>(lv_obj_get_height(sb) - 4);
  EXPECT_EQ(lv_obj_get_width(plus), h);
  EXPECT_EQ(lv_obj_get_height(minus), h);

  lv_event_send(minus, LV_EVENT_SHORT_CLICKED, nullptr);  // stays at 1
  EXPECT_EQ(lv_spinbox_get_value(sb), 1);
  Tap(plus);
  EXPECT_EQ(lv_spinbox_get_value(sb), 2);
  lv_event_send(plus, LV_EVENT_LONG_PRESSED_REPEAT, nullptr);
  EXPECT_EQ(lv_spinbox_get_value(sb), 3);
  lv_event_send(plus, LV_EVENT_PRESSED, nullptr);  // other events do nothing
  EXPECT_EQ(lv_spinbox_get_value(sb), 3);
  for (int i = 0; i < 300; ++i) lv_event_send(plus, LV_EVENT_LONG_PRESSED_REPEAT, nullptr);
  EXPECT_EQ(lv_spinbox_get_value(sb), 247);
  lv_event_send(minus, LV_EVENT_SHORT_CLICKED, nullptr);
  EXPECT_EQ(lv_spinbox_get_value(sb), 246);
  EXPECT_EQ(uiset_get_state().code_request, 0);

  Lock();
  lv_event_send(plus, LV_EVENT_SHORT_CLICKED, nullptr);
  lv_event_send(minus, LV_EVENT_LONG_PRESSED_REPEAT, nullptr);
  EXPECT_EQ(lv_spinbox_get_value(sb), 246);
  EXPECT_EQ(uiset_get_state().code_request, 1);
  ui_access_set_unlock(10);
  lv_event_send(minus, LV_EVENT_SHORT_CLICKED, nullptr);
  EXPECT_EQ(lv_spinbox_get_value(sb), 245);

  // Nothing is kept: away and back shows address 1 again.
  SwipeLeft();
  ASSERT_EQ(lv_scr_act(), uiset_get_state().common_screen);
  SwipeRight();
  ASSERT_EQ(lv_scr_act(), uiset_get_state().modbus_screen);
  EXPECT_EQ(lv_spinbox_get_value(uiset_get_state().address_spinbox), 1);
}

TEST_F(Settings, DropDownPressAsksForTheCodeButStillOpens) {
  Show(uiset_modbus_slave_screen_create, uiset_get_state().modbus_screen);
  Tap(uiset_get_state().parity_dropdown);
  EXPECT_EQ(uiset_get_state().code_request, 0);
  EXPECT_TRUE(lv_dropdown_is_open(uiset_get_state().parity_dropdown));
  lv_dropdown_close(uiset_get_state().parity_dropdown);
  rig.run(40);
  Lock();
  Tap(uiset_get_state().mode_dropdown);
  EXPECT_EQ(uiset_get_state().code_request, 1);
  EXPECT_TRUE(lv_dropdown_is_open(uiset_get_state().mode_dropdown));
  lv_dropdown_close(uiset_get_state().mode_dropdown);
  uiset_take_requests(UISET_REQUEST_CODE);
  ui_access_set_unlock(1);
  lv_event_send(uiset_get_state().baud_dropdown, LV_EVENT_PRESSED, nullptr);
  EXPECT_EQ(uiset_get_state().code_request, 0);
}

TEST_F(Settings, PictureScreenShowsTheFileAndReturnsWhenPressed) {
  // A page button under the finger must not take the waking press.
  lv_obj_t* btn = lv_btn_create(ui_page_screen());
  lv_obj_set_size(btn, 320, 480);
  gfxtest::EventLog log;
  log.watch(btn);
  uiset_picture_screen_create(5);
  ASSERT_NE(uiset_get_state().picture_screen, nullptr);
  lv_obj_t* img = lv_obj_get_child(uiset_get_state().picture_screen, 0);
  ASSERT_NE(img, nullptr);
  EXPECT_STREQ(static_cast<const char*>(lv_img_get_src(img)), "P:5.bmp");
  lv_scr_load(uiset_get_state().picture_screen);
  rig.run(40);  // no such file: nothing to show, nothing fails
  Tap(img);
  EXPECT_EQ(lv_scr_act(), ui_page_screen());
  EXPECT_EQ(uiset_get_state().screen_changed, 1);
  EXPECT_EQ(uiset_get_state().picture_screen, nullptr);
  EXPECT_EQ(log.count(btn, LV_EVENT_PRESSED), 0);
  EXPECT_EQ(log.count(btn, LV_EVENT_CLICKED), 0);
  // The next press is the page's again.
  Tap(btn);
  EXPECT_EQ(log.count(btn, LV_EVENT_CLICKED), 1);
}

// With the pool running out at any point of a build, nothing crashes, nothing is left
// half-built and the pool is whole again once the blocks are freed.
TEST_F(Settings, PoolExhaustionLeavesNoScreen) {
  struct Screen {
    void (*create)();
    lv_obj_t* const* ptr;
  } screens[] = {
      {uiset_common_screen_create, &uiset_get_state().common_screen},
      {uiset_hwinfo_screen_create, &uiset_get_state().hwinfo_screen},
      {uiset_datetime_screen_create, &uiset_get_state().datetime_screen},
      {uiset_modbus_slave_screen_create, &uiset_get_state().modbus_screen},
      {[] { uiset_picture_screen_create(1); }, &uiset_get_state().picture_screen},
  };
  // A first build may leave lasting allocations of the graphics layer behind.
  for (const Screen& s : screens) {
    s.create();
    lv_scr_load(*s.ptr);
    lv_scr_load(ui_page_screen());
  }
  lv_mem_monitor_t base;
  lv_mem_monitor(&base);
  for (const Screen& s : screens) {
    int built = 0, failed = 0;
    for (uint32_t reserve = 0; reserve <= 9000; reserve += 150) {
      // Fill the pool, then give about `reserve` bytes back in small blocks.
      std::vector<std::pair<void*, size_t>> blocks;
      for (size_t sz : {4096, 512, 64, 8}) {
        while (void* p = lv_mem_alloc(sz)) blocks.emplace_back(p, sz);
      }
      uint32_t freed = 0;
      while (freed < reserve && !blocks.empty()) {
        lv_mem_free(blocks.back().first);
        freed += static_cast<uint32_t>(blocks.back().second);
        blocks.pop_back();
      }
      s.create();
      if (*s.ptr != nullptr) {
        ++built;
        lv_scr_load(*s.ptr);
        lv_scr_load(ui_page_screen());
      } else {
        ++failed;
      }
      EXPECT_EQ(*s.ptr, nullptr);
      EXPECT_EQ(uiset_get_state().brightness_slider, nullptr);
      EXPECT_EQ(uiset_get_state().date_textarea, nullptr);
      EXPECT_EQ(uiset_get_state().address_spinbox, nullptr);
      EXPECT_EQ(uiset_get_state().io_variant_label, nullptr);
      for (auto& b : blocks) lv_mem_free(b.first);
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(built, 0);
  }
  // Whole again: every screen builds.
  for (const Screen& s : screens) {
    s.create();
    EXPECT_NE(*s.ptr, nullptr);
    lv_scr_load(*s.ptr);
    lv_scr_load(ui_page_screen());
  }
  lv_mem_monitor_t now;
  lv_mem_monitor(&now);
  EXPECT_EQ(now.free_size, base.free_size);
}

TEST(SettingsFormat, PutsArgumentsInPlaceOfPercentS) {
  struct Case {
    const char* fmt;
    const char* a;
    const char* b;
    uint32_t size;
    const char* out;
  } cases[] = {
      {"QSPI flash: %s", "OK", nullptr, 64, "QSPI flash: OK"},
      {"CO2 (ASC %s) %s", "on", "OK", 64, "CO2 (ASC on) OK"},
      {"%s %s %s", "a", "b", 64, "a b "},      // a third %s has no argument
      {"100%% %d %", "x", nullptr, 64, "100% %d %"},
      {"abcdef", nullptr, nullptr, 4, "abc"},  // cut to the buffer
      {"%s!", "longer text", nullptr, 6, "longe"},
      {"", "x", nullptr, 1, ""},
  };
  for (const Case& c : cases) {
    char out[65];
    memset(out, 'Z', sizeof(out));
    uiset_format(out, c.size, c.fmt, c.a, c.b);
    EXPECT_STREQ(out, c.out) << c.fmt;
    EXPECT_EQ(out[c.size], 'Z') << c.fmt;  // nothing written past the buffer
  }
  uiset_format(nullptr, 8, "x", nullptr);  // no buffer: nothing happens
}

}  // namespace
