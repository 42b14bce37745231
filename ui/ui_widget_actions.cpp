/*
 * Turns LVGL events on buttons, sliders, switches and button matrices into writes of the user
 * variable their element names. Both handlers take the widget record from the event's user data; a
 * touch stopped by the access-code gate leaves the variable alone and only files a code request.
 * Button, slider and switch writes also start the register lock, while a button matrix write does
 * not. The long-press acceleration and the dimmer direction are globals shared by all buttons, so
 * they describe one touch at a time and rely on the press and release events to reset them.
 */
#include "ui/ui_widget_actions.h"

#include "device/registers.h"
#include "device/tick.h"
#include "ui/ui_config.h"
#include "ui/ui_flow_state.h"
#include "ui/ui_page.h"

int32_t ui_long_press_accel = 0;
uint64_t ui_long_press_accel_at = 0;
uint16_t ui_dimmer_dir_set = 0;

namespace {

constexpr uint32_t kProtectWords = 7;  // 100 user variables, 16 per word

enum : uint16_t {
  kNone = 0,
  kToggle = 1,
  kUp = 2,
  kDown = 3,
  kDimmer = 4,
  kUpOnPress = 5,
  kDownOnPress = 6,
  kCycleUp = 7,
  kMomentary = 8,
};
constexpr uint16_t kSliderActs = 4;
constexpr uint16_t kShowState = 2;       // e15 of a button
constexpr uint16_t kMatrixChoice = 4;    // e12 of a button matrix: one bit per choice
constexpr uint16_t kMatrixIndex = 8;     // with kMatrixChoice: the index itself

// The element's word k, or 0 when the element has no such word.
uint16_t Word(const uint16_t* el, uint32_t k) { return k < 4u + el[UI_EL_FIXED_COUNT] ? el[k] : 0; }
// A word of 0xFFFF reads as -1, so values and limits below zero compare in the right order.
int32_t Signed(uint16_t v) { return static_cast<int16_t>(v); }

// Also answers none for a record without an element, so the handlers can read w->element right
// after the check.
ui_widget* WidgetOf(lv_event_t* e) {
  auto* w = static_cast<ui_widget*>(lv_event_get_user_data(e));
  return w != nullptr && w->element != nullptr ? w : nullptr;
}

// A running grace opens every protected variable, not only the one whose touch asked for the code.
bool Gated(const uint16_t* el) {
  return dev_holding_regs[HR_ACCESS_CODE] != 0 && ui_unlock_countdown == 0 && ui_reg_is_protected(el[UI_EL_VAR]);
}

// There is one slot: a second request overwrites the target, the record and the code of the first.
void RequestCode(ui_widget* w) {
  ui_code_request_widget = 1;
  ui_pending_event_target = w->obj;
  ui_pending_event_data = w;
  ui_required_code.widget = dev_holding_regs[HR_ACCESS_CODE];
}

void Write(const uint16_t* el, int32_t v) { *ui_element_var(el) = static_cast<uint16_t>(v); }

// One register is locked at a time, so a touch on another widget moves the lock there and restarts
// its time.
void Lock(const uint16_t* el) {
  ui_locked_reg = el[UI_EL_VAR];
  ui_lock_countdown_ms = dev_holding_regs[HR_REG_LOCK_MS];
}

// With lo 10 and hi 20, 10 becomes 20 and 20 becomes 10. A value that is neither limit goes to hi
// from 0 and to lo otherwise, so 15 becomes 10.
int32_t Toggle(ui_widget* w, const uint16_t* el, int32_t v, int32_t lo, int32_t hi) {
  if (v == lo) {
    v = hi;
  } else if (v == hi) {
    v = lo;
  } else {
    v = v == 0 ? hi : lo;
  }
  // Here the flipped state bit decides and the variable's value is ignored: state 0 becomes 1 and
  // gives hi.
  if (Word(el, 15) & kShowState) {
    w->state = (w->state & 1u) ^ 1u;
    v = w->state == 1u ? hi : lo;
  }
  return v;
}

// Apart from kNone, every action ends in Write and Lock, even for an event that leaves v
// unchanged, so each accepted event of a touch restarts the lock time.
void ButtonEvent(ui_widget* w, lv_event_code_t code) {
  const uint16_t* el = w->element;
  bool pressed = code == LV_EVENT_PRESSED;
  bool long_press = code == LV_EVENT_LONG_PRESSED || code == LV_EVENT_LONG_PRESSED_REPEAT;
  if (!pressed && !long_press && code != LV_EVENT_SHORT_CLICKED && code != LV_EVENT_RELEASED) return;
  if (Gated(el)) {
    // Asking on the press alone keeps the repeats and the release of the same touch from filing
    // further requests.
    if (pressed) RequestCode(w);
    return;
  }
  uint16_t accel_ms = dev_holding_regs[HR_LONG_PRESS_ACCEL_MS];
  uint64_t now = dev_tick_ms();
  // With 2000 ms and a press at 5000, long-press events after 7000 are accelerated; a setting of 0
  // turns this off.
  if (long_press && accel_ms != 0 && ui_long_press_accel_at < now) ui_long_press_accel = 1;
  if (pressed) {
    ui_long_press_accel = 0;
    ui_long_press_accel_at = now + accel_ms;
  }
  ui_show_popup_labels(el[UI_EL_VAR]);

  int32_t v = Signed(*ui_element_var(el));
  int32_t lo = Signed(Word(el, 12));
  int32_t hi = Signed(Word(el, 13));
  // The step is unsigned, unlike the limits. Sums are made in 32 bits, so 32760 + 100 is still
  // 32860 when it meets the limit and has not wrapped.
  int32_t step = Word(el, 14);
  int32_t held_step = ui_long_press_accel ? 10 * step : step;
  switch (Word(el, 11)) {
    case kNone:
      return;
    case kToggle:
      // Acting on the release alone toggles once per touch, however long it is held.
      if (code == LV_EVENT_RELEASED) v = Toggle(w, el, v, lo, hi);
      break;
    case kUp:
      if (pressed) v += step;
      if (long_press) v += held_step;
      if (v > hi) v = hi;
      break;
    case kDown:
      if (pressed) v -= step;
      if (long_press) v -= held_step;
      if (v < lo) v = lo;
      break;
    case kDimmer:
      if (long_press) {
        // The first long-press event of a touch reverses the ramp and the flag holds that
        // direction for the repeats: with step 5, one hold ramps by +5 and the next by -5. The
        // release clears the flag.
        if (!ui_dimmer_dir_set) {
          w->ramp_step = w->ramp_step < 0 ? step : -step;
          ui_dimmer_dir_set = 1;
        }
        v += w->ramp_step;
      } else if (code == LV_EVENT_SHORT_CLICKED) {
        // Leaves the direction negative, so the next long press ramps up.
        w->ramp_step = -step;
        if (v > lo) {
          v = lo;
        } else {
          v = w->level > lo ? w->level : hi;
        }
      } else if (code == LV_EVENT_RELEASED) {
        ui_dimmer_dir_set = 0;
      }
      if (v > hi) v = hi;
      if (v < lo) v = lo;
      // Only a ramp stores the level. After a ramp to 60, one click goes to lo and the next
      // returns to 60; a level not above lo gives hi instead.
      if (long_press) w->level = static_cast<int16_t>(v);
      break;
    case kUpOnPress:
      if (pressed) v += step;
      if (v > hi) v = hi;
      break;
    case kDownOnPress:
      if (pressed) v -= step;
      if (v < lo) v = lo;
      break;
    case kCycleUp:
      if (pressed) v += step;
      // Wraps to lo itself, not by the excess: with lo 0, hi 10 and step 4 the values run 0, 4, 8,
      // 0.
      if (v > hi) v = lo;
      break;
    case kMomentary:
      if (pressed) v = hi;
      if (code == LV_EVENT_RELEASED) v = lo;
      break;
    default:
      break;
  }
  Write(el, v);
  Lock(el);
}

void SliderEvent(ui_widget* w, lv_event_code_t code) {
  const uint16_t* el = w->element;
  if (code != LV_EVENT_VALUE_CHANGED || Word(el, 11) != kSliderActs) return;
  // Comes before the gate, so the labels appear even when the value is held back.
  ui_show_popup_labels(el[UI_EL_VAR]);
  if (Gated(el)) {
    RequestCode(w);
    return;
  }
  int32_t v = lv_slider_get_value(w->obj);
  int32_t step = Word(el, 14);
  // Rounds toward zero: with step 5, 23 gives 20 and -23 gives -20. The limits are applied
  // afterwards, so a limit that is no multiple of the step can still be reached.
  if (step != 0) v = v / step * step;  // a step of 0 leaves the value unrounded
  int32_t lo = Signed(Word(el, 12));
  int32_t hi = Signed(Word(el, 13));
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  Lock(el);
  Write(el, v);
}

void SwitchEvent(ui_widget* w, lv_event_code_t code) {
  const uint16_t* el = w->element;
  if (Gated(el)) {
    RequestCode(w);
    return;
  }
  if (code != LV_EVENT_VALUE_CHANGED) return;
  // LVGL has already flipped the checked state when this event arrives, so this is the new
  // position.
  bool on = lv_obj_has_state(w->obj, LV_STATE_CHECKED);
  Write(el, on ? Signed(Word(el, 13)) : Signed(Word(el, 12)));
  Lock(el);
  ui_show_popup_labels(el[UI_EL_VAR]);
}

}  // namespace

