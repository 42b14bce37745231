// What a touch on a configured widget does: button actions, slider, switch and button-matrix
// writes, popup labels, the access-code gate and the register lock.
#pragma once

#include <cstdint>

#include "lvgl.h"

// Long-press steps of up and down buttons are tenfold (from ui_long_press_accel_at on).
extern int32_t ui_long_press_accel;
extern uint64_t ui_long_press_accel_at;
// A dimmer has chosen its ramp direction during the current long press.
extern uint16_t ui_dimmer_dir_set;

// Handler of buttons, sliders and switches; user data = the widget record.
void ui_widget_event(lv_event_t* e);
// Handler of button matrices; user data = the widget record.
void ui_btnmatrix_event(lv_event_t* e);

// Whether user variable n (taken modulo 100) is protected by the access code.
bool ui_reg_is_protected(uint32_t n);
// Shows the popup labels of the current page bound to word n, each for its full time from now.
void ui_show_popup_labels(uint16_t n);
