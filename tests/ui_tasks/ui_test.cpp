// The screen flow and countdown tasks, the touch and gesture handlers, on a test display
// with a controlled tick.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/clock.h"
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

lv_obj_t* FindLabel(lv_obj_t* obj, const std::string& text) {
  if (lv_obj_check_type(obj, &lv_label_class) && text == lv_label_get_text(obj)) return obj;
  for (uint32_t i = 0; i < lv_obj_get_child_cnt(obj); ++i) {
    if (lv_obj_t* f = FindLabel(lv_obj_get_child(obj, i), text)) return f;
  }
  return nullptr;
}

class Tasks : public gfxtest::GfxTest {
 protected:
  void SetUp() override {
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    g_now = 1000000;
    dev_tick_set_source_for_test(Clock);
    dev_tick_reset_for_test();
    (void)dev_tick_ms();  // tick 0 here
    g_now += 5000;        // a swipe at tick 0 would read as none
    rig.start();
    ResetFlow();
  }
  void TearDown() override {
    if (ui_page_screen() != nullptr && lv_scr_act() != ui_page_screen()) lv_scr_load(ui_page_screen());
    ui_page_clear();
    ui_config_free();
    ui_page_set_screen(nullptr);
    ui_input_dialog_forget_value();
    ResetFlow();
    rig.stop();
    dev_tick_set_source_for_test(nullptr);
    dev_tick_reset_for_test();
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  }
  static void ResetFlow() {
    ui_reset_flow_for_test();
    ui_widget_set_lock_for_test(0xFFFFFFFFu, 0);
    ui_input_dialog_take_value_request();
    uiset_take_requests(UISET_REQUEST_CODE | UISET_REQUEST_ENTRY | UISET_REQUEST_SCREEN);
    ui_widget_drop_request();
  }
  void Init(const std::vector<CfgPage>& pages) {
    if (!pages.empty()) {
      cfg = BuildConfig(pages);
      std::memcpy(&dev_holding_regs[HR_UI_CONFIG], cfg.words.data(), 2 * cfg.words.size());
    }
    ui_init();
  }
  // Advances the device tick by ms, then runs one processing pass's ui_task.
  void Pass(uint64_t ms = 0) {
    g_now += ms;
    ui_task();
  }
  // ui_task once a second (just past each 1 s step) for `seconds` seconds.
  void Seconds(int seconds) {
    for (int i = 0; i < seconds; ++i) Pass(1001);
  }
  // A drag from (x, y) by (dx, dy) through the real pointer, delivering any gesture.
  void Swipe(int x, int y, int dx, int dy) {
    rig.point = {static_cast<lv_coord_t>(x), static_cast<lv_coord_t>(y)};
    rig.pressed = true;
    rig.run(40);
    for (int i = 1; i <= 10; ++i) {
      rig.point = {static_cast<lv_coord_t>(x + dx * i / 10), static_cast<lv_coord_t>(y + dy * i / 10)};
      rig.run(10);
    }
    rig.pressed = false;
    rig.run(40);
  }
  // Answers the open password dialog with `text`.
  void Answer(const char* text) {
    ASSERT_TRUE(ui_get_flow().code_dialog != nullptr && lv_obj_is_valid(ui_get_flow().code_dialog));
    lv_obj_t* ta = ui_input_dialog_get_textarea(ui_get_flow().code_dialog);
    lv_textarea_set_text(ta, text);
    lv_event_send(ta, LV_EVENT_READY, nullptr);
  }
  static CfgPage PageWith(uint16_t code = 0) {
    CfgPage p;
    p.fixed = {code};
    CfgElement e = Element(UI_ELEMENT_LABEL, 24);
    e.fixed[0] = 10;   // x
    e.fixed[1] = 300;  // y, clear of the swipe zone
    e.fixed[2] = 100;
    e.fixed[3] = 30;
    p.elements = {e};
    return p;
  }
  CfgWords cfg;
};

