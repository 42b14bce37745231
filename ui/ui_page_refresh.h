// Page refresh: finds the watched register words that changed since the last look and
// updates their widgets, through their element classes, on the following step.
#pragma once

#include <cstdint>

#include "ui/ui_config.h"

constexpr uint32_t UI_SNAPSHOT_WORDS = 500;  // HR[0..499]

// Where the refresh stands; written only here.
struct ui_refresh_state {
  uint16_t snapshot[UI_SNAPSHOT_WORDS];  // the copy of HR[0..499] against which changes are found
  bool update_pending;                   // the next step runs the update phase
  uint8_t update_cursor;                 // widget the update phase is at
};
const ui_refresh_state& ui_page_refresh_state();

// A change of the page register for the page flow, raised by the refresh (or by the flow
// itself for a change the refresh did not see) and taken by the flow; written only here.
struct ui_page_request {
  uint8_t rebuild;  // changed to a page without access code: build it
  uint8_t waiting;  // changed to a page with an access code, held back until it is entered
  uint16_t page;    // with waiting: the page asked for
  uint16_t code;    // with waiting: its access code
};
const ui_page_request& ui_page_refresh_request();
void ui_page_refresh_request_rebuild();
// Holds a change to `page` back until `code` is entered; a later one takes its place.
void ui_page_refresh_hold_back(uint16_t page, uint16_t code);
// The page flow has built the page, or served the held-back change (granted or dropped).
void ui_page_refresh_take_rebuild();
void ui_page_refresh_drop_page_request();

// One refresh step: page change, then the detection or the update phase, alternately.
void ui_page_refresh();
// Whether a register word that w watches differs from its snapshot word.
bool ui_page_refresh_changed(const ui_widget* w);
// After a build: the snapshot becomes HR[0..499] and the next step detects.
void ui_page_refresh_reset();