bool ui_reg_is_protected(uint32_t n) {
  n %= 100;
  static_assert(99 / 16 < kProtectWords, "the bitmap covers every user variable");
  // Variable 37 is bit 5 of the bitmap's word 2, and so is 137.
  return ((dev_holding_regs[HR_PROTECT_BITMAP + n / 16] >> (n & 15u)) & 1u) != 0;
}

void ui_show_popup_labels(uint16_t n) {
  if (ui_page_count == 0) return;
  uint16_t page = ui_current_page();
  ui_widget* widgets = ui_page_widgets[page];
  uint16_t** elements = ui_page_elements[page];
  if (widgets == nullptr || elements == nullptr) return;
  uint32_t count = ui_page_element_count(page);
  if (count > UI_PAGE_MAX_ELEMENTS) count = UI_PAGE_MAX_ELEMENTS;
  uint64_t now = dev_tick_ms();
  for (uint32_t j = 0; j < count; ++j) {
    ui_widget& w = widgets[j];
    const uint16_t* el = elements[j];
    // Skips slots whose record does not belong to the element now at this index.
    if (el == nullptr || w.obj == nullptr || w.element != el) continue;
    if (el[UI_EL_TYPE] != UI_ELEMENT_LABEL || el[UI_EL_VAR] != n) continue;
    uint16_t time = Word(el, 16);
    // A time of 0, or an element too short to have the word, marks a label that is no popup.
    if (time == 0) continue;
    // A deadline of 0 means the popup is not running; one already shown only gets its deadline
    // moved.
    if (w.popup_deadline == 0) lv_obj_clear_flag(w.obj, LV_OBJ_FLAG_HIDDEN);
    w.popup_deadline = now + time;
  }
}

