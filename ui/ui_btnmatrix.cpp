#include "ui/ui_btnmatrix.h"

#include <cstring>

#include "ui/ui_widget.h"

namespace {

constexpr lv_style_selector_t kItems = LV_PART_ITEMS | LV_STATE_DEFAULT;
constexpr lv_style_selector_t kItemsChecked = LV_PART_ITEMS | LV_STATE_CHECKED;

// Shown by a button matrix whose map buffers are released while it still exists.
const char* kEmptyMap[] = {""};

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_btnmatrix_create(parent); }

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_BTNMATRIX_FLAGS - 3; }

void TextColor(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_text_color(w->obj, ui_element_color(a[1]), kItems);
}
void FontSize(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_text_font(w->obj, ui_element_font(a[1]), UI_ELEMENT_MAIN);
}
void CheckedTextColor(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_text_color(w->obj, ui_element_color(a[1]), kItemsChecked);
}
void ItemsBg(ui_widget* w, const uint16_t* a) { lv_obj_set_style_bg_color(w->obj, ui_element_color(a[1]), kItems); }
void CheckedBg(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_bg_color(w->obj, ui_element_color(a[1]), kItemsChecked);
}
void Gap(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_pad_gap(w->obj, static_cast<lv_coord_t>(a[1]), UI_ELEMENT_MAIN);
}
void Items(ui_widget* w, const uint16_t* a) { w->text = ui_config_attr_text(a); }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, ui_element_attr_bg},
    {UI_ATTR_TEXT_COLOR, false, TextColor},
    {UI_ATTR_BORDER_COLOR, false, ui_element_attr_border},
    {UI_ATTR_FONT_SIZE, false, FontSize},
    {UI_ATTR_ON_TEXT_COLOR, false, CheckedTextColor},
    {UI_ATTR_ITEMS_BG_COLOR, false, ItemsBg},
    {UI_ATTR_CHECKED_BG_COLOR, false, CheckedBg},
    {UI_ATTR_PADDING, false, ui_element_attr_padding},
    {UI_ATTR_GAP, false, Gap},
    {UI_ATTR_CAPTION, true, Items},
};

void AddEvents(ui_widget* w, lv_event_cb_t) { lv_obj_add_event_cb(w->obj, ui_btnmatrix_event, LV_EVENT_VALUE_CHANGED, w); }

void Build(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_t* obj = w->obj;
  lv_obj_set_style_text_color(obj, ui_element_color(UI_ELEMENT_WHITE), kItems);
  lv_obj_set_style_text_color(obj, ui_element_color(UI_ELEMENT_WHITE), kItemsChecked);
  lv_obj_set_style_bg_color(obj, ui_element_color(UI_ELEMENT_BLUE), kItems);
  lv_obj_set_style_bg_color(obj, ui_element_color(UI_ELEMENT_RED), kItemsChecked);
  ui_element_apply_attrs(w, ui_btnmatrix_class);
  ui_btnmatrix_release_map(w);
  if (w->text != nullptr) {
    const char** map = ui_btnmatrix_build_map(w, w->text);
    if (map != nullptr) lv_btnmatrix_set_map(obj, map);
  }
  if (e[UI_BTNMATRIX_FLAGS] & UI_BTNMATRIX_SHOW_STATE) {
    ui_btnmatrix_update(w);
    w->bindings[0] = {ui_element_var(e), 2};
  }
}

void Detect(ui_widget* w, uint64_t, bool changed) {
  if ((w->element[UI_BTNMATRIX_FLAGS] & UI_BTNMATRIX_SHOW_STATE) && changed) w->dirty = 1;
}

}  // namespace

const ui_element_class ui_btnmatrix_class = {
    Create, &lv_btnmatrix_class, nullptr, true, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, AddEvents,
    Build, Detect, ui_btnmatrix_update, nullptr,
};

