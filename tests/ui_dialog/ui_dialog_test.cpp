// The keypad input dialog: its objects, typing with inserted separators, the entry
// checks, the value-field handler with its access gate, closing from inside its own
// events, and creation when the pool runs out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "device/clock.h"
#include "device/registers.h"
#include "device/tick.h"
#include "tests/gfx/gfx_test_util.h"
#include "ui/i18n.h"
#include "ui/i18n_phrases.h"
#include "ui/lvport.h"
#include "ui/ui.h"
#include "ui/ui_config.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_page.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_page_request.h"
#include "ui/ui_value_field.h"
#include "ui/ui_widget.h"
#include "ui/uiset.h"
#include "ui/ui_access.h"

namespace {

using gfxtest::Rig;

// Keypad button ids.
constexpr uint16_t kBackspace = 9;
// Ids count from 0, left to right and top to bottom, so "1" to "9" are 0 to 8, backspace is 9, "0"
// is 10 and new line is 11.
constexpr uint16_t kNewLine = 11;
// '7' gives 6, while '0' sits after backspace in the last row and so gets 10. Only the characters
// '0' to '9' give a usable id.
uint16_t DigitKey(char c) { return c == '0' ? 10 : static_cast<uint16_t>(c - '1'); }

// The id goes in both as the matrix's selected button and as the event parameter, the two places
// where LVGL leaves it on a real press. A pointer to the local id is enough, because lv_event_send
// runs the handlers before it returns.
void Press(lv_obj_t* keypad, uint16_t id) {
  lv_btnmatrix_set_selected_btn(keypad, id);
  lv_event_send(keypad, LV_EVENT_VALUE_CHANGED, &id);
}

// Types a sequence of digits; 'B' is backspace.
void Type(lv_obj_t* keypad, const char* keys) {
  for (const char* k = keys; *k; ++k) Press(keypad, *k == 'B' ? kBackspace : DigitKey(*k));
}

// Looks only at direct children and takes the first whose class is exactly the button matrix.
// Returns null when there is none.
lv_obj_t* KeypadOf(lv_obj_t* dialog) {
  for (uint32_t i = 0; i < lv_obj_get_child_cnt(dialog); ++i) {
    lv_obj_t* c = lv_obj_get_child(dialog, static_cast<int32_t>(i));
    if (lv_obj_check_type(c, &lv_btnmatrix_class)) return c;
  }
  return nullptr;
}

// The text is copied into a std::string, so it stays readable after the dialog is deleted.
std::string Text(lv_obj_t* dialog) { return lv_textarea_get_text(ui_input_dialog_get_textarea(dialog)); }
// Needs a dialog that has a title label; one created with a null title has none to read.
std::string Title(lv_obj_t* dialog) { return lv_label_get_text(ui_input_dialog_get_title(dialog)); }

// Globals, because an LVGL callback is a plain function. SetUp clears them, so counts do not carry
// over between tests.
int ready_calls = 0;
lv_obj_t* ready_dialog = nullptr;
void CountReady(lv_event_t* e) {
  ++ready_calls;
  ready_dialog = static_cast<lv_obj_t*>(lv_event_get_user_data(e));
}

class UiDialog : public ::testing::Test {
 protected:
  // The first memset clears 200 bytes, which is the 100 user registers of 16 bits. The second
  // clears 14 bytes, or seven bitmap words with 112 bits, enough for one protection bit per user
  // variable.
  void SetUp() override {
    rig_.start();
    i18n_init(i18n_language_pack);
    std::memset(dev_holding_regs, 0, 200);
    std::memset(&dev_holding_regs[HR_PROTECT_BITMAP], 0, 14);
    dev_holding_regs[HR_ACCESS_CODE] = 0;
    ResetFlow();
    ready_calls = 0;
    ready_dialog = nullptr;
  }
  // Registers and dialog state are global and outlive the fixture, so they are cleared here too
  // and not left for whatever runs next in the same process.
  void TearDown() override {
    rig_.stop();
    i18n_reset();
    std::memset(dev_holding_regs, 0, 200);
    std::memset(&dev_holding_regs[HR_PROTECT_BITMAP], 0, 14);
    dev_holding_regs[HR_ACCESS_CODE] = 0;
    ResetFlow();
  }
  // Brings the dialog, access and page request state back to "nothing waiting". The take call is
  // made only to clear the request, so its result is dropped. Registers are not touched: a test
  // that calls this inside a loop must set the access code and the protection bits itself.
  static void ResetFlow() {
    ui_input_dialog_forget_value();
    ui_input_dialog_take_value_request();
    ui_widget_drop_request();
    ui_access_set_required({0});
    ui_page_request_drop_page();
    ui_input_dialog_reset_code();
    ui_access_set_unlock(0);
  }
  // A dialog on its own backdrop.
  lv_obj_t* Open(lv_event_cb_t cb, const char* text, uint32_t max, uint32_t mode) {
    // The null parent makes the dialog build its own backdrop on the top layer. The title is not
    // empty, so the entry checks have a label for their messages.
    lv_obj_t* d = ui_input_dialog_create(nullptr, "T", cb, true, text, max, mode);
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. A caller that needs the dialog must check for null itself.
    EXPECT_NE(d, nullptr);
    return d;
  }
  // Presses the new-line key.
  static void Enter(lv_obj_t* dialog) { Press(KeypadOf(dialog), kNewLine); }

