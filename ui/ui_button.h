// Button elements: the nine actions on the user variable (with long-press repeat and a
// tenfold step once the press has lasted the acceleration time), an optional caption and
// an on-state look that follows the user variable; or a plain, invisible touch area.
#pragma once

#include <cstdint>

#include "ui/ui_element.h"

extern const ui_element_class ui_button_class;

void ui_button_update(ui_widget* w);
// Paints a button in state 1 (on) or 0 (off).
void ui_button_show_state(ui_widget* w, uint32_t state);
