#include "ui/ui_label.h"

#include <cmath>
#include <cstring>

#include "device/register_words.h"
#include "device/c_locale.h"
#include "device/registers.h"
#include "device/sensors.h"
#include "device/tick.h"

const char* const ui_label_number_formats[6] = {"", "%f", "%.0f", "%.1f", "%.2f", "%.3f"};

namespace {

// The clock fields of the input mirror: second, minute, hour, weekday, day, month, year.
constexpr uint32_t kClockMinute = HR_MIRROR_CLOCK + 1;
constexpr uint32_t kClockHour = HR_MIRROR_CLOCK + 2;
constexpr uint32_t kClockDay = HR_MIRROR_CLOCK + 4;
constexpr uint32_t kClockMonth = HR_MIRROR_CLOCK + 5;
constexpr uint32_t kClockYear = HR_MIRROR_CLOCK + 6;

constexpr char kWrongConfig[] = "Wrong text config!";
constexpr uint32_t kUserTextWords = 12;  // 24 bytes per user text
constexpr uint16_t kUserTextCount = 20;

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
    dev_c_locale_snprintf(number, sizeof number, format, value);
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
  uint16_t type = e[UI_LABEL_DATA_TYPE];
  uint16_t index = e[UI_LABEL_FORMAT];
  const char* format = index >= 1 && index <= 5 ? ui_label_number_formats[index] : nullptr;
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
    uint32_t bits =
        dev_register_words_byte_order32(static_cast<uint32_t>(v) << 16 | *ui_element_var(e, 1), static_cast<int32_t>(type - 2u));
    std::memcpy(&value, &bits, sizeof value);
  }
  t->AddNumber(format, static_cast<double>(Divide(value, e[UI_LABEL_DIVISOR])));
  t->Add(w->suffix);
  return true;
}

// The page whose widget array holds w, or -1.
int PageOf(const ui_widget* w) {
  auto at = reinterpret_cast<uintptr_t>(w);
  for (uint32_t k = 0; k < UI_MAX_PAGES; ++k) {
    auto first = reinterpret_cast<uintptr_t>(ui_config_tables().widgets[k]);
    if (first == 0) continue;
    if (at >= first && at < first + ui_config_element_count(k) * sizeof(ui_widget)) return static_cast<int>(k);
  }
  return -1;
}

const char* TextListEntry(const ui_widget* w) {
  const uint16_t* e = w->element;
  uint32_t at = UI_LABEL_TEXT_LIST + *ui_element_var(e) % 10u;
  if (at > 3u + e[UI_EL_FIXED_COUNT]) return nullptr;  // the list lies beyond the fixed words
  uint16_t slot = e[at];
  int page = PageOf(w);
  if (slot >= UI_PAGE_SLOTS || page < 0 || ui_config_tables().attrs[page] == nullptr) return nullptr;
  return ui_config_tables().attrs[page]->text[slot];
}

// User text n (1..20) of HR_USER_TEXTS.
const uint16_t* UserText(uint16_t n) { return &dev_holding_regs[HR_USER_TEXTS + kUserTextWords * (n - 1u)]; }
uint16_t UserTextNumber(const uint16_t* e) {
  uint16_t n = *ui_element_var(e);
  return n > kUserTextCount ? kUserTextCount : n;
}

double Tenths(int32_t v) { return v / 10.0; }
double Fahrenheit(double c) { return static_cast<double>(dev_sensors_c_to_f(static_cast<float>(c))); }

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_label_create(parent); }

// e16; with a text list e27. The value kind e11 lies within e16.
uint32_t FixedWords(const uint16_t* element, uint32_t fixed) {
  if (fixed >= UI_LABEL_POPUP_MS - 3 && element[UI_LABEL_KIND] == UI_LABEL_KIND_TEXT_LIST) {
    return UI_LABEL_TEXT_LIST + 9 - 3;
  }
  return UI_LABEL_POPUP_MS - 3;
}

void TextAlign(ui_widget* w, const uint16_t* a) {
  lv_obj_set_style_text_align(w->obj,
                              a[1] == 1   ? LV_TEXT_ALIGN_CENTER
                              : a[1] == 2 ? LV_TEXT_ALIGN_RIGHT
                                          : LV_TEXT_ALIGN_LEFT,
                              UI_ELEMENT_MAIN);
}
void Prefix(ui_widget* w, const uint16_t* a) { w->prefix = ui_config_attr_text(a); }
void Suffix(ui_widget* w, const uint16_t* a) { w->suffix = ui_config_attr_text(a); }
void Format(ui_widget* w, const uint16_t* a) { w->format = ui_config_attr_text(a); }
void StaticText(ui_widget* w, const uint16_t* a) { w->static_text = ui_config_attr_text(a); }

constexpr ui_attr_rule kAttrs[] = {
    {UI_ATTR_BG_COLOR, false, ui_element_attr_bg},
    {UI_ATTR_TEXT_COLOR, false, ui_element_attr_text_color},
    {UI_ATTR_TEXT_ALIGN, false, TextAlign},
    {UI_ATTR_PREFIX, true, Prefix},
    {UI_ATTR_SUFFIX, true, Suffix},
    {UI_ATTR_FORMAT, true, Format},
    {UI_ATTR_STATIC_TEXT, true, StaticText},
};