void ui_widget_event(lv_event_t* e) {
  ui_widget* w = WidgetOf(e);
  if (w == nullptr || w->obj == nullptr) return;
  lv_event_code_t code = lv_event_get_code(e);
  switch (w->element[UI_EL_TYPE]) {
    case UI_ELEMENT_BUTTON:
      ButtonEvent(w, code);
      break;
    case UI_ELEMENT_SLIDER:
      SliderEvent(w, code);
      break;
    case UI_ELEMENT_SWITCH:
      SwitchEvent(w, code);
      break;
    default:
      break;
  }
}

void ui_btnmatrix_event(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_VALUE_CHANGED) return;
  ui_widget* w = WidgetOf(e);
  if (w == nullptr || w->obj == nullptr || w->element[UI_EL_TYPE] != UI_ELEMENT_BTNMATRIX) return;
  const uint16_t* el = w->element;
  if (Gated(el)) {
    RequestCode(w);
    return;
  }
  uint16_t i = lv_btnmatrix_get_selected_btn(w->obj);
  if (i == LV_BTNMATRIX_BTN_NONE) return;
  uint32_t bit = 1u << (i % 32u);
  uint16_t flags = Word(el, 12);
  uint32_t v;
  // For button 3 and a variable of 1: without kMatrixChoice bit 3 is flipped, giving 9; with it
  // alone the result is 8; with kMatrixIndex as well it is 3. kMatrixIndex without kMatrixChoice
  // has no effect.
  if (!(flags & kMatrixChoice)) {
    v = *ui_element_var(el) ^ bit;
  } else if (!(flags & kMatrixIndex)) {
    v = bit;
  } else {
    v = i;
  }
  *ui_element_var(el) = static_cast<uint16_t>(v);
}
