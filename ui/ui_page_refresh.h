// Page refresh: finds the watched register words that changed since the last look and
// updates their widgets, through their element classes, on the following step.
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

// One refresh step: page change, then the detection or the update phase, alternately.
void ui_page_refresh();
// Whether a register word that w watches differs from its snapshot word.
bool ui_page_refresh_changed(const ui_widget* w);
// After a build: the snapshot becomes HR[0..499] and the next step detects.
void ui_page_refresh_reset();