const char** ui_btnmatrix_build_map(ui_widget* w, const char* text) {
  size_t n = std::strlen(text);
  size_t commas = 0;
  for (size_t i = 0; i < n; ++i) commas += text[i] == ',';
  auto** map = static_cast<const char**>(lv_mem_alloc((commas + 2) * sizeof(const char*)));
  auto* buffer = static_cast<char*>(lv_mem_alloc(n + 2));
  if (map == nullptr || buffer == nullptr) {
    lv_mem_free(map);
    lv_mem_free(buffer);
    return nullptr;
  }
  std::memset(buffer, 0, n + 2);
  std::memcpy(buffer, text, n);
  for (size_t i = 0; i < n; ++i) {
    if (buffer[i] == ',') buffer[i] = '\0';
    if (buffer[i] == '|') buffer[i] = '\n';
  }
  size_t entry = 0;
  size_t start = 0;
  for (size_t i = 0; i <= n + 1; ++i) {
    if (buffer[i] != '\0') continue;
    map[entry++] = buffer + start;
    start = i + 1;
  }
  w->map = map;
  w->map_text = buffer;
  w->state = static_cast<uint32_t>(commas + 1);
  return map;
}

void ui_btnmatrix_release_map(ui_widget* w) {
  if (w->map == nullptr && w->map_text == nullptr) return;
  if (w->obj != nullptr && lv_obj_is_valid(w->obj) && lv_obj_check_type(w->obj, &lv_btnmatrix_class) &&
      lv_btnmatrix_get_map(w->obj) == w->map) {
    lv_btnmatrix_set_map(w->obj, kEmptyMap);
  }
  lv_mem_free(w->map);
  lv_mem_free(w->map_text);
  w->map = nullptr;
  w->map_text = nullptr;
}

void ui_btnmatrix_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !lv_obj_check_type(w->obj, &lv_btnmatrix_class) ||
      !(e[UI_BTNMATRIX_FLAGS] & UI_BTNMATRIX_SHOW_STATE)) return;
  uint32_t v = *ui_element_var(e);
  if ((e[UI_BTNMATRIX_FLAGS] & (UI_BTNMATRIX_CHOICE | UI_BTNMATRIX_INDEX)) ==
      (UI_BTNMATRIX_CHOICE | UI_BTNMATRIX_INDEX))
    v = (1u << (v % 32u)) & 0xFFFFu;
  uint32_t count = w->state > 0xFFFFu ? 0xFFFFu : w->state;
  for (uint32_t i = 0; i < count; ++i) {
    auto id = static_cast<uint16_t>(i);
    if (v & (1u << (i % 32u))) {
      lv_btnmatrix_set_btn_ctrl(w->obj, id, LV_BTNMATRIX_CTRL_CHECKED);
    } else {
      lv_btnmatrix_clear_btn_ctrl(w->obj, id, LV_BTNMATRIX_CTRL_CHECKED);
    }
  }
}

void ui_btnmatrix_event(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_VALUE_CHANGED) return;
  ui_widget* w = static_cast<ui_widget*>(lv_event_get_user_data(e));
  if (w == nullptr || w->element == nullptr || w->obj == nullptr || w->element[UI_EL_TYPE] != UI_ELEMENT_BTNMATRIX)
    return;
  const uint16_t* el = w->element;
  if (ui_widget_gated(el)) {
    ui_widget_request_code(w);
    return;
  }
  uint16_t i = lv_btnmatrix_get_selected_btn(w->obj);
  if (i == LV_BTNMATRIX_BTN_NONE) return;
  uint32_t bit = 1u << (i % 32u);
  uint16_t flags = ui_element_word(el, UI_BTNMATRIX_FLAGS);
  uint32_t v;
  if (!(flags & UI_BTNMATRIX_CHOICE)) {
    v = *ui_element_var(el) ^ bit;
  } else if (!(flags & UI_BTNMATRIX_INDEX)) {
    v = bit;
  } else {
    v = i;
  }
  *ui_element_var(el) = static_cast<uint16_t>(v);
}
