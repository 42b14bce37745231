#include "ui/ui_flow_state.h"

#include "ui/ui.h"

int32_t ui_dialog_countdown = 0;
int32_t ui_settings_countdown = 0;
int32_t ui_unlock_countdown = 0;

int32_t ui_settings_code_request = 0;
int32_t ui_settings_entry_request = 0;
int32_t ui_settings_entry_kind = 0;
int32_t ui_screen_changed = 0;

lv_obj_t* ui_code_dialog = nullptr;
lv_obj_t* ui_value_dialog = nullptr;
ui_widget* ui_value_dialog_widget = nullptr;
int32_t ui_value_dialog_request = 0;
uint8_t ui_code_request_widget = 0;
lv_obj_t* ui_pending_event_target = nullptr;
ui_widget* ui_pending_event_data = nullptr;
ui_access_codes ui_required_code = {0, 0, 0};
int32_t ui_code_accepted = 0;
uint16_t ui_entered_code = 0;

uint32_t ui_locked_reg = 0xFFFFFFFFu;
int32_t ui_lock_countdown_ms = 0;

bool ui_register_locked(uint32_t index) { return ui_lock_countdown_ms != 0 && index == ui_locked_reg; }
