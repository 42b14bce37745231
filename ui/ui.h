// The device user interface and its control flow: start-up and close, the screen-flow and
// countdown tasks (cooperative: each returns when it must wait and resumes at its 16-bit
// resume point), and the touch and gesture handlers that feed them.
#pragma once

#include <cstdint>

#include "lvgl.h"
// The device core starts the picture file driver with the user interface.
#include "ui/lvport.h"

// The current refresh function: called by the countdown task on every pass while set.
using ui_refresh_fn_t = void (*)();
extern ui_refresh_fn_t ui_refresh_fn;

extern uint16_t ui_thread_lc;  // resume point of ui_thread; 0 = start
extern uint16_t ui_timer_lc;   // resume point of ui_timer_thread; 0 = start

extern uint64_t ui_inactivity_deadline;  // tick ms; all ones = never
extern uint64_t ui_timer_next_100ms;
extern uint64_t ui_timer_next_1s;
extern uint8_t ui_settings_request;
extern uint8_t ui_swipe_count;
extern uint64_t ui_last_swipe_ms;  // tick of the last counted swipe; 0 = none

// Prepares the page screen, the configuration tables, the language and the tasks; what an
// earlier start made goes first, as at ui_close.
void ui_init();
// Device close: deletes the page's widgets and the dialogs, drops the requests waiting for
// a code, lets a press held now reach nothing until its release, then releases the tables.
void ui_close();
// Runs ui_thread, then ui_timer_thread.
void ui_task();
// Screen flow; returns 0 while waiting, 1 when it yielded.
int ui_thread(uint16_t* lc);
// Countdowns and refresh; returns 1.
int ui_timer_thread(uint16_t* lc);
// The pointer's pressed state changed (nonzero = pressed).
void ui_on_touch(uint32_t pressed);
// LV_EVENT_GESTURE of ui_page_screen: swipe paging, three downward swipes for the settings.
void ui_screen_gesture(lv_event_t* e);
