#include "ui/ui_input_dialog.h"

#include <cstring>

#include "device/c_locale.h"
#include "device/registers.h"
#include "ui/i18n.h"
#include "ui/ui_access.h"
#include "ui/ui_config.h"
#include "ui/ui_element.h"
#include "ui/ui_page_request.h"
#include "ui/ui_widget.h"

// LVGL allocates the class's instance size, that of lv_msgbox_t, so a record grown beyond it would
// be written past its allocation.
static_assert(sizeof(ui_input_dialog) <= sizeof(lv_msgbox_t),
              "the dialog record must fit in a message box's record");

// Set on a dialog that made its own backdrop.
static constexpr lv_obj_flag_t kAutoParent = LV_OBJ_FLAG_WIDGET_1;

// The inner width leaves 30 px of the dialog's width for padding on both sides.
static constexpr lv_coord_t kDialogWidth = 300;
static constexpr lv_coord_t kInnerWidth = 270;
static constexpr lv_coord_t kKeypadHeight = 200;

static ui_input_state state = {nullptr, nullptr, 0, 0, 0};

// The graphics library takes the map through a non-const pointer and never writes it.
static const char* keypad_map[16] = {
    "1", "2", "3", "\n",
    "4", "5", "6", "\n",
    "7", "8", "9", "\n",
    LV_SYMBOL_BACKSPACE, "0", LV_SYMBOL_NEW_LINE, "",
};

const char** ui_input_dialog_keypad_map() { return keypad_map; }

// Unchecked cast: valid only for objects made by ui_input_dialog_create.
static ui_input_dialog* as_dialog(lv_obj_t* obj) { return reinterpret_cast<ui_input_dialog*>(obj); }

// Takes LVGL's two creation steps directly: the first allocates the object and links it to its
// parent, the second applies the theme and runs the constructors. This gives the message-box look
// without the children that lv_msgbox_create would add.
static lv_obj_t* create_of(const lv_obj_class_t* cls, lv_obj_t* parent) {
  lv_obj_t* obj = lv_obj_class_create_obj(cls, parent);
  lv_obj_class_init_obj(obj);
  return obj;
}

// Builds the children; false when one of them cannot be made.
static bool build_dialog(lv_obj_t* obj, const char* title, lv_event_cb_t ready_cb, bool add_close_btn,
                         const char* text, uint32_t max_length, uint32_t mode) {
  ui_input_dialog* d = as_dialog(obj);
  bool has_title = title != nullptr && title[0] != '\0';
  if (has_title || add_close_btn) {
    d->title = lv_label_create(obj);
    if (d->title == nullptr) return false;
    lv_label_set_text(d->title, has_title ? title : "");
    lv_label_set_long_mode(d->title, LV_LABEL_LONG_SCROLL_CIRCULAR);
    if (add_close_btn) {
      lv_obj_set_flex_grow(d->title, 1);
    } else {
      lv_obj_set_width(d->title, LV_PCT(100));
    }
  }

  if (add_close_btn) {
    d->close_btn = lv_btn_create(obj);
    if (d->close_btn == nullptr) return false;
    lv_obj_set_ext_click_area(d->close_btn, static_cast<lv_coord_t>(LV_DPX(10)));
    if (lv_obj_add_event_cb(d->close_btn, ui_input_dialog_close_cb, LV_EVENT_CLICKED, nullptr) == nullptr) {
      return false;
    }
    lv_obj_t* label = lv_label_create(d->close_btn);
    if (label == nullptr) return false;
    lv_label_set_text(label, LV_SYMBOL_CLOSE);
    const lv_font_t* font = lv_obj_get_style_text_font(d->close_btn, LV_PART_MAIN);
    lv_coord_t side = static_cast<lv_coord_t>(lv_font_get_line_height(font) + LV_DPX(10));
    lv_obj_set_size(d->close_btn, side, side);
    lv_obj_center(label);
  }

  lv_obj_t* ta = lv_textarea_create(obj);
  d->textarea = ta;
  if (ta == nullptr) return false;
  lv_textarea_set_one_line(ta, true);
  lv_textarea_set_max_length(ta, max_length);
  lv_textarea_set_text(ta, text != nullptr ? text : "");
  if (mode == UI_INPUT_CODE) {
    lv_textarea_set_password_mode(ta, true);  // each digit shows briefly, then a bullet
    if (!lv_textarea_get_password_mode(ta)) return false;  // never a code in clear
  }
  lv_obj_set_width(ta, kInnerWidth);
  lv_obj_align(ta, LV_ALIGN_TOP_MID, 0, 10);
  if (ready_cb != nullptr && lv_obj_add_event_cb(ta, ready_cb, LV_EVENT_READY, obj) == nullptr) return false;
  lv_obj_add_state(ta, LV_STATE_FOCUSED);

  lv_obj_t* keypad = lv_btnmatrix_create(obj);
  if (keypad == nullptr) return false;
  lv_obj_set_size(keypad, kInnerWidth, kKeypadHeight);
  lv_obj_align(keypad, LV_ALIGN_BOTTOM_MID, 0, -10);
  if (lv_obj_add_event_cb(keypad, ui_input_dialog_keypad_cb, LV_EVENT_VALUE_CHANGED, ta) == nullptr) return false;
  lv_obj_clear_flag(keypad, LV_OBJ_FLAG_CLICK_FOCUSABLE);
  lv_btnmatrix_set_map(keypad, keypad_map);
  lv_obj_set_user_data(keypad, obj);
  return true;
}

