#include "ui/ui_button.h"

#include "device/registers.h"
#include "device/tick.h"
#include "ui/ui_widget.h"

namespace {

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

ui_button_press press = {0, 0, 0};

lv_obj_t* Create(lv_obj_t* parent, const uint16_t* e) {
  return (e[UI_BUTTON_FLAGS] & UI_BUTTON_PLAIN) ? lv_obj_create(parent) : lv_btn_create(parent);
}

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_BUTTON_FLAGS - 3; }

void Bg(ui_widget* w, const uint16_t* a) {
  w->bg_color = a[1];
  ui_element_set_bg(w->obj, a[1], UI_ELEMENT_MAIN);
}
void TextColor(ui_widget* w, const uint16_t* a) {
  w->text_color = a[1];
  if (w->caption != nullptr) lv_obj_set_style_text_color(w->caption, ui_element_color(a[1]), UI_ELEMENT_MAIN);
}
void FontSize(ui_widget* w, const uint16_t* a) {
  if (w->caption != nullptr) lv_obj_set_style_text_font(w->caption, ui_element_font(a[1]), UI_ELEMENT_MAIN);
}
void OnBg(ui_widget* w, const uint16_t* a) { w->on_bg_color = a[1]; }
void OnTextColor(ui_widget* w, const uint16_t* a) { w->on_text_color = a[1]; }
void Caption(ui_widget* w, const uint16_t* a) { w->text = ui_config_attr_text(a); }
void OnCaption(ui_widget* w, const uint16_t* a) { w->on_text = ui_config_attr_text(a); }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, Bg},
    {UI_ATTR_TEXT_COLOR, false, TextColor},
    {UI_ATTR_FONT_SIZE, false, FontSize},
    {UI_ATTR_ON_BG_COLOR, false, OnBg},
    {UI_ATTR_ON_TEXT_COLOR, false, OnTextColor},
    {UI_ATTR_CAPTION, true, Caption},
    {UI_ATTR_ON_CAPTION, true, OnCaption},
};

void AddEvents(ui_widget* w, lv_event_cb_t touch) {
  lv_obj_add_event_cb(w->obj, touch, LV_EVENT_SHORT_CLICKED, w);
  lv_obj_add_event_cb(w->obj, touch, LV_EVENT_PRESSED, w);
  lv_obj_add_event_cb(w->obj, touch, LV_EVENT_RELEASED, w);
  if (dev_holding_regs[HR_LONG_PRESS_MS] != 0) {
    lv_obj_add_event_cb(w->obj, touch, LV_EVENT_LONG_PRESSED, w);
    lv_obj_add_event_cb(w->obj, touch, LV_EVENT_LONG_PRESSED_REPEAT, w);
  }
}

void Build(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_t* obj = w->obj;
  uint16_t flags = e[UI_BUTTON_FLAGS];
  w->caption = nullptr;
  if (flags & UI_BUTTON_PLAIN) {
    lv_obj_set_style_bg_opa(obj, LV_OPA_TRANSP, UI_ELEMENT_MAIN);
    lv_obj_set_style_border_width(obj, 0, UI_ELEMENT_MAIN);
    lv_obj_set_style_width(obj, 0, LV_PART_SCROLLBAR);
  } else {
    w->caption = lv_label_create(obj);
    if (w->caption != nullptr) {
      lv_obj_center(w->caption);
      lv_obj_set_style_text_font(w->caption, ui_element_font(16), UI_ELEMENT_MAIN);
      lv_obj_set_style_bg_opa(w->caption, LV_OPA_TRANSP, UI_ELEMENT_MAIN);
      lv_obj_set_style_text_color(w->caption, ui_element_color(UI_ELEMENT_WHITE), UI_ELEMENT_MAIN);
    }
    w->text_color = UI_ELEMENT_WHITE;
    w->bg_color = UI_ELEMENT_BLUE;
    w->on_text_color = UI_ELEMENT_WHITE;
    w->on_bg_color = UI_ELEMENT_RED;
    ui_element_apply_attrs(w, ui_button_class);
    if (w->caption != nullptr) lv_label_set_text_static(w->caption, w->text != nullptr ? w->text : "");
  }
  if (flags & UI_BUTTON_SHOW_STATE) {
    ui_button_update(w);
    w->bindings[0] = {ui_element_var(e), 2};
  }
}

void Detect(ui_widget* w, uint64_t, bool changed) {
  if ((w->element[UI_BUTTON_FLAGS] & UI_BUTTON_SHOW_STATE) && changed) w->dirty = 1;
}

