// Button elements: the nine actions on the user variable (with long-press repeat and a
// tenfold step once the press has lasted the acceleration time), an optional caption and
// an on-state look that follows the user variable; or a plain, invisible touch area.
#pragma once

#include <cstdint>

#include "ui/ui_element.h"

extern const ui_element_class ui_button_class;

// The press in progress, shared by all buttons; written only here.
struct ui_button_press {
  uint8_t accel;       // long-press steps of up and down buttons are tenfold (from accel_at on)
  uint64_t accel_at;   // tick ms from which they become tenfold: the press plus HR_LONG_PRESS_ACCEL_MS
  uint8_t dimmer_dir;  // a dimmer has chosen its ramp direction during this long press
};
const ui_button_press& ui_button_press_state();
// Forgets the press (the tests' fresh device).
void ui_button_reset_press_for_test();

void ui_button_update(ui_widget* w);
// Paints a button in state 1 (on) or 0 (off).
void ui_button_show_state(ui_widget* w, uint32_t state);