lv_obj_t* ui_input_dialog_create(lv_obj_t* parent, const char* title, lv_event_cb_t ready_cb,
                                 bool add_close_btn, const char* text, uint32_t max_length,
                                 uint32_t mode) {
  bool auto_parent = false;
  if (parent == nullptr) {
    lv_obj_t* top = lv_layer_top();
    if (top == nullptr) return nullptr;
    parent = create_of(&lv_msgbox_backdrop_class, top);
    if (parent == nullptr) return nullptr;
    auto_parent = true;
    lv_obj_clear_flag(parent, LV_OBJ_FLAG_IGNORE_LAYOUT);
    lv_obj_set_size(parent, LV_PCT(100), LV_PCT(100));
  }

  lv_obj_t* obj = create_of(&lv_msgbox_class, parent);
  if (obj == nullptr) {
    if (auto_parent) lv_obj_del(parent);
    return nullptr;
  }
  if (auto_parent) lv_obj_add_flag(obj, kAutoParent);
  lv_obj_set_width(obj, kDialogWidth);
  lv_obj_set_flex_flow(obj, LV_FLEX_FLOW_ROW_WRAP);
  lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
  as_dialog(obj)->mode = mode;

  if (!build_dialog(obj, title, ready_cb, add_close_btn, text, max_length, mode)) {
    ui_input_dialog_close(obj);
    return nullptr;
  }
  return obj;
}

void ui_input_dialog_close(lv_obj_t* dialog) {
  if (dialog == nullptr) return;
  if (lv_obj_has_flag(dialog, kAutoParent)) {
    // Deleting the backdrop deletes the dialog too, as its child.
    lv_obj_del(lv_obj_get_parent(dialog));
  } else {
    lv_obj_del(dialog);
  }
}

void ui_input_dialog_close_async(lv_obj_t* dialog) {
  if (dialog == nullptr) return;
  if (lv_obj_has_flag(dialog, kAutoParent)) {
    // Deferred, so a handler still running on the dialog can finish before its object goes.
    lv_obj_del_async(lv_obj_get_parent(dialog));
  } else {
    lv_obj_del_async(dialog);
  }
}

lv_obj_t* ui_input_dialog_get_close_btn(lv_obj_t* dialog) {
  return dialog != nullptr ? as_dialog(dialog)->close_btn : nullptr;
}
lv_obj_t* ui_input_dialog_get_textarea(lv_obj_t* dialog) {
  return dialog != nullptr ? as_dialog(dialog)->textarea : nullptr;
}
lv_obj_t* ui_input_dialog_get_title(lv_obj_t* dialog) {
  return dialog != nullptr ? as_dialog(dialog)->title : nullptr;
}

void ui_input_dialog_close_cb(lv_event_t* e) {
  lv_obj_t* btn = lv_event_get_target(e);
  if (btn == nullptr) return;
  // The button's parent is the dialog, because build_dialog creates it directly on the dialog.
  ui_input_dialog_close(lv_obj_get_parent(btn));
}

// Separator that the mode inserts when a digit brings the text to `length`, or 0.
static char separator_at(uint32_t mode, size_t length) {
  // The length includes the digit just added. In date mode 2 and 5 give "25", length 2, so "/"
  // follows; 1 and 2 then give "25/12", length 5, and the second "/" follows.
  switch (mode) {
    case UI_INPUT_DATE:
      return (length == 2 || length == 5) ? '/' : 0;
    case UI_INPUT_TIME:
      return (length == 2 || length == 5) ? ':' : 0;
    case UI_INPUT_TIME_HM:
      return length == 2 ? ':' : 0;
    default:
      return 0;
  }
}

