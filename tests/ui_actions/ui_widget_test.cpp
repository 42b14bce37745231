// Touches on configured widgets: the registers they write, the register lock, popup labels
// and the access-code gate.
#include <vector>

#include "ui/ui_button.h"
#include "ui_page_fixture.h"

namespace uipage {
namespace {

// Shows a small page of configured elements, touches it with a simulated pointer or sends events
// by hand, and checks what the handlers left behind. Most touches go through Press and Release,
// which step both clocks so the library reads the pointer and runs its long-press timing. The
// results appear in the user variable, the register lock, the popup deadlines and the pending
// access request. Lock, request and access state live outside the widgets, so the fixture resets
// them and loops clear them again where a case depends on it.
constexpr uint16_t kCode = 4321;

// Adds pointer gestures and register helpers to the page fixture. Its clocks move only through
// Step, so the timing checks do not depend on real time.
class Actions : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // 0xFFFFFFFF stands for no locked register; the tests that expect no lock compare against it.
    ui_widget_set_lock_for_test(0xFFFFFFFFu, 0);
    ui_access_set_unlock(0);
    ui_button_reset_press_for_test();
    ui_widget_drop_request();
    ui_access_set_required({0});
    ui_input_dialog_forget_value();
    // The lock time a write is expected to load into the countdown, which is why the checks look
    // for 1000.
    dev_holding_regs[HR_REG_LOCK_MS] = 1000;
  }
  void TearDown() override {
    // The pointer is lifted before the page goes away, in case a test stopped in the middle of a
    // press.
    rig.pressed = false;
    PageTest::TearDown();
    ui_input_dialog_forget_value();
  }
  // Advances the device tick and the graphics tick together, 1 ms at a time; `each` runs
  // after every step.
  template <typename F>
  void Step(uint32_t ms, F each) {
    for (uint32_t i = 0; i < ms; ++i) {
      // The device tick moves first, so handlers called from rig.run already see the new
      // millisecond.
      ++now_ms;
      rig.run(1);
      each();
    }
  }
  void Step(uint32_t ms) {
    Step(ms, [] {});
  }
  static lv_point_t Center(lv_obj_t* o) {
    // Coordinates are stale until the layout has run, so a freshly shown object would otherwise
    // give the wrong point.
    lv_obj_update_layout(o);
    lv_area_t a;
    lv_obj_get_coords(o, &a);
    return {static_cast<lv_coord_t>((a.x1 + a.x2) / 2), static_cast<lv_coord_t>((a.y1 + a.y2) / 2)};
  }
  // The 50 ms give the library time to read the pointer, yet stay well below the 300 ms long-press
  // time used here. A whole Tap thus takes 100 ms, which the popup deadline checks count on.
  void Press(lv_point_t p) {
    rig.point = p;
    rig.pressed = true;
    Step(50);
  }
  void Release() {
    rig.pressed = false;
    Step(50);
  }
  void Tap(lv_obj_t* o) {
    Press(Center(o));
    Release();
  }
  // Declaring this reader hides the fixture's own Uv, so the using line brings the two-argument
  // setter back. Numbers wrap at 100: 105 reads variable 5.
  static uint16_t Uv(uint32_t n) { return dev_holding_regs[HR_USER_VARS + n % 100]; }
  using PageTest::Uv;
  // One bit per variable, 16 to a register: variable 99 is bit 3 of the seventh register (99 / 16
  // = 6, 99 % 16 = 3).
  static void Protect(uint32_t n) { dev_holding_regs[HR_PROTECT_BITMAP + n / 16] |= 1u << (n % 16); }
};

// Set counts words from the element's start, and four words precede the fixed ones, so 12 fixed
// words end at index 15. Negative limits are stored as their 16-bit pattern.
CfgElement Button(uint16_t action, int16_t lo, int16_t hi, uint16_t step, uint16_t var, uint16_t flags = 0) {
  CfgElement b = At(UI_ELEMENT_BUTTON, 12, 100, 100, 100, 60, var);
  Set(b, 11, action);
  Set(b, 12, static_cast<uint16_t>(lo));
  Set(b, 13, static_cast<uint16_t>(hi));
  Set(b, 14, step);
  Set(b, 15, flags);
  return b;
}

// A label with a popup time at word 16; 0 there means it does not pop up. Different y values keep
// several of them apart.
CfgElement Popup(uint16_t var, uint16_t ms, uint16_t y) {
  CfgElement l = Label(1, var);
  Set(l, 5, y);
  Set(l, 16, ms);
  return l;
}

