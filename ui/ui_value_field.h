// Value-field elements: a number or a time of day of the user variable, entered through
// the keypad dialog when the field is clicked.
#pragma once

#include "lvgl.h"
#include "ui/ui_element.h"

extern const ui_element_class ui_value_field_class;

void ui_value_field_update(ui_widget* w);
// LV_EVENT_CLICKED of a value field (user data = its ui_widget): asks for the access
// code when the field is gated, else opens the value dialog.
void ui_value_field_clicked(lv_event_t* e);