void ui_input_dialog_keypad_cb(lv_event_t* e) {
  lv_obj_t* keypad = lv_event_get_target(e);
  lv_obj_t* ta = static_cast<lv_obj_t*>(lv_event_get_user_data(e));
  if (keypad == nullptr || ta == nullptr) return;
  const char* key = lv_btnmatrix_get_btn_text(keypad, lv_btnmatrix_get_selected_btn(keypad));
  if (key == nullptr) return;

  if (std::strcmp(key, LV_SYMBOL_BACKSPACE) == 0) {
    lv_textarea_del_char(ta);
    return;
  }
  if (std::strcmp(key, LV_SYMBOL_NEW_LINE) == 0) {
    // May delete the dialog, the keypad with it: nothing is touched afterwards.
    lv_event_send(ta, LV_EVENT_READY, nullptr);
    return;
  }
  lv_textarea_add_text(ta, key);
  lv_obj_t* dialog = static_cast<lv_obj_t*>(lv_obj_get_user_data(keypad));
  if (dialog == nullptr) return;
  char sep = separator_at(as_dialog(dialog)->mode, std::strlen(lv_textarea_get_text(ta)));
  if (sep != 0) lv_textarea_add_char(ta, static_cast<uint32_t>(sep));
}

// ---- entry checks ----

// Reads an unsigned decimal as "%u" does (leading white space, an optional sign, at
// least one digit; a minus wraps), saturating at the largest u32 instead of overflowing.
// Gives the position after it, or none when there is no number.
static const char* scan_unsigned(const char* s, uint32_t* out) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') {
    negative = *s == '-';
    ++s;
  }
  // A sign or white space alone is no number; *out keeps its old value.
  if (*s < '0' || *s > '9') return nullptr;
  // v is at most 2^32 before each step, so v * 10 + 9 cannot overflow 64 bits.
  uint64_t v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    v = v * 10 + static_cast<uint64_t>(*s - '0');
    if (v > UINT32_MAX) v = UINT32_MAX + uint64_t{1};  // stays above every bound
  }
  // "-1" becomes 4294967295 here, which the range check of a value then refuses.
  uint32_t r = v > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(v);
  *out = negative ? 0u - r : r;
  return s;
}

// Reads up to `count` numbers separated by `sep`, as sscanf with "%u<sep>%u..." does;
// those not read stay 0. Answers how many were read.
static int scan_fields(const char* s, char sep, uint32_t* fields, int count) {
  // Callers test the fields rather than the count, so unread ones need a defined value.
  for (int k = 0; k < count; ++k) fields[k] = 0;
  int read = 0;
  // "12/03/2024" with '/' gives 12, 3 and 2024; a missing separator or number ends the reading
  // early.
  for (int k = 0; k < count; ++k) {
    if (k > 0) {
      if (*s != sep) break;
      ++s;
    }
    s = scan_unsigned(s, &fields[k]);
    if (s == nullptr) break;
    ++read;
  }
  return read;
}

// The number of a text as strtol in base 10 reads it (0 without digits), saturated.
static int64_t parse_long(const char* s) {
  while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
  bool negative = false;
  if (*s == '+' || *s == '-') {
    negative = *s == '-';
    ++s;
  }
  int64_t v = 0;
  for (; *s >= '0' && *s <= '9'; ++s) {
    // Further digits are dropped once v reaches INT64_MAX / 10. That avoids overflow and leaves v
    // far above 65535, so an overlong entry cannot equal a 16-bit code.
    if (v < INT64_MAX / 10) v = v * 10 + (*s - '0');
  }
  return negative ? -v : v;
}

static lv_obj_t* dialog_of(lv_event_t* e) { return static_cast<lv_obj_t*>(lv_event_get_user_data(e)); }

// Never gives null, so callers can measure and parse the result directly. The characters belong to
// the text area and are gone once the dialog is closed.
static const char* text_of(lv_obj_t* dialog) {
  lv_obj_t* ta = as_dialog(dialog)->textarea;
  const char* text = ta != nullptr ? lv_textarea_get_text(ta) : nullptr;
  return text != nullptr ? text : "";
}

// Replaces the title by the translated message; the typed text stays for another try. Does nothing
// when the dialog has no title label.
static void show_error(lv_obj_t* dialog, const char* msg_id) {
  lv_obj_t* title = as_dialog(dialog)->title;
  if (title != nullptr) lv_label_set_text(title, i18n_get_text(msg_id));
}