  Rig rig_;
};

// A value field element (type 7): bound register, kind, flags.
struct Field {
  // The widget points into this array, and the click handler gets a pointer to the widget. A Field
  // must therefore not be copied or moved once built, and must stay alive as long as its text area
  // can still receive events.
  uint16_t words[16] = {};
  ui_widget w{};
  lv_obj_t* obj = nullptr;
  // Words that are not set here stay zero. In these tests kind 0 is a number and kind 3 a time of
  // hours and minutes, and flag 1 makes the dialog start empty.
  Field(uint16_t var, uint16_t kind, uint16_t flags = 0) {
    words[UI_EL_TYPE] = UI_ELEMENT_VALUE_FIELD;
    words[UI_EL_FIXED_COUNT] = 12;
    words[UI_EL_VAR] = var;
    words[UI_EL_FIELDS] = kind;
    words[UI_EL_FIELDS + 2] = flags;
    w.element = words;
  }
  // Builds the field's text area with the handler, as the page does.
  void Build() {
    obj = lv_textarea_create(lv_scr_act());
    w.obj = obj;
    lv_obj_add_event_cb(obj, ui_value_field_clicked, LV_EVENT_CLICKED, &w);
  }
  // The event is handled before this returns, so a test can read the dialog state on the next
  // line.
  void Click() { lv_event_send(obj, LV_EVENT_CLICKED, nullptr); }
};

TEST_F(UiDialog, ModalDialogIsAMessageBoxOnItsBackdropAndClosesWithIt) {
  lv_obj_t* top = lv_layer_top();
  lv_obj_t* d = ui_input_dialog_create(nullptr, "Enter date", CountReady, true, "12", 10, UI_INPUT_DATE);
  ASSERT_NE(d, nullptr);
  lv_obj_t* backdrop = lv_obj_get_parent(d);
  EXPECT_EQ(lv_obj_get_parent(backdrop), top);
  EXPECT_TRUE(lv_obj_check_type(backdrop, &lv_msgbox_backdrop_class));
  EXPECT_TRUE(lv_obj_check_type(d, &lv_msgbox_class));
  // LVGL works out sizes lazily. Without this call the width and height checks below would read
  // values from before the layout.
  lv_obj_update_layout(d);
  // The backdrop covers the whole 320 by 480 display, while the box itself is narrower.
  EXPECT_EQ(lv_obj_get_width(backdrop), 320);
  EXPECT_EQ(lv_obj_get_height(backdrop), 480);
  EXPECT_EQ(lv_obj_get_width(d), 300);
  EXPECT_FALSE(lv_obj_has_flag(d, LV_OBJ_FLAG_SCROLLABLE));

  EXPECT_EQ(Title(d), "Enter date");
  lv_obj_t* ta = ui_input_dialog_get_textarea(d);
  ASSERT_NE(ta, nullptr);
  EXPECT_TRUE(lv_textarea_get_one_line(ta));
  EXPECT_EQ(lv_textarea_get_max_length(ta), 10u);
  EXPECT_EQ(Text(d), "12");
  EXPECT_TRUE(lv_obj_has_state(ta, LV_STATE_FOCUSED));
  EXPECT_EQ(lv_obj_get_width(ta), 270);

  lv_obj_t* keypad = KeypadOf(d);
  ASSERT_NE(keypad, nullptr);
  EXPECT_EQ(lv_btnmatrix_get_map(keypad), ui_input_dialog_keypad_map());
  // A click-focusable keypad would take the focus from the text area at the first touch of a key.
  EXPECT_FALSE(lv_obj_has_flag(keypad, LV_OBJ_FLAG_CLICK_FOCUSABLE));
  EXPECT_EQ(lv_obj_get_width(keypad), 270);
  EXPECT_EQ(lv_obj_get_height(keypad), 200);
  // This order is what DigitKey, kBackspace and kNewLine rely on; a change to the map must be
  // carried over to them.
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", LV_SYMBOL_BACKSPACE, "0", LV_SYMBOL_NEW_LINE};
  for (uint16_t i = 0; i < 12; ++i) EXPECT_STREQ(lv_btnmatrix_get_btn_text(keypad, i), keys[i]) << i;

  lv_obj_t* close = ui_input_dialog_get_close_btn(d);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(lv_obj_get_width(close), lv_obj_get_height(close));

  ui_input_dialog_close(d);
  // Closing has to delete the backdrop as well, not just the box inside it. One left behind would
  // keep covering the screen.
  EXPECT_FALSE(lv_obj_is_valid(backdrop));
  EXPECT_EQ(lv_obj_get_child_cnt(top), 0u);
}

TEST_F(UiDialog, DialogOnAGivenParentLeavesTheParentWhenClosed) {
  lv_obj_t* parent = lv_obj_create(lv_scr_act());
  lv_obj_t* d = ui_input_dialog_create(parent, nullptr, nullptr, false, "", 5, UI_INPUT_VALUE);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(lv_obj_get_parent(d), parent);
  // With a null title and no close button neither object is created, so both getters return null.
  EXPECT_EQ(ui_input_dialog_get_title(d), nullptr);
  EXPECT_EQ(ui_input_dialog_get_close_btn(d), nullptr);
  ui_input_dialog_close(d);
  // The parent belongs to the caller here, so only the dialog goes, unlike the backdrop in the
  // modal case.
  EXPECT_TRUE(lv_obj_is_valid(parent));
  EXPECT_FALSE(lv_obj_is_valid(d));

  // An empty title with a close button still gets a title line for the messages.
  d = ui_input_dialog_create(parent, "", nullptr, true, "", 5, UI_INPUT_VALUE);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Title(d), "");
  ui_input_dialog_close_async(d);
  // The asynchronous close only schedules the deletion. The dialog stays valid until LVGL's timers
  // run, which happens in the next line.
  EXPECT_TRUE(lv_obj_is_valid(d));
  rig_.run(40);
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_TRUE(lv_obj_is_valid(parent));
}

