// Button-matrix elements: buttons made from a text of items, which write bits, a single
// choice or an index into the user variable, and can show it as checked buttons.
#pragma once

#include "lvgl.h"
#include "ui/ui_element.h"

extern const ui_element_class ui_btnmatrix_class;

// Makes a button matrix's map from `text` (items split by ',', '|' a row break or line
// break): stores it in w->map and w->map_text and the item count in w->state. None when
// the pool has no room (w then holds no map).
const char** ui_btnmatrix_build_map(ui_widget* w, const char* text);
// Frees w's map buffers; a button matrix still showing that map first gets an empty one.
void ui_btnmatrix_release_map(ui_widget* w);

void ui_btnmatrix_update(ui_widget* w);
// Handler of button matrices; user data = the widget record.
void ui_btnmatrix_event(lv_event_t* e);