TEST_F(Tasks, EmptyConfigurationShowsNotice) {
  Init({});
  Pass();
  EXPECT_EQ(lv_scr_act(), ui_page_screen());
  EXPECT_NE(FindLabel(ui_page_screen(), "No valid UI configuration!"), nullptr);
  EXPECT_EQ(ui_get_flow().refresh_fn, nullptr);
  // A page without elements is no usable page either.
  CfgPage empty;
  Init({empty});
  Pass();
  EXPECT_NE(FindLabel(ui_page_screen(), "No valid UI configuration!"), nullptr);
}

TEST_F(Tasks, ValidPageIsBuiltAndRefreshed) {
  Hr(HR_SCREEN_COLOR) = 0x1234;
  Init({PageWith()});
  EXPECT_EQ(lv_obj_get_style_bg_color(ui_page_screen(), LV_PART_MAIN).full, 0x1234);
  Pass();
  EXPECT_EQ(FindLabel(ui_page_screen(), "No valid UI configuration!"), nullptr);
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 1u);
  EXPECT_EQ(ui_get_flow().refresh_fn, &ui_page_refresh);
  // A rebuild request builds once more, without piling up widgets.
  ui_page_request_rebuild();
  Pass();
  EXPECT_EQ(ui_page_request().rebuild, 0);
  EXPECT_EQ(lv_obj_get_child_cnt(ui_page_screen()), 1u);
}

TEST_F(Tasks, LanguageFromRegister) {
  struct Case {
    uint16_t hr;
    const char* locale;
  } cases[] = {{0, "en"}, {1, "de"}, {2, "en"}, {0xFFFF, "en"}};
  for (const Case& c : cases) {
    Hr(HR_LANGUAGE) = c.hr;
    ui_init();
    EXPECT_STREQ(i18n_get_current_locale(), c.locale) << c.hr;
  }
}

TEST_F(Tasks, RegisterLockEndsAtFourthStep) {
  Init({});
  for (int32_t lock : {300, 250}) {
    Pass(1000);  // aligns the 100 ms steps
    ui_widget_set_lock_for_test(42, lock);
    int steps = 0;
    while (ui_widget_register_lock().reg == 42 && steps < 10) {
      Pass(101);
      ++steps;
      EXPECT_GE(ui_widget_register_lock().countdown_ms, 0);
    }
    EXPECT_EQ(steps, 4) << lock;
  }
  // Within the same 100 ms nothing changes.
  ui_widget_set_lock_for_test(7, 300);
  Pass(101);
  Pass(50);
  EXPECT_EQ(ui_widget_register_lock().countdown_ms, 200);
}

TEST_F(Tasks, SecondCountdownsStopAtZero) {
  Init({});
  Pass(1);
  ui_access_set_unlock(2);
  ui_set_countdowns_for_test(1, 0);
  Pass(500);
  EXPECT_EQ(ui_access().unlock_countdown, 2);  // not a second yet
  Pass(501);
  EXPECT_EQ(ui_access().unlock_countdown, 1);
  EXPECT_EQ(ui_get_flow().dialog_countdown, 0);
  EXPECT_EQ(ui_get_flow().settings_countdown, 0);
  Seconds(3);
  EXPECT_EQ(ui_access().unlock_countdown, 0);
  EXPECT_EQ(ui_get_flow().dialog_countdown, 0);
}

TEST_F(Tasks, TouchRestartsRunningTimesOnly) {
  Hr(HR_INACTIVITY_S) = 30;
  Hr(HR_UNLOCK_GRACE_S) = 20;
  Init({});
  ui_access_set_unlock(3);
  ui_set_countdowns_for_test(1, 0);
  ui_on_touch(1);
  EXPECT_EQ(ui_get_flow().inactivity_deadline, dev_tick_ms() + 30000);
  EXPECT_EQ(ui_access().unlock_countdown, 20);
  EXPECT_EQ(ui_get_flow().settings_countdown, 0);
  EXPECT_EQ(ui_get_flow().dialog_countdown, 5);
  // A release restarts nothing.
  g_now += 500;
  ui_set_countdowns_for_test(2, ui_get_flow().settings_countdown);
  ui_on_touch(0);
  EXPECT_EQ(ui_get_flow().dialog_countdown, 2);
  EXPECT_EQ(ui_get_flow().inactivity_deadline, dev_tick_ms() - 500 + 30000);
  // Without an inactivity time, press and release both mean never.
  Hr(HR_INACTIVITY_S) = 0;
  for (uint32_t pressed : {1u, 0u}) {
    Hr(HR_INACTIVITY_S) = 30;
    ui_on_touch(1);
    ASSERT_NE(ui_get_flow().inactivity_deadline, UINT64_MAX);
    Hr(HR_INACTIVITY_S) = 0;
    ui_on_touch(pressed);
    EXPECT_EQ(ui_get_flow().inactivity_deadline, UINT64_MAX);
  }
}