TEST_F(UiDialog, KeypadInsertsSeparatorsByModeAndHonoursTheMaximumLength) {
  // The maximum counts separators too: a date has eight digits and two slashes, hence 10. A
  // separator follows the digit that completes a group, so "12B3" goes "1", "12/", "12", "123".
  // With "1B23" the backspace comes before any separator, and the fresh start gives "2", then
  // "23:".
  struct Case {
    uint32_t mode;
    uint32_t max;
    const char* keys;
    const char* expect;
  } cases[] = {
      {UI_INPUT_DATE, 10, "18122026", "18/12/2026"},
      {UI_INPUT_DATE, 10, "181220261", "18/12/2026"},    // eleventh character refused
      {UI_INPUT_TIME, 8, "123456", "12:34:56"},
      {UI_INPUT_TIME, 8, "1234567", "12:34:56"},
      {UI_INPUT_TIME_HM, 5, "1234", "12:34"},
      {UI_INPUT_TIME_HM, 5, "12345", "12:34"},
      {UI_INPUT_VALUE, 5, "1234567", "12345"},
      {UI_INPUT_CODE, 9, "12345678901", "123456789"},
      // A backspace removes the inserted separator; the next digit does not bring it back.
      {UI_INPUT_DATE, 10, "12B3", "123"},
      {UI_INPUT_TIME, 8, "12B34", "1234"},
      {UI_INPUT_TIME_HM, 5, "12B34", "1234"},
      {UI_INPUT_TIME_HM, 5, "1B23", "23:"},
      {UI_INPUT_VALUE, 5, "12BB", ""},
      {UI_INPUT_VALUE, 5, "B0", "0"},
  };
  for (const Case& c : cases) {
    lv_obj_t* d = Open(CountReady, "", c.max, c.mode);
    ASSERT_NE(d, nullptr);
    Type(KeypadOf(d), c.keys);
    EXPECT_EQ(Text(d), c.expect) << "mode " << c.mode << " keys " << c.keys;
    ui_input_dialog_close(d);
  }
  // Digits and backspace must not run the ready callback; only the new-line key does.
  EXPECT_EQ(ready_calls, 0);
}

