#include "ui/ui_page_refresh.h"

#include <cmath>
#include <cstring>

#include "blocks/byte_order.h"
#include "device/cformat.h"
#include "device/registers.h"
#include "device/sensors.h"
#include "device/tick.h"
#include "ui/lvport.h"
#include "ui/ui_flow_state.h"
#include "ui/ui_page.h"

uint16_t ui_reg_snapshot[UI_SNAPSHOT_WORDS];
bool ui_update_pending;
uint8_t ui_update_cursor;
uint8_t ui_rebuild_request;
uint8_t ui_code_request_page;
uint16_t ui_pending_page;

const char* const ui_number_formats[6] = {"", "%f", "%.0f", "%.1f", "%.2f", "%.3f"};

namespace {

constexpr char kWrongConfig[] = "Wrong text config!";
constexpr uint32_t kUserTextWords = 12;  // 24 bytes per user text
constexpr uint16_t kUserTextCount = 20;

uint16_t Hr(uint32_t n) { return dev_holding_regs[n]; }

// A label text of at most 127 bytes; what does not fit is cut at a character boundary.
struct LabelText {
  char outStr[128];
  size_t len = 0;
  bool full = false;

  LabelText() { outStr[0] = '\0'; }
  void Add(const char* s, size_t max = SIZE_MAX) {
    if (s == nullptr) return;
    size_t n = 0;
    while (!full && n < max && s[n] != '\0') {
      if (len == sizeof outStr - 1) {
        full = true;
        // Drop a character whose bytes did not all fit.
        if ((static_cast<uint8_t>(s[n]) & 0xC0u) == 0x80u) {
          while (len > 0 && (static_cast<uint8_t>(outStr[len - 1]) & 0xC0u) == 0x80u) --len;
          if (len > 0 && (static_cast<uint8_t>(outStr[len - 1]) & 0xC0u) == 0xC0u) --len;
        }
        break;
      }
      outStr[len++] = s[n++];
    }
    outStr[len] = '\0';
  }
  void AddNumber(const char* format, double value) {
    char number[128];
    dev_snprintf_c(number, sizeof number, format, value);
    Add(number);
  }
};

// Whether the text is a format for one floating-point value: literal text, "%%", and one
// conversion with flags, width and precision (each at most 127) and one of f F e E g G.
bool ValidFloatFormat(const char* f) {
  int conversions = 0;
  for (size_t i = 0; f[i] != '\0'; ++i) {
    if (f[i] != '%') continue;
    ++i;
    if (f[i] == '%') continue;
    while (f[i] == '-' || f[i] == '+' || f[i] == ' ' || f[i] == '#' || f[i] == '0') ++i;
    for (int part = 0; part < 2; ++part) {
      if (part == 1) {
        if (f[i] != '.') break;
        ++i;
      }
      unsigned number = 0;
      while (f[i] >= '0' && f[i] <= '9') {
        number = number * 10 + static_cast<unsigned>(f[i] - '0');
        if (number > 127) return false;
        ++i;
      }
    }
    if (std::strchr("fFeEgG", f[i]) == nullptr || f[i] == '\0') return false;
    ++conversions;
  }
  return conversions == 1;
}

float Divide(float value, uint16_t divisor) {
  if (divisor != 0) return value / static_cast<float>(divisor);
  if (value == 0.0f || std::isnan(value)) return NAN;
  return std::copysign(INFINITY, value);
}

// Label kind 6. False when the label is to keep its text.
bool NumberText(const ui_widget* w, LabelText* t) {
  const uint16_t* e = w->element;
  uint16_t type = e[14];
  uint16_t index = e[13];
  const char* format = index >= 1 && index <= 5 ? ui_number_formats[index] : nullptr;
  if (index == 0 && w->format != nullptr && ValidFloatFormat(w->format)) format = w->format;
  if (type > 5 || format == nullptr) {
    *t = LabelText();
    t->Add(kWrongConfig);
    return true;
  }
  float value;
  uint16_t v = *ui_element_var(e);
  if (type == 0) {
    value = static_cast<float>(v);
  } else if (type == 1) {
    value = static_cast<float>(static_cast<int16_t>(v));
  } else {
    if (e[UI_EL_VAR] >= 99) return false;
    uint32_t bits = ConvertByteOrder32(static_cast<uint32_t>(v) << 16 | *ui_element_var(e, 1), static_cast<int32_t>(type - 2u));
    std::memcpy(&value, &bits, sizeof value);
  }
  t->AddNumber(format, static_cast<double>(Divide(value, e[12])));
  t->Add(w->suffix);
  return true;
}

// The page whose widget array holds w, or -1.
int PageOf(const ui_widget* w) {
  auto at = reinterpret_cast<uintptr_t>(w);
  for (uint32_t k = 0; k < UI_MAX_PAGES; ++k) {
    auto first = reinterpret_cast<uintptr_t>(ui_page_widgets[k]);
    if (first == 0) continue;
    if (at >= first && at < first + ui_page_element_count(k) * sizeof(ui_widget)) return static_cast<int>(k);
  }
  return -1;
}

const char* TextListEntry(const ui_widget* w) {
  const uint16_t* e = w->element;
  uint32_t at = 18u + *ui_element_var(e) % 10u;
  if (at > 3u + e[UI_EL_FIXED_COUNT]) return nullptr;  // the list lies beyond the fixed words
  uint16_t slot = e[at];
  int page = PageOf(w);
  if (slot >= UI_PAGE_SLOTS || page < 0 || ui_page_attrs[page] == nullptr) return nullptr;
  return ui_page_attrs[page]->text[slot];
}

// User text n (1..20) of HR_USER_TEXTS.
const uint16_t* UserText(uint16_t n) { return &dev_holding_regs[HR_USER_TEXTS + kUserTextWords * (n - 1u)]; }
uint16_t UserTextNumber(const uint16_t* e) {
  uint16_t n = *ui_element_var(e);
  return n > kUserTextCount ? kUserTextCount : n;
}

double Tenths(int32_t v) { return v / 10.0; }
double Fahrenheit(double c) { return static_cast<double>(sens_c_to_f(static_cast<float>(c))); }

bool Changed(const ui_binding& b) {
  if (b.words == nullptr || b.bytes == 0) return false;
  ptrdiff_t at = b.words - dev_holding_regs;
  size_t words = (b.bytes + 1u) / 2u;
  if (at < 0 || static_cast<size_t>(at) + words > UI_SNAPSHOT_WORDS) return false;
  return std::memcmp(b.words, &ui_reg_snapshot[at], 2 * words) != 0;
}
bool AnyChanged(const ui_widget* w) {
  for (const ui_binding& b : w->bindings) {
    if (Changed(b)) return true;
  }
  return false;
}
void Remember(const ui_binding& b) {
  if (b.words == nullptr || b.bytes == 0) return;
  ptrdiff_t at = b.words - dev_holding_regs;
  size_t words = (b.bytes + 1u) / 2u;
  if (at < 0 || static_cast<size_t>(at) + words > UI_SNAPSHOT_WORDS) return;
  std::memcpy(&ui_reg_snapshot[at], b.words, 2 * words);
}

int32_t Signed(uint16_t v) { return static_cast<int16_t>(v); }

// Whether w has a widget of that class (an element type rewritten in the registers since
// the build does not reach a widget of another kind).
bool Is(const ui_widget* w, const lv_obj_class_t* cls) { return w->obj != nullptr && lv_obj_check_type(w->obj, cls); }

void SetPicture(lv_obj_t* img, uint8_t number) {
  char name[LVPORT_PICTURE_NAME_SIZE];
  lvport_picture_name(name, number);
  lv_img_set_src(img, name);
}

// The widgets of the current page that the refresh looks at, or 0.
uint16_t CurrentWidgets(uint16_t** elements_out[], ui_widget** widgets_out) {
  uint16_t page = ui_current_page();
  *elements_out = ui_page_elements[page];
  *widgets_out = ui_page_widgets[page];
  if (*elements_out == nullptr || *widgets_out == nullptr) return 0;
  uint16_t count = ui_page_element_count(page);
  return count > UI_PAGE_MAX_ELEMENTS ? UI_PAGE_MAX_ELEMENTS : count;
}

// A widget that was built for its element, of the class its type makes.
bool Built(const ui_widget& w, const uint16_t* element) {
  if (w.obj == nullptr || w.element != element) return false;
  switch (element[UI_EL_TYPE]) {
    case UI_ELEMENT_IMAGE:
      return lv_obj_check_type(w.obj, &lv_img_class);
    case UI_ELEMENT_LABEL:
      return lv_obj_check_type(w.obj, &lv_label_class);
    case UI_ELEMENT_BUTTON:
      return lv_obj_check_type(w.obj, &lv_btn_class) || lv_obj_check_type(w.obj, &lv_obj_class);
    case UI_ELEMENT_SLIDER:
      return lv_obj_check_type(w.obj, &lv_slider_class);
    case UI_ELEMENT_BAR:
      return lv_obj_check_type(w.obj, &lv_bar_class);
    case UI_ELEMENT_SWITCH:
      return lv_obj_check_type(w.obj, &lv_switch_class);
    case UI_ELEMENT_VALUE_FIELD:
      return lv_obj_check_type(w.obj, &lv_textarea_class);
    case UI_ELEMENT_BTNMATRIX:
      return lv_obj_check_type(w.obj, &lv_btnmatrix_class);
    default:
      return false;
  }
}

void Detect(uint64_t now) {
  uint16_t** elements;
  ui_widget* widgets;
  uint16_t count = CurrentWidgets(&elements, &widgets);
  for (uint16_t j = 0; j < count; ++j) {
    ui_widget* w = &widgets[j];
    const uint16_t* e = elements[j];
    if (e == nullptr || !Built(*w, e)) continue;
    switch (e[UI_EL_TYPE]) {
      case UI_ELEMENT_IMAGE:
        if (e[UI_EL_FIELDS] == 3 && (w->dirty || AnyChanged(w))) {
          w->image_number = ui_image_list_picture(e);
          w->dirty = 1;
        }
        break;
      case UI_ELEMENT_LABEL: {
        bool popup = e[16] != 0;
        if (!w->dirty && !(popup && w->popup_deadline == 0) && AnyChanged(w)) w->dirty = 1;
        if (popup && w->popup_deadline != 0 && w->popup_deadline < now) {
          lv_obj_add_flag(w->obj, LV_OBJ_FLAG_HIDDEN);
          w->popup_deadline = 0;
        }
        break;
      }
      case UI_ELEMENT_BUTTON:
        if ((e[15] & 2u) && AnyChanged(w)) w->dirty = 1;
        break;
      case UI_ELEMENT_BTNMATRIX:
        if ((e[12] & 2u) && AnyChanged(w)) w->dirty = 1;
        break;
      case UI_ELEMENT_SLIDER:
      case UI_ELEMENT_BAR:
      case UI_ELEMENT_SWITCH:
      case UI_ELEMENT_VALUE_FIELD:
        if (AnyChanged(w)) w->dirty = 1;
        break;
      default:
        break;
    }
  }
  for (uint16_t j = 0; j < count; ++j) {
    for (const ui_binding& b : widgets[j].bindings) Remember(b);
  }
  ui_update_pending = true;
}

void Update() {
  uint16_t** elements;
  ui_widget* widgets;
  uint16_t count = CurrentWidgets(&elements, &widgets);
  for (ui_update_cursor = 0; ui_update_cursor < count; ++ui_update_cursor) {
    ui_widget* w = &widgets[ui_update_cursor];
    const uint16_t* e = elements[ui_update_cursor];
    if (!w->dirty) continue;
    w->dirty = 0;
    if (e == nullptr || !Built(*w, e)) continue;
    switch (e[UI_EL_TYPE]) {
      case UI_ELEMENT_IMAGE:
        if (Is(w, &lv_img_class)) SetPicture(w->obj, w->image_number);
        break;
      case UI_ELEMENT_LABEL:
        ui_label_update(w);
        break;
      case UI_ELEMENT_BUTTON:
        ui_button_update(w);
        break;
      case UI_ELEMENT_SLIDER:
        ui_slider_update(w);
        break;
      case UI_ELEMENT_BAR:
        ui_bar_update(w);
        break;
      case UI_ELEMENT_SWITCH:
        ui_switch_update(w);
        break;
      case UI_ELEMENT_VALUE_FIELD:
        ui_value_field_update(w);
        break;
      case UI_ELEMENT_BTNMATRIX:
        ui_btnmatrix_update(w);
        break;
      default:
        break;
    }
  }
  ui_update_pending = false;
}

}  // namespace

