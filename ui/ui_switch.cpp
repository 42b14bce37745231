#include "ui/ui_switch.h"

#include "ui/ui_widget.h"

namespace {

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_switch_create(parent); }

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_SWITCH_ON - 3; }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, ui_element_attr_bg},
    {UI_ATTR_INDICATOR_COLOR, false, ui_element_attr_indicator_color},
    {UI_ATTR_KNOB_COLOR, false, ui_element_attr_knob_color},
};

void AddEvents(ui_widget* w, lv_event_cb_t touch) { lv_obj_add_event_cb(w->obj, touch, LV_EVENT_VALUE_CHANGED, w); }

void Build(ui_widget* w) {
  ui_element_apply_attrs(w, ui_switch_class);
  ui_switch_update(w);
  w->bindings[0] = {ui_element_var(w->element), 2};
}

void Event(ui_widget* w, lv_event_code_t code) {
  const uint16_t* el = w->element;
  if (ui_widget_gated(el)) {
    ui_widget_request_code(w);
    return;
  }
  if (code != LV_EVENT_VALUE_CHANGED) return;
  bool on = lv_obj_has_state(w->obj, LV_STATE_CHECKED);
  ui_widget_write(el, on ? ui_element_signed(el, UI_SWITCH_ON) : ui_element_signed(el, UI_SWITCH_OFF));
  ui_widget_lock(el);
  ui_widget_show_popup_labels(el[UI_EL_VAR]);
}

}  // namespace

const ui_element_class ui_switch_class = {
    Create, &lv_switch_class, nullptr, true, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, AddEvents,
    Build, nullptr, ui_switch_update, Event,
};

void ui_switch_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !lv_obj_check_type(w->obj, &lv_switch_class)) return;
  int32_t v = static_cast<int16_t>(*ui_element_var(e));
  if (v == static_cast<int16_t>(e[UI_SWITCH_OFF])) {
    lv_obj_clear_state(w->obj, LV_STATE_CHECKED);
  } else if (v == static_cast<int16_t>(e[UI_SWITCH_ON])) {
    lv_obj_add_state(w->obj, LV_STATE_CHECKED);
  }
}