TEST_F(UiDialog, NewLineKeyRunsTheReadyCallbackWithTheDialog) {
  lv_obj_t* d = Open(CountReady, "42", 5, UI_INPUT_VALUE);
  Enter(d);
  EXPECT_EQ(ready_calls, 1);
  EXPECT_EQ(ready_dialog, d);
  // The key only reports. The dialog stays open with its text unchanged until the callback or the
  // caller closes it.
  EXPECT_EQ(Text(d), "42");
  ui_input_dialog_close(d);
}

TEST_F(UiDialog, PasswordComparesTheNumberWithEachWaitingCode) {
  // An entry may match the code of a held-back page, of a waiting widget or of the settings. Zero
  // means that nothing waits there, which is why "0" is refused when all three are zero. With 1234
  // and 42 both waiting, either one is accepted.
  struct Codes {
    uint16_t page, widget, settings;
  };
  struct Case {
    Codes required;
    const char* text;
    bool ok;
  } cases[] = {
      {{0, 42, 0}, "42", true},    {{0, 42, 0}, "0042", true},  {{0, 0, 0}, "", false},
      {{0, 0, 0}, "0", false},     {{0, 42, 0}, "43", false},   {{0, 42, 0}, "", false},
      {{0, 1234, 0}, "123", false}, {{0, 65535, 0}, "65535", true}, {{0, 65535, 0}, "999999999", false},
      {{1234, 42, 0}, "1234", true}, {{1234, 42, 0}, "42", true}, {{0, 0, 42}, "42", true},
      {{0, 0, 42}, "", false},
  };
  // Declared outside the loop because the pending request keeps a pointer to it from one step to
  // the next.
  ui_widget waiting{};  // the protected control whose touch waits for the widget code
  for (const Case& c : cases) {
    ui_access_set_required({c.required.settings});
    ui_page_request_drop_page();
    if (c.required.page != 0) ui_page_request_hold_back(0, c.required.page);
    ui_widget_drop_request();
    if (c.required.widget != 0) {
      // The code must be in the register before the request is made, as the pending request
      // carries the access code found at that moment.
      dev_holding_regs[HR_ACCESS_CODE] = c.required.widget;
      ui_widget_request_code(&waiting);
    }
    // Clears the result of the previous case; otherwise an earlier success could pass for this
    // one.
    ui_input_dialog_reset_code();
    lv_obj_t* d = Open(ui_input_dialog_password_entered, c.text, 9, UI_INPUT_CODE);
    Enter(d);
    EXPECT_EQ(ui_input_dialog_state().code_accepted, c.ok ? 1 : 0) << c.text;
    if (c.ok) {
      // Base 10 matters for "0042", which must give 42 and not be read as octal.
      EXPECT_EQ(ui_input_dialog_state().entered_code, std::strtol(c.text, nullptr, 10)) << c.text;
    }
    // An accepted dialog has already deleted itself. lv_obj_is_valid searches the object tree for
    // the address and does not follow the pointer, so asking about a deleted object is allowed.
    EXPECT_EQ(lv_obj_is_valid(d), !c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(Title(d), "Wrong!");
      ui_input_dialog_close(d);
    }
  }
  EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
}

