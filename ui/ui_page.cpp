#include "ui/ui_page.h"

#include <cstring>

#include "device/registers.h"
#include "device/tick.h"
#include "ui/fonts/fonts.h"
#include "ui/lvport.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_widget_actions.h"

lv_obj_t* ui_page_screen = nullptr;

namespace {

constexpr uint16_t kWhite = 0xFFFF;      // 0xFFFFFF
constexpr uint16_t kBlue = 0x24BE;       // 0x2196F3
constexpr uint16_t kRed = 0xF206;        // 0xF44336
constexpr uint16_t kLightBlue = 0xCF1E;  // 206, 227, 247

constexpr lv_style_selector_t kMain = LV_PART_MAIN | LV_STATE_DEFAULT;
constexpr lv_style_selector_t kItems = LV_PART_ITEMS | LV_STATE_DEFAULT;
constexpr lv_style_selector_t kItemsChecked = LV_PART_ITEMS | LV_STATE_CHECKED;

// Shown by a button matrix whose map buffers are released while it still exists.
const char* kEmptyMap[] = {""};

// Background (or border): transparent for the colour 4, else opaque; then the colour.
void SetBg(lv_obj_t* obj, uint16_t color, lv_style_selector_t selector) {
  lv_obj_set_style_bg_opa(obj, color == UI_COLOR_NONE ? LV_OPA_TRANSP : LV_OPA_COVER, selector);
  lv_obj_set_style_bg_color(obj, ui_color(color), selector);
}
void SetBorder(lv_obj_t* obj, uint16_t color) {
  lv_obj_set_style_border_opa(obj, color == UI_COLOR_NONE ? LV_OPA_TRANSP : LV_OPA_COVER, kMain);
  lv_obj_set_style_border_color(obj, ui_color(color), kMain);
}

// Calls `use(id, data)` for every attribute of w's element, in order, as far as they lie
// within the configuration that was read (its count words may have been written since).
template <typename Fn>
void ForEachAttr(const ui_widget* w, Fn use) {
  const uint16_t* el = w->element;
  uint32_t left = ui_config_words_left(el);
  uint32_t i = 4u + el[UI_EL_FIXED_COUNT];
  for (uint32_t a = 0; a < el[UI_EL_ATTR_COUNT] && i < left; ++a) {
    uint32_t next = i + 1u + ui_attr_length(el[i]);
    if (next > left) break;
    use(ui_attr_id(el[i]), el + i);
    i = next;
  }
}

void SetPicture(lv_obj_t* img, uint8_t number) {
  char name[LVPORT_PICTURE_NAME_SIZE];
  lvport_picture_name(name, number);
  lv_img_set_src(img, name);
}

void BuildImage(ui_widget* w, uint16_t* e) {
  w->dirty = 0;
  w->image_number = static_cast<uint8_t>(e[13] & 0xFFu);
  switch (e[UI_EL_FIELDS]) {
    case 0:
      break;
    case 1:
      SetPicture(w->obj, w->image_number);
      break;
    case 3:
      w->image_number = ui_image_list_picture(e);
      SetPicture(w->obj, w->image_number);
      w->bindings[0] = {ui_element_var(e), 2};
      break;
    default:
      e[UI_EL_FIELDS] = 1;  // shows the picture of e13 from the next build on
      break;
  }
}

void BuildLabel(ui_widget* w, const uint16_t* e) {
  lv_obj_t* obj = w->obj;
  lv_obj_set_style_text_align(obj, LV_TEXT_ALIGN_LEFT, kMain);
  lv_obj_set_style_text_font(obj, ui_font_of_size(e[15]), kMain);
  lv_obj_set_style_bg_opa(obj, LV_OPA_TRANSP, kMain);
  lv_obj_set_style_bg_color(obj, ui_color(kWhite), kMain);
  lv_obj_set_style_text_color(obj, ui_color(dev_holding_regs[HR_TEXT_COLOR]), kMain);
  ui_label_apply_attrs(w);
  if (lv_obj_get_style_text_align(obj, LV_PART_MAIN) != LV_TEXT_ALIGN_LEFT) {
    lv_obj_set_width(obj, static_cast<lv_coord_t>(e[UI_EL_WIDTH]));
  }
  w->popup_deadline = e[16] != 0 ? dev_tick_ms() + e[16] : 0;
  ui_label_update(w);
  ui_label_set_bindings(w);
}

void BuildButton(ui_widget* w, const uint16_t* e) {
  lv_obj_t* obj = w->obj;
  uint16_t flags = e[15];
  w->caption = nullptr;
  if (flags & 1u) {
    lv_obj_set_style_bg_opa(obj, LV_OPA_TRANSP, kMain);
    lv_obj_set_style_border_width(obj, 0, kMain);
    lv_obj_set_style_width(obj, 0, LV_PART_SCROLLBAR);
  } else {
    w->caption = lv_label_create(obj);
    if (w->caption != nullptr) {
      lv_obj_center(w->caption);
      lv_obj_set_style_text_font(w->caption, ui_font_of_size(16), kMain);
      lv_obj_set_style_bg_opa(w->caption, LV_OPA_TRANSP, kMain);
      lv_obj_set_style_text_color(w->caption, ui_color(kWhite), kMain);
    }
    w->text_color = kWhite;
    w->bg_color = kBlue;
    w->on_text_color = kWhite;
    w->on_bg_color = kRed;
    ui_button_apply_attrs(w);
    if (w->caption != nullptr) lv_label_set_text_static(w->caption, w->text != nullptr ? w->text : "");
  }
  if (flags & 2u) {
    ui_button_update(w);
    w->bindings[0] = {ui_element_var(e), 2};
  }
}

void BuildIndicator(ui_widget* w, const uint16_t* e) {
  lv_obj_t* obj = w->obj;
  uint16_t type = e[UI_EL_TYPE];
  if (type != UI_ELEMENT_SWITCH) {
    lv_obj_set_style_bg_opa(obj, LV_OPA_COVER, kMain);
    lv_obj_set_style_bg_color(obj, ui_color(kLightBlue), kMain);
    int32_t low = static_cast<int16_t>(e[12]);
    int32_t high = static_cast<int16_t>(e[13]);
    if (type == UI_ELEMENT_SLIDER) {
      lv_slider_set_range(obj, low, high);
      lv_obj_clear_flag(obj, LV_OBJ_FLAG_GESTURE_BUBBLE);
    } else {
      lv_bar_set_range(obj, low, high);
    }
  }
  ui_indicator_apply_attrs(w);
  if (type == UI_ELEMENT_SLIDER) ui_slider_update(w);
  if (type == UI_ELEMENT_BAR) ui_bar_update(w);
  if (type == UI_ELEMENT_SWITCH) ui_switch_update(w);
  w->bindings[0] = {ui_element_var(e), 2};
}

void BuildValueField(ui_widget* w, const uint16_t* e) {
  lv_obj_set_style_text_font(w->obj, ui_font_of_size(e[12]), kMain);
  lv_obj_set_style_text_color(w->obj, ui_color(dev_holding_regs[HR_TEXT_COLOR]), kMain);
  ui_value_field_apply_attrs(w);
  ui_value_field_update(w);
  if (e[UI_EL_FIELDS] == 0) w->bindings[0] = {ui_element_var(e), 2};
  if (e[UI_EL_FIELDS] == 3) w->bindings[0] = {ui_element_var(e), 4};
}

void BuildBtnmatrix(ui_widget* w, const uint16_t* e) {
  lv_obj_t* obj = w->obj;
  lv_obj_set_style_text_color(obj, ui_color(kWhite), kItems);
  lv_obj_set_style_text_color(obj, ui_color(kWhite), kItemsChecked);
  lv_obj_set_style_bg_color(obj, ui_color(kBlue), kItems);
  lv_obj_set_style_bg_color(obj, ui_color(kRed), kItemsChecked);
  ui_btnmatrix_apply_attrs(w);
  ui_btnmatrix_release_map(w);
  if (w->text != nullptr) {
    const char** map = ui_btnmatrix_build_map(w, w->text);
    if (map != nullptr) lv_btnmatrix_set_map(obj, map);
  }
  if (e[12] & 2u) {
    ui_btnmatrix_update(w);
    w->bindings[0] = {ui_element_var(e), 2};
  }
}

lv_obj_t* Create(uint16_t type, const uint16_t* e) {
  switch (type) {
    case UI_ELEMENT_IMAGE:
      return lv_img_create(ui_page_screen);
    case UI_ELEMENT_LABEL:
      return lv_label_create(ui_page_screen);
    case UI_ELEMENT_BUTTON:
      return (e[15] & 1u) ? lv_obj_create(ui_page_screen) : lv_btn_create(ui_page_screen);
    case UI_ELEMENT_SLIDER:
      return lv_slider_create(ui_page_screen);
    case UI_ELEMENT_BAR:
      return lv_bar_create(ui_page_screen);
    case UI_ELEMENT_SWITCH:
      return lv_switch_create(ui_page_screen);
    case UI_ELEMENT_VALUE_FIELD:
      return lv_textarea_create(ui_page_screen);
    case UI_ELEMENT_BTNMATRIX:
      return lv_btnmatrix_create(ui_page_screen);
    default:
      return nullptr;
  }
}

void BuildElement(ui_widget* w, uint16_t* e) {
  uint16_t type = e[UI_EL_TYPE];
  w->obj = nullptr;
  w->caption = nullptr;
  if (!ui_element_has_widget(type)) return;
  w->element = e;
  for (ui_binding& b : w->bindings) b = {nullptr, 0};
  w->prefix = w->suffix = w->format = w->static_text = w->text = w->on_text = nullptr;
  w->obj = Create(type, e);
  if (w->obj == nullptr) return;  // the pool is full: the page lacks this widget
  lv_obj_set_pos(w->obj, static_cast<lv_coord_t>(static_cast<int16_t>(e[UI_EL_X])),
                 static_cast<lv_coord_t>(static_cast<int16_t>(e[UI_EL_Y])));
  if (type != UI_ELEMENT_IMAGE && type != UI_ELEMENT_LABEL) {
    lv_obj_set_size(w->obj, static_cast<lv_coord_t>(e[UI_EL_WIDTH]), static_cast<lv_coord_t>(e[UI_EL_HEIGHT]));
  }
  ui_page_attach_handlers(w);
  switch (type) {
    case UI_ELEMENT_IMAGE:
      BuildImage(w, e);
      break;
    case UI_ELEMENT_LABEL:
      BuildLabel(w, e);
      break;
    case UI_ELEMENT_BUTTON:
      BuildButton(w, e);
      break;
    case UI_ELEMENT_SLIDER:
    case UI_ELEMENT_BAR:
    case UI_ELEMENT_SWITCH:
      BuildIndicator(w, e);
      break;
    case UI_ELEMENT_VALUE_FIELD:
      BuildValueField(w, e);
      break;
    case UI_ELEMENT_BTNMATRIX:
      BuildBtnmatrix(w, e);
      break;
    default:
      break;
  }
}

}  // namespace