TEST_F(Actions, ButtonTapAppliesItsActionWithLimitsAndLocksTheRegister) {
  struct Case {
    const char* what;
    uint16_t action;
    int16_t lo, hi;
    uint16_t step;
    int16_t before, after;
  };
  // Limits apply only in the direction of the step: 98 + 5 is cut to 100, but 0 + 1 with lo 10
  // stays 1. A toggle goes from 0 to hi even when lo is 2, and from 5, which is neither limit, to
  // lo.
  const Case cases[] = {
      {"up reaches hi", 2, 0, 100, 5, 98, 100},
      {"up stays at hi", 2, 0, 100, 5, 100, 100},
      {"up below lo is not lifted to lo", 2, 10, 100, 1, 0, 1},
      {"down reaches lo", 3, 0, 100, 5, 3, 0},
      {"down with negative lo", 3, -50, 50, 10, -45, -50},
      {"down above hi is not brought to hi", 3, 0, 10, 1, 50, 49},
      {"up on press", 5, 0, 100, 3, 10, 13},
      {"down on press", 6, 0, 100, 3, 10, 7},
      {"cycle steps", 7, 0, 3, 1, 2, 3},
      {"cycle wraps to lo", 7, 0, 3, 1, 3, 0},
      {"toggle lo to hi", 1, 0, 1, 0, 0, 1},
      {"toggle hi to lo", 1, 0, 1, 0, 1, 0},
      {"toggle other to lo", 1, 0, 1, 0, 5, 0},
      {"toggle zero to hi", 1, 2, 9, 0, 0, 9},
      {"momentary ends at lo", 8, 0, 1, 0, 0, 0},
      {"unknown action writes back", 9, 0, 10, 1, 150, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The button names variable 105, which is stored as variable 5, while the lock keeps 105.
    Show({Button(c.action, c.lo, c.hi, c.step, 105)});
    Uv(5, static_cast<uint16_t>(c.before));
    // Clears the lock left by the previous case, so the one checked below comes from this tap.
    ui_widget_set_lock_for_test(0xFFFFFFFFu, 0);
    Tap(Obj(0));
    EXPECT_EQ(Uv(5), static_cast<uint16_t>(c.after));
    EXPECT_EQ(ui_widget_register_lock().reg, 105u) << "the lock takes the word as it stands";
    // The full time is still there although Tap steps on after the press; these steps do not run
    // the countdown down.
    EXPECT_EQ(ui_widget_register_lock().countdown_ms, 1000);
    EXPECT_TRUE(ui_register_locked(105));
    EXPECT_FALSE(ui_register_locked(106));
  }
}

TEST_F(Actions, ActionNoneWritesNothingAndSetsNoLock) {
  Show({Button(0, 0, 100, 5, 5)});
  Uv(5, 7);
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), 7);
  EXPECT_EQ(ui_widget_register_lock().reg, 0xFFFFFFFFu);
  EXPECT_EQ(ui_widget_register_lock().countdown_ms, 0);
  EXPECT_FALSE(ui_register_locked(5));
}

TEST_F(Actions, MomentaryHoldsHiWhilePressed) {
  Show({Button(8, 0, 1, 0, 5)});
  // Checked between Press and Release, since after a whole tap only lo would be visible.
  Press(Center(Obj(0)));
  EXPECT_EQ(Uv(5), 1);
  Release();
  EXPECT_EQ(Uv(5), 0);
}

// Flag value 2 makes the button follow its own state. The variable is put back to 1 before each
// tap, so a toggle that looked at it would write 0 four times.
TEST_F(Actions, ShowStateToggleAlternatesItsOwnStateWhateverTheVariableHolds) {
  Show({Button(1, 0, 1, 0, 5, 2)});
  W(0).state = 0;
  std::vector<uint16_t> seen;
  for (int k = 0; k < 4; ++k) {
    Uv(5, 1);
    Tap(Obj(0));
    seen.push_back(Uv(5));
  }
  EXPECT_EQ(seen, (std::vector<uint16_t>{1, 0, 1, 0}));
}