TEST_F(UiDialog, DateAndTimeChecks) {
  // The texts cover three kinds of error: a number out of range, a separator missing or misplaced,
  // and a wrong length. "18//1/2026" has its slashes at positions 2 and 5 as required, but its
  // month reads "/1" and fails. Years run from 2000 to 2099.
  struct Case {
    lv_event_cb_t cb;
    uint32_t max;
    const char* text;
    bool ok;
  } cases[] = {
      {ui_input_dialog_date_entered, 10, "18/12/2026", true},
      {ui_input_dialog_date_entered, 10, "31/02/2024", true},  // day and month not compared
      {ui_input_dialog_date_entered, 10, "01/01/2000", true},
      {ui_input_dialog_date_entered, 10, "31/12/2099", true},
      {ui_input_dialog_date_entered, 10, "00/12/2026", false},
      {ui_input_dialog_date_entered, 10, "32/12/2026", false},
      {ui_input_dialog_date_entered, 10, "18/00/2026", false},
      {ui_input_dialog_date_entered, 10, "18/13/2026", false},
      {ui_input_dialog_date_entered, 10, "18/12/1999", false},
      {ui_input_dialog_date_entered, 10, "18/12/2100", false},
      {ui_input_dialog_date_entered, 10, "18122026", false},
      {ui_input_dialog_date_entered, 10, "18-12-2026", false},
      {ui_input_dialog_date_entered, 10, "18//1/2026", false},
      {ui_input_dialog_date_entered, 10, "", false},
      {ui_input_dialog_time_entered, 8, "00:00:00", true},
      {ui_input_dialog_time_entered, 8, "23:59:59", true},
      {ui_input_dialog_time_entered, 8, "24:00:00", false},
      {ui_input_dialog_time_entered, 8, "12:60:00", false},
      {ui_input_dialog_time_entered, 8, "12:00:60", false},
      {ui_input_dialog_time_entered, 8, "123456", false},
      {ui_input_dialog_time_entered, 8, "12:3:456", false},
      {ui_input_dialog_time_entered, 8, "12:34", false},
  };
  for (const Case& c : cases) {
    // The text is set at creation and not typed, so no separators are inserted and malformed
    // entries reach the check as written.
    lv_obj_t* d = Open(c.cb, c.text, c.max, c.cb == ui_input_dialog_date_entered ? UI_INPUT_DATE : UI_INPUT_TIME);
    Enter(d);
    EXPECT_EQ(lv_obj_is_valid(d), !c.ok) << c.text;
    if (!c.ok) {
      EXPECT_EQ(Title(d), "Wrong format!") << c.text;
      ui_input_dialog_close(d);
    }
  }
}

TEST_F(UiDialog, ClockDateAndTimeAreAcceptedAsTheyStand) {
  // The first three bytes are second 7, minute 59 and hour 23, which the time text shows as
  // 23:59:07.
  const uint8_t clock[8] = {7, 59, 23, 6, 26, 12, 26, 1};
  dev_clock_set_for_test(clock);
  // Ten and eight characters, each with room for the terminating zero.
  char date[11], time[9];
  dev_clock_date_text(date);
  dev_clock_time_text(time);
  lv_obj_t* d = Open(ui_input_dialog_date_entered, date, 10, UI_INPUT_DATE);
  EXPECT_EQ(Text(d), "26/12/2026");
  Enter(d);
  EXPECT_FALSE(lv_obj_is_valid(d));
  d = Open(ui_input_dialog_time_entered, time, 8, UI_INPUT_TIME);
  EXPECT_EQ(Text(d), "23:59:07");
  Enter(d);
  EXPECT_FALSE(lv_obj_is_valid(d));
  // The entry callbacks only check and close; accepting the texts has not changed the clock bytes.
  EXPECT_EQ(std::memcmp(dev_clock_bytes(), clock, sizeof clock), 0);
  const uint8_t cleared[8] = {};
  // The clock is global and the fixture does not reset it, so the test does.
  dev_clock_set_for_test(cleared);
}

TEST_F(UiDialog, ErrorTitleIsTranslated) {
  i18n_set_locale("de");
  lv_obj_t* d = Open(ui_input_dialog_date_entered, "99/99/9999", 10, UI_INPUT_DATE);
  Enter(d);
  EXPECT_EQ(Title(d), i18n_get_text("Wrong format!"));
  // Without this line the test would also pass if the phrase had no German text and came back
  // unchanged.
  EXPECT_NE(Title(d), "Wrong format!");
  // A second try after a wrong one still works.
  lv_textarea_set_text(ui_input_dialog_get_textarea(d), "01/02/2030");
  // A refused entry leaves the same dialog open with its callback still attached, so a corrected
  // text can be entered without reopening it.
  Enter(d);
  EXPECT_FALSE(lv_obj_is_valid(d));
}

