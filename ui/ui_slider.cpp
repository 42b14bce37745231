#include "ui/ui_slider.h"

#include "ui/ui_widget.h"

namespace {

constexpr uint16_t kWrites = 4;  // the mode in which moving the slider writes

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_slider_create(parent); }

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_SLIDER_STEP - 3; }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, ui_element_attr_bg},
    {UI_ATTR_INDICATOR_COLOR, false, ui_element_attr_indicator_color},
    {UI_ATTR_KNOB_COLOR, false, ui_element_attr_knob_color},
};

void AddEvents(ui_widget* w, lv_event_cb_t touch) { lv_obj_add_event_cb(w->obj, touch, LV_EVENT_VALUE_CHANGED, w); }

void Build(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_set_style_bg_opa(w->obj, LV_OPA_COVER, UI_ELEMENT_MAIN);
  lv_obj_set_style_bg_color(w->obj, ui_element_color(UI_ELEMENT_LIGHT_BLUE), UI_ELEMENT_MAIN);
  lv_slider_set_range(w->obj, static_cast<int16_t>(e[UI_SLIDER_MIN]), static_cast<int16_t>(e[UI_SLIDER_MAX]));
  lv_obj_clear_flag(w->obj, LV_OBJ_FLAG_GESTURE_BUBBLE);
  ui_element_apply_attrs(w, ui_slider_class);
  ui_slider_update(w);
  w->bindings[0] = {ui_element_var(e), 2};
}

void Event(ui_widget* w, lv_event_code_t code) {
  const uint16_t* el = w->element;
  if (code != LV_EVENT_VALUE_CHANGED || ui_element_word(el, UI_SLIDER_MODE) != kWrites) return;
  ui_widget_show_popup_labels(el[UI_EL_VAR]);
  if (ui_widget_gated(el)) {
    ui_widget_request_code(w);
    return;
  }
  int32_t v = lv_slider_get_value(w->obj);
  int32_t step = ui_element_word(el, UI_SLIDER_STEP);
  if (step != 0) v = v / step * step;  // a step of 0 leaves the value unrounded
  int32_t lo = ui_element_signed(el, UI_SLIDER_MIN);
  int32_t hi = ui_element_signed(el, UI_SLIDER_MAX);
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  ui_widget_lock(el);
  ui_widget_write(el, v);
}

}  // namespace

const ui_element_class ui_slider_class = {
    Create, &lv_slider_class, nullptr, true, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, AddEvents,
    Build, nullptr, ui_slider_update, Event,
};

void ui_slider_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !lv_obj_check_type(w->obj, &lv_slider_class) || e[UI_SLIDER_MODE] == 0) return;
  lv_slider_set_value(w->obj, ui_element_var_within(e, UI_SLIDER_MIN, UI_SLIDER_MAX), LV_ANIM_OFF);
}
