// The device user interface and its control flow: start-up and close, the screen-flow and
// countdown tasks (cooperative: each returns when it must wait and resumes at its 16-bit
// resume point), and the touch and gesture handlers that feed them.
#pragma once

#include <cstdint>

#include "lvgl.h"
// The device core starts the picture file driver with the user interface.
#include "ui/lvport.h"

using ui_refresh_fn_t = void (*)();

// The state of the control flow, written only by this module.
struct ui_flow {
  ui_refresh_fn_t refresh_fn;    // called by the countdown task on every pass while set
  uint16_t thread_lc;            // resume point of ui_thread; 0 = start
  uint16_t timer_lc;             // resume point of ui_timer_thread; 0 = start
  uint64_t inactivity_deadline;  // tick ms after which the standby picture shows; all ones = never
  uint64_t timer_next_100ms;     // tick of the countdown task's next 100 ms step
  uint64_t timer_next_1s;        // tick of its next 1 s step
  uint8_t settings_request;      // the settings screens were asked for
  uint8_t swipe_count;           // downward swipes counted towards the settings
  uint64_t last_swipe_ms;        // tick of the last counted swipe; 0 = none
  int32_t shown_page;            // the page built last; -1 when none was since the start
  int32_t granted_page;          // the page whose code was entered, which the next build shows
  lv_obj_t* code_dialog;         // the open password, date or time dialog
  int32_t dialog_countdown;      // seconds before the open dialog is closed; 0 = not counting
  int32_t settings_countdown;    // seconds before the settings screens give way to the pages; 0 = not counting
};
const ui_flow& ui_get_flow();

// Installs the refresh function (none stops the refresh).
void ui_set_refresh(ui_refresh_fn_t fn);
// Asks for the settings screens, as three downward swipes do.
void ui_request_settings();
// Puts the flow back to its state before the first start (the tests' fresh device).
void ui_reset_flow_for_test();
// Forces the dialog and settings countdowns (seconds).
void ui_set_countdowns_for_test(int32_t dialog_s, int32_t settings_s);

// Prepares the page screen, the configuration tables, the language and the tasks; what an
// earlier start made goes first, as at ui_close.
void ui_init();
// Device close: deletes the page's widgets and the dialogs, drops the requests waiting for
// a code, lets a press held now reach nothing until its release, then releases the tables.
void ui_close();
// Stops the page refresh, releases the tables of all pages and sets the page count to 0.
void ui_config_free();
// Runs ui_thread, then ui_timer_thread.
void ui_task();
// Screen flow; returns 0 while waiting, 1 when it yielded.
int ui_thread(uint16_t* lc);
// Countdowns and refresh; returns 1.
int ui_timer_thread(uint16_t* lc);
// The pointer's pressed state changed (nonzero = pressed).
void ui_on_touch(uint32_t pressed);
// True while the register lock shields holding register `index` from the host's single writes.
bool ui_register_locked(uint32_t index);
// LV_EVENT_GESTURE of ui_page_screen(): swipe paging, three downward swipes for the settings.
void ui_screen_gesture(lv_event_t* e);
