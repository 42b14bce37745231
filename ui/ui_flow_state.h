// State that the user interface's task flow shares with the handlers that feed it and
// with the device core: the countdowns and the settings code, written only by the flow
// (ui.cpp), and the register lock, written only by the widget module (ui_widget.cpp).
// Each is defined once, in ui_flow_state.cpp.
#pragma once

#include <cstdint>

// Seconds left before the open dialog is closed, and before the settings screens
// return to the page screen; 0 = not counting.
extern int32_t ui_dialog_countdown;
extern int32_t ui_settings_countdown;

// Seconds left of the unlock grace; nonzero: protected controls act without asking.
extern int32_t ui_unlock_countdown;

// The access code that grants the settings request waiting for one, HR_ACCESS_CODE; 0
// while none waits. A held-back page change (ui_page_refresh_request) and widget touch
// (ui_widget_pending) carry their own. One password dialog serves them all, and an entry
// grants only the requests whose code it is; the others are dropped.
struct ui_access_codes {
  uint16_t settings;
};
extern ui_access_codes ui_required_code;

// The register the host may not write singly while ui_lock_countdown_ms (ms) is not 0;
// 0xFFFFFFFF = none. Read by the device core's single-register write.
extern uint32_t ui_locked_reg;
extern int32_t ui_lock_countdown_ms;
