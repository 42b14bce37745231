// The settings screens (Common settings, SW / HW Info, Date / time, Modbus slave port)
// and the standby picture screen. Each create function builds its screen and stores it
// in its pointer without loading it; a screen deletes itself when it has been unloaded,
// and every pointer of a screen and its controls is none while the screen does not exist.
// Controls raise the flow's request flags (ui/ui_flow_state.h) instead of opening dialogs.
#pragma once

#include <cstdint>

#include "lvgl.h"

extern lv_obj_t* uiset_common_screen;
extern lv_obj_t* uiset_hwinfo_screen;
extern lv_obj_t* uiset_datetime_screen;
extern lv_obj_t* uiset_modbus_screen;
extern lv_obj_t* uiset_picture_screen;

extern lv_obj_t* uiset_brightness_slider;
extern lv_obj_t* uiset_temp_offset_roller;
extern lv_obj_t* uiset_date_textarea;
extern lv_obj_t* uiset_time_textarea;
extern lv_obj_t* uiset_address_spinbox;
extern lv_obj_t* uiset_baud_dropdown;
extern lv_obj_t* uiset_parity_dropdown;
extern lv_obj_t* uiset_mode_dropdown;
extern lv_obj_t* uiset_io_variant_label;
extern lv_obj_t* uiset_comm_variant_label;

// Background of a self-test row that passed.
extern lv_style_t uiset_style_ok;
// Tick of the next update of the Date / time screen.
extern uint64_t uiset_datetime_next_ms;

// When the pool has no room for a screen, its pointer stays none.
void uiset_common_screen_create();
void uiset_hwinfo_screen_create();
void uiset_datetime_screen_create();
void uiset_modbus_slave_screen_create();
// Full-screen picture file `number`; a press loads ui_page_screen.
void uiset_picture_screen_create(uint32_t number);

// Stores the offset roller and the brightness slider: HR[507], HR[515], HR[513], then
// the copies HR[154] and HR[155]. Nothing while the Common settings screen does not exist.
void uiset_common_save();
// Stores nothing.
void uiset_modbus_slave_save();

// Refresh function while the Date / time screen shows: the date and time texts, every 100 ms.
void uiset_datetime_screen_refresh();

// Event handlers.
void uiset_common_gesture_cb(lv_event_t* e);
void uiset_hwinfo_gesture_cb(lv_event_t* e);
void uiset_datetime_gesture_cb(lv_event_t* e);
void uiset_modbus_slave_gesture_cb(lv_event_t* e);
void uiset_screen_unloaded_cb(lv_event_t* e);
void uiset_common_unload_start_cb(lv_event_t* e);
void uiset_modbus_slave_unload_start_cb(lv_event_t* e);
void uiset_brightness_slider_cb(lv_event_t* e);
void uiset_temp_offset_roller_cb(lv_event_t* e);
void uiset_date_clicked_cb(lv_event_t* e);
void uiset_time_clicked_cb(lv_event_t* e);
void uiset_address_plus_cb(lv_event_t* e);
void uiset_address_minus_cb(lv_event_t* e);
void uiset_modbus_dropdown_cb(lv_event_t* e);
void uiset_picture_pressed_cb(lv_event_t* e);

// Copies fmt into out (size bytes, always terminated), putting a, then b, in place of each
// "%s" and "%" in place of "%%"; any other '%' is copied as it stands. A missing argument
// counts as "".
void uiset_format(char* out, uint32_t size, const char* fmt, const char* a, const char* b = nullptr);
