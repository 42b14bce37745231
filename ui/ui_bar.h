// Bar elements: show the user variable within their range.
#pragma once

#include "ui/ui_element.h"

extern const ui_element_class ui_bar_class;

void ui_bar_update(ui_widget* w);