uint8_t ui_image_list_picture(const uint16_t* element) {
  uint32_t at = 13u + *ui_element_var(element);
  if (at > 3u + element[UI_EL_FIXED_COUNT] || at >= ui_config_words_left(element)) at = 13;
  return static_cast<uint8_t>(element[at] & 0xFFu);
}

void ui_refresh_reset() {
  std::memcpy(ui_reg_snapshot, dev_holding_regs, sizeof ui_reg_snapshot);
  ui_update_pending = false;
  ui_update_cursor = 0;
}

void ui_page_refresh() {
  if (ui_page_count == 0) return;
  uint64_t now = dev_tick_ms();
  dev_holding_regs[HR_UI_PAGE] = static_cast<uint16_t>(dev_holding_regs[HR_UI_PAGE] % ui_page_count);
  uint16_t requested = dev_holding_regs[HR_UI_PAGE];
  if (requested != ui_reg_snapshot[HR_UI_PAGE] % ui_page_count) {
    const uint16_t* record = ui_page_records[requested];
    uint16_t code = record != nullptr ? record[UI_PAGE_ACCESS_CODE] : 0;
    if (code == 0) {
      ui_rebuild_request = 1;
      return;
    }
    ui_required_code.page = code;
    ui_pending_page = requested;
    dev_holding_regs[HR_UI_PAGE] = ui_reg_snapshot[HR_UI_PAGE];
    ui_code_request_page = 1;
  }
  if (ui_update_pending) {
    Update();
  } else {
    Detect(now);
  }
}