// Runs two presses to show that the tenfold step does not carry over: the second one starts with
// single steps again. The limit of 30000 is far enough away not to cut a step.
TEST_F(Actions, LongPressRepeatsGrowTenfoldAfterTheAccelerationTime) {
  dev_holding_regs[HR_LONG_PRESS_MS] = 300;
  dev_holding_regs[HR_LONG_PRESS_ACCEL_MS] = 2000;
  Show({Button(2, 0, 30000, 1, 5)});
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    Uv(5, 0);
    uint64_t start = now_ms;
    uint16_t last = 0;
    std::vector<int> early, late;
    Press(Center(Obj(0)));
    last = Uv(5);
    // The value is sampled after each millisecond, so two repeats do not merge into one larger
    // difference.
    Step(3000, [&] {
      uint16_t v = Uv(5);
      if (v == last) return;
      (now_ms - start < 2000 ? early : late).push_back(v - last);
      last = v;
    });
    Release();
    // Without these two checks the loops below would pass on empty lists.
    ASSERT_FALSE(early.empty());
    ASSERT_FALSE(late.empty());
    for (int d : early) EXPECT_EQ(d, 1);
    for (int d : late) EXPECT_EQ(d, 10);
  }
}

TEST_F(Actions, LongPressStepsStaySingleWithoutAccelerationTime) {
  dev_holding_regs[HR_LONG_PRESS_MS] = 300;
  Show({Button(3, -30000, 30000, 1, 5)});
  uint16_t last = 0;
  int changes = 0;
  Press(Center(Obj(0)));
  last = Uv(5);
  Step(3000, [&] {
    uint16_t v = Uv(5);
    if (v == last) return;
    // The cast handles the wrap below zero: from 0 to 65535 the plain difference is 65535, as a
    // signed word it is -1.
    EXPECT_EQ(static_cast<int16_t>(v - last), -1);
    last = v;
    ++changes;
  });
  Release();
  // Shows that repeats really took place, as the check inside the step function passes when
  // nothing changes.
  EXPECT_GT(changes, 10);
}

// No long-press time is set, so two seconds of holding produce just the one step of an ordinary
// click.
TEST_F(Actions, WithoutLongPressTimeAHeldButtonStepsOnce) {
  Show({Button(2, 0, 100, 1, 5)});
  Press(Center(Obj(0)));
  Step(2000);
  Release();
  EXPECT_EQ(Uv(5), 1);
}

TEST_F(Actions, DimmerRampsAlternatelyAndClicksBetweenOffAndItsLevel) {
  dev_holding_regs[HR_LONG_PRESS_MS] = 300;
  Show({Button(4, 0, 100, 10, 5)});
  // A short click with no ramp yet: off stays off, so on at hi.
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), 100);
  // Long press after a click ramps up (already at hi), the next one ramps down.
  auto hold = [&](uint32_t ms) {
    // Press adds its own 50 ms, so hold(400) keeps the button down for about 450 ms, past the 300
    // ms threshold.
    Press(Center(Obj(0)));
    Step(ms);
    Release();
  };
  Uv(5, 50);
  hold(400);
  EXPECT_GT(Uv(5), 50);
  uint16_t up = Uv(5);
  hold(400);
  EXPECT_LT(Uv(5), up);
  int16_t level = static_cast<int16_t>(Uv(5));
  // The value at the end of a ramp is stored in the widget as the level to return to.
  EXPECT_EQ(W(0).level, level);
  // A value written from outside: the first tap turns it off, and the second brings back the level
  // stored by the ramp rather than the 70.
  Uv(5, 70);
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), 0);
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), static_cast<uint16_t>(level));
}

TEST_F(Actions, FirstDimmerRampGoesDownAndStaysWithinLimits) {
  dev_holding_regs[HR_LONG_PRESS_MS] = 300;
  Show({Button(4, 0, 100, 10, 5)});
  Uv(5, 30);
  Press(Center(Obj(0)));
  Step(2000);
  // Has to be read while the button is still held, because after the release the direction is 0
  // again.
  EXPECT_EQ(ui_button_press_state().dimmer_dir, 1);
  Release();
  EXPECT_EQ(Uv(5), 0);
  EXPECT_EQ(ui_button_press_state().dimmer_dir, 0);
  EXPECT_EQ(W(0).level, 0);
}

CfgElement Slider(uint16_t mode, int16_t lo, int16_t hi, uint16_t step, uint16_t var) {
  CfgElement s = At(UI_ELEMENT_SLIDER, 11, 20, 200, 280, 30, var);
  Set(s, 11, mode);
  Set(s, 12, static_cast<uint16_t>(lo));
  Set(s, 13, static_cast<uint16_t>(hi));
  Set(s, 14, step);
  return s;
}

