// What a touch on a configured widget does, beside what its element class does: the
// handler that hands touches to the class, the access-code gate, the register lock and
// the popup labels.
#pragma once

#include <cstdint>

#include "lvgl.h"
#include "ui/ui_config.h"

// A protected control's touch, held back by the code gate until the access code is
// entered. Written only here: by ui_widget_request_code and ui_widget_drop_request.
struct ui_pending_action {
  uint8_t waiting;    // an action waits for the code
  uint16_t code;      // the code that grants it: HR_ACCESS_CODE when it was held back
  lv_obj_t* target;   // the object whose event was held back
  ui_widget* widget;  // its widget record
};
// The action waiting for the code (waiting 0 and all else none while none waits).
const ui_pending_action& ui_widget_pending();

// The register the host may not write singly while the lock runs. Written only here: by
// ui_widget_lock and ui_widget_lock_step.
struct ui_register_lock {
  uint32_t reg;          // the locked holding register; 0xFFFFFFFF = none
  int32_t countdown_ms;  // ms left of the lock; 0 = not locked
};
const ui_register_lock& ui_widget_register_lock();
void ui_widget_set_lock_for_test(uint32_t reg, int32_t countdown_ms);

// Whether a touch on the element must first have the access code: a code is set, the
// unlock grace is not running and the element's user variable is protected.
bool ui_widget_gated(const uint16_t* element);
// Holds w's touch back until the access code is entered; a later one takes its place.
void ui_widget_request_code(ui_widget* w);
// Forgets the held-back touch: granted, refused, or its widget is gone.
void ui_widget_drop_request();
// The element's user variable receives the low 16 bits of v.
void ui_widget_write(const uint16_t* element, int32_t v);
// Locks the element's user variable against the host's single writes for HR_REG_LOCK_MS.
void ui_widget_lock(const uint16_t* element);
// One 100 ms step of the lock: its time counts down, and a lock whose time is 0 ends.
void ui_widget_lock_step();

// Whether user variable n (taken modulo 100) is protected by the access code.
bool ui_widget_is_protected(uint32_t n);
// Shows the popup labels of the current page bound to word n, each for its full time from now.
void ui_widget_show_popup_labels(uint16_t n);