int32_t Toggle(ui_widget* w, const uint16_t* el, int32_t v, int32_t lo, int32_t hi) {
  if (v == lo) {
    v = hi;
  } else if (v == hi) {
    v = lo;
  } else {
    v = v == 0 ? hi : lo;
  }
  if (ui_element_word(el, UI_BUTTON_FLAGS) & UI_BUTTON_SHOW_STATE) {
    w->state = (w->state & 1u) ^ 1u;
    v = w->state == 1u ? hi : lo;
  }
  return v;
}

void Event(ui_widget* w, lv_event_code_t code) {
  const uint16_t* el = w->element;
  bool pressed = code == LV_EVENT_PRESSED;
  bool long_press = code == LV_EVENT_LONG_PRESSED || code == LV_EVENT_LONG_PRESSED_REPEAT;
  if (!pressed && !long_press && code != LV_EVENT_SHORT_CLICKED && code != LV_EVENT_RELEASED) return;
  if (ui_widget_gated(el)) {
    if (pressed) ui_widget_request_code(w);
    return;
  }
  uint16_t accel_ms = dev_holding_regs[HR_LONG_PRESS_ACCEL_MS];
  uint64_t now = dev_tick_ms();
  if (long_press && accel_ms != 0 && press.accel_at < now) press.accel = 1;
  if (pressed) {
    press.accel = 0;
    press.accel_at = now + accel_ms;
  }
  ui_widget_show_popup_labels(el[UI_EL_VAR]);

  int32_t v = static_cast<int16_t>(*ui_element_var(el));
  int32_t lo = ui_element_signed(el, UI_BUTTON_LOW);
  int32_t hi = ui_element_signed(el, UI_BUTTON_HIGH);
  int32_t step = ui_element_word(el, UI_BUTTON_STEP);
  int32_t held_step = press.accel ? 10 * step : step;
  switch (ui_element_word(el, UI_BUTTON_ACTION)) {
    case kNone:
      return;
    case kToggle:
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
        if (!press.dimmer_dir) {
          w->ramp_step = w->ramp_step < 0 ? step : -step;
          press.dimmer_dir = 1;
        }
        v += w->ramp_step;
      } else if (code == LV_EVENT_SHORT_CLICKED) {
        w->ramp_step = -step;
        if (v > lo) {
          v = lo;
        } else {
          v = w->level > lo ? w->level : hi;
        }
      } else if (code == LV_EVENT_RELEASED) {
        press.dimmer_dir = 0;
      }
      if (v > hi) v = hi;
      if (v < lo) v = lo;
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
      if (v > hi) v = lo;
      break;
    case kMomentary:
      if (pressed) v = hi;
      if (code == LV_EVENT_RELEASED) v = lo;
      break;
    default:
      break;
  }
  ui_widget_write(el, v);
  ui_widget_lock(el);
}

}  // namespace

const ui_element_class ui_button_class = {
    Create, &lv_btn_class, &lv_obj_class, true, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, AddEvents,
    Build, Detect, ui_button_update, Event,
};

const ui_button_press& ui_button_press_state() { return press; }

void ui_button_reset_press_for_test() { press = {0, 0, 0}; }

void ui_button_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr) return;
  int32_t v = static_cast<int16_t>(*ui_element_var(e));
  if (v == static_cast<int16_t>(e[UI_BUTTON_LOW])) {
    w->state = 0;
  } else if (v == static_cast<int16_t>(e[UI_BUTTON_HIGH])) {
    w->state = 1;
  }
  if ((e[UI_BUTTON_FLAGS] & (UI_BUTTON_PLAIN | UI_BUTTON_SHOW_STATE)) == UI_BUTTON_SHOW_STATE) {
    ui_button_show_state(w, w->state);
  }
}

void ui_button_show_state(ui_widget* w, uint32_t state) {
  if (w->obj == nullptr) return;
  bool on = state == 1;
  const char* text = on ? w->on_text : w->text;
  uint16_t text_color = on ? w->on_text_color : w->text_color;
  uint16_t bg = on ? w->on_bg_color : w->bg_color;
  if (w->caption != nullptr) {
    if (text != nullptr) lv_label_set_text_static(w->caption, text);
    lv_obj_set_style_text_color(w->caption, ui_element_color(text_color), LV_PART_MAIN);
  }
  lv_obj_set_style_bg_opa(w->obj, bg == UI_COLOR_NONE ? LV_OPA_TRANSP : LV_OPA_COVER, LV_PART_MAIN);
  lv_obj_set_style_bg_color(w->obj, ui_element_color(bg), LV_PART_MAIN);
}