TEST_F(Actions, SliderRoundsTowardZeroToItsStepWithinLimits) {
  struct Case {
    int16_t lo, hi;
    uint16_t step;
    int32_t value;
    uint16_t written;
  };
  // Rounding cuts toward zero: -47 becomes -40, stored as 65536 - 40 = 65496. Limits cut -60 to
  // -50 (65486) and 95 to 90. A step of 0 leaves 47 as it is, with no division.
  const Case cases[] = {
      {-100, 100, 10, 47, 40}, {-100, 100, 10, -47, 65496}, {-100, 90, 1, 95, 90},
      {-50, 100, 1, -60, 65486}, {-100, 100, 0, 47, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Show({Slider(4, c.lo, c.hi, c.step, 5)});
    // The widget's own range is widened beyond lo and hi, so it does not clamp the value first and
    // the handler's limits are what is tested.
    lv_slider_set_range(Obj(0), -1000, 1000);
    lv_slider_set_value(Obj(0), c.value, LV_ANIM_OFF);
    Uv(5, 1234);
    // Setting the value from code sends no event, so the change is announced by hand.
    lv_event_send(Obj(0), LV_EVENT_VALUE_CHANGED, nullptr);
    EXPECT_EQ(Uv(5), c.written);
    EXPECT_EQ(ui_widget_register_lock().reg, 5u);
  }
}

TEST_F(Actions, SliderDraggedWithThePointerWritesItsRoundedValue) {
  Show({Slider(4, 0, 100, 10, 5)});
  lv_point_t p = Center(Obj(0));
  // 70 pixels right of the middle of a 280-pixel slider is about three quarters, near 75, which
  // rounds down to a multiple of 10.
  p.x = static_cast<lv_coord_t>(p.x + 70);
  Press(p);
  int32_t value = lv_slider_get_value(Obj(0));
  Release();
  ASSERT_GT(value, 50);
  EXPECT_EQ(Uv(5), value / 10 * 10);
  EXPECT_EQ(ui_widget_register_lock().countdown_ms, 1000);
}

TEST_F(Actions, SliderOfAnotherModeWritesNothing) {
  Show({Slider(1, 0, 100, 1, 5)});
  lv_slider_set_value(Obj(0), 60, LV_ANIM_OFF);
  lv_event_send(Obj(0), LV_EVENT_VALUE_CHANGED, nullptr);
  EXPECT_EQ(Uv(5), 0);
  EXPECT_EQ(ui_widget_register_lock().reg, 0xFFFFFFFFu);
}

TEST_F(Actions, SwitchWritesHiOrLoAndShowsPopups) {
  CfgElement sw = At(UI_ELEMENT_SWITCH, 10, 100, 300, 80, 40, 5);
  Set(sw, 12, static_cast<uint16_t>(-3));
  Set(sw, 13, 7);
  Show({sw, Popup(5, 1500, 20)});
  // Hidden and without a deadline after Show, so its later visibility can only come from the tap.
  lv_obj_add_flag(Obj(1), LV_OBJ_FLAG_HIDDEN);
  W(1).popup_deadline = 0;
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), 7);
  EXPECT_EQ(ui_widget_register_lock().reg, 5u);
  EXPECT_EQ(ui_widget_register_lock().countdown_ms, 1000);
  EXPECT_FALSE(lv_obj_has_flag(Obj(1), LV_OBJ_FLAG_HIDDEN));
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), static_cast<uint16_t>(-3));
}

// The caption is the button map, split at the commas. The flags used here select the mode: 0
// toggles bits, 4 keeps a single choice and 12 writes the index.
CfgElement Matrix(uint16_t flags, uint16_t var, const char* map) {
  CfgElement m = At(UI_ELEMENT_BTNMATRIX, 9, 10, 300, 300, 60, var, {TextAttr(UI_ATTR_CAPTION, map)});
  Set(m, 12, flags);
  return m;
}