TEST_F(Tasks, NoStandbyWithoutInactivityTime) {
  Init({});
  Pass();
  Seconds(100);
  EXPECT_EQ(lv_scr_act(), ui_page_screen());
  EXPECT_EQ(uiset_get_state().picture_screen, nullptr);
}

TEST_F(Tasks, StandbyFirstThenPendingSettings) {
  Hr(HR_INACTIVITY_S) = 2;
  Init({PageWith()});
  Pass();
  Pass(2000);
  EXPECT_EQ(lv_scr_act(), ui_page_screen());  // 2000 ms is not past the deadline
  ui_request_settings();
  Pass(1);
  ASSERT_NE(uiset_get_state().picture_screen, nullptr);
  EXPECT_EQ(lv_scr_act(), uiset_get_state().picture_screen);
  EXPECT_EQ(ui_get_flow().refresh_fn, nullptr);
  Pass(1000);
  EXPECT_EQ(lv_scr_act(), uiset_get_state().picture_screen);
  // Pressing the picture: the touch restarts the time and the picture loads the page.
  ui_on_touch(1);
  lv_event_send(uiset_get_state().picture_screen, LV_EVENT_PRESSED, nullptr);
  EXPECT_EQ(lv_scr_act(), ui_page_screen());
  Pass();
  EXPECT_EQ(uiset_get_state().picture_screen, nullptr);
  ASSERT_NE(uiset_get_state().common_screen, nullptr);
  EXPECT_EQ(lv_scr_act(), uiset_get_state().common_screen);
}

// A close during standby, then a new start: the pages come back on the page screen,
// not on the picture screen, which deletes itself once standby ends.
TEST_F(Tasks, RestartDuringStandbyKeepsThePageScreen) {
  Hr(HR_INACTIVITY_S) = 1;
  Init({PageWith()});
  Pass();
  lv_obj_t* page = ui_page_screen();
  Pass(1001);
  ASSERT_NE(uiset_get_state().picture_screen, nullptr);
  ASSERT_EQ(lv_scr_act(), uiset_get_state().picture_screen);
  ui_config_free();  // the close
  Init({PageWith()});
  ASSERT_EQ(ui_page_screen(), page);
  EXPECT_EQ(lv_scr_act(), page);
  EXPECT_EQ(uiset_get_state().picture_screen, nullptr) << "the picture screen went with standby";
  Pass();
  Pass(1001);  // standby again
  ASSERT_NE(uiset_get_state().picture_screen, nullptr);
  ASSERT_TRUE(lv_obj_is_valid(ui_page_screen()));
  lv_event_send(uiset_get_state().picture_screen, LV_EVENT_PRESSED, nullptr);
  EXPECT_EQ(lv_scr_act(), page);
  EXPECT_GT(lv_obj_get_child_cnt(page), 0u) << "the page's widgets";
}

// A swipe gesture on the page screen, through the real pointer.
class Gestures : public Tasks {};

TEST_F(Gestures, SwipePaging) {
  struct Case {
    uint16_t paging, pages, page;
    int dx;
    uint16_t expect;
  } cases[] = {
      {1, 3, 0, -150, 1}, {1, 3, 1, 150, 0}, {1, 3, 2, -150, 2}, {1, 3, 0, 150, 0},
      {0, 3, 0, -150, 0}, {0, 3, 1, 150, 1}, {1, 0, 0, -150, 0}, {1, 1, 0, -150, 0},
      {1, 0, 2, 150, 2},  {1, 0, 1, 150, 1},
  };
  for (const Case& c : cases) {
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    Hr(HR_SWIPE_PAGING) = c.paging;
    Init(std::vector<CfgPage>(c.pages, PageWith()));
    Pass();
    Hr(HR_UI_PAGE) = c.page;
    Swipe(160, 200, c.dx, 0);
    EXPECT_EQ(Hr(HR_UI_PAGE), c.expect) << c.paging << " " << c.pages << " " << c.page << " " << c.dx;
  }
}