TEST_F(UiDialog, NumberFieldOpensTheValueDialogAndWritesAValidValue) {
  // Five characters allow numbers up to 99999, so the length limit alone does not keep the value
  // within 16 bits. 65536 has to be refused, as storing it would wrap to 0.
  struct Case {
    const char* text;
    bool ok;
    uint16_t value;
  } cases[] = {
      {"65535", true, 65535}, {"0", true, 0},       {"00042", true, 42}, {"65536", false, 0},
      {"99999", false, 0},    {"", false, 0},
  };
  for (const Case& c : cases) {
    // Set anew for each case. 1234 is none of the accepted values, so a refused entry that still
    // wrote something would show.
    dev_holding_regs[7] = 1234;
    Field f(107, 0);  // reduced modulo 100
    f.Build();
    // Clears the request of the previous case, so the 1 checked below comes from this click.
    ui_input_dialog_take_value_request();
    f.Click();
    lv_obj_t* d = ui_input_dialog_state().value_dialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ui_input_dialog_state().value_request, 1);
    EXPECT_EQ(ui_input_dialog_state().value_widget, &f.w);
    EXPECT_EQ(Title(d), "Enter value");
    EXPECT_EQ(Text(d), "1234");
    EXPECT_EQ(lv_textarea_get_max_length(ui_input_dialog_get_textarea(d)), 5u);
    lv_textarea_set_text(ui_input_dialog_get_textarea(d), c.text);
    Enter(d);
    EXPECT_EQ(lv_obj_is_valid(d), !c.ok) << c.text;
    EXPECT_EQ(dev_holding_regs[7], c.ok ? c.value : 1234) << c.text;
    if (c.ok) {
      // After a successful write the field is released. After a refusal it is kept, because the
      // dialog is still open and needs its target for the next try.
      EXPECT_EQ(ui_input_dialog_state().value_widget, nullptr);
    } else {
      EXPECT_EQ(Title(d), "Wrong format!") << c.text;
      EXPECT_EQ(ui_input_dialog_state().value_widget, &f.w);
      ui_input_dialog_close(d);
    }
    // The text area's handler holds a pointer to f.w, so it is deleted before f goes out of scope.
    lv_obj_del(f.obj);
  }
}

TEST_F(UiDialog, TimeFieldWritesHoursAndMinutes) {
  struct Case {
    uint16_t var;
    const char* initial;  // from HR[var], HR[var + 1]
    const char* text;
    bool ok;
    uint16_t hours, minutes;  // expected HR[var], HR[var + 1] (unchanged: 7, 5)
  } cases[] = {
      {98, "07:05", "23:59", true, 23, 59},
      {99, "07:00", "12:34", true, 12, 5},  // only the hours; HR[0] keeps its value
      {10, "07:05", "00:00", true, 0, 0},
      {10, "07:05", "24:00", false, 7, 5},
      {10, "07:05", "12:60", false, 7, 5},
      {10, "07:05", "1234", false, 7, 5},
      {10, "07:05", "12:3", false, 7, 5},
      {10, "07:05", "", false, 7, 5},
  };
  for (const Case& c : cases) {
    // The minutes' register follows the hours' one and wraps: 98 gives 99, and 99 gives 0. For 99
    // there is no partner, so the dialog starts with "07:00" although HR[0] holds 5, and "12:34"
    // writes only the 12.
    uint32_t next = (c.var + 1u) % 100;
    dev_holding_regs[c.var] = 7;
    dev_holding_regs[next] = 5;
    Field f(c.var, 3);
    f.Build();
    f.Click();
    lv_obj_t* d = ui_input_dialog_state().value_dialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Title(d), "Enter time");
    EXPECT_EQ(Text(d), c.initial);
    lv_textarea_set_text(ui_input_dialog_get_textarea(d), c.text);
    Enter(d);
    EXPECT_EQ(lv_obj_is_valid(d), !c.ok) << c.var << " " << c.text;
    EXPECT_EQ(dev_holding_regs[c.var], c.hours) << c.var << " " << c.text;
    EXPECT_EQ(dev_holding_regs[next], c.minutes) << c.var << " " << c.text;
    if (!c.ok) ui_input_dialog_close(d);
    lv_obj_del(f.obj);
  }
}

TEST_F(UiDialog, HiddenValueStartsEmptyAndTypedTimeGetsItsColon) {
  // A value other than zero, so the empty text below shows that it was held back and not just
  // absent.
  dev_holding_regs[3] = 55;
  Field number(3, 0, 1);
  number.Build();
  number.Click();
  ASSERT_NE(ui_input_dialog_state().value_dialog, nullptr);
  EXPECT_EQ(Text(ui_input_dialog_state().value_dialog), "");
  ui_input_dialog_close(ui_input_dialog_state().value_dialog);

  Field time(20, 3, 1);
  time.Build();
  time.Click();
  lv_obj_t* d = ui_input_dialog_state().value_dialog;
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Text(d), "");
  // Runs through the keypad's own handler: "09" becomes "09:" and the last two digits complete
  // "09:30", which is stored as 9 and 30 in two registers.
  Type(KeypadOf(d), "0930");
  EXPECT_EQ(Text(d), "09:30");
  Enter(d);
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_EQ(dev_holding_regs[20], 9);
  EXPECT_EQ(dev_holding_regs[21], 30);
}

