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

// One refresh step: page change, then the detection or the update phase, alternately.
void ui_page_refresh();
// Whether a register word that w watches differs from its snapshot word.
bool ui_page_refresh_changed(const ui_widget* w);
// After a build: the snapshot becomes HR[0..499] and the next step detects.
void ui_page_refresh_reset();
