// Label elements: a text from one of the value kinds (a static text, a text list, a user
// text, a number, the clock, sensor values) between a prefix and a suffix; a label may be a
// popup that shows for a while after its user variable was written from the display.
#pragma once

#include <cstdint>

#include "ui/ui_element.h"

extern const ui_element_class ui_label_class;

// Formats of value kind 6 by index; index 0 takes the label's format attribute.
extern const char* const ui_label_number_formats[6];

// The label's text from its value kind.
void ui_label_update(ui_widget* w);
// The label's watched words by value kind (after ui_label_update).
void ui_label_set_bindings(ui_widget* w);