uint16_t* ui_element_var(const uint16_t* element, uint32_t offset) {
  return &dev_holding_regs[HR_USER_VARS + (element[UI_EL_VAR] + offset) % 100];
}

const lv_font_t* ui_font_of_size(uint16_t size) { return ui_fonts[ui_font_index(size)]; }

void ui_page_attach_handlers(ui_widget* w) {
  if (w == nullptr || w->obj == nullptr || w->element == nullptr) return;
  switch (w->element[UI_EL_TYPE]) {
    case UI_ELEMENT_BUTTON:
      lv_obj_add_event_cb(w->obj, ui_widget_event, LV_EVENT_SHORT_CLICKED, w);
      lv_obj_add_event_cb(w->obj, ui_widget_event, LV_EVENT_PRESSED, w);
      lv_obj_add_event_cb(w->obj, ui_widget_event, LV_EVENT_RELEASED, w);
      if (dev_holding_regs[HR_LONG_PRESS_MS] != 0) {
        lv_obj_add_event_cb(w->obj, ui_widget_event, LV_EVENT_LONG_PRESSED, w);
        lv_obj_add_event_cb(w->obj, ui_widget_event, LV_EVENT_LONG_PRESSED_REPEAT, w);
      }
      break;
    case UI_ELEMENT_SLIDER:
    case UI_ELEMENT_SWITCH:
      lv_obj_add_event_cb(w->obj, ui_widget_event, LV_EVENT_VALUE_CHANGED, w);
      break;
    case UI_ELEMENT_VALUE_FIELD:
      lv_obj_add_event_cb(w->obj, ui_value_field_clicked, LV_EVENT_CLICKED, w);
      break;
    case UI_ELEMENT_BTNMATRIX:
      lv_obj_add_event_cb(w->obj, ui_btnmatrix_event, LV_EVENT_VALUE_CHANGED, w);
      break;
    default:
      break;
  }
}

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

