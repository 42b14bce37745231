// Page building: one widget per element of the current page, styled from its defaults and
// element attributes, showing its current value, with the register words it watches.
#pragma once

#include <cstdint>

#include "lvgl.h"
#include "ui/ui_config.h"

// The screen on which configured pages are built (set by the page flow).
extern lv_obj_t* ui_page_screen;

// Pages hold at most this many elements (the refresh's update cursor is 8 bits); further
// elements are neither built nor refreshed.
constexpr uint16_t UI_PAGE_MAX_ELEMENTS = 255;

// Releases the button-matrix buffers of every page, loads ui_page_screen when another
// screen is active and deletes all its children.
void ui_page_clear();
// Builds the current page (HR_UI_PAGE modulo the page count) on ui_page_screen, then copies
// HR[0..499] into the snapshot and resets the refresh so that it starts with detection.
void ui_page_build();

// The font of a configured size; a size not in the font table gives the 8-pixel font.
const lv_font_t* ui_font_of_size(uint16_t size);

// Makes a button matrix's map from `text` (items split by ',', '|' a row break or line
// break): stores it in w->map and w->map_text and the item count in w->state. None when
// the pool has no room (w then holds no map).
const char** ui_btnmatrix_build_map(ui_widget* w, const char* text);
// Frees w's map buffers; a button matrix still showing that map first gets an empty one.
void ui_btnmatrix_release_map(ui_widget* w);

// Walk the element's attributes in order; later ones override earlier ones.
void ui_label_apply_attrs(ui_widget* w);
void ui_button_apply_attrs(ui_widget* w);
void ui_indicator_apply_attrs(ui_widget* w);  // slider, bar, switch
void ui_value_field_apply_attrs(ui_widget* w);
void ui_btnmatrix_apply_attrs(ui_widget* w);

// Registers the widget actions on w->obj, each with w as user data:
//   button (both kinds): ui_widget_event for LV_EVENT_SHORT_CLICKED, LV_EVENT_PRESSED and
//     LV_EVENT_RELEASED; when HR_LONG_PRESS_MS != 0 also LV_EVENT_LONG_PRESSED and
//     LV_EVENT_LONG_PRESSED_REPEAT;
//   slider, switch: ui_widget_event for LV_EVENT_VALUE_CHANGED;
//   value field: ui_value_field_clicked for LV_EVENT_CLICKED;
//   button matrix: ui_btnmatrix_event for LV_EVENT_VALUE_CHANGED;
//   image, label, bar: none.
void ui_page_attach_handlers(ui_widget* w);

// The RGB565 word as a colour, as it stands.
inline lv_color_t ui_color(uint16_t rgb565) {
  lv_color_t c;
  c.full = rgb565;
  return c;
}
// The user variable that element word e8 names (HR[e8 modulo 100]).
uint16_t* ui_element_var(const uint16_t* element, uint32_t offset = 0);
