// The user-interface configuration in HR[550..10656]: its word format, the reader that
// indexes it into per-page tables, and the runtime record of every element.
//
// Everything is used in place: the tables hold pointers into the registers, texts
// included. The tables themselves come from the graphics library's memory pool.
#pragma once

#include <cstdint>

#include "lvgl.h"

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "packed texts are read in place, low byte first: a little-endian host is needed"
#endif

constexpr uint32_t UI_MAX_PAGES = 20;
constexpr uint32_t UI_PAGE_SLOTS = 100;
// Words after the count word W that the area holds (HR[551..10656]).
constexpr uint32_t UI_CONFIG_MAX_WORDS = 10106;

// Words of a page record; its A attributes follow the fixed words, then its E elements.
constexpr uint32_t UI_PAGE_ELEMENT_COUNT = 1;
constexpr uint32_t UI_PAGE_ATTR_COUNT = 2;
constexpr uint32_t UI_PAGE_FIXED_COUNT = 3;
constexpr uint32_t UI_PAGE_ACCESS_CODE = 4;

// Words of an element record; its N attributes follow the fixed words e4 .. e(3 + X).
constexpr uint32_t UI_EL_TYPE = 0;
constexpr uint32_t UI_EL_ATTR_COUNT = 2;
constexpr uint32_t UI_EL_FIXED_COUNT = 3;
constexpr uint32_t UI_EL_X = 4;
constexpr uint32_t UI_EL_Y = 5;
constexpr uint32_t UI_EL_WIDTH = 6;
constexpr uint32_t UI_EL_HEIGHT = 7;
constexpr uint32_t UI_EL_VAR = 8;
// The fields of the type start here (e11).
constexpr uint32_t UI_EL_FIELDS = 11;

// The fields of each element type.
constexpr uint32_t UI_IMAGE_MODE = 11;       // 0 none, 1 the picture of e13, 3 a picture list
constexpr uint32_t UI_IMAGE_PICTURES = 13;   // picture numbers (low byte), e13 onward
constexpr uint32_t UI_LABEL_KIND = 11;       // value kind
constexpr uint32_t UI_LABEL_DIVISOR = 12;    // kind 6
constexpr uint32_t UI_LABEL_FORMAT = 13;     // kind 6: number format index
constexpr uint32_t UI_LABEL_DATA_TYPE = 14;  // kind 6
constexpr uint32_t UI_LABEL_FONT_SIZE = 15;
constexpr uint32_t UI_LABEL_POPUP_MS = 16;   // 0 = not a popup
constexpr uint32_t UI_LABEL_TEXT_LIST = 18;  // kind 2: slots of entries 0 to 9, e18 .. e27
constexpr uint32_t UI_BUTTON_ACTION = 11;
constexpr uint32_t UI_BUTTON_LOW = 12;       // i16
constexpr uint32_t UI_BUTTON_HIGH = 13;      // i16
constexpr uint32_t UI_BUTTON_STEP = 14;
constexpr uint32_t UI_BUTTON_FLAGS = 15;     // bit 0 plain touch area, bit 1 show state
constexpr uint32_t UI_SLIDER_MODE = 11;      // 0 neither follows nor writes, 4 also writes
constexpr uint32_t UI_SLIDER_MIN = 12;       // i16
constexpr uint32_t UI_SLIDER_MAX = 13;       // i16
constexpr uint32_t UI_SLIDER_STEP = 14;
constexpr uint32_t UI_BAR_MIN = 12;          // i16
constexpr uint32_t UI_BAR_MAX = 13;          // i16
constexpr uint32_t UI_SWITCH_OFF = 12;       // i16
constexpr uint32_t UI_SWITCH_ON = 13;        // i16
constexpr uint32_t UI_VALUE_FIELD_MODE = 11;       // 0 a number, 3 a time of day
constexpr uint32_t UI_VALUE_FIELD_FONT_SIZE = 12;
constexpr uint32_t UI_VALUE_FIELD_FLAGS = 13;      // bit 0 hidden value
constexpr uint32_t UI_BTNMATRIX_FLAGS = 12;  // bit 1 show state, bit 2 single choice, bit 3 index

// Value-field modes.
constexpr uint16_t UI_VALUE_FIELD_NUMBER = 0;
constexpr uint16_t UI_VALUE_FIELD_TIME_OF_DAY = 3;

// Flag bits.
constexpr uint16_t UI_BUTTON_PLAIN = 1;
constexpr uint16_t UI_BUTTON_SHOW_STATE = 2;
constexpr uint16_t UI_VALUE_FIELD_HIDDEN = 1;
constexpr uint16_t UI_BTNMATRIX_SHOW_STATE = 2;
constexpr uint16_t UI_BTNMATRIX_CHOICE = 4;
constexpr uint16_t UI_BTNMATRIX_INDEX = 8;

enum ui_element_type : uint16_t {
  UI_ELEMENT_IMAGE = 0,
  UI_ELEMENT_LABEL = 1,
  UI_ELEMENT_BUTTON = 2,
  UI_ELEMENT_SLIDER = 3,
  UI_ELEMENT_BAR = 4,
  UI_ELEMENT_SWITCH = 5,
  UI_ELEMENT_VALUE_FIELD = 7,
  UI_ELEMENT_BTNMATRIX = 8,
};

// A label whose value kind (e11) is 2 shows an entry of the page's text list (e18 .. e27).
constexpr uint16_t UI_LABEL_KIND_TEXT_LIST = 2;

