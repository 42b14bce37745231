#include "ui/ui_element.h"

#include "device/registers.h"
#include "ui/fonts/fonts.h"
#include "ui/lvport.h"

const ui_attr_rule* ui_element_attr_rule(const ui_element_class& cls, uint8_t id) {
  for (size_t n = 0; n < cls.attr_count; ++n) {
    if (cls.attrs[n].id == id) return &cls.attrs[n];
  }
  return nullptr;
}

uint16_t ui_element_word(const uint16_t* element, uint32_t k) {
  return k < 4u + element[UI_EL_FIXED_COUNT] ? element[k] : 0;
}

int32_t ui_element_signed(const uint16_t* element, uint32_t k) {
  return static_cast<int16_t>(ui_element_word(element, k));
}

uint16_t* ui_element_var(const uint16_t* element, uint32_t offset) {
  return dev_registers_user_var(element[UI_EL_VAR] + offset);
}

int32_t ui_element_var_within(const uint16_t* element, uint32_t low, uint32_t high) {
  int32_t v = static_cast<int16_t>(*ui_element_var(element));
  if (v < ui_element_signed(element, low)) v = ui_element_signed(element, low);
  if (v > ui_element_signed(element, high)) v = ui_element_signed(element, high);
  return v;
}

void ui_element_apply_attrs(ui_widget* w, const ui_element_class& cls) {
  const uint16_t* el = w->element;
  // The count words may have been written since the reading: stay within what it covered.
  uint32_t left = ui_config_words_left(el);
  uint32_t i = 4u + el[UI_EL_FIXED_COUNT];
  for (uint32_t a = 0; a < el[UI_EL_ATTR_COUNT] && i < left; ++a) {
    uint32_t next = i + 1u + ui_config_attr_length(el[i]);
    if (next > left) break;
    const ui_attr_rule* rule = ui_element_attr_rule(cls, ui_config_attr_id(el[i]));
    if (rule != nullptr) rule->apply(w, el + i);
    i = next;
  }
}

void ui_element_set_bg(lv_obj_t* obj, uint16_t color, lv_style_selector_t selector) {
  lv_obj_set_style_bg_opa(obj, color == UI_COLOR_NONE ? LV_OPA_TRANSP : LV_OPA_COVER, selector);
  lv_obj_set_style_bg_color(obj, ui_element_color(color), selector);
}

void ui_element_set_border(lv_obj_t* obj, uint16_t color) {
  lv_obj_set_style_border_opa(obj, color == UI_COLOR_NONE ? LV_OPA_TRANSP : LV_OPA_COVER, UI_ELEMENT_MAIN);
  lv_obj_set_style_border_color(obj, ui_element_color(color), UI_ELEMENT_MAIN);
}

const lv_font_t* ui_element_font(uint16_t size) { return ui_fonts[ui_font_index(size)]; }

void ui_element_set_picture(lv_obj_t* img, uint8_t number) {
  char name[LVPORT_PICTURE_NAME_SIZE];
  lvport_picture_name(name, number);
  lv_img_set_src(img, name);
}

void ui_element_attr_bg(ui_widget* w, const uint16_t* a) { ui_element_set_bg(w->obj, a[1], UI_ELEMENT_MAIN); }

void ui_element_attr_text_color(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_text_color(w->obj, ui_element_color(a[1]), UI_ELEMENT_MAIN);
}

void ui_element_attr_border(ui_widget* w, const uint16_t* a) { ui_element_set_border(w->obj, a[1]); }

void ui_element_attr_padding(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_pad_all(w->obj, static_cast<lv_coord_t>(a[1]), UI_ELEMENT_MAIN);
}

void ui_element_attr_indicator_color(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_bg_opa(w->obj, LV_OPA_COVER, LV_PART_INDICATOR);
  lv_obj_set_style_bg_color(w->obj, ui_element_color(a[1]), LV_PART_INDICATOR);
}
void ui_element_attr_knob_color(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_bg_opa(w->obj, LV_OPA_COVER, LV_PART_KNOB);
  lv_obj_set_style_bg_color(w->obj, ui_element_color(a[1]), LV_PART_KNOB);
}