TEST_F(Gestures, ThreeDownwardSwipesOpenSettings) {
  Init({});
  Pass();
  Swipe(160, 10, 0, 120);
  EXPECT_EQ(ui_get_flow().swipe_count, 1);
  g_now += 999;
  Swipe(160, 10, 0, 120);
  g_now += 500;
  Swipe(160, 10, 0, 120);
  EXPECT_EQ(ui_get_flow().settings_request, 1);
  EXPECT_EQ(ui_get_flow().swipe_count, 0);
  EXPECT_EQ(ui_get_flow().last_swipe_ms, 0u);
  // While the request is pending nothing is counted.
  Swipe(160, 10, 0, 120);
  EXPECT_EQ(ui_get_flow().swipe_count, 0);
  Pass();
  EXPECT_EQ(lv_scr_act(), uiset_get_state().common_screen);
}

TEST_F(Gestures, SlowOrLowSwipesDoNotCount) {
  Init({});
  Pass();
  Swipe(160, 10, 0, 120);
  g_now += 1000;  // gap reached: resets, itself not counted
  Swipe(160, 10, 0, 120);
  EXPECT_EQ(ui_get_flow().swipe_count, 0);
  EXPECT_EQ(ui_get_flow().last_swipe_ms, 0u);
  Swipe(160, 10, 0, 120);  // the first again
  EXPECT_EQ(ui_get_flow().swipe_count, 1);
  // Reported below the zone: ignored.
  Swipe(160, 200, 0, 120);
  EXPECT_EQ(ui_get_flow().swipe_count, 1);
  // Upward: ignored.
  Swipe(160, 150, 0, -120);
  EXPECT_EQ(ui_get_flow().swipe_count, 1);
}

TEST_F(Gestures, RepeatedInitHandlesEachGestureOnce) {
  Init({});
  ui_init();
  ui_init();
  Pass();
  Swipe(160, 10, 0, 120);
  EXPECT_EQ(ui_get_flow().swipe_count, 1);
}

// Records the events and user data that reach a callback.
struct Seen {
  std::vector<lv_event_code_t> codes;
  std::vector<void*> data;
};
Seen g_seen;
void Record(lv_event_t* e) {
  g_seen.codes.push_back(lv_event_get_code(e));
  g_seen.data.push_back(lv_event_get_user_data(e));
}

class CodeGate : public Tasks {};

