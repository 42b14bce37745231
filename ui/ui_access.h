// Who may act without a code: the unlock grace and the code the settings screens wait
// for. Written by the control flow (ui.cpp) through these functions; read by the widgets,
// the settings screens and the password dialog.
#pragma once

#include <cstdint>

// The access code that grants the settings request waiting for one, HR_ACCESS_CODE; 0
// while none waits. A held-back page change (ui_page_request) and widget touch
// (ui_widget_pending) carry their own. One password dialog serves them all, and an entry
// grants only the requests whose code it is; the others are dropped.
struct ui_access_codes {
  uint16_t settings;
};

struct ui_access_state {
  int32_t unlock_countdown;  // seconds left of the unlock grace; nonzero: protected controls act without asking
  ui_access_codes required;  // the codes waiting requests need
};
const ui_access_state& ui_access();

void ui_access_set_unlock(int32_t seconds);
void ui_access_set_required(ui_access_codes codes);
