// Page building: one widget per element of the current page, made by its element class
// (the table of ui/ui_kind.h): styled from its defaults and element attributes, showing its current
// value, with the register words it watches.
#pragma once

#include <cstdint>

#include "lvgl.h"
#include "ui/ui_config.h"

// The screen on which configured pages are built, and its setter (called by the page flow).
lv_obj_t* ui_page_screen();
void ui_page_set_screen(lv_obj_t* screen);

// Releases the button-matrix buffers of every page, loads ui_page_screen() when another
// screen is active and deletes all its children.
void ui_page_clear();
// Builds the current page (HR_UI_PAGE modulo the page count) on ui_page_screen(), then copies
// HR[0..499] into the snapshot and resets the refresh so that it starts with detection.
void ui_page_build();
