#include "ui/ui_bar.h"

namespace {

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_bar_create(parent); }

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_BAR_MAX - 3; }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, ui_element_attr_bg},
    {UI_ATTR_INDICATOR_COLOR, false, ui_element_attr_indicator_color},
    {UI_ATTR_KNOB_COLOR, false, ui_element_attr_knob_color},
};

void Build(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_set_style_bg_opa(w->obj, LV_OPA_COVER, UI_ELEMENT_MAIN);
  lv_obj_set_style_bg_color(w->obj, ui_element_color(UI_ELEMENT_LIGHT_BLUE), UI_ELEMENT_MAIN);
  lv_bar_set_range(w->obj, static_cast<int16_t>(e[UI_BAR_MIN]), static_cast<int16_t>(e[UI_BAR_MAX]));
  ui_element_apply_attrs(w, ui_bar_class);
  ui_bar_update(w);
  w->bindings[0] = {ui_element_var(e), 2};
}

}  // namespace

const ui_element_class ui_bar_class = {
    Create, &lv_bar_class, nullptr, true, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, nullptr, Build,
    nullptr, ui_bar_update, nullptr,
};

void ui_bar_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !lv_obj_check_type(w->obj, &lv_bar_class)) return;
  lv_bar_set_value(w->obj, ui_element_var_within(e, UI_BAR_MIN, UI_BAR_MAX), LV_ANIM_OFF);
}
