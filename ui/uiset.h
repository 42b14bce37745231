// The settings screens (Common settings, SW / HW Info, Date / time, Modbus slave port)
// and the standby picture screen. Each create function builds its screen and stores it
// in its pointer without loading it; a screen deletes itself when it has been unloaded,
// and every pointer of a screen and its controls is none while the screen does not exist.
// Controls raise requests to the page flow (uiset_state) instead of opening dialogs.
#pragma once

#include <cstdint>

#include "lvgl.h"

// The objects of the settings screens and of the standby picture screen, each none while
// its screen does not exist. Written only by this module.
struct uiset_state {
  lv_obj_t* common_screen;       // Common settings
  lv_obj_t* hwinfo_screen;       // SW / HW Info
  lv_obj_t* datetime_screen;     // Date / time settings
  lv_obj_t* modbus_screen;       // Modbus slave port settings
  lv_obj_t* picture_screen;      // the standby picture
  lv_obj_t* brightness_slider;   // Common: standby (left value) and active brightness
  lv_obj_t* temp_offset_roller;  // Common: temperature offset, option i = i - 10 tenths
  lv_obj_t* date_textarea;       // Date / time: the date
  lv_obj_t* time_textarea;       // Date / time: the time
  lv_obj_t* address_spinbox;     // Modbus: slave address
  lv_obj_t* baud_dropdown;       // Modbus: baud rate
  lv_obj_t* parity_dropdown;     // Modbus: parity
  lv_obj_t* mode_dropdown;       // Modbus: mode
  lv_obj_t* io_variant_label;    // SW / HW Info: the I/O variant
  lv_obj_t* comm_variant_label;  // SW / HW Info: the communication variant
  lv_style_t style_ok;           // a self-test row that passed; empty while no SW / HW Info screen exists
  uint64_t datetime_next_ms;     // tick of the next update of the Date / time screen
  // What the screens ask of the page flow, which takes each when it serves it:
  uint8_t code_request;          // a locked control asks for the access code
  uint8_t entry_request;         // the date or time field asks for its dialog
  uint8_t entry_kind;            // with entry_request: 2 date, 3 time
  uint8_t screen_changed;        // a swipe or the picture screen loaded another screen
};
const uiset_state& uiset_get_state();

enum uiset_request : uint8_t {
  UISET_REQUEST_CODE = 1,    // code_request
  UISET_REQUEST_ENTRY = 2,   // entry_request and its kind
  UISET_REQUEST_SCREEN = 4,  // screen_changed
};
// Clears the requests named (an OR of uiset_request): the flow has served them.
void uiset_take_requests(uint8_t requests);
// Raise a request as a locked control, the date (kind 2) or time (3) field, and a swipe
// that has loaded another screen do.
void uiset_request_code();
void uiset_request_entry(uint8_t kind);
void uiset_request_screen_change();

// When the pool has no room for a screen, its pointer stays none.
void uiset_common_screen_create();
void uiset_hwinfo_screen_create();
void uiset_datetime_screen_create();
void uiset_modbus_slave_screen_create();
// Full-screen picture file `number`; a press loads ui_page_screen().
void uiset_picture_screen_create(uint32_t number);

// Stores the offset roller and the brightness slider: HR[507], HR[515], HR[513], then
// the copies HR[154] and HR[155]. Nothing while the Common settings screen does not exist.
void uiset_common_save();
// Stores nothing.
void uiset_modbus_slave_save();

// Refresh function while the Date / time screen shows: the date and time texts, every 100 ms.
void uiset_datetime_screen_refresh();
// The Date / time texts are next updated once the tick has passed `tick`.
void uiset_datetime_refresh_at(uint64_t tick);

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