TEST_F(CodeGate, ResentEventByClassAndAction) {
  Hr(HR_UNLOCK_GRACE_S) = 30;
  Init({});
  Pass();
  struct Case {
    int kind;  // 0 button, 1 plain object, 2 text area, 3 slider
    uint16_t action;
    int expect;  // -1 = none
  } cases[] = {
      {0, 1, LV_EVENT_RELEASED}, {0, 2, LV_EVENT_PRESSED}, {1, 7, LV_EVENT_PRESSED}, {0, 5, LV_EVENT_PRESSED},
      {0, 0, -1},                {0, 4, -1},               {1, 8, -1},               {2, 0, LV_EVENT_CLICKED},
      {3, 1, LV_EVENT_VALUE_CHANGED},
  };
  for (const Case& c : cases) {
    lv_obj_t* o = c.kind == 0   ? lv_btn_create(ui_page_screen())
                  : c.kind == 1 ? lv_obj_create(ui_page_screen())
                  : c.kind == 2 ? lv_textarea_create(ui_page_screen())
                                : lv_slider_create(ui_page_screen());
    uint16_t element[12] = {UI_ELEMENT_BUTTON, 0, 0, 8};
    element[11] = c.action;
    ui_widget w{};
    w.element = element;
    w.obj = o;
    int registered = 0;
    lv_obj_add_event_cb(o, Record, LV_EVENT_ALL, &registered);
    g_seen = {};
    ui_access_set_unlock(0);
    Hr(HR_ACCESS_CODE) = 4711;
    ui_widget_request_code(&w);
    Hr(HR_ACCESS_CODE) = 0;
    Pass();
    Answer("4711");
    Pass();
    EXPECT_EQ(ui_access().unlock_countdown, 30);
    EXPECT_EQ(ui_widget_pending().waiting, 0);
    EXPECT_EQ(ui_get_flow().dialog_countdown, 0);
    // The page was built again, which removed o: only what the re-send delivered counts.
    std::vector<lv_event_code_t> input;
    for (size_t i = 0; i < g_seen.codes.size(); ++i) {
      lv_event_code_t k = g_seen.codes[i];
      if (k == LV_EVENT_RELEASED || k == LV_EVENT_PRESSED || k == LV_EVENT_CLICKED || k == LV_EVENT_VALUE_CHANGED) {
        input.push_back(k);
        EXPECT_EQ(g_seen.data[i], &registered);  // the callback's own user data
      }
    }
    if (c.expect < 0) {
      EXPECT_TRUE(input.empty()) << c.kind << " " << c.action;
    } else {
      ASSERT_EQ(input.size(), 1u) << c.kind << " " << c.action;
      EXPECT_EQ(input[0], c.expect) << c.kind << " " << c.action;
    }
  }
}

TEST_F(CodeGate, WrongCodeOrTimeoutUnlocksNothing) {
  Hr(HR_UNLOCK_GRACE_S) = 30;
  Init({PageWith(), PageWith(1234)});
  Pass();
  lv_obj_t* target = lv_btn_create(ui_page_screen());
  uint16_t element[12] = {UI_ELEMENT_BUTTON, 0, 0, 8};
  element[11] = 2;
  ui_widget w{};
  w.element = element;
  lv_obj_add_event_cb(target, Record, LV_EVENT_ALL, nullptr);
  g_seen = {};
  w.obj = target;
  Hr(HR_ACCESS_CODE) = 1234;
  ui_widget_request_code(&w);
  Hr(HR_ACCESS_CODE) = 0;
  ui_page_request_hold_back(1, 1234);
  Pass();
  Answer("1111");
  ASSERT_TRUE(lv_obj_is_valid(ui_get_flow().code_dialog));  // stays open after a wrong number
  lv_obj_t* dialog = ui_get_flow().code_dialog;
  Seconds(4);
  EXPECT_TRUE(lv_obj_is_valid(dialog));
  ui_on_touch(1);  // a press gives it 5 s again
  Seconds(4);
  EXPECT_TRUE(lv_obj_is_valid(dialog));
  Seconds(2);
  EXPECT_FALSE(lv_obj_is_valid(dialog));
  Pass();
  EXPECT_EQ(Hr(HR_UI_PAGE), 0);
  EXPECT_EQ(ui_access().unlock_countdown, 0);
  EXPECT_EQ(ui_widget_pending().waiting, 0);
  EXPECT_EQ(ui_page_request().waiting, 0);
  for (lv_event_code_t k : g_seen.codes) EXPECT_NE(k, LV_EVENT_PRESSED);
  EXPECT_EQ(ui_get_flow().refresh_fn, &ui_page_refresh);
}

