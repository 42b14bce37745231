#include "ui/ui_kind.h"

#include "ui/ui_bar.h"
#include "ui/ui_btnmatrix.h"
#include "ui/ui_button.h"
#include "ui/ui_image.h"
#include "ui/ui_label.h"
#include "ui/ui_slider.h"
#include "ui/ui_switch.h"
#include "ui/ui_value_field.h"

namespace {

// Indexed by the element type.
const ui_element_class* const kClasses[UI_KIND_TYPES] = {
    &ui_image_class,  &ui_label_class,  &ui_button_class,       &ui_slider_class,     &ui_bar_class,
    &ui_switch_class, nullptr,          &ui_value_field_class,  &ui_btnmatrix_class,
};

uint32_t FixedWords(const uint16_t* element, uint32_t fixed) {
  const ui_element_class* cls = ui_kind_class_of(element[UI_EL_TYPE]);
  return cls != nullptr ? cls->fixed_words(element, fixed) : 0;
}

int AttrForm(uint16_t type, uint8_t id) {
  const ui_element_class* cls = ui_kind_class_of(type);
  const ui_attr_rule* rule = cls != nullptr ? ui_element_attr_rule(*cls, id) : nullptr;
  if (rule == nullptr) return UI_CONFIG_ATTR_SKIPPED;
  return rule->text ? UI_CONFIG_ATTR_TEXT : UI_CONFIG_ATTR_NUMBER;
}

}  // namespace

const ui_config_checks ui_kind_checks = {FixedWords, AttrForm};

const ui_element_class* ui_kind_class_of(uint16_t type) { return type < UI_KIND_TYPES ? kClasses[type] : nullptr; }

bool ui_kind_has_widget(uint16_t type) { return ui_kind_class_of(type) != nullptr; }

void ui_kind_event(lv_event_t* e) {
  auto* w = static_cast<ui_widget*>(lv_event_get_user_data(e));
  if (w == nullptr || w->element == nullptr || w->obj == nullptr) return;
  const ui_element_class* cls = ui_kind_class_of(w->element[UI_EL_TYPE]);
  // Button matrices and value fields have handlers of their own.
  if (cls == nullptr || cls->event == nullptr) return;
  cls->event(w, lv_event_get_code(e));
}

bool ui_kind_is_built(const ui_widget& w, const uint16_t* element) {
  if (w.obj == nullptr || w.element != element) return false;
  const ui_element_class* cls = ui_kind_class_of(element[UI_EL_TYPE]);
  if (cls == nullptr) return false;
  return lv_obj_check_type(w.obj, cls->widget_class) ||
         (cls->other_widget_class != nullptr && lv_obj_check_type(w.obj, cls->other_widget_class));
}