TEST_F(UiDialog, ValueFieldHandlerIgnoresOtherEventsKindsAndTypes) {
  // Kind 1 is neither the number nor the time kind, so the click must open nothing.
  Field other_kind(5, 1);
  other_kind.Build();
  other_kind.Click();
  Field not_a_field(5, 0);
  not_a_field.words[UI_EL_TYPE] = UI_ELEMENT_LABEL;
  not_a_field.Build();
  not_a_field.Click();
  Field field(5, 0);
  field.Build();
  // The handler is registered for a second event here, so LVGL's filter lets the press through and
  // the handler itself has to check the event code.
  lv_obj_add_event_cb(field.obj, ui_value_field_clicked, LV_EVENT_PRESSED, &field.w);
  lv_event_send(field.obj, LV_EVENT_PRESSED, nullptr);
  EXPECT_EQ(ui_input_dialog_state().value_dialog, nullptr);
  EXPECT_EQ(ui_input_dialog_state().value_widget, nullptr);
  EXPECT_EQ(ui_input_dialog_state().value_request, 0);
  EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
}

TEST_F(UiDialog, AnswerAfterTheFieldWasForgottenClosesWithoutWriting) {
  dev_holding_regs[4] = 9;
  Field f(4, 0);
  f.Build();
  f.Click();
  lv_obj_t* d = ui_input_dialog_state().value_dialog;
  ASSERT_NE(d, nullptr);
  // The dialog is still open but has lost its target. A valid entry must then close it without
  // touching the register, which keeps its 9.
  ui_input_dialog_forget_value();
  lv_textarea_set_text(ui_input_dialog_get_textarea(d), "77");
  Enter(d);
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_EQ(dev_holding_regs[4], 9);
}

TEST_F(UiDialog, ProtectedFieldAsksForTheCodeWhileLocked) {
  // User variable 37 (bound as 137) protected: bit 5 of the third bitmap word.
  dev_holding_regs[HR_PROTECT_BITMAP + 2] = 1u << 5;
  // 37 is 2 * 16 + 5, hence bit 5 of word 2. Bindings 137 and 37 reach the same bit because the
  // variable is reduced modulo 100. The code is asked for only when the bit is set, an access code
  // exists and the unlock count is 0.
  struct Case {
    uint16_t code;
    int32_t unlock;
    uint16_t var;
    bool asks;
  } cases[] = {
      {1234, 0, 137, true},
      {1234, 0, 37, true},
      {1234, 3, 137, false},  // unlock grace running
      {0, 0, 137, false},     // no access code
      {1234, 0, 36, false},   // not protected
  };
  for (const Case& c : cases) {
    // Must come before the unlock count is set, since it puts that count back to 0.
    ResetFlow();
    dev_holding_regs[HR_ACCESS_CODE] = c.code;
    ui_access_set_unlock(c.unlock);
    Field f(c.var, 0);
    f.Build();
    f.Click();
    EXPECT_EQ(ui_widget_pending().waiting, c.asks ? 1 : 0) << c.var;
    // The two outcomes exclude each other: either the touch waits for the code or the value dialog
    // opens, never both.
    EXPECT_EQ(ui_input_dialog_state().value_dialog != nullptr, !c.asks) << c.var;
    if (c.asks) {
      // The pending request names the touched object as well as its widget, so the same click can
      // be repeated once the code is accepted.
      EXPECT_EQ(ui_widget_pending().target, f.obj);
      EXPECT_EQ(ui_widget_pending().widget, &f.w);
      EXPECT_EQ(ui_widget_pending().code, c.code);
      EXPECT_EQ(ui_input_dialog_state().value_request, 0);
      EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);

      // The correct code in the password dialog, then the field is clicked again.
      lv_obj_t* pw = Open(ui_input_dialog_password_entered, "", 9, UI_INPUT_CODE);
      Type(KeypadOf(pw), "1234");
      Enter(pw);
      EXPECT_EQ(ui_input_dialog_state().code_accepted, 1);
      EXPECT_FALSE(lv_obj_is_valid(pw));
      // The count is set by hand here. At 0, the second click would be held back just like the
      // first.
      ui_access_set_unlock(5);
      f.Click();
      EXPECT_NE(ui_input_dialog_state().value_dialog, nullptr);
      EXPECT_EQ(ui_input_dialog_state().value_request, 1);
    }
    if (ui_input_dialog_state().value_dialog) ui_input_dialog_close(ui_input_dialog_state().value_dialog);
    lv_obj_del(f.obj);
  }
}

