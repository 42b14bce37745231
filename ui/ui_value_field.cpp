#include "ui/ui_value_field.h"

#include <cstring>

#include "device/c_locale.h"
#include "device/registers.h"
#include "ui/i18n.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_widget.h"

namespace {

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_textarea_create(parent); }

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_VALUE_FIELD_FLAGS - 3; }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, ui_element_attr_bg},
    {UI_ATTR_TEXT_COLOR, false, ui_element_attr_text_color},
    {UI_ATTR_BORDER_COLOR, false, ui_element_attr_border},
    {UI_ATTR_PADDING, false, ui_element_attr_padding},
};

void AddEvents(ui_widget* w, lv_event_cb_t) { lv_obj_add_event_cb(w->obj, ui_value_field_clicked, LV_EVENT_CLICKED, w); }

void Build(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_set_style_text_font(w->obj, ui_element_font(e[UI_VALUE_FIELD_FONT_SIZE]), UI_ELEMENT_MAIN);
  lv_obj_set_style_text_color(w->obj, ui_element_color(dev_holding_regs[HR_TEXT_COLOR]), UI_ELEMENT_MAIN);
  ui_element_apply_attrs(w, ui_value_field_class);
  ui_value_field_update(w);
  if (e[UI_VALUE_FIELD_MODE] == UI_VALUE_FIELD_NUMBER) w->bindings[0] = {ui_element_var(e), 2};
  if (e[UI_VALUE_FIELD_MODE] == UI_VALUE_FIELD_TIME_OF_DAY) w->bindings[0] = {ui_element_var(e), 4};
}

}  // namespace

const ui_element_class ui_value_field_class = {
    Create, &lv_textarea_class, nullptr, true, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, AddEvents,
    Build, nullptr, ui_value_field_update, nullptr,
};

void ui_value_field_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !lv_obj_check_type(w->obj, &lv_textarea_class) ||
      (e[UI_VALUE_FIELD_FLAGS] & UI_VALUE_FIELD_HIDDEN))
    return;
  char text[20];
  uint16_t v = *ui_element_var(e);
  if (e[UI_VALUE_FIELD_MODE] == UI_VALUE_FIELD_NUMBER) {
    dev_c_locale_snprintf(text, sizeof text, "%d", int{v});
  } else if (e[UI_VALUE_FIELD_MODE] == UI_VALUE_FIELD_TIME_OF_DAY) {
    unsigned minutes = e[UI_EL_VAR] >= 99 ? 0u : unsigned{*ui_element_var(e, 1)};
    dev_c_locale_snprintf(text, sizeof text, "%02u:%02u", unsigned{v}, minutes);
  } else {
    std::strcpy(text, "Err!");
  }
  lv_textarea_set_text(w->obj, text);
}

void ui_value_field_clicked(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_CLICKED) return;
  ui_widget* w = static_cast<ui_widget*>(lv_event_get_user_data(e));
  if (w == nullptr || w->element == nullptr) return;
  const uint16_t* el = w->element;
  if (el[UI_EL_TYPE] != UI_ELEMENT_VALUE_FIELD) return;
  uint16_t var = el[UI_EL_VAR];

  if (ui_widget_gated(el)) {
    ui_widget_request_code(w);
    return;
  }

  bool hide = (el[UI_VALUE_FIELD_FLAGS] & UI_VALUE_FIELD_HIDDEN) != 0;
  char text[24] = "";
  const char* title;
  uint32_t mode;
  switch (el[UI_VALUE_FIELD_MODE]) {
    case UI_VALUE_FIELD_NUMBER:
      if (!hide) dev_c_locale_snprintf(text, sizeof text, "%d", static_cast<int>(*ui_element_var(el)));
      title = "Enter value";
      mode = UI_INPUT_VALUE;
      break;
    case UI_VALUE_FIELD_TIME_OF_DAY:
      if (!hide) {
        unsigned minutes = var < 99 ? *ui_element_var(el, 1) : 0u;
        dev_c_locale_snprintf(text, sizeof text, "%02u:%02u", static_cast<unsigned>(*ui_element_var(el)), minutes);
      }
      title = "Enter time";
      mode = UI_INPUT_TIME_HM;
      break;
    default:
      return;
  }
  ui_input_dialog_open_value(w, i18n_get_text(title), text, mode);
}
