// Switch elements: on when the user variable holds the on value, off for the off value;
// switching writes the one or the other.
#pragma once

#include "ui/ui_element.h"

extern const ui_element_class ui_switch_class;

void ui_switch_update(ui_widget* w);
