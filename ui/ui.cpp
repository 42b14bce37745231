#include "ui/ui.h"

#include <initializer_list>

#include "device/clock.h"
#include "device/registers.h"
#include "device/tick.h"
#include "ui/i18n.h"
#include "ui/i18n_phrases.h"
#include "ui/ui_access.h"
#include "ui/ui_config.h"
#include "ui/ui_element.h"
#include "ui/ui_input_dialog.h"
#include "ui/ui_kind.h"
#include "ui/ui_page.h"
#include "ui/ui_page_refresh.h"
#include "ui/ui_page_request.h"
#include "ui/ui_widget.h"
#include "ui/uiset.h"

namespace {

constexpr ui_flow kFlowAtStart = {nullptr, 0, 0, UINT64_MAX, 0, 0, 0, 0, 0, -1, -1, nullptr, 0, 0};
ui_flow flow = kFlowAtStart;

constexpr int32_t kDialogSeconds = 5;
constexpr int32_t kSettingsSeconds = 15;
constexpr uint64_t kSwipeGapMs = 1000;
constexpr uint8_t kSwipesNeeded = 3;
constexpr int32_t kSwipeZoneY = 160;

// Resume points of ui_thread.
enum : uint16_t {
  kStart = 0,
  kWaitEvent,
  kStandby,
  kCodeDialog,
  kValueDialog,
  kSettings,
  kSettingsCode,
  kSettingsEntry,
  kSettingsEnd,
};


bool exists(lv_obj_t* dialog) { return dialog != nullptr && lv_obj_is_valid(dialog); }

// Still waiting for the dialog to go or its countdown to run out.
bool dialog_open(lv_obj_t* dialog) { return exists(dialog) && flow.dialog_countdown != 0; }

// Closes a dialog whose countdown ran out.
void close_if_timed_out(lv_obj_t* dialog) {
  if (flow.dialog_countdown == 0 && exists(dialog)) ui_input_dialog_close(dialog);
}

// A page with an access code is shown only after its code was entered, however the page
// register was changed: a change that the page refresh did not see (made while another
// screen or a dialog showed) is held back here as the refresh holds it back, the page
// register going back to the page shown and the code being asked for.
void hold_back_page_change() {
  const ui_config_state& cfg = ui_config_tables();
  if (cfg.page_count == 0 || flow.shown_page < 0) return;
  int32_t requested = dev_holding_regs[HR_UI_PAGE] % cfg.page_count;
  if (requested == flow.shown_page || requested == flow.granted_page) return;
  const uint16_t* record = cfg.records[requested];
  uint16_t code = record != nullptr ? record[UI_PAGE_ACCESS_CODE] : 0;
  if (code == 0) return;
  ui_page_request_hold_back(static_cast<uint16_t>(requested), code);
  dev_holding_regs[HR_UI_PAGE] = static_cast<uint16_t>(flow.shown_page);
}

void build() {
  ui_widget_drop_request();
  ui_page_clear();
  hold_back_page_change();
  flow.granted_page = -1;
  const ui_config_state& cfg = ui_config_tables();
  uint32_t n = cfg.page_count != 0 ? dev_holding_regs[HR_UI_PAGE] % cfg.page_count : 0;
  flow.shown_page = cfg.page_count != 0 ? static_cast<int32_t>(n) : -1;
  if (cfg.page_count != 0 && cfg.records[n] != nullptr && ui_config_element_count(n) != 0) {
    ui_page_build();
    flow.refresh_fn = ui_page_refresh;
  } else if (ui_page_screen() != nullptr) {
    lv_obj_t* label = lv_label_create(ui_page_screen());
    if (label != nullptr) {
      lv_label_set_text(label, "No valid UI configuration!");
      lv_obj_center(label);
    }
  }
  ui_page_request_take_rebuild();
}

bool inactive() { return dev_tick_ms() > flow.inactivity_deadline; }

void open_code_dialog() {
  ui_input_dialog_reset_code();
  flow.dialog_countdown = kDialogSeconds;
  flow.code_dialog = ui_input_dialog_create(nullptr, i18n_get_text("Enter password"), ui_input_dialog_password_entered,
                                            true, "", 9, UI_INPUT_CODE);
  if (flow.code_dialog != nullptr) lv_obj_center(flow.code_dialog);
}

// The event that re-sends a held-back event to its target, or _LV_EVENT_LAST for none.
lv_event_code_t resend_code(lv_obj_t* target, const ui_widget* w) {
  const lv_obj_class_t* cls = lv_obj_get_class(target);
  if (cls == &lv_btn_class || cls == &lv_obj_class) {
    const uint16_t* el = w->element;
    uint16_t action = el != nullptr ? ui_element_word(el, UI_BUTTON_ACTION) : 0;
    switch (action) {
      case 1:
        return LV_EVENT_RELEASED;
      case 2:
      case 3:
      case 5:
      case 6:
      case 7:
        return LV_EVENT_PRESSED;
      default:
        return _LV_EVENT_LAST;
    }
  }
  if (cls == &lv_textarea_class) return LV_EVENT_CLICKED;
  return LV_EVENT_VALUE_CHANGED;
}

// Grants each waiting request whose own code was entered; the others are dropped.
void complete_code_request() {
  const ui_input_state& input = ui_input_dialog_state();
  uint16_t entered = input.code_accepted ? input.entered_code : 0;
  if (entered != 0) {
    const ui_page_request_state& page = ui_page_request();
    if (page.waiting && entered == page.code) {
      dev_holding_regs[HR_UI_PAGE] = page.page;
      flow.granted_page = page.page;
    }
    const ui_pending_action& touch = ui_widget_pending();
    if (touch.waiting && entered == touch.code) {
      ui_access_set_unlock(dev_holding_regs[HR_UNLOCK_GRACE_S]);
      lv_obj_t* target = touch.target;
      ui_widget* w = touch.widget;
      if (target != nullptr && w != nullptr && lv_obj_is_valid(target)) {
        lv_event_code_t code = resend_code(target, w);
        if (code != _LV_EVENT_LAST) lvport_event_send_with_user_data(target, code, nullptr, w);
      }
    }
  }
  ui_widget_drop_request();
  ui_page_request_drop_page();
  flow.dialog_countdown = 0;
}

// The date (kind 2) or time (kind 3) dialog of the settings.
void open_entry_dialog(uint8_t kind) {
  char text[32] = {};
  bool date = kind == 2;
  if (date) {
    dev_clock_date_text(text);
    flow.code_dialog = ui_input_dialog_create(nullptr, i18n_get_text("Enter date"), ui_input_dialog_date_entered, true,
                                              text, 10, UI_INPUT_DATE);
  } else if (kind == 3) {
    dev_clock_time_text(text);
    flow.code_dialog = ui_input_dialog_create(nullptr, i18n_get_text("Enter time"), ui_input_dialog_time_entered, true,
                                              text, 8, UI_INPUT_TIME);
  } else {
    flow.code_dialog = nullptr;  // no such dialog
  }
  if (flow.code_dialog != nullptr) lv_obj_center(flow.code_dialog);
}

void load(lv_obj_t* scr) {
  if (scr != nullptr && lv_obj_is_valid(scr) && lv_scr_act() != scr) lv_scr_load(scr);
}

// A settings or standby screen: it deletes itself once unloaded.
bool is_transient_screen(lv_obj_t* scr) {
  const uiset_state& set = uiset_get_state();
  return scr != nullptr && (scr == set.common_screen || scr == set.hwinfo_screen || scr == set.datetime_screen ||
                            scr == set.modbus_screen || scr == set.picture_screen);
}

// The screen the pages are built on: the active one, unless a close during standby or in
// the settings left one of their screens active. Then the page screen of the earlier start
// (or a new screen) is loaded again, which deletes the other one.
lv_obj_t* page_screen_for_start() {
  lv_obj_t* act = lv_scr_act();
  if (!is_transient_screen(act)) return act;
  lv_obj_t* page = ui_page_screen();
  if (page == nullptr || !lv_obj_is_valid(page) || lv_obj_get_parent(page) != nullptr || is_transient_screen(page)) {
    page = lv_obj_create(nullptr);
  }
  if (page == nullptr) return nullptr;
  lv_scr_load(page);
  return lv_scr_act() == page ? page : nullptr;
}

// Deletes what the user interface made on the display and forgets every pointer into its
// tables, so that they can be released: the dialogs, the page's widgets with their
// button-matrix maps, the waiting code requests and the pointer's press.
void drop_display_objects() {
  ui_widget_drop_request();
  flow.shown_page = -1;
  flow.granted_page = -1;
  ui_page_request_drop_page();
  ui_access_set_required({0});
  if (lv_is_initialized()) {
    for (lv_obj_t* d : {flow.code_dialog, ui_input_dialog_state().value_dialog}) {
      if (exists(d) && lv_obj_check_type(d, &lv_msgbox_class)) ui_input_dialog_close(d);
    }
    // The page screen of a graphics start that has ended since is gone.
    if (ui_page_screen() != nullptr && !lv_obj_is_valid(ui_page_screen())) ui_page_set_screen(nullptr);
    ui_page_clear();
    // A press held now reaches nothing until it is released.
    lv_indev_reset(nullptr, nullptr);
    for (lv_indev_t* i = lv_indev_get_next(nullptr); i != nullptr; i = lv_indev_get_next(i)) {
      if (i->proc.state == LV_INDEV_STATE_PRESSED) lv_indev_wait_release(i);
    }
  }
  flow.code_dialog = nullptr;
  ui_input_dialog_forget_value();
}

}  // namespace