void ui_label_update(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_t* obj = w->obj;
  if (e == nullptr || !Is(w, &lv_label_class)) return;
  LabelText t;
  t.Add(w->prefix);
  switch (e[UI_EL_FIELDS]) {
    case 1:
      if (w->static_text != nullptr) lv_label_set_text_static(obj, w->static_text);
      return;
    case UI_LABEL_KIND_TEXT_LIST:
      t.Add(TextListEntry(w));
      t.Add(w->suffix);
      break;
    case 3: {
      uint16_t n = UserTextNumber(e);
      if (n >= 1) {
        t.Add(reinterpret_cast<const char*>(UserText(n)), 2 * kUserTextWords);
        w->bindings[0] = {UserText(n), 2 * kUserTextWords};
      }
      t.Add(w->suffix);
      break;
    }
    case 6:
      if (!NumberText(w, &t)) return;
      break;
    case 10: {
      char v[16];
      dev_snprintf_c(v, sizeof v, "%02u:%02u", unsigned{Hr(486)}, unsigned{Hr(485)});
      t.Add(v);
      t.Add(w->suffix);
      break;
    }
    case 11: {
      char v[24];
      dev_snprintf_c(v, sizeof v, "%02u/%02u/%02u", unsigned{Hr(488)}, unsigned{Hr(489)}, unsigned{Hr(490)});
      t.Add(v);
      t.Add(w->suffix);
      break;
    }
    case 16:
    case 17:
    case 21:
    case 26:
    case 27: {
      uint16_t kind = e[UI_EL_FIELDS];
      double value = kind == 21   ? Tenths(Hr(HR_MIRROR_ABS_HUMIDITY))
                     : kind >= 26 ? Tenths(Signed(Hr(HR_MIRROR_DEW_POINT)))
                                  : Tenths(Signed(Hr(HR_MIRROR_TEMPERATURE)));
      if (kind == 17 || kind == 27) value = Fahrenheit(value);
      t.AddNumber("%2.1f", value);
      t.Add(w->suffix);
      break;
    }
    case 20:
    case 32: {
      char v[8];
      dev_snprintf_c(v, sizeof v, "%u", unsigned{Hr(e[UI_EL_FIELDS] == 20 ? HR_MIRROR_HUMIDITY : HR_MIRROR_SENSOR_AUX)});
      t.Add(v);
      t.Add(w->suffix);
      break;
    }
    default:
      lv_label_set_text(obj, kWrongConfig);
      return;
  }
  lv_label_set_text(obj, t.outStr);
}

