#include "ui/ui_flow_state.h"

#include "ui/ui.h"

int32_t ui_dialog_countdown = 0;
int32_t ui_settings_countdown = 0;
int32_t ui_unlock_countdown = 0;

ui_access_codes ui_required_code = {0};

// Not 0, which would name register 0.
uint32_t ui_locked_reg = 0xFFFFFFFFu;
int32_t ui_lock_countdown_ms = 0;

bool ui_register_locked(uint32_t index) { return ui_lock_countdown_ms != 0 && index == ui_locked_reg; }