void ui_label_apply_attrs(ui_widget* w) {
  lv_obj_t* obj = w->obj;
  ForEachAttr(w, [&](uint8_t id, const uint16_t* a) {
    switch (id) {
      case UI_ATTR_BG_COLOR:
        SetBg(obj, a[1], kMain);
        break;
      case UI_ATTR_TEXT_COLOR:
        lv_obj_set_style_text_color(obj, ui_color(a[1]), kMain);
        break;
      case UI_ATTR_TEXT_ALIGN:
        lv_obj_set_style_text_align(obj,
                                    a[1] == 1   ? LV_TEXT_ALIGN_CENTER
                                    : a[1] == 2 ? LV_TEXT_ALIGN_RIGHT
                                                : LV_TEXT_ALIGN_LEFT,
                                    kMain);
        break;
      case UI_ATTR_PREFIX:
        w->prefix = ui_attr_text(a);
        break;
      case UI_ATTR_SUFFIX:
        w->suffix = ui_attr_text(a);
        break;
      case UI_ATTR_FORMAT:
        w->format = ui_attr_text(a);
        break;
      case UI_ATTR_STATIC_TEXT:
        w->static_text = ui_attr_text(a);
        break;
      default:
        break;
    }
  });
}

void ui_button_apply_attrs(ui_widget* w) {
  ForEachAttr(w, [&](uint8_t id, const uint16_t* a) {
    switch (id) {
      case UI_ATTR_BG_COLOR:
        w->bg_color = a[1];
        SetBg(w->obj, a[1], kMain);
        break;
      case UI_ATTR_TEXT_COLOR:
        w->text_color = a[1];
        if (w->caption != nullptr) lv_obj_set_style_text_color(w->caption, ui_color(a[1]), kMain);
        break;
      case UI_ATTR_FONT_SIZE:
        if (w->caption != nullptr) lv_obj_set_style_text_font(w->caption, ui_font_of_size(a[1]), kMain);
        break;
      case UI_ATTR_ON_BG_COLOR:
        w->on_bg_color = a[1];
        break;
      case UI_ATTR_ON_TEXT_COLOR:
        w->on_text_color = a[1];
        break;
      case UI_ATTR_CAPTION:
        w->text = ui_attr_text(a);
        break;
      case UI_ATTR_ON_CAPTION:
        w->on_text = ui_attr_text(a);
        break;
      default:
        break;
    }
  });
}

