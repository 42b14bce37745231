// The element kinds: the class of each element type in a table indexed by the type, and
// what the type decides: whether an element gets a widget, what the configuration reader
// checks of it, which class a touch goes to, and whether a widget is still of its kind.
#pragma once

#include <cstdint>

#include "lvgl.h"
#include "ui/ui_config.h"
#include "ui/ui_element.h"

constexpr uint16_t UI_KIND_TYPES = 9;  // 0 .. 8; types 6 and 9 upward make no widget

// The class of element type `type`, or none for a type without a widget.
const ui_element_class* ui_kind_class_of(uint16_t type);
// Types 0..5, 7 and 8 get a widget; 6 and 9 upward do not.
bool ui_kind_has_widget(uint16_t type);
// The checks of the configuration reader: each kind's fixed words and attribute forms.
extern const ui_config_checks ui_kind_checks;
// Handler of buttons, sliders and switches (user data = the widget record): passes the
// touch to the event of its element's class.
void ui_kind_event(lv_event_t* e);
// Whether w has a widget that its element's class makes (an element type rewritten in the
// registers since the build does not reach a widget of another kind).
bool ui_kind_is_built(const ui_widget& w, const uint16_t* element);