void ui_input_dialog_value_entered(lv_event_t* e) {
  lv_obj_t* dialog = dialog_of(e);
  if (dialog == nullptr) return;
  ui_widget* w = state.value_widget;
  if (w == nullptr || w->element == nullptr) {
    ui_input_dialog_close(dialog);
    return;
  }
  const uint16_t* el = w->element;
  const char* text = text_of(dialog);
  size_t length = std::strlen(text);
  uint16_t var = el[UI_EL_VAR];
  if (el[UI_EL_TYPE] == UI_ELEMENT_VALUE_FIELD) {
    if (el[UI_VALUE_FIELD_MODE] == UI_VALUE_FIELD_NUMBER && length >= 1 && length <= UI_INPUT_VALUE_MAX_LENGTH) {
      uint32_t value = 0;
      if (scan_unsigned(text, &value) != nullptr && value <= 65535u) {
        ui_input_dialog_close(dialog);
        state.value_widget = nullptr;
        *ui_element_var(el) = static_cast<uint16_t>(value);
        return;
      }
    } else if (el[UI_VALUE_FIELD_MODE] == UI_VALUE_FIELD_TIME_OF_DAY && length == 5 && text[2] == ':') {
      uint32_t hm[2];
      scan_fields(text, ':', hm, 2);
      if (hm[0] < 24 && hm[1] < 60) {
        ui_input_dialog_close(dialog);
        state.value_widget = nullptr;
        *ui_element_var(el) = static_cast<uint16_t>(hm[0]);
        if (var < 99) *ui_element_var(el, 1) = static_cast<uint16_t>(hm[1]);
        return;
      }
    }
  }
  show_error(dialog, "Wrong format!");
}

void ui_input_dialog_password_entered(lv_event_t* e) {
  lv_obj_t* dialog = dialog_of(e);
  if (dialog == nullptr) return;
  // 0, and so the empty entry, is no code: it grants nothing.
  int64_t n = parse_long(text_of(dialog));
  const ui_page_request_state& page = ui_page_request();
  const ui_pending_action& touch = ui_widget_pending();
  if (n != 0 && ((page.waiting && n == page.code) || (touch.waiting && n == touch.code) ||
                 n == ui_access().required.settings)) {
    state.code_accepted = 1;
    state.entered_code = static_cast<uint16_t>(n);
    ui_input_dialog_close(dialog);
  } else {
    show_error(dialog, "Wrong!");
  }
}

void ui_input_dialog_date_entered(lv_event_t* e) {
  lv_obj_t* dialog = dialog_of(e);
  if (dialog == nullptr) return;
  const char* text = text_of(dialog);
  if (std::strlen(text) == 10 && text[2] == '/' && text[5] == '/') {
    uint32_t dmy[3];
    scan_fields(text, '/', dmy, 3);
    if (dmy[0] >= 1 && dmy[0] <= 31 && dmy[1] >= 1 && dmy[1] <= 12 && dmy[2] >= 2000 && dmy[2] <= 2099) {
      ui_input_dialog_close(dialog);
      return;
    }
  }
  show_error(dialog, "Wrong format!");
}

void ui_input_dialog_time_entered(lv_event_t* e) {
  lv_obj_t* dialog = dialog_of(e);
  if (dialog == nullptr) return;
  const char* text = text_of(dialog);
  if (std::strlen(text) == 8 && text[2] == ':' && text[5] == ':') {
    uint32_t hms[3];
    scan_fields(text, ':', hms, 3);
    if (hms[0] < 24 && hms[1] < 60 && hms[2] < 60) {
      ui_input_dialog_close(dialog);
      return;
    }
  }
  show_error(dialog, "Wrong format!");
}

const ui_input_state& ui_input_dialog_state() { return state; }

void ui_input_dialog_open_value(ui_widget* w, const char* title, const char* text, uint32_t mode) {
  state.value_widget = w;
  lv_obj_t* dialog = ui_input_dialog_create(nullptr, title, ui_input_dialog_value_entered, true, text,
                                            UI_INPUT_VALUE_MAX_LENGTH, mode);
  state.value_dialog = dialog;
  if (dialog == nullptr) return;
  lv_obj_center(dialog);
  state.value_request = 1;
}

void ui_input_dialog_take_value_request() { state.value_request = 0; }

void ui_input_dialog_forget_value() {
  state.value_dialog = nullptr;
  state.value_widget = nullptr;
}

void ui_input_dialog_reset_code() { state.code_accepted = 0; }
