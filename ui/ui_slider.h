// Slider elements: follow the user variable and, in mode 4, write it when moved, rounded to
// the step and kept within the range.
#pragma once

#include "ui/ui_element.h"

extern const ui_element_class ui_slider_class;

void ui_slider_update(ui_widget* w);