void ui_indicator_apply_attrs(ui_widget* w) {
  lv_obj_t* obj = w->obj;
  ForEachAttr(w, [&](uint8_t id, const uint16_t* a) {
    switch (id) {
      case UI_ATTR_BG_COLOR:
        SetBg(obj, a[1], kMain);
        break;
      case UI_ATTR_INDICATOR_COLOR:
        lv_obj_set_style_bg_opa(obj, LV_OPA_COVER, LV_PART_INDICATOR);
        lv_obj_set_style_bg_color(obj, ui_color(a[1]), LV_PART_INDICATOR);
        break;
      case UI_ATTR_KNOB_COLOR:
        lv_obj_set_style_bg_opa(obj, LV_OPA_COVER, LV_PART_KNOB);
        lv_obj_set_style_bg_color(obj, ui_color(a[1]), LV_PART_KNOB);
        break;
      default:
        break;
    }
  });
}

void ui_value_field_apply_attrs(ui_widget* w) {
  lv_obj_t* obj = w->obj;
  ForEachAttr(w, [&](uint8_t id, const uint16_t* a) {
    switch (id) {
      case UI_ATTR_BG_COLOR:
        SetBg(obj, a[1], kMain);
        break;
      case UI_ATTR_TEXT_COLOR:
        lv_obj_set_style_text_color(obj, ui_color(a[1]), kMain);
        break;
      case UI_ATTR_BORDER_COLOR:
        SetBorder(obj, a[1]);
        break;
      case UI_ATTR_PADDING:
        lv_obj_set_style_pad_all(obj, static_cast<lv_coord_t>(a[1]), kMain);
        break;
      default:
        break;
    }
  });
}