void ui_label_set_bindings(ui_widget* w) {
  const uint16_t* e = w->element;
  ui_binding* b = w->bindings;
  auto reg = [](uint32_t n) { return &dev_holding_regs[n]; };
  switch (e[UI_EL_FIELDS]) {
    case UI_LABEL_KIND_TEXT_LIST:
      b[0] = {ui_element_var(e), 2};
      break;
    case 3:
      // Binding 0 is the user text shown, set by ui_label_update.
      b[1] = {ui_element_var(e), 2};
      break;
    case 6:
      b[0] = {ui_element_var(e), static_cast<uint8_t>(e[14] >= 2 && e[14] <= 5 && e[UI_EL_VAR] < 99 ? 4 : 2)};
      break;
    case 10:
      b[0] = {reg(HR_MIRROR_CLOCK), 2};
      break;
    case 11:
      b[0] = {reg(488), 2};
      break;
    case 16:
    case 17:
      b[0] = {reg(HR_MIRROR_TEMPERATURE), 2};
      break;
    case 20:
      b[0] = {reg(HR_MIRROR_HUMIDITY), 2};
      break;
    case 21:
      b[0] = {reg(HR_MIRROR_ABS_HUMIDITY), 2};
      break;
    case 26:
    case 27:
      b[0] = {reg(HR_MIRROR_TEMPERATURE), 2};
      b[1] = {reg(HR_MIRROR_HUMIDITY), 2};
      break;
    case 32:
      b[0] = {reg(HR_MIRROR_SENSOR_AUX), 2};
      break;
    default:
      break;
  }
}

