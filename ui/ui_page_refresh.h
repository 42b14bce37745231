// Page refresh: finds the watched register words that changed since the last look and
// updates their widgets on the following step; label texts and the per-type updaters.
#pragma once

#include <cstdint>

#include "ui/ui_config.h"

constexpr uint32_t UI_SNAPSHOT_WORDS = 500;  // HR[0..499]

// The copy of HR[0..499] against which changes are found.
extern uint16_t ui_reg_snapshot[UI_SNAPSHOT_WORDS];
extern bool ui_update_pending;   // the next step runs the update phase
extern uint8_t ui_update_cursor; // widget the update phase is at

// Requests to the page flow (the code asked for goes to ui_required_code.page, ui_flow_state.h).
extern uint8_t ui_rebuild_request;    // HR[99] changed to a page without access code
extern uint8_t ui_code_request_page;  // HR[99] changed to a page with an access code
extern uint16_t ui_pending_page;      // the page asked for

// Formats of label kind 6 by index; index 0 takes the label's format attribute.
extern const char* const ui_number_formats[6];

// One refresh step: page change, then the detection or the update phase, alternately.
void ui_page_refresh();
// After a build: the snapshot becomes HR[0..499] and the next step detects.
void ui_refresh_reset();

// The label's text from its value kind.
void ui_label_update(ui_widget* w);
// The label's watched words by value kind (after ui_label_update).
void ui_label_set_bindings(ui_widget* w);

void ui_button_update(ui_widget* w);
// Paints a button in state 1 (on) or 0 (off).
void ui_button_show_state(ui_widget* w, uint32_t state);
void ui_slider_update(ui_widget* w);
void ui_bar_update(ui_widget* w);
void ui_switch_update(ui_widget* w);
void ui_value_field_update(ui_widget* w);
void ui_btnmatrix_update(ui_widget* w);

// Picture of a mode-3 image: the low byte of e(13 + v), v its user variable; a v beyond
// the element's fixed words gives the list's first picture (e13).
uint8_t ui_image_list_picture(const uint16_t* element);