TEST_F(Actions, ButtonMatrixWritesByItsModeAndSetsNoLock) {
  struct Case {
    const char* what;
    uint16_t flags;
    uint16_t before, after;
  };
  const Case cases[] = {
      {"toggle bits sets bit 3", 0, 0x0001, 0x0009},
      {"toggle bits clears bit 3", 0, 0x0009, 0x0001},
      {"single choice", 4, 0x0003, 0x0008},
      {"index", 12, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show({Matrix(c.flags, 5, "A,B,C,D,E")});
    Uv(5, c.before);
    // Button 3 of five in one row.
    lv_obj_update_layout(Obj(0));
    lv_area_t a;
    lv_obj_get_coords(Obj(0), &a);
    // With five equal buttons the one with index 3 covers 60 to 80 percent of the width, so 7/10
    // is its middle. Its bit is 1 << 3 = 8, which turns 0x0001 into 0x0009 and back.
    Press({static_cast<lv_coord_t>(a.x1 + (a.x2 - a.x1) * 7 / 10), static_cast<lv_coord_t>((a.y1 + a.y2) / 2)});
    Release();
    EXPECT_EQ(Uv(5), c.after);
    EXPECT_EQ(ui_widget_register_lock().reg, 0xFFFFFFFFu);
    EXPECT_EQ(ui_widget_register_lock().countdown_ms, 0);
  }
}

// Button 16 stands for 1 << 16 = 0x10000, of which a 16-bit register keeps only zeros.
TEST_F(Actions, ButtonMatrixBitsBeyondSixteenWriteZero) {
  for (uint16_t flags : {uint16_t{0}, uint16_t{4}}) {
    SCOPED_TRACE(flags);
    Show({Matrix(flags, 5, "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17")});
    Uv(5, 0);
    lv_btnmatrix_set_selected_btn(Obj(0), 16);
    lv_event_send(Obj(0), LV_EVENT_VALUE_CHANGED, nullptr);
    EXPECT_EQ(Uv(5), 0);
  }
}

TEST_F(Actions, PopupLabelsOfTheWrittenWordShowForTheirFullTime) {
  Show({Button(5, 0, 100, 1, 5), Popup(5, 2000, 20), Popup(6, 2000, 60), Popup(5, 0, 100), Popup(105, 2000, 140)});
  // Puts the four labels in the same hidden state, so the ones that stay hidden show that the
  // write passed them by.
  for (size_t j = 1; j < 5; ++j) {
    lv_obj_add_flag(Obj(j), LV_OBJ_FLAG_HIDDEN);
    W(j).popup_deadline = 0;
  }
  uint64_t t0 = dev_tick_ms();
  Tap(Obj(0));
  EXPECT_FALSE(lv_obj_has_flag(Obj(1), LV_OBJ_FLAG_HIDDEN));
  // The press is seen at least 1 ms after t0 and the tap ends 100 ms after it, so the deadline
  // lies above t0 + 2000 and no higher than t0 + 2100.
  EXPECT_GT(W(1).popup_deadline, t0 + 2000) << "set at the press";
  EXPECT_LE(W(1).popup_deadline, t0 + 2100) << "or at the release";
  EXPECT_TRUE(lv_obj_has_flag(Obj(2), LV_OBJ_FLAG_HIDDEN)) << "another word";
  EXPECT_TRUE(lv_obj_has_flag(Obj(3), LV_OBJ_FLAG_HIDDEN)) << "no popup time";
  EXPECT_EQ(W(3).popup_deadline, 0u);
  EXPECT_TRUE(lv_obj_has_flag(Obj(4), LV_OBJ_FLAG_HIDDEN)) << "popups match the word as it stands";

  // Shorter than the 2000 ms popup time, so the second tap meets a label whose time is still
  // running.
  Step(1000);
  uint64_t t1 = dev_tick_ms();
  Tap(Obj(0));
  EXPECT_GT(W(1).popup_deadline, t1 + 2000) << "renewed from the new press";
  EXPECT_LE(W(1).popup_deadline, t1 + 2100);
}

TEST_F(Actions, ProtectionBitmapIsReadForTheVariableModuloHundred) {
  Protect(5);
  Protect(99);
  struct Case {
    uint32_t n;
    bool protected_;
  };
  // The number is reduced first: 65505 % 100 = 5 is protected, 65535 % 100 = 35 is not, and 199
  // falls on 99.
  const Case cases[] = {{5, true}, {105, true}, {4, false}, {99, true}, {199, true}, {65535, false}, {65505, true}};
  for (const Case& c : cases) EXPECT_EQ(ui_widget_is_protected(c.n), c.protected_) << c.n;
}

TEST_F(Actions, GatedWidgetsAskForTheCodeAndWriteNothing) {
  dev_holding_regs[HR_ACCESS_CODE] = kCode;
  Protect(5);
  CfgElement sw = At(UI_ELEMENT_SWITCH, 10, 220, 100, 80, 40, 5);
  Set(sw, 13, 1);
  CfgElement field = At(UI_ELEMENT_VALUE_FIELD, 10, 220, 400, 80, 40, 5);
  // The button's 105 is gated through the bit of variable 5, while the other touched widgets name
  // 5 directly.
  Show({Button(5, 0, 100, 1, 105), Slider(4, 0, 100, 1, 5), sw, Matrix(12, 5, "A,B"), field, Popup(5, 2000, 20)});
  for (size_t j : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(j);
    // A request left by the previous widget would satisfy the checks below, so each round starts
    // without one.
    ui_widget_drop_request();
    ui_access_set_required({0});
    // The 9 is a marker that none of the tested actions would write from this state, so finding it
    // again means nothing was written.
    Uv(5, 9);
    if (j == 1) {
      lv_obj_add_flag(Obj(5), LV_OBJ_FLAG_HIDDEN);
      W(5).popup_deadline = 0;
      lv_slider_set_value(Obj(1), 60, LV_ANIM_OFF);
      lv_event_send(Obj(1), LV_EVENT_VALUE_CHANGED, nullptr);
      EXPECT_FALSE(lv_obj_has_flag(Obj(5), LV_OBJ_FLAG_HIDDEN)) << "slider popups come before the gate";
    } else {
      Tap(Obj(j));
    }
    EXPECT_EQ(Uv(5), 9);
    EXPECT_EQ(ui_widget_register_lock().reg, 0xFFFFFFFFu);
    EXPECT_EQ(ui_widget_pending().waiting, 1);
    EXPECT_EQ(ui_widget_pending().target, Obj(j));
    EXPECT_EQ(ui_widget_pending().widget, &W(j));
    EXPECT_EQ(ui_widget_pending().code, kCode);
  }
  // The value field was the last one tapped; its own dialog must wait until the code has been
  // accepted.
  EXPECT_EQ(ui_input_dialog_state().value_dialog, nullptr);
}

TEST_F(Actions, ReSentEventWritesOnceUnlocked) {
  dev_holding_regs[HR_ACCESS_CODE] = kCode;
  Protect(5);
  Show({Button(5, 0, 100, 1, 5)});
  Tap(Obj(0));
  ASSERT_EQ(ui_widget_pending().waiting, 1);
  EXPECT_EQ(Uv(5), 0);
  lv_obj_t* target = nullptr;

  // No grace time: the re-sent event meets the gate again.
  target = ui_widget_pending().target;
  ui_widget_drop_request();
  lv_event_send(target, LV_EVENT_PRESSED, nullptr);
  EXPECT_EQ(Uv(5), 0);
  EXPECT_EQ(ui_widget_pending().waiting, 1);

  // Opens a grace time, during which both the re-sent event and the later tap pass the gate
  // without a new request.
  ui_access_set_unlock(30);
  target = ui_widget_pending().target;
  ui_widget_drop_request();
  lv_event_send(target, LV_EVENT_PRESSED, nullptr);
  EXPECT_EQ(Uv(5), 1);
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), 2);
  EXPECT_EQ(ui_widget_pending().waiting, 0);
}

TEST_F(Actions, WithoutAccessCodeNothingIsGated) {
  // Seven registers hold 112 bits and so cover all 100 variables. With everything protected, only
  // the absent access code can explain the write.
  for (uint32_t k = 0; k < 7; ++k) dev_holding_regs[HR_PROTECT_BITMAP + k] = 0xFFFF;
  Show({Button(5, 0, 100, 1, 5)});
  Tap(Obj(0));
  EXPECT_EQ(Uv(5), 1);
  EXPECT_EQ(ui_widget_pending().waiting, 0);
}

// The counterpart to the gated field: with no access code set, the tap goes straight to the value
// dialog, which remembers the widget it will write for.
TEST_F(Actions, ValueFieldTapOpensTheDialog) {
  Show({At(UI_ELEMENT_VALUE_FIELD, 10, 100, 100, 80, 40, 5)});
  Tap(Obj(0));
  EXPECT_NE(ui_input_dialog_state().value_dialog, nullptr);
  EXPECT_EQ(ui_input_dialog_state().value_widget, &W(0));
}

}  // namespace
}  // namespace uipage
