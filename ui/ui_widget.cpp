#include "ui/ui_widget.h"

#include "device/registers.h"
#include "device/tick.h"
#include "ui/ui_element.h"
#include "ui/ui_access.h"

namespace {

constexpr uint32_t kProtectWords = 7;  // 100 user variables, 16 per word

ui_pending_action pending = {0, 0, nullptr, nullptr};
ui_register_lock lock = {0xFFFFFFFFu, 0};

}  // namespace

const ui_pending_action& ui_widget_pending() { return pending; }

const ui_register_lock& ui_widget_register_lock() { return lock; }

void ui_widget_set_lock_for_test(uint32_t reg, int32_t countdown_ms) { lock = {reg, countdown_ms}; }

bool ui_widget_gated(const uint16_t* element) {
  return dev_holding_regs[HR_ACCESS_CODE] != 0 && ui_access().unlock_countdown == 0 &&
         ui_widget_is_protected(element[UI_EL_VAR]);
}

void ui_widget_request_code(ui_widget* w) { pending = {1, dev_holding_regs[HR_ACCESS_CODE], w->obj, w}; }

void ui_widget_drop_request() { pending = {0, 0, nullptr, nullptr}; }

void ui_widget_write(const uint16_t* element, int32_t v) { *ui_element_var(element) = static_cast<uint16_t>(v); }

void ui_widget_lock(const uint16_t* element) {
  lock.reg = element[UI_EL_VAR];
  lock.countdown_ms = dev_holding_regs[HR_REG_LOCK_MS];
}

void ui_widget_lock_step() {
  if (lock.countdown_ms != 0) {
    lock.countdown_ms = lock.countdown_ms > 100 ? lock.countdown_ms - 100 : 0;
  } else {
    lock.reg = 0xFFFFFFFFu;
  }
}

bool ui_widget_is_protected(uint32_t n) {
  n %= 100;
  static_assert(99 / 16 < kProtectWords, "the bitmap covers every user variable");
  return ((dev_holding_regs[HR_PROTECT_BITMAP + n / 16] >> (n & 15u)) & 1u) != 0;
}

void ui_widget_show_popup_labels(uint16_t n) {
  if (ui_config_tables().page_count == 0) return;
  uint16_t page = ui_config_current_page();
  ui_widget* widgets = ui_config_tables().widgets[page];
  uint16_t** elements = ui_config_tables().elements[page];
  if (widgets == nullptr || elements == nullptr) return;
  uint32_t count = ui_config_element_count(page);
  if (count > UI_PAGE_MAX_ELEMENTS) count = UI_PAGE_MAX_ELEMENTS;
  uint64_t now = dev_tick_ms();
  for (uint32_t j = 0; j < count; ++j) {
    ui_widget& w = widgets[j];
    const uint16_t* el = elements[j];
    if (el == nullptr || w.obj == nullptr || w.element != el) continue;
    if (el[UI_EL_TYPE] != UI_ELEMENT_LABEL || el[UI_EL_VAR] != n) continue;
    uint16_t time = ui_element_word(el, UI_LABEL_POPUP_MS);
    if (time == 0) continue;
    if (w.popup_deadline == 0) lv_obj_clear_flag(w.obj, LV_OBJ_FLAG_HIDDEN);
    w.popup_deadline = now + time;
  }
}
