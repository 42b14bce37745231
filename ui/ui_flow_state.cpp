#include "ui/ui_flow_state.h"

int32_t ui_dialog_countdown = 0;
int32_t ui_settings_countdown = 0;
int32_t ui_unlock_countdown = 0;


lv_obj_t* ui_code_dialog = nullptr;
lv_obj_t* ui_value_dialog = nullptr;
ui_widget* ui_value_dialog_widget = nullptr;
int32_t ui_value_dialog_request = 0;
ui_access_codes ui_required_code = {0, 0};
int32_t ui_code_accepted = 0;
uint16_t ui_entered_code = 0;

uint32_t ui_locked_reg = 0xFFFFFFFFu;
int32_t ui_lock_countdown_ms = 0;