void ui_button_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr) return;
  int32_t v = Signed(*ui_element_var(e));
  if (v == Signed(e[12])) {
    w->state = 0;
  } else if (v == Signed(e[13])) {
    w->state = 1;
  }
  if ((e[15] & 3u) == 2u) ui_button_show_state(w, w->state);
}

void ui_button_show_state(ui_widget* w, uint32_t state) {
  if (w->obj == nullptr) return;
  bool on = state == 1;
  const char* text = on ? w->on_text : w->text;
  uint16_t text_color = on ? w->on_text_color : w->text_color;
  uint16_t bg = on ? w->on_bg_color : w->bg_color;
  if (w->caption != nullptr) {
    if (text != nullptr) lv_label_set_text_static(w->caption, text);
    lv_obj_set_style_text_color(w->caption, ui_color(text_color), LV_PART_MAIN);
  }
  lv_obj_set_style_bg_opa(w->obj, bg == UI_COLOR_NONE ? LV_OPA_TRANSP : LV_OPA_COVER, LV_PART_MAIN);
  lv_obj_set_style_bg_color(w->obj, ui_color(bg), LV_PART_MAIN);
}

namespace {
int32_t Limited(const uint16_t* e) {
  int32_t v = Signed(*ui_element_var(e));
  if (v < Signed(e[12])) v = Signed(e[12]);
  if (v > Signed(e[13])) v = Signed(e[13]);
  return v;
}
}  // namespace

void ui_slider_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !Is(w, &lv_slider_class) || e[UI_EL_FIELDS] == 0) return;
  lv_slider_set_value(w->obj, Limited(e), LV_ANIM_OFF);
}

void ui_bar_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !Is(w, &lv_bar_class)) return;
  lv_bar_set_value(w->obj, Limited(e), LV_ANIM_OFF);
}

void ui_switch_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !Is(w, &lv_switch_class)) return;
  int32_t v = Signed(*ui_element_var(e));
  if (v == Signed(e[12])) {
    lv_obj_clear_state(w->obj, LV_STATE_CHECKED);
  } else if (v == Signed(e[13])) {
    lv_obj_add_state(w->obj, LV_STATE_CHECKED);
  }
}

void ui_value_field_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !Is(w, &lv_textarea_class) || (e[13] & 1u)) return;
  char text[20];
  uint16_t v = *ui_element_var(e);
  if (e[UI_EL_FIELDS] == 0) {
    dev_snprintf_c(text, sizeof text, "%d", int{v});
  } else if (e[UI_EL_FIELDS] == 3) {
    unsigned minutes = e[UI_EL_VAR] >= 99 ? 0u : unsigned{*ui_element_var(e, 1)};
    dev_snprintf_c(text, sizeof text, "%02u:%02u", unsigned{v}, minutes);
  } else {
    std::strcpy(text, "Err!");
  }
  lv_textarea_set_text(w->obj, text);
}

void ui_btnmatrix_update(ui_widget* w) {
  const uint16_t* e = w->element;
  if (e == nullptr || !Is(w, &lv_btnmatrix_class) || !(e[12] & 2u)) return;
  uint32_t v = *ui_element_var(e);
  if ((e[12] & 0xCu) == 0xCu) v = (1u << (v % 32u)) & 0xFFFFu;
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