void Build(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_t* obj = w->obj;
  lv_obj_set_style_text_align(obj, LV_TEXT_ALIGN_LEFT, UI_ELEMENT_MAIN);
  lv_obj_set_style_text_font(obj, ui_element_font(e[UI_LABEL_FONT_SIZE]), UI_ELEMENT_MAIN);
  lv_obj_set_style_bg_opa(obj, LV_OPA_TRANSP, UI_ELEMENT_MAIN);
  lv_obj_set_style_bg_color(obj, ui_element_color(UI_ELEMENT_WHITE), UI_ELEMENT_MAIN);
  lv_obj_set_style_text_color(obj, ui_element_color(dev_holding_regs[HR_TEXT_COLOR]), UI_ELEMENT_MAIN);
  ui_element_apply_attrs(w, ui_label_class);
  if (lv_obj_get_style_text_align(obj, LV_PART_MAIN) != LV_TEXT_ALIGN_LEFT) {
    lv_obj_set_width(obj, static_cast<lv_coord_t>(e[UI_EL_WIDTH]));
  }
  w->popup_deadline = e[UI_LABEL_POPUP_MS] != 0 ? dev_tick_ms() + e[UI_LABEL_POPUP_MS] : 0;
  ui_label_update(w);
  ui_label_set_bindings(w);
}

// A hidden popup is not compared; a shown one hides when its time has passed.
void Detect(ui_widget* w, uint64_t now, bool changed) {
  bool popup = w->element[UI_LABEL_POPUP_MS] != 0;
  if (!w->dirty && !(popup && w->popup_deadline == 0) && changed) w->dirty = 1;
  if (popup && w->popup_deadline != 0 && w->popup_deadline < now) {
    lv_obj_add_flag(w->obj, LV_OBJ_FLAG_HIDDEN);
    w->popup_deadline = 0;
  }
}

}  // namespace

const ui_element_class ui_label_class = {
    Create, &lv_label_class, nullptr, false, kAttrs, sizeof kAttrs / sizeof kAttrs[0], FixedWords, nullptr, Build,
    Detect, ui_label_update, nullptr,
};

void ui_label_update(ui_widget* w) {
  const uint16_t* e = w->element;
  lv_obj_t* obj = w->obj;
  if (e == nullptr || !lv_obj_check_type(obj, &lv_label_class)) return;
  LabelText t;
  t.Add(w->prefix);
  switch (e[UI_LABEL_KIND]) {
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
      dev_c_locale_snprintf(v, sizeof v, "%02u:%02u", unsigned{dev_holding_regs[kClockHour]},
                     unsigned{dev_holding_regs[kClockMinute]});
      t.Add(v);
      t.Add(w->suffix);
      break;
    }
    case 11: {
      char v[24];
      dev_c_locale_snprintf(v, sizeof v, "%02u/%02u/%02u", unsigned{dev_holding_regs[kClockDay]},
                     unsigned{dev_holding_regs[kClockMonth]}, unsigned{dev_holding_regs[kClockYear]});
      t.Add(v);
      t.Add(w->suffix);
      break;
    }
    case 16:
    case 17:
    case 21:
    case 26:
    case 27: {
      uint16_t kind = e[UI_LABEL_KIND];
      double value = kind == 21   ? Tenths(dev_holding_regs[HR_MIRROR_ABS_HUMIDITY])
                     : kind >= 26 ? Tenths(static_cast<int16_t>(dev_holding_regs[HR_MIRROR_DEW_POINT]))
                                  : Tenths(static_cast<int16_t>(dev_holding_regs[HR_MIRROR_TEMPERATURE]));
      if (kind == 17 || kind == 27) value = Fahrenheit(value);
      t.AddNumber("%2.1f", value);
      t.Add(w->suffix);
      break;
    }
    case 20:
    case 32: {
      char v[8];
      dev_c_locale_snprintf(v, sizeof v, "%u",
                     unsigned{dev_holding_regs[e[UI_LABEL_KIND] == 20 ? HR_MIRROR_HUMIDITY : HR_MIRROR_SENSOR_AUX]});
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
  switch (e[UI_LABEL_KIND]) {
    case UI_LABEL_KIND_TEXT_LIST:
      b[0] = {ui_element_var(e), 2};
      break;
    case 3:
      // Binding 0 is the user text shown, set by ui_label_update.
      b[1] = {ui_element_var(e), 2};
      break;
    case 6:
      b[0] = {
          ui_element_var(e),
          static_cast<uint8_t>(e[UI_LABEL_DATA_TYPE] >= 2 && e[UI_LABEL_DATA_TYPE] <= 5 && e[UI_EL_VAR] < 99 ? 4 : 2)};
      break;
    case 10:
      b[0] = {reg(HR_MIRROR_CLOCK), 2};
      break;
    case 11:
      b[0] = {reg(kClockDay), 2};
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