const ui_flow& ui_get_flow() { return flow; }

void ui_set_refresh(ui_refresh_fn_t fn) { flow.refresh_fn = fn; }

void ui_request_settings() { flow.settings_request = 1; }

void ui_config_free() {
  flow.refresh_fn = nullptr;
  ui_config_release();
}

void ui_reset_flow_for_test() { flow = kFlowAtStart; }

void ui_set_countdowns_for_test(int32_t dialog_s, int32_t settings_s) {
  flow.dialog_countdown = dialog_s;
  flow.settings_countdown = settings_s;
}

bool ui_register_locked(uint32_t index) {
  const ui_register_lock& lock = ui_widget_register_lock();
  return lock.countdown_ms != 0 && index == lock.reg;
}

void ui_init() {
  flow.refresh_fn = nullptr;  // the snapshot is a fixed copy of HR[0..499]: nothing to link
  drop_display_objects();
  ui_config_release_tables();

  ui_page_set_screen(page_screen_for_start());
  if (ui_page_screen() != nullptr) {
    lv_obj_clear_flag(ui_page_screen(), LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_remove_event_cb(ui_page_screen(), ui_screen_gesture);  // once per screen
    lv_obj_add_event_cb(ui_page_screen(), ui_screen_gesture, LV_EVENT_GESTURE, nullptr);
  }
  if (ui_config_parse(&dev_holding_regs[HR_UI_CONFIG], ui_kind_checks) && ui_page_screen() != nullptr) {
    lv_obj_set_style_bg_color(ui_page_screen(), ui_element_color(dev_holding_regs[HR_SCREEN_COLOR]),
                              LV_PART_MAIN | LV_STATE_DEFAULT);
  }

  ui_access_set_unlock(0);
  flow.dialog_countdown = 0;
  flow.settings_countdown = 0;
  flow.settings_request = 0;
  ui_page_request_take_rebuild();
  ui_widget_drop_request();
  ui_page_request_drop_page();

  i18n_phrases_select_language(dev_holding_regs[HR_LANGUAGE]);

  flow.thread_lc = 0;
  flow.timer_lc = 0;
}

void ui_close() {
  flow.refresh_fn = nullptr;
  drop_display_objects();
  ui_config_free();
}

void ui_task() {
  ui_thread(&flow.thread_lc);
  ui_timer_thread(&flow.timer_lc);
}

int ui_thread(uint16_t* lc) {
  for (;;) {
    switch (*lc) {
      case kStart:
        if (dev_holding_regs[HR_INACTIVITY_S] != 0)
          flow.inactivity_deadline = dev_tick_ms() + dev_holding_regs[HR_INACTIVITY_S] * 1000ull;
        build();
        *lc = kWaitEvent;
        break;

      case kWaitEvent:
        if (!flow.settings_request && !ui_page_request().rebuild && !inactive() &&
            !ui_widget_pending().waiting && !ui_input_dialog_state().value_request &&
            !ui_page_request().waiting) {
          return 0;
        }
        if (ui_page_request().rebuild) {
          build();
          break;
        }
        if (inactive()) {
          flow.refresh_fn = nullptr;
          uiset_picture_screen_create(dev_holding_regs[HR_STANDBY_PICTURE]);
          load(uiset_get_state().picture_screen);
          *lc = kStandby;
          return 0;  // without a picture screen this is served again next pass, not in a loop
        }
        flow.refresh_fn = nullptr;
        ui_input_dialog_reset_code();
        if (ui_widget_pending().waiting || ui_page_request().waiting) {
          open_code_dialog();
          *lc = kCodeDialog;
          break;
        }
        if (ui_input_dialog_state().value_request) {
          ui_input_dialog_take_value_request();
          flow.dialog_countdown = kDialogSeconds;
          *lc = kValueDialog;
          break;
        }
        uiset_common_screen_create();
        load(uiset_get_state().common_screen);
        flow.settings_countdown = kSettingsSeconds;
        *lc = kSettings;
        break;

      case kStandby:
        if (lv_scr_act() != ui_page_screen()) return 0;
        build();
        *lc = kWaitEvent;
        break;

      case kCodeDialog:
        if (dialog_open(flow.code_dialog)) return 0;
        close_if_timed_out(flow.code_dialog);
        complete_code_request();
        build();
        *lc = kWaitEvent;
        break;

      case kValueDialog:
        if (dialog_open(ui_input_dialog_state().value_dialog)) return 0;
        close_if_timed_out(ui_input_dialog_state().value_dialog);
        build();
        *lc = kWaitEvent;
        break;

      case kSettings: {
        bool on_page = lv_scr_act() == ui_page_screen();
        const uiset_state& settings = uiset_get_state();
        if (!on_page && !settings.code_request && !settings.entry_request && !settings.screen_changed &&
            flow.settings_countdown != 0) {
          return 0;
        }
        if (settings.screen_changed) {
          uiset_take_requests(UISET_REQUEST_SCREEN);
          bool datetime = settings.datetime_screen != nullptr && lv_scr_act() == settings.datetime_screen;
          flow.refresh_fn = datetime ? uiset_datetime_screen_refresh : nullptr;
          break;
        }
        if (settings.code_request) {
          uiset_take_requests(UISET_REQUEST_CODE);
          if (dev_holding_regs[HR_ACCESS_CODE] == 0) break;  // nothing is protected: no dialog
          flow.dialog_countdown = kDialogSeconds;
          ui_access_set_required({dev_holding_regs[HR_ACCESS_CODE]});
          open_code_dialog();
          *lc = kSettingsCode;
          break;
        }
        if (settings.entry_request) {
          flow.dialog_countdown = kDialogSeconds;
          uint8_t kind = settings.entry_kind;
          uiset_take_requests(UISET_REQUEST_ENTRY);
          open_entry_dialog(kind);
          *lc = kSettingsEntry;
          break;
        }
        if (flow.settings_countdown == 0) load(ui_page_screen());
        flow.dialog_countdown = 0;
        uiset_take_requests(UISET_REQUEST_CODE);
        flow.settings_request = 0;
        *lc = kSettingsEnd;
        return 1;
      }

      case kSettingsCode:
        if (dialog_open(flow.code_dialog)) return 0;
        close_if_timed_out(flow.code_dialog);
        if (ui_input_dialog_state().code_accepted &&
            ui_input_dialog_state().entered_code == ui_access().required.settings) {
          ui_access_set_unlock(dev_holding_regs[HR_UNLOCK_GRACE_S]);
        }
        ui_access_set_required({0});
        *lc = kSettings;
        break;

      case kSettingsEntry:
        if (dialog_open(flow.code_dialog)) return 0;
        close_if_timed_out(flow.code_dialog);
        *lc = kSettings;
        break;

      case kSettingsEnd:
        build();
        *lc = kWaitEvent;
        break;

      default:  // an unknown resume point starts afresh
        *lc = kStart;
        break;
    }
  }
}

int ui_timer_thread(uint16_t* lc) {
  uint64_t now = dev_tick_ms();
  if (now > flow.timer_next_100ms) {
    flow.timer_next_100ms = now + 100;
    ui_widget_lock_step();
  }
  if (now > flow.timer_next_1s) {
    flow.timer_next_1s = now + 1000;
    if (ui_access().unlock_countdown != 0) ui_access_set_unlock(ui_access().unlock_countdown - 1);
    if (flow.dialog_countdown != 0) --flow.dialog_countdown;
    if (flow.settings_countdown != 0) --flow.settings_countdown;
  }
  if (flow.refresh_fn != nullptr) flow.refresh_fn();
  *lc = 1;
  return 1;
}

void ui_on_touch(uint32_t pressed) {
  if (pressed != 0) {
    flow.inactivity_deadline = dev_tick_ms() + dev_holding_regs[HR_INACTIVITY_S] * 1000ull;
    if (ui_access().unlock_countdown != 0) ui_access_set_unlock(dev_holding_regs[HR_UNLOCK_GRACE_S]);
    if (flow.settings_countdown != 0) flow.settings_countdown = kSettingsSeconds;
    if (flow.dialog_countdown != 0) flow.dialog_countdown = kDialogSeconds;
  }
  if (dev_holding_regs[HR_INACTIVITY_S] == 0) flow.inactivity_deadline = UINT64_MAX;
}

void ui_screen_gesture(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_GESTURE) return;
  lv_indev_t* indev = lv_indev_get_act();
  if (indev == nullptr) return;
  bool paging = (dev_holding_regs[HR_SWIPE_PAGING] & 1u) != 0;
  int32_t pages = ui_config_tables().page_count;
  switch (lv_indev_get_gesture_dir(indev)) {
    case LV_DIR_LEFT:
      if (paging && static_cast<int32_t>(dev_holding_regs[HR_UI_PAGE]) < pages - 1) {
        ++dev_holding_regs[HR_UI_PAGE];
        lv_indev_wait_release(indev);  // the rest of the drag must not press the new page
      }
      break;
    case LV_DIR_RIGHT:
      if (paging && pages != 0 && dev_holding_regs[HR_UI_PAGE] > 0) {
        --dev_holding_regs[HR_UI_PAGE];
        lv_indev_wait_release(indev);
      }
      break;
    case LV_DIR_BOTTOM: {
      lv_point_t p;
      lv_indev_get_point(indev, &p);
      if (p.y >= kSwipeZoneY || flow.settings_request != 0) break;
      uint64_t now = dev_tick_ms();
      if (flow.last_swipe_ms != 0 && now - flow.last_swipe_ms >= kSwipeGapMs) {
        flow.swipe_count = 0;
        flow.last_swipe_ms = 0;
        break;
      }
      ++flow.swipe_count;
      if (flow.swipe_count >= kSwipesNeeded) {
        flow.swipe_count = 0;
        flow.settings_request = 1;
        flow.last_swipe_ms = 0;
      } else {
        flow.last_swipe_ms = now;
      }
      break;
    }
    default:
      break;
  }
}
