#include "ui/ui_config.h"

#include "device/registers.h"

namespace {

ui_config_state tables;

// What the last reading found: each page's element count, and the words it covered.
uint16_t element_counts[UI_MAX_PAGES];
const uint16_t* config_begin;
const uint16_t* config_end;

// A text ends when a zero byte lies within its data words.
bool TextEnds(const uint16_t* data, uint32_t words) {
  for (uint32_t n = 0; n < words; ++n) {
    if ((data[n] & 0x00FFu) == 0 || (data[n] & 0xFF00u) == 0) return true;
  }
  return false;
}

// Walks the attributes at `*i`, all of which must end before `end`. For elements of
// `type` (or page attributes when `slots` is set) the attributes that are read must be
// well formed.
bool WalkAttrs(const uint16_t* config, uint32_t* i, uint32_t end, uint32_t count, uint16_t type,
               ui_page_slot_table* slots, const ui_config_checks& checks) {
  for (uint32_t a = 0; a < count; ++a) {
    if (*i >= end) return false;
    uint16_t header = config[*i];
    uint32_t length = ui_config_attr_length(header);
    uint32_t data = *i + 1;
    if (data + length > end) return false;
    uint8_t id = ui_config_attr_id(header);
    if (slots != nullptr) {
      int slot = ui_config_slot_of(id);
      if (slot >= 0) {
        if (!TextEnds(config + data, length)) return false;
        slots->text[slot] = reinterpret_cast<const char*>(config + data);
      }
    } else {
      int form = checks.attr_form(type, id);
      if (form == UI_CONFIG_ATTR_TEXT && !TextEnds(config + data, length)) return false;
      if (form == UI_CONFIG_ATTR_NUMBER && length != 1) return false;
    }
    *i = data + length;
  }
  return true;
}

bool ReadPages(uint16_t* config, uint32_t end, uint32_t pages, const ui_config_checks& checks) {
  uint32_t i = 2;
  for (uint32_t k = 0; k < pages; ++k) {
    if (i + 4 > end) return false;
    uint16_t* record = config + i;
    uint32_t elements = record[UI_PAGE_ELEMENT_COUNT];
    uint32_t attrs = record[UI_PAGE_ATTR_COUNT];
    uint32_t fixed = record[UI_PAGE_FIXED_COUNT];
    if (fixed < 1) return false;  // no access-code word
    i += 4 + fixed;
    if (i > end) return false;
    tables.records[k] = record;
    element_counts[k] = static_cast<uint16_t>(elements);

    auto* widgets = static_cast<ui_widget*>(lv_mem_alloc(elements * sizeof(ui_widget)));
    if (widgets == nullptr) return false;
    tables.widgets[k] = widgets;
    if (elements != 0) lv_memset_00(widgets, elements * sizeof(ui_widget));
    auto* slots = static_cast<ui_page_slot_table*>(lv_mem_alloc(sizeof(ui_page_slot_table)));
    if (slots == nullptr) return false;
    tables.attrs[k] = slots;
    for (const char*& text : slots->text) text = nullptr;

    if (!WalkAttrs(config, &i, end, attrs, 0, slots, checks)) return false;

    if (elements == 0) continue;
    auto* positions = static_cast<uint16_t**>(lv_mem_alloc(elements * sizeof(uint16_t*)));
    if (positions == nullptr) return false;
    tables.elements[k] = positions;
    for (uint32_t j = 0; j < elements; ++j) positions[j] = nullptr;

    for (uint32_t j = 0; j < elements; ++j) {
      if (i + 4 > end) return false;
      uint16_t* element = config + i;
      uint32_t el_attrs = element[UI_EL_ATTR_COUNT];
      uint32_t el_fixed = element[UI_EL_FIXED_COUNT];
      if (i + 4 + el_fixed > end) return false;
      if (el_fixed < checks.fixed_words(element, el_fixed)) return false;
      i += 4 + el_fixed;
      positions[j] = element;
      if (!WalkAttrs(config, &i, end, el_attrs, element[UI_EL_TYPE], nullptr, checks)) return false;
    }
  }
  return true;
}

}  // namespace

int ui_config_slot_of(uint8_t id) {
  if (id >= 100 && id <= 139) return id - 100;
  if (id >= 160 && id <= 219) return id - 120;
  return -1;
}

bool ui_config_parse(uint16_t* config, const ui_config_checks& checks) {
  ui_config_release_tables();
  tables.page_count = 0;
  if (config == nullptr) return false;
  uint32_t words = config[0];
  if (words == 0 || words > UI_CONFIG_MAX_WORDS) return false;
  uint32_t pages = config[1];
  if (pages == 0 || pages > UI_MAX_PAGES) return false;
  if (!ReadPages(config, words + 1, pages, checks)) {
    ui_config_release_tables();
    return false;
  }
  tables.page_count = static_cast<uint16_t>(pages);
  config_begin = config;
  config_end = config + words + 1;
  return true;
}

void ui_config_release_tables() {
  // After the graphics library was shut down its pool is gone: only forget the tables.
  bool pool = lv_is_initialized();
  for (uint32_t k = 0; k < UI_MAX_PAGES; ++k) {
    if (pool) {
      lv_mem_free(tables.attrs[k]);
      lv_mem_free(tables.elements[k]);
      lv_mem_free(tables.widgets[k]);
    }
    tables.records[k] = nullptr;
    element_counts[k] = 0;
    tables.attrs[k] = nullptr;
    tables.elements[k] = nullptr;
    tables.widgets[k] = nullptr;
  }
  config_begin = nullptr;
  config_end = nullptr;
}

const ui_config_state& ui_config_tables() { return tables; }

void ui_config_release() {
  ui_config_release_tables();
  tables.page_count = 0;
}

uint16_t ui_config_element_count(uint32_t page) {
  if (page >= UI_MAX_PAGES || tables.records[page] == nullptr) return 0;
  return element_counts[page];
}

uint32_t ui_config_words_left(const uint16_t* p) {
  if (config_begin == nullptr || p < config_begin || p >= config_end) return 0;
  return static_cast<uint32_t>(config_end - p);
}

uint16_t ui_config_current_page() {
  if (tables.page_count == 0) return 0;
  return static_cast<uint16_t>(dev_holding_regs[HR_UI_PAGE] % tables.page_count);
}
