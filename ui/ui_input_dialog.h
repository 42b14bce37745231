// The keypad input dialog: a title with a close button, a one-line text area and a
// twelve-key keypad, styled by the theme as a message box; and the checks of what is
// entered in it (a value field's value, the access code, a date, a time).
#pragma once

#include <cstdint>

#include "lvgl.h"

struct ui_widget;

// Entry modes: which separators the keypad inserts while typing.
enum ui_input_mode : uint32_t {
  UI_INPUT_VALUE = 0,      // a number
  UI_INPUT_CODE = 1,       // the access code
  UI_INPUT_DATE = 2,       // dd/mm/yyyy: "/" after 2 and 5 characters
  UI_INPUT_TIME = 3,       // hh:mm:ss: ":" after 2 and 5 characters
  UI_INPUT_TIME_HM = 4,    // hh:mm of a value field: ":" after 2 characters
};

// The dialog object (created with lv_msgbox_class, whose record it fits in).
struct ui_input_dialog {
  lv_obj_t obj;
  lv_obj_t* title;      // also shows the error messages; none without title and close button
  lv_obj_t* close_btn;  // or none
  lv_obj_t* textarea;
  uint32_t mode;
};

// Longest entry of a value field's value (a number up to 65535, or hh:mm).
constexpr uint32_t UI_INPUT_VALUE_MAX_LENGTH = 5;

// A value field's dialog and the access code entered: written only by this module.
struct ui_input_state {
  lv_obj_t* value_dialog;   // the value dialog opened last (none once forgotten)
  ui_widget* value_widget;  // the value field whose value it asks for; cleared by a valid entry
  uint8_t value_request;    // a value dialog has been opened; the page flow takes it
  uint8_t code_accepted;    // the number entered in the password dialog is a waiting code
  uint16_t entered_code;    // that number
};
const ui_input_state& ui_input_dialog_state();
// Opens the value dialog of value field w, centred, with ui_input_dialog_value_entered as its ready
// callback, and raises value_request (not when the pool has no room for the dialog).
void ui_input_dialog_open_value(ui_widget* w, const char* title, const char* text, uint32_t mode);
// The page flow has served value_request.
void ui_input_dialog_take_value_request();
// Forgets the value dialog and its field (the dialog is not deleted).
void ui_input_dialog_forget_value();
// Forgets the code entered, before a password dialog.
void ui_input_dialog_reset_code();

// Twelve keys in four rows: 1 2 3 / 4 5 6 / 7 8 9 / backspace 0 new line.
const char** ui_input_dialog_keypad_map();

// A dialog on `parent`, or, for none, modal on its own backdrop on the top layer. The
// ready callback gets LV_EVENT_READY of the text area with the dialog as user data. In the
// access-code mode the text area hides what is typed (password mode). None when the pool
// has no room (nothing is left behind).
lv_obj_t* ui_input_dialog_create(lv_obj_t* parent, const char* title, lv_event_cb_t ready_cb,
                                 bool add_close_btn, const char* text, uint32_t max_length,
                                 uint32_t mode);
// Deletes the dialog, with its backdrop when it made one.
void ui_input_dialog_close(lv_obj_t* dialog);
// The same at the graphics library's next timer pass.
void ui_input_dialog_close_async(lv_obj_t* dialog);
lv_obj_t* ui_input_dialog_get_close_btn(lv_obj_t* dialog);
lv_obj_t* ui_input_dialog_get_textarea(lv_obj_t* dialog);
lv_obj_t* ui_input_dialog_get_title(lv_obj_t* dialog);

// LV_EVENT_CLICKED of the close button.
void ui_input_dialog_close_cb(lv_event_t* e);
// LV_EVENT_VALUE_CHANGED of the keypad; user data = the text area.
void ui_input_dialog_keypad_cb(lv_event_t* e);

// Ready callbacks (user data = the dialog). A valid entry closes the dialog; an invalid
// one shows "Wrong format!" ("Wrong!" for the code) as the title. The code is valid when it
// is the code of a waiting request (ui_access().required); 0 and the empty entry never are.
void ui_input_dialog_value_entered(lv_event_t* e);
void ui_input_dialog_password_entered(lv_event_t* e);
void ui_input_dialog_date_entered(lv_event_t* e);
void ui_input_dialog_time_entered(lv_event_t* e);