void ui_btnmatrix_apply_attrs(ui_widget* w) {
  lv_obj_t* obj = w->obj;
  ForEachAttr(w, [&](uint8_t id, const uint16_t* a) {
    switch (id) {
      case UI_ATTR_BG_COLOR:
        SetBg(obj, a[1], kMain);
        break;
      case UI_ATTR_TEXT_COLOR:
        lv_obj_set_style_text_color(obj, ui_color(a[1]), kItems);
        break;
      case UI_ATTR_BORDER_COLOR:
        SetBorder(obj, a[1]);
        break;
      case UI_ATTR_FONT_SIZE:
        lv_obj_set_style_text_font(obj, ui_font_of_size(a[1]), kMain);
        break;
      case UI_ATTR_ON_TEXT_COLOR:
        lv_obj_set_style_text_color(obj, ui_color(a[1]), kItemsChecked);
        break;
      case UI_ATTR_ITEMS_BG_COLOR:
        lv_obj_set_style_bg_color(obj, ui_color(a[1]), kItems);
        break;
      case UI_ATTR_CHECKED_BG_COLOR:
        lv_obj_set_style_bg_color(obj, ui_color(a[1]), kItemsChecked);
        break;
      case UI_ATTR_PADDING:
        lv_obj_set_style_pad_all(obj, static_cast<lv_coord_t>(a[1]), kMain);
        break;
      case UI_ATTR_GAP:
        lv_obj_set_style_pad_gap(obj, static_cast<lv_coord_t>(a[1]), kMain);
        break;
      case UI_ATTR_CAPTION:
        w->text = ui_attr_text(a);
        break;
      default:
        break;
    }
  });
}

void ui_page_clear() {
  // Buffers of every page: the page shown may differ from the current one after HR[99]
  // has changed. A button matrix that still shows its map is given an empty one first.
  for (uint32_t k = 0; k < ui_page_count && k < UI_MAX_PAGES; ++k) {
    ui_widget* widgets = ui_page_widgets[k];
    if (widgets == nullptr) continue;
    uint16_t count = ui_page_element_count(k);
    for (uint16_t j = 0; j < count; ++j) ui_btnmatrix_release_map(&widgets[j]);
  }
  if (ui_page_screen == nullptr) return;
  if (lv_scr_act() != ui_page_screen) lv_scr_load(ui_page_screen);
  lv_obj_clean(ui_page_screen);
  // The widgets are gone: forget them.
  for (uint32_t k = 0; k < ui_page_count && k < UI_MAX_PAGES; ++k) {
    ui_widget* widgets = ui_page_widgets[k];
    if (widgets == nullptr) continue;
    uint16_t count = ui_page_element_count(k);
    for (uint16_t j = 0; j < count; ++j) widgets[j].obj = widgets[j].caption = nullptr;
  }
}

void ui_page_build() {
  if (ui_page_count == 0 || ui_page_screen == nullptr) return;
  uint16_t page = ui_current_page();
  uint16_t** elements = ui_page_elements[page];
  ui_widget* widgets = ui_page_widgets[page];
  if (elements == nullptr || widgets == nullptr) return;
  uint16_t count = ui_page_element_count(page);
  if (count > UI_PAGE_MAX_ELEMENTS) count = UI_PAGE_MAX_ELEMENTS;
  for (uint16_t j = 0; j < count; ++j) {
    if (elements[j] != nullptr) BuildElement(&widgets[j], elements[j]);
  }
  ui_refresh_reset();
}