TEST_F(CodeGate, EachWaitingRequestIsGrantedOnlyByItsOwnCode) {
  // Page 1 has the code 1234; the button of page 0 (up on press, user variable 5) is
  // protected by the access code 42. Both ask in the same pass and share one dialog.
  CfgElement button = Element(UI_ELEMENT_BUTTON, 12);
  button.fixed = {10, 300, 100, 60, 5, 0, 0, 5, 0, 100, 1, 0};
  CfgPage first;
  first.elements = {button};
  struct Case {
    const char* code;
    uint16_t page, var;
  } cases[] = {{"42", 0, 1}, {"1234", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
    Hr(HR_ACCESS_CODE) = 42;
    Hr(HR_UNLOCK_GRACE_S) = 30;
    Hr(HR_PROTECT_BITMAP) = 1u << 5;
    Init({first, PageWith(1234)});
    ui_access_set_unlock(0);
    Pass();
    Hr(HR_UI_PAGE) = 1;
    Pass();  // the refresh holds the page change back
    ASSERT_EQ(ui_page_request().waiting, 1);
    lv_event_send(ui_config_tables().widgets[0][0].obj, LV_EVENT_PRESSED, nullptr);
    ASSERT_EQ(ui_widget_pending().waiting, 1);
    Pass();
    Answer("7");
    EXPECT_TRUE(lv_obj_is_valid(ui_get_flow().code_dialog)) << "a code of no request";
    Answer(c.code);
    Pass();
    EXPECT_EQ(Hr(HR_UI_PAGE), c.page);
    EXPECT_EQ(Hr(5), c.var);
    EXPECT_EQ(ui_access().unlock_countdown, c.var != 0 ? 30 : 0);
    EXPECT_EQ(ui_page_request().waiting, 0);
    EXPECT_EQ(ui_widget_pending().waiting, 0);
    Pass();
    EXPECT_FALSE(ui_get_flow().code_dialog != nullptr && lv_obj_is_valid(ui_get_flow().code_dialog))
        << "nothing asks again";
  }
}

TEST_F(CodeGate, AccessCodeIsTypedHiddenOtherEntriesInClear) {
  Init({PageWith(), PageWith(1234)});
  Pass();
  ui_page_request_hold_back(1, 1234);
  Pass();
  ASSERT_TRUE(ui_get_flow().code_dialog != nullptr && lv_obj_is_valid(ui_get_flow().code_dialog));
  lv_obj_t* ta = ui_input_dialog_get_textarea(ui_get_flow().code_dialog);
  EXPECT_TRUE(lv_textarea_get_password_mode(ta));
  lv_textarea_add_text(ta, "12");
  rig.run(2000);  // each digit shows briefly, then a bullet
  EXPECT_EQ(std::string(lv_textarea_get_text(ta)), "12");
  lv_obj_t* label = lv_textarea_get_label(ta);
  EXPECT_EQ(std::string(lv_label_get_text(label)).find_first_of("0123456789"), std::string::npos);
  ui_input_dialog_close(ui_get_flow().code_dialog);
  Pass();
  for (uint32_t mode : {UI_INPUT_VALUE, UI_INPUT_DATE, UI_INPUT_TIME, UI_INPUT_TIME_HM}) {
    lv_obj_t* d = ui_input_dialog_create(nullptr, "T", nullptr, true, "12", 10, mode);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(lv_textarea_get_password_mode(ui_input_dialog_get_textarea(d))) << mode;
    ui_input_dialog_close(d);
  }
}

TEST_F(CodeGate, PageCodeShowsPageInSamePass) {
  Init({PageWith(), PageWith(1234)});
  Pass();
  ui_page_request_hold_back(1, 1234);
  Pass();
  EXPECT_EQ(ui_get_flow().refresh_fn, nullptr);  // no refresh under the dialog
  Answer("1234");
  Pass();
  EXPECT_EQ(Hr(HR_UI_PAGE), 1);
  EXPECT_EQ(ui_get_flow().refresh_fn, &ui_page_refresh);
  EXPECT_EQ(ui_access().unlock_countdown, 0);  // a page code unlocks no widgets
  // A dialog closed with its close button is not closed again.
  ui_page_request_hold_back(1, 0);
  Pass();
  lv_obj_t* d = ui_get_flow().code_dialog;
  ui_input_dialog_close(d);
  Pass();
  EXPECT_EQ(ui_page_request().waiting, 0);
}

TEST_F(Tasks, ValueDialogClosedAfterFiveSeconds) {
  Init({});
  Pass();
  ui_input_dialog_open_value(nullptr, "v", "1", UI_INPUT_VALUE);
  lv_obj_t* d = ui_input_dialog_state().value_dialog;
  ASSERT_NE(d, nullptr);
  Pass();
  EXPECT_EQ(ui_input_dialog_state().value_request, 0);
  EXPECT_EQ(ui_get_flow().dialog_countdown, 5);
  Seconds(4);
  EXPECT_TRUE(lv_obj_is_valid(d));
  Seconds(2);
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_NE(FindLabel(ui_page_screen(), "No valid UI configuration!"), nullptr);
}

TEST_F(Tasks, SettingsFlow) {
  Hr(HR_UNLOCK_GRACE_S) = 9;
  Init({});
  Pass();
  ui_request_settings();
  Pass();
  ASSERT_NE(uiset_get_state().common_screen, nullptr);
  EXPECT_EQ(lv_scr_act(), uiset_get_state().common_screen);
  EXPECT_EQ(ui_get_flow().settings_countdown, 15);

  // Date dialog with the current date, then the time dialog.
  for (int kind : {2, 3}) {
    uiset_request_entry(static_cast<uint8_t>(kind));
    Pass();
    EXPECT_EQ(uiset_get_state().entry_request, 0);
    ASSERT_TRUE(ui_get_flow().code_dialog != nullptr && lv_obj_is_valid(ui_get_flow().code_dialog));
    char now[16];
    if (kind == 2) dev_clock_date_text(now); else dev_clock_time_text(now);
    EXPECT_STREQ(lv_textarea_get_text(ui_input_dialog_get_textarea(ui_get_flow().code_dialog)), now);
    ui_input_dialog_close(ui_get_flow().code_dialog);
    Pass();
    ui_on_touch(1);
  }

  // The settings code is the access code: an empty or another entry unlocks nothing.
  Hr(HR_ACCESS_CODE) = 42;
  uiset_request_code();
  Pass();
  EXPECT_EQ(uiset_get_state().code_request, 0);
  for (const char* wrong : {"", "0", "41"}) {
    Answer(wrong);
    EXPECT_TRUE(lv_obj_is_valid(ui_get_flow().code_dialog)) << wrong;
  }
  Pass();
  EXPECT_EQ(ui_access().unlock_countdown, 0);
  Answer("42");
  Pass();
  EXPECT_EQ(ui_access().unlock_countdown, 9);
  // Without an access code nothing is protected: no dialog.
  ui_access_set_unlock(0);
  Hr(HR_ACCESS_CODE) = 0;
  uiset_request_code();
  Pass();
  EXPECT_EQ(uiset_get_state().code_request, 0);
  EXPECT_FALSE(ui_get_flow().code_dialog != nullptr && lv_obj_is_valid(ui_get_flow().code_dialog));
  EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);

  // Date / time screen: its refresh while it shows.
  uiset_datetime_screen_create();
  ASSERT_NE(uiset_get_state().datetime_screen, nullptr);
  lv_scr_load(uiset_get_state().datetime_screen);
  uiset_request_screen_change();
  Pass();
  EXPECT_EQ(ui_get_flow().refresh_fn, &uiset_datetime_screen_refresh);
  uiset_common_screen_create();
  lv_scr_load(uiset_get_state().common_screen);
  uiset_request_screen_change();
  Pass();
  EXPECT_EQ(ui_get_flow().refresh_fn, nullptr);

  // The countdown runs out: back to the page screen; the page is built on the next pass.
  Seconds(16);
  EXPECT_EQ(lv_scr_act(), ui_page_screen());
  EXPECT_EQ(ui_get_flow().settings_request, 0);
  EXPECT_EQ(uiset_get_state().common_screen, nullptr);
  Pass();
  EXPECT_NE(FindLabel(ui_page_screen(), "No valid UI configuration!"), nullptr);
}

TEST_F(Tasks, RestartDropsOpenDialogAndStartsAfresh) {
  Init({});
  Pass();
  ui_page_request_hold_back(0, 0);
  Pass();
  lv_obj_t* d = ui_get_flow().code_dialog;
  ASSERT_TRUE(d != nullptr && lv_obj_is_valid(d));
  ui_init();
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_EQ(ui_get_flow().code_dialog, nullptr);
  EXPECT_EQ(ui_page_request().waiting, 0);
  Pass();
  EXPECT_NE(FindLabel(ui_page_screen(), "No valid UI configuration!"), nullptr);
  EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
}

}  // namespace
