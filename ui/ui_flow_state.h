// State shared by the user interface's task flow and the handlers that feed it:
// request flags, countdowns and entered-value flags. Each is defined once, in
// ui_flow_state.cpp.
#pragma once

#include <cstdint>

// Seconds left before the open dialog is closed, and before the settings screens
// return to the page screen; 0 = not counting.
extern int32_t ui_dialog_countdown;
extern int32_t ui_settings_countdown;

// Seconds left of the unlock grace; nonzero: protected controls act without asking.
extern int32_t ui_unlock_countdown;

// Value dialogs and the access code (the keypad dialog and the code gate).
#include "lvgl.h"
struct ui_widget;
// The open password, date or time dialog.
extern lv_obj_t* ui_code_dialog;
// The open value dialog, and the value field whose value it asks for.
extern lv_obj_t* ui_value_dialog;
extern ui_widget* ui_value_dialog_widget;
// A value dialog has been opened.
extern int32_t ui_value_dialog_request;
// The access code that grants each page change or settings request waiting for one; 0
// while none waits (a held-back widget touch carries its own, ui_widget_pending). A page
// change needs its page's code, a settings control HR_ACCESS_CODE. One password dialog
// serves them all, and an entry grants only the requests whose code it is; the others are
// dropped.
struct ui_access_codes {
  uint16_t page;
  uint16_t settings;
};
extern ui_access_codes ui_required_code;
// Set to 1 by the password dialog when the number entered, ui_entered_code, is one of the
// required codes or that of the held-back widget touch.
extern int32_t ui_code_accepted;
extern uint16_t ui_entered_code;

// The register the host may not write singly while ui_lock_countdown_ms (ms) is not 0;
// 0xFFFFFFFF = none.
extern uint32_t ui_locked_reg;
extern int32_t ui_lock_countdown_ms;