// Touches through the pointer: the dialog deletes itself from inside the keypad's and the
// close button's own events.
class UiDialogTouch : public UiDialog {
 protected:
  // Press and release each last long enough for LVGL's periodic read of the pointer to see them.
  // Without the pause after the release, the repeated digits in "2030" or "0102" could not be told
  // apart as separate taps.
  void Tap(lv_point_t p) {
    rig_.point = p;
    rig_.pressed = true;
    rig_.run(60);
    rig_.pressed = false;
    rig_.run(60);
  }
  // Centre of key `id` (three columns, four rows).
  static lv_point_t KeyPoint(lv_obj_t* keypad, int id) {
    // Works in half columns and half rows to hit the centres. For a keypad of 270 by 200, key 11
    // is column 2, row 3, so it is touched at 270 * 5 / 6 = 225 and 200 * 7 / 8 = 175 from the
    // corner. The + 1 is there because LVGL areas include their last pixel.
    lv_area_t a;
    lv_obj_get_coords(keypad, &a);
    int col = id % 3, row = id / 3;
    int w = a.x2 - a.x1 + 1, h = a.y2 - a.y1 + 1;
    return {static_cast<lv_coord_t>(a.x1 + w * (2 * col + 1) / 6),
            static_cast<lv_coord_t>(a.y1 + h * (2 * row + 1) / 8)};
  }
};

TEST_F(UiDialogTouch, TypingAndEnteringByTouch) {
  lv_obj_t* d = Open(ui_input_dialog_date_entered, "", 10, UI_INPUT_DATE);
  lv_obj_center(d);
  // The key positions are read from the screen coordinates, so centring and layout must be
  // finished first.
  rig_.settle();
  lv_obj_t* keypad = KeypadOf(d);
  for (char c : std::string("01022030")) Tap(KeyPoint(keypad, DigitKey(c)));
  EXPECT_EQ(Text(d), "01/02/2030");
  Tap(KeyPoint(keypad, kNewLine));
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
  // Runs on after the deletion, so that input handling or timers still holding the deleted dialog
  // would show up within this test.
  rig_.run(100);
}

TEST_F(UiDialogTouch, CloseButtonByTouch) {
  lv_obj_t* d = Open(ui_input_dialog_time_entered, "12:00:00", 8, UI_INPUT_TIME);
  lv_obj_center(d);
  rig_.settle();
  lv_area_t a;
  lv_obj_get_coords(ui_input_dialog_get_close_btn(d), &a);
  // The middle of the button, computed after settling, so the tap does not depend on where the
  // title line places it.
  Tap({static_cast<lv_coord_t>((a.x1 + a.x2) / 2), static_cast<lv_coord_t>((a.y1 + a.y2) / 2)});
  EXPECT_FALSE(lv_obj_is_valid(d));
  EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
  rig_.run(100);
}

TEST_F(UiDialog, CreationFailsCleanlyWhenThePoolRunsOut) {
  // Fill the pool, then give back one block at a time, trying to create at every step.
  std::vector<void*> blocks;
  // Small blocks of 48 bytes use up the pool until an allocation returns null. Freeing them one by
  // one later lets creation get a little further at each try.
  for (void* p; (p = lv_mem_alloc(48)) != nullptr;) blocks.push_back(p);
  ASSERT_FALSE(blocks.empty());
  int failures = 0;
  bool made = false;
  while (!blocks.empty() && !made) {
    lv_mem_monitor_t before, after;
    lv_mem_monitor(&before);
    lv_obj_t* d = ui_input_dialog_create(nullptr, "Enter password", ui_input_dialog_password_entered, true, "123", 9,
                                         UI_INPUT_CODE);
    if (d == nullptr) {
      ++failures;
      lv_mem_monitor(&after);
      // An equal free size shows that a failed creation gave back whatever it had already
      // allocated. The next check makes sure that no backdrop is left on the top layer.
      ASSERT_EQ(after.free_size, before.free_size) << "pool not returned";
      ASSERT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
      lv_mem_free(blocks.back());
      blocks.pop_back();
    } else {
      made = true;
      EXPECT_EQ(Text(d), "123");
      ui_input_dialog_close(d);
    }
  }
  // The loop stops at the first success, so the blocks not yet given back are freed here.
  for (void* p : blocks) lv_mem_free(p);
  EXPECT_TRUE(made);
  // Several failures are needed for the test to mean anything: they show that creation was cut
  // short with different amounts of memory left.
  EXPECT_GT(failures, 5);
}

}  // namespace