// Attribute ids of elements.
enum ui_attribute_id : uint8_t {
  UI_ATTR_BG_COLOR = 10,
  UI_ATTR_TEXT_COLOR = 12,
  UI_ATTR_INDICATOR_COLOR = 14,
  UI_ATTR_KNOB_COLOR = 16,
  UI_ATTR_BORDER_COLOR = 18,
  UI_ATTR_TEXT_ALIGN = 20,
  UI_ATTR_FONT_SIZE = 22,
  UI_ATTR_ON_BG_COLOR = 30,
  UI_ATTR_ON_TEXT_COLOR = 31,
  UI_ATTR_ITEMS_BG_COLOR = 36,
  UI_ATTR_CHECKED_BG_COLOR = 37,
  UI_ATTR_PADDING = 40,
  UI_ATTR_GAP = 41,
  UI_ATTR_PREFIX = 140,
  UI_ATTR_SUFFIX = 141,
  UI_ATTR_FORMAT = 142,
  UI_ATTR_STATIC_TEXT = 145,
  UI_ATTR_CAPTION = 150,
  UI_ATTR_ON_CAPTION = 151,
};

// Colour word meaning transparent (backgrounds) or no border (borders).
constexpr uint16_t UI_COLOR_NONE = 4;

// An attribute header: id in the high byte, data length in words in the low byte.
inline uint8_t ui_config_attr_id(uint16_t header) { return static_cast<uint8_t>(header >> 8); }
inline uint8_t ui_config_attr_length(uint16_t header) { return static_cast<uint8_t>(header & 0xFFu); }
// The text of a text attribute, in place.
inline const char* ui_config_attr_text(const uint16_t* attribute) {
  return reinterpret_cast<const char*>(attribute + 1);
}
// The first attribute of an element record.
inline const uint16_t* ui_config_element_attrs(const uint16_t* element) {
  return element + 4 + element[UI_EL_FIXED_COUNT];
}

// Page attribute id to text slot (100..139 -> 0..39, 160..219 -> 40..99), or -1.
int ui_config_slot_of(uint8_t id);

// A run of register words that the page refresh watches; bytes 0 = no binding.
struct ui_binding {
  const uint16_t* words;
  uint8_t bytes;
};

// The runtime record of one configured element; all zero when made.
struct ui_widget {
  uint16_t* element;       // the element record, set when built
  lv_obj_t* obj;           // the widget
  lv_obj_t* caption;       // a button's caption label
  uint64_t popup_deadline; // tick ms after which a popup label hides; 0 = hidden
  const char* prefix;      // attribute 140
  const char* suffix;      // 141
  const char* format;      // 142
  const char* static_text; // 145
  const char* text;        // 150
  const char* on_text;     // 151
  const char** map;        // a button matrix's map
  char* map_text;          // the characters that map points into
  ui_binding bindings[3];
  uint32_t state;          // button: on/off; button matrix: entries of its map
  int32_t ramp_step;       // a dimmer's ramp step
  uint16_t text_color;
  uint16_t on_text_color;
  uint16_t bg_color;
  uint16_t on_bg_color;
  int16_t level;           // a dimmer's remembered level
  uint8_t image_number;    // picture of an image element
  uint8_t dirty;           // update in the next update phase
};

// A page's 100 text slots: positions of texts in the registers, or none.
struct ui_page_slot_table {
  const char* text[UI_PAGE_SLOTS];
};

// Pages hold at most this many elements (the refresh's update cursor is 8 bits); further
// elements are neither built nor refreshed.
constexpr uint16_t UI_PAGE_MAX_ELEMENTS = 255;

// The tables of the last reading, written only by this module; a page slot beyond the
// page count holds none.
struct ui_config_state {
  uint16_t page_count;                      // pages read; 0 = none
  uint16_t* records[UI_MAX_PAGES];          // each page's record in the registers
  ui_page_slot_table* attrs[UI_MAX_PAGES];  // its text slots
  uint16_t** elements[UI_MAX_PAGES];        // its element records; absent without elements
  ui_widget* widgets[UI_MAX_PAGES];         // its widgets' runtime records, one per element
};
const ui_config_state& ui_config_tables();

// How an element type reads an attribute.
enum ui_config_attr_form : int8_t {
  UI_CONFIG_ATTR_SKIPPED = -1,  // not at all: any length
  UI_CONFIG_ATTR_NUMBER = 0,    // one number word
  UI_CONFIG_ATTR_TEXT = 1,      // a text that ends within its words
};

// What the reader checks of each element by its type (the kinds give them, ui/ui_kind.h).
struct ui_config_checks {
  // The fixed words (e4 ..) the element's type reads; 0 for a type without a widget.
  uint32_t (*fixed_words)(const uint16_t* element, uint32_t fixed);
  // How elements of `type` read attribute `id`: a ui_config_attr_form.
  int (*attr_form)(uint16_t type, uint8_t id);
};

// Reads the configuration whose count word W is at `config` (HR[550]) into the tables,
// releasing the tables it held before. True when it holds at least one page. A block that
// describes no valid configuration (more than 20 pages, W beyond the area, a walk leaving
// the W words, a page without its access-code word, an element with fewer fixed words
// than its type reads, a number attribute of other than one word or a text without its
// ending zero where the type reads them, as `checks` tell) or whose tables do not fit into
// the memory pool leaves no tables and a page count of 0, and gives false.
bool ui_config_parse(uint16_t* config, const ui_config_checks& checks);
// Releases the tables of all pages and sets the page count to 0.
void ui_config_release();
// Releases the tables of all 20 page slots (the page count is left as it is).
void ui_config_release_tables();

// Element count of page `page` as the last reading found it (the size of its arrays), 0
// without a record. A later write of the count word changes nothing until a new reading.
uint16_t ui_config_element_count(uint32_t page);
// Words from `p` to the end of the configuration that the last reading covered; 0 for a
// position outside it.
uint32_t ui_config_words_left(const uint16_t* p);
// The current page, HR_UI_PAGE modulo the page count; 0 without pages.
uint16_t ui_config_current_page();
