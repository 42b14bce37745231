// Element classes: what an element kind makes on a page, described by one class per kind
// (as the graphics library describes its widgets; the table of them is ui/ui_kind.h); and
// the helpers the kinds share: the element's words and user variable, its attribute walk,
// colours, fonts and pictures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lvgl.h"
#include "ui/ui_config.h"

// An attribute that a kind reads: its id, whether it holds a text (else one number word),
// and what it does to the widget (`a` is the attribute's header word, its data follow).
struct ui_attr_rule {
  uint8_t id;
  bool text;
  void (*apply)(ui_widget* w, const uint16_t* a);
};

struct ui_element_class {
  // Makes the widget on `parent`; none when the pool is full.
  lv_obj_t* (*create)(lv_obj_t* parent, const uint16_t* element);
  // The graphics-library classes of the widgets `create` makes (the second may be none).
  const lv_obj_class_t* widget_class;
  const lv_obj_class_t* other_widget_class;
  // Sized to (e6, e7) when placed; otherwise the widget keeps its content size.
  bool sized;
  // The attributes the kind reads; the others are skipped by their length.
  const ui_attr_rule* attrs;
  size_t attr_count;
  // Fixed words (e4 ..) the kind reads up to its highest word.
  uint32_t (*fixed_words)(const uint16_t* element, uint32_t fixed);
  // Registers the event handlers on w->obj, each with w as user data; `touch` is the
  // handler that hands a touch on to `event`. May be none.
  void (*add_events)(ui_widget* w, lv_event_cb_t touch);
  // After creation, placing and the handlers: defaults, attributes, the current value and
  // the register words the refresh watches.
  void (*build)(ui_widget* w);
  // Detection phase: marks w dirty when what it shows changed (none: any watched word);
  // `changed`: a word that w watches differs from the refresh's snapshot.
  void (*detect)(ui_widget* w, uint64_t now, bool changed);
  // Update phase: shows the current value of a dirty widget.
  void (*update)(ui_widget* w);
  // A touch on the widget, for the kinds whose handler is ui_kind_event; may be none.
  void (*event)(ui_widget* w, lv_event_code_t code);
};

// The rule of attribute `id` in the class, or none when the class skips it.
const ui_attr_rule* ui_element_attr_rule(const ui_element_class& cls, uint8_t id);

// The element's word k, or 0 when the element has no such fixed word.
uint16_t ui_element_word(const uint16_t* element, uint32_t k);
// The same read as a signed 16-bit number.
int32_t ui_element_signed(const uint16_t* element, uint32_t k);
// The user variable that element word e8 names (HR[(e8 + offset) modulo 100]).
uint16_t* ui_element_var(const uint16_t* element, uint32_t offset = 0);
// The user variable read as signed, raised to word `low` and then lowered to word `high`.
int32_t ui_element_var_within(const uint16_t* element, uint32_t low, uint32_t high);

// Applies the attributes of w's element that its class reads, in configuration order (a
// later one overrides an earlier one), as far as they lie within the configuration read.
void ui_element_apply_attrs(ui_widget* w, const ui_element_class& cls);

// The RGB565 word as a colour, as it stands.
inline lv_color_t ui_element_color(uint16_t rgb565) {
  lv_color_t c;
  c.full = rgb565;
  return c;
}
// Background (or border): transparent (no border) for the colour 4, else opaque; then the colour.
void ui_element_set_bg(lv_obj_t* obj, uint16_t color, lv_style_selector_t selector);
void ui_element_set_border(lv_obj_t* obj, uint16_t color);
// The font of a configured size; a size not in the font table gives the 8-pixel font.
const lv_font_t* ui_element_font(uint16_t size);
// Shows picture file `number` in the image.
void ui_element_set_picture(lv_obj_t* img, uint8_t number);

// Attribute rules shared by several kinds: on the main part, background, text colour,
// border and padding; full opacity and the colour of the indicator and of the knob.
void ui_element_attr_bg(ui_widget* w, const uint16_t* a);
void ui_element_attr_text_color(ui_widget* w, const uint16_t* a);
void ui_element_attr_border(ui_widget* w, const uint16_t* a);
void ui_element_attr_padding(ui_widget* w, const uint16_t* a);
void ui_element_attr_indicator_color(ui_widget* w, const uint16_t* a);
void ui_element_attr_knob_color(ui_widget* w, const uint16_t* a);

// Default colours.
constexpr uint16_t UI_ELEMENT_WHITE = 0xFFFF;       // 0xFFFFFF
constexpr uint16_t UI_ELEMENT_BLUE = 0x24BE;        // 0x2196F3
constexpr uint16_t UI_ELEMENT_RED = 0xF206;         // 0xF44336
constexpr uint16_t UI_ELEMENT_LIGHT_BLUE = 0xCF1E;  // 206, 227, 247
constexpr lv_style_selector_t UI_ELEMENT_MAIN = LV_PART_MAIN | LV_STATE_DEFAULT;
