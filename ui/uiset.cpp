/*
 * Builds the Common, SW / HW Info, Date / time and Modbus settings screens and the picture screen,
 * and handles the touches on them. The handles of the screens and their main controls live in one
 * `state` object; a screen is created just before it is loaded and deletes itself when it has been
 * unloaded, so a handle of none means that there is nothing to read or refresh. Callbacks do not
 * open the code or value entry themselves: they set request flags in `state`, which stay set until
 * uiset_take_requests clears them. The Common settings reach the holding registers when their
 * screen starts to unload.
 */
#include "ui/uiset.h"

#include <cstring>

#include "device/clock.h"
#include "device/registers.h"
#include "device/tick.h"
#include "device/variant.h"
#include "ui/fonts/fonts.h"
#include "ui/i18n.h"
#include "ui/lvport.h"
#include "ui/ui_access.h"
#include "ui/ui_page.h"




namespace {

// The control and row tables below hold addresses of its fields, so it has to stay a single object
// with static lifetime.
uiset_state state{};

// Has 21 options in steps of a tenth: option 0 is -1.0, option 10 is 0.0 and option 20 is +1.0.
// uiset_offset_option and uiset_common_save both rely on 0.0 being at index 10, so a change to the
// list must be matched there.
const char kOffsetOptions[] =
    "-1.0\n-0.9\n-0.8\n-0.7\n-0.6\n-0.5\n-0.4\n-0.3\n-0.2\n-0.1\n0.0\n"
    "+0.1\n+0.2\n+0.3\n+0.4\n+0.5\n+0.6\n+0.7\n+0.8\n+0.9\n+1.0";
// The dropdown is given this text without a copy, so it must outlive the screen. uiset_baud_field
// selects by position, so inserting a rate shifts its choice.
const char kBaudOptions[] = "2400\n4800\n9600\n19200\n38400\n57600\n115200\n230400";


// A protected setting: an access code is set and the unlock grace is not running.
bool uiset_locked() { return dev_holding_regs[HR_ACCESS_CODE] != 0 && ui_access().unlock_countdown == 0; }

// The register holds signed tenths in 16 bits. For -0.3 it is 0xFFFD, or 65533; adding 10 gives
// 65543, and the cast cuts that to 7, the position of -0.3 in the list.
uint16_t uiset_offset_option() { return static_cast<uint16_t>(dev_holding_regs[HR_TEMP_OFFSET] + 10); }

// Sets every pointer that belongs to scr (the screen and its controls) to none.
void uiset_forget(lv_obj_t* scr) {
  if (scr == nullptr) return;
  // The controls are deleted along with their screen, so their handles must go too:
  // uiset_common_save and uiset_datetime_screen_refresh take a handle that is not none as a living
  // object.
  if (scr == state.common_screen) {
    state.common_screen = nullptr;
    state.brightness_slider = nullptr;
    state.temp_offset_roller = nullptr;
  }
  if (scr == state.hwinfo_screen) {
    state.hwinfo_screen = nullptr;
    state.io_variant_label = nullptr;
    state.comm_variant_label = nullptr;
  }
  if (scr == state.datetime_screen) {
    state.datetime_screen = nullptr;
    state.date_textarea = nullptr;
    state.time_textarea = nullptr;
  }
  if (scr == state.modbus_screen) {
    state.modbus_screen = nullptr;
    state.address_spinbox = nullptr;
    state.baud_dropdown = nullptr;
    state.parity_dropdown = nullptr;
    state.mode_dropdown = nullptr;
  }
  if (scr == state.picture_screen) state.picture_screen = nullptr;
}

// Deletes a screen and forgets its pointers; the style of the self-test rows is released
// with the SW / HW Info screen, so that it holds nothing while no such screen exists.
void uiset_discard(lv_obj_t* scr) {
  // Must be read before uiset_forget, which clears the handle it is compared with.
  bool hwinfo = scr == state.hwinfo_screen;
  uiset_forget(scr);
  lv_obj_del(scr);
  // Comes after the deletion because the rows refer to the style until they are gone.
  if (hwinfo) lv_style_reset(&state.style_ok);
}

// A screen-sized screen object without scrolling, deleted when it has been unloaded.
lv_obj_t* uiset_new_screen() {
  // An object created without a parent is a screen in LVGL.
  lv_obj_t* scr = lv_obj_create(nullptr);
  if (scr == nullptr) return nullptr;
  lv_obj_set_pos(scr, 0, 0);
  lv_obj_set_size(scr, 320, 480);
  lv_obj_clear_flag(scr, LV_OBJ_FLAG_SCROLLABLE);
  // The unloaded handler is what deletes the screen later, so a screen that could not get one is
  // given up at once. No handle in `state` points to it yet, hence the plain deletion.
  if (lv_obj_add_event_cb(scr, uiset_screen_unloaded_cb, LV_EVENT_SCREEN_UNLOADED, nullptr) == nullptr) {
    lv_obj_del(scr);
    return nullptr;
  }
  return scr;
}

// Answers none when the label cannot be created; the callers pass that up as a failed build.
lv_obj_t* uiset_label(lv_obj_t* parent, const char* text) {
  lv_obj_t* l = lv_label_create(parent);
  if (l != nullptr) lv_label_set_text(l, text);
  return l;
}

// The title, the "Close" hint and the gesture handler shared by the four settings screens.
bool uiset_frame(lv_obj_t* scr, const char* title, lv_event_cb_t gesture_cb) {
  // The title is passed as the lookup key of its translation.
  lv_obj_t* t = uiset_label(scr, i18n_get_text(title));
  if (t == nullptr) return false;
  lv_obj_set_style_text_font(t, &ui_font_20, 0);
  lv_obj_align(t, LV_ALIGN_TOP_MID, 0, 20);

  lv_obj_t* up1 = uiset_label(scr, LV_SYMBOL_UP);
  lv_obj_t* up2 = uiset_label(scr, LV_SYMBOL_UP);
  lv_obj_t* close = uiset_label(scr, i18n_get_text("Close"));
  if (up1 == nullptr || up2 == nullptr || close == nullptr) return false;
  lv_obj_set_pos(up1, 154, 434);
  lv_obj_set_pos(up2, 154, 418);
  uint16_t lang = dev_holding_regs[HR_LANGUAGE];
  // The position of the word depends on the language; with any other number the label stays where
  // it was created.
  if (lang == 0) lv_obj_set_pos(close, 141, 450);
  if (lang == 1) lv_obj_set_pos(close, 127, 450);

  // A false result here or above makes uiset_create delete the whole screen, so the labels made so
  // far need no cleanup of their own.
  return lv_obj_add_event_cb(scr, gesture_cb, LV_EVENT_GESTURE, nullptr) != nullptr;
}

// The grey column that holds the rows of the Date / time and Modbus screens.
lv_obj_t* uiset_container(lv_obj_t* scr) {
  lv_obj_t* c = lv_obj_create(scr);
  if (c == nullptr) return nullptr;
  lv_obj_set_size(c, 320, 340);
  lv_obj_align(c, LV_ALIGN_TOP_MID, 0, 50);
  // The column flow stacks the rows by their own heights, in the order in which they are created.
  lv_obj_set_flex_flow(c, LV_FLEX_FLOW_COLUMN);
  lv_obj_set_style_border_width(c, 0, 0);
  lv_obj_set_style_pad_row(c, 0, 0);
  lv_obj_set_style_bg_color(c, lv_palette_lighten(LV_PALETTE_GREY, 4), 0);
  return c;
}

// The height follows the content, so a row grows with its control. It has the container's grey and
// no border, which makes the rows look like one surface.
lv_obj_t* uiset_row(lv_obj_t* container) {
  lv_obj_t* r = lv_obj_create(container);
  if (r == nullptr) return nullptr;
  lv_obj_set_size(r, lv_pct(100), LV_SIZE_CONTENT);
  lv_obj_set_style_border_width(r, 0, 0);
  lv_obj_set_style_pad_top(r, 10, 0);
  lv_obj_set_style_pad_bottom(r, 10, 0);
  lv_obj_set_style_bg_color(r, lv_palette_lighten(LV_PALETTE_GREY, 4), 0);
  return r;
}

// The caption left of a row's control.
bool uiset_caption(lv_obj_t* row, lv_obj_t* control, const char* text, lv_coord_t x_ofs) {
  lv_obj_t* l = uiset_label(row, i18n_get_text(text));
  if (l == nullptr) return false;
  // Aligns once, from the control's present position: the control must already be in place, and
  // moving it later does not take the caption along. An offset of -25 leaves 25 pixels between the
  // two.
  lv_obj_align_to(l, control, LV_ALIGN_OUT_LEFT_MID, x_ofs, 0);
  return true;
}

// A swipe on a settings screen: left / right create and load the neighbour, an upward
// swipe still in the lower part of the screen goes back to the page screen.
void uiset_navigate(void (*left_create)(), lv_obj_t** left_scr, void (*right_create)(),
                    lv_obj_t** right_scr) {
  lv_indev_t* indev = lv_indev_get_act();
  // There is an active input device only while LVGL processes input, so a call from elsewhere does
  // nothing.
  if (indev == nullptr) return;
  lv_dir_t dir = lv_indev_get_gesture_dir(indev);
  void (*create)() = nullptr;
  lv_obj_t** target = nullptr;
  if (dir == LV_DIR_LEFT) {
    create = left_create;
    target = left_scr;
  } else if (dir == LV_DIR_RIGHT) {
    create = right_create;
    target = right_scr;
  } else if (dir == LV_DIR_TOP) {
    lv_point_t p;
    lv_indev_get_point(indev, &p);
    // The point is where the finger is when the swipe is recognised; on the 480-pixel screen it
    // must still be below y 250.
    if (static_cast<int32_t>(p.y) > 250 && ui_page_screen() != nullptr) {
      lv_scr_load(ui_page_screen());
      lv_indev_wait_release(indev);
    }
    return;
  }
  // The screens at either end pass none for the missing neighbour, handle included, so this must
  // come before *target is read.
  if (create == nullptr) return;
  create();
  // The handle stays none when the neighbour could not be built; the present screen then stays
  // loaded.
  if (*target == nullptr) return;
  // Makes the old screen send its unload events, which save the Common settings if it was that
  // screen, and then delete it.
  lv_scr_load(*target);
  // The rest of the drag must not press or swipe on the new screen.
  lv_indev_wait_release(indev);
  uiset_request_screen_change();
}

void uiset_entry_clicked(lv_event_t* e, uint8_t kind) {
  if (lv_event_get_code(e) != LV_EVENT_CLICKED) return;
  // The entry is only requested here; kind tells which field was clicked, 2 for the date and 3 for
  // the time.
  if (!uiset_locked()) {
    uiset_request_entry(kind);
    return;
  }
  uiset_request_code();
  lv_obj_t* ta = lv_event_get_target(e);
  // The click has already focused the field. Taking the focus away and resetting the input devices
  // for it ends the touch, so the field is not left looking active while the code is asked for.
  lv_obj_clear_state(ta, LV_STATE_FOCUSED);
  lv_indev_reset(nullptr, ta);
}

// The buttons register for all events, so this filter decides what steps: a short click steps
// once, and a hold steps with each repeat. The first long-press event itself does not step.
void uiset_address_step(lv_event_t* e, bool up) {
  lv_event_code_t code = lv_event_get_code(e);
  if (code != LV_EVENT_SHORT_CLICKED && code != LV_EVENT_LONG_PRESSED_REPEAT) return;
  if (uiset_locked()) {
    uiset_request_code();
    return;
  }
  if (state.address_spinbox == nullptr) return;
  if (up) {
    // The spin box keeps the result within the range set in uiset_address_field.
    lv_spinbox_increment(state.address_spinbox);
  } else {
    lv_spinbox_decrement(state.address_spinbox);
  }
}

// A square step button beside the address spin box.
lv_obj_t* uiset_step_button(lv_obj_t* row, lv_obj_t* spinbox, lv_coord_t h, bool plus) {
  // The button is aligned to the spin box once, so the spin box must have its final place before
  // this is called.
  lv_obj_t* b = lv_btn_create(row);
  if (b == nullptr) return nullptr;
  lv_obj_set_size(b, h, h);
  if (plus) {
    lv_obj_align_to(b, spinbox, LV_ALIGN_OUT_RIGHT_MID, 5, 0);
  } else {
    lv_obj_align_to(b, spinbox, LV_ALIGN_OUT_LEFT_MID, -5, 0);
  }
  lv_obj_set_style_bg_img_src(b, plus ? LV_SYMBOL_PLUS : LV_SYMBOL_MINUS, 0);
  // Touches up to 15 pixels outside the button still count as touches on it.
  lv_obj_set_ext_click_area(b, 15);
  if (lv_obj_add_event_cb(b, plus ? uiset_address_plus_cb : uiset_address_minus_cb, LV_EVENT_ALL, nullptr) ==
      nullptr) {
    return nullptr;
  }
  return b;
}

// A control placed on its screen at (x, y) with size (w, h), under the translated label
// `label` placed at its own position; `setup` gives it its content before its handler is
// registered, `after` (may be none) runs once the handler is there.
struct uiset_placed_control {
  const char* label;
  lv_coord_t label_x, label_y;
  lv_obj_t* (*create)(lv_obj_t* parent);
  // Names a field of `state`. It is filled as soon as the object exists, and uiset_forget clears
  // it again if a later step of the build fails.
  lv_obj_t** handle;
  lv_coord_t x, y, w, h;
  void (*setup)(lv_obj_t* obj);
  lv_event_cb_t cb;
  lv_event_code_t code;
  void (*after)(lv_obj_t* obj);
};

void uiset_roller_setup(lv_obj_t* roller) {
  lv_roller_set_options(roller, kOffsetOptions, LV_ROLLER_MODE_NORMAL);
  // The options must be set first, because the roller limits the selection to the options it has.
  lv_roller_set_selected(roller, uiset_offset_option(), LV_ANIM_OFF);
  // Without this a vertical or sideways drag on the roller could also reach the screen as a
  // gesture and leave it.
  lv_obj_clear_flag(roller, LV_OBJ_FLAG_GESTURE_BUBBLE);
}

// In range mode one slider carries both values: the left end is the standby brightness and the
// right end the active one.
void uiset_brightness_setup(lv_obj_t* slider) {
  // The knobs are invisible but still drawn, and uiset_brightness_slider_cb uses that drawing step
  // to place its text.
  lv_obj_set_style_bg_opa(slider, LV_OPA_TRANSP, LV_PART_KNOB);
  lv_slider_set_mode(slider, LV_SLIDER_MODE_RANGE);
  // The active value goes first because the slider keeps its left value at or below the right one.
  // On a new slider standing at 0, a standby value of 20 set first would be cut to 0.
  lv_slider_set_value(slider, dev_holding_regs[HR_LCD_BRIGHTNESS_ACTIVE], LV_ANIM_OFF);
  lv_slider_set_left_value(slider, dev_holding_regs[HR_LCD_BRIGHTNESS_STANDBY], LV_ANIM_OFF);
  lv_obj_clear_flag(slider, LV_OBJ_FLAG_GESTURE_BUBBLE);
}

// The Common settings.
const uiset_placed_control kCommonControls[] = {
    {"Temperature offset C°", 26, 116, lv_roller_create, &state.temp_offset_roller, 205, 75, 91, 100,
     uiset_roller_setup, uiset_temp_offset_roller_cb, LV_EVENT_VALUE_CHANGED, nullptr},
    {"LCD brightness (standby / active)", 25, 214, lv_slider_create, &state.brightness_slider, 25, 274, 270, 17,
     uiset_brightness_setup, uiset_brightness_slider_cb, LV_EVENT_ALL, lv_obj_refresh_ext_draw_size},
};

// Stops at the first object that cannot be made. Whatever exists by then is a child of scr and
// goes when uiset_create discards the screen.
bool uiset_place_controls(lv_obj_t* scr, const uiset_placed_control* controls, size_t count) {
  for (size_t n = 0; n < count; ++n) {
    const uiset_placed_control& c = controls[n];
    lv_obj_t* label = uiset_label(scr, i18n_get_text(c.label));
    if (label == nullptr) return false;
    lv_obj_set_pos(label, c.label_x, c.label_y);
    lv_obj_t* obj = c.create(scr);
    if (obj == nullptr) return false;
    *c.handle = obj;
    lv_obj_set_pos(obj, c.x, c.y);
    lv_obj_set_size(obj, c.w, c.h);
    c.setup(obj);
    if (lv_obj_add_event_cb(obj, c.cb, c.code, nullptr) == nullptr) return false;
    // For the brightness slider this asks for the extra drawing area again. The request is
    // answered by its handler, so it would have no effect before the handler is registered.
    if (c.after != nullptr) c.after(obj);
  }
  return true;
}

// A row of the Date / time or Modbus screen: its control, made in the row by `make`, with
// the translated caption left of it. `make` answers the control, or none when the pool
// is full, and may move the caption from its offset of -25.
struct uiset_row_control {
  const char* caption;
  lv_obj_t** handle;
  lv_obj_t* (*make)(lv_obj_t* row, lv_coord_t* caption_ofs);
};

bool uiset_fill_rows(lv_obj_t* container, const uiset_row_control* rows, size_t count) {
  for (size_t n = 0; n < count; ++n) {
    const uiset_row_control& r = rows[n];
    lv_obj_t* row = uiset_row(container);
    if (row == nullptr) return false;
    lv_coord_t caption_ofs = -25;
    // The control is made and aligned first, since the caption is placed relative to it.
    lv_obj_t* control = r.make(row, &caption_ofs);
    *r.handle = control;
    if (control == nullptr) return false;
    if (!uiset_caption(row, control, r.caption, caption_ofs)) return false;
  }
  return true;
}

lv_obj_t* uiset_datetime_field(lv_obj_t* row, lv_event_cb_t cb, bool date) {
  lv_obj_t* ta = lv_textarea_create(row);
  if (ta == nullptr) return nullptr;
  lv_obj_set_size(ta, 130, LV_SIZE_CONTENT);
  char text[16] = {0};
  if (date) {
    dev_clock_date_text(text);
  } else {
    dev_clock_time_text(text);
  }
  // The text area keeps its own copy, so the local buffer may go out of scope.
  lv_textarea_set_text(ta, text);
  lv_obj_align(ta, LV_ALIGN_RIGHT_MID, 0, 0);
  if (lv_obj_add_event_cb(ta, cb, LV_EVENT_CLICKED, nullptr) == nullptr) return nullptr;
  return ta;
}

lv_obj_t* uiset_date_field(lv_obj_t* row, lv_coord_t*) {
  return uiset_datetime_field(row, uiset_date_clicked_cb, true);
}
lv_obj_t* uiset_time_field(lv_obj_t* row, lv_coord_t*) {
  return uiset_datetime_field(row, uiset_time_clicked_cb, false);
}

const uiset_row_control kDatetimeRows[] = {
    {"Date", &state.date_textarea, uiset_date_field},
    {"Time", &state.time_textarea, uiset_time_field},
};

// The address spin box between its minus and plus buttons; the caption leaves room for
// the minus button.
lv_obj_t* uiset_address_field(lv_obj_t* row, lv_coord_t* caption_ofs) {
  lv_obj_t* sb = lv_spinbox_create(row);
  if (sb == nullptr) return nullptr;
  // 1 to 247 are the addresses that Modbus allows for a single slave.
  lv_spinbox_set_range(sb, 1, 247);
  lv_spinbox_set_digit_format(sb, 3, 0);
  lv_obj_set_width(sb, 50);
  lv_spinbox_set_value(sb, 1);
  // The height is not known until the layout has been computed, and the button size and both
  // offsets depend on it.
  lv_obj_update_layout(sb);
  lv_coord_t h = static_cast<lv_coord_t>(lv_obj_get_height(sb) - 4);
  // Leaves room at the right edge for a gap of 5 and the plus button. With a height of 40, h is 36
  // and the spin box ends 41 pixels from the edge. The caption then moves to -66: 41 for the minus
  // button with its gap, and the usual 25.
  lv_obj_align(sb, LV_ALIGN_RIGHT_MID, static_cast<lv_coord_t>(-5 - h), 0);
  if (uiset_step_button(row, sb, h, true) == nullptr) return nullptr;
  if (uiset_step_button(row, sb, h, false) == nullptr) return nullptr;
  *caption_ofs = static_cast<lv_coord_t>(-30 - h);
  return sb;
}

lv_obj_t* uiset_dropdown(lv_obj_t* row, const char* options, uint16_t selected) {
  lv_obj_t* d = lv_dropdown_create(row);
  if (d == nullptr) return nullptr;
  lv_obj_set_width(d, 130);
  // The list is used in place and not copied, so callers must pass text that lives as long as the
  // dropdown; string literals and kBaudOptions do.
  if (options != nullptr) lv_dropdown_set_options_static(d, options);
  // Comes after the options because setting a list resets the selection to the first entry.
  lv_dropdown_set_selected(d, selected);
  lv_obj_align(d, LV_ALIGN_RIGHT_MID, 0, 0);
  if (lv_obj_add_event_cb(d, uiset_modbus_dropdown_cb, LV_EVENT_PRESSED, nullptr) == nullptr) return nullptr;
  return d;
}

// The parity and mode lists exist in both languages and are chosen by the language number;
// any other number keeps the graphics library's default options.
const char* uiset_by_language(const char* english, const char* german) {
  uint16_t lang = dev_holding_regs[HR_LANGUAGE];
  return lang == 0 ? english : lang == 1 ? german : nullptr;
}

// Option 6, counted from 0, is 115200.
lv_obj_t* uiset_baud_field(lv_obj_t* row, lv_coord_t*) { return uiset_dropdown(row, kBaudOptions, 6); }
lv_obj_t* uiset_parity_field(lv_obj_t* row, lv_coord_t*) {
  return uiset_dropdown(row, uiset_by_language("None\nOdd\nEven", "Keine\nUngerade\nGerade"), 0);
}
lv_obj_t* uiset_mode_field(lv_obj_t* row, lv_coord_t*) {
  return uiset_dropdown(row, uiset_by_language("Normal\nFast", "Normal\nSchnell"), 0);
}

const uiset_row_control kModbusRows[] = {
    {"Address", &state.address_spinbox, uiset_address_field},
    {"Baudrate", &state.baud_dropdown, uiset_baud_field},
    {"Parity", &state.parity_dropdown, uiset_parity_field},
    {"Mode", &state.mode_dropdown, uiset_mode_field},
};

// Replaces the text of a date or time field when it differs.
void uiset_update_field(lv_obj_t* ta, bool date) {
  char text[16] = {0};
  if (date) {
    dev_clock_date_text(text);
  } else {
    dev_clock_time_text(text);
  }
  const char* now = lv_textarea_get_text(ta);
  // This runs about ten times a second while the screen is shown, so unchanged text is left alone
  // to spare the redraw.
  if (now != nullptr && strcmp(now, text) == 0) return;
  lv_textarea_set_text(ta, text);
}

bool uiset_build_common(lv_obj_t* scr) {
  if (!uiset_frame(scr, "Common settings", uiset_common_gesture_cb)) return false;
  // Saving is tied to the start of the unload because the roller and the slider still exist then;
  // the unloaded event deletes them.
  if (lv_obj_add_event_cb(scr, uiset_common_unload_start_cb, LV_EVENT_SCREEN_UNLOAD_START, nullptr) == nullptr)
    return false;
  return uiset_place_controls(scr, kCommonControls, sizeof kCommonControls / sizeof kCommonControls[0]);
}

bool uiset_build_hwinfo(lv_obj_t* scr) {
  if (!uiset_frame(scr, "SW / HW Info", uiset_hwinfo_gesture_cb)) return false;

  lv_obj_t* fw = lv_label_create(scr);
  if (fw == nullptr) return false;
  lv_label_set_text_fmt(fw, "FW: v%u / HWID: %u", 1u, 2625u);
  lv_obj_align(fw, LV_ALIGN_TOP_MID, 0, 62);

  state.io_variant_label = uiset_label(scr, dev_variant_io_text());
  if (state.io_variant_label == nullptr) return false;
  lv_obj_align(state.io_variant_label, LV_ALIGN_TOP_MID, 0, 90);
  state.comm_variant_label = uiset_label(scr, dev_variant_comm_text());
  if (state.comm_variant_label == nullptr) return false;
  lv_obj_align(state.comm_variant_label, LV_ALIGN_TOP_MID, 0, 110);

  lv_obj_t* c = lv_obj_create(scr);
  if (c == nullptr) return false;
  lv_obj_set_size(c, 300, 270);
  lv_obj_align(c, LV_ALIGN_TOP_MID, 0, 140);
  lv_obj_set_flex_flow(c, LV_FLEX_FLOW_COLUMN);
  lv_obj_set_style_pad_row(c, 0, 0);

  const char* ok = "OK";
  // Each row has a format and up to two texts for its %s places, in order. Only the CO2 row uses
  // both; in the others b is none.
  struct Row {
    const char* fmt;
    const char* a;
    const char* b;
  } rows[] = {
      {i18n_get_text("QSPI flash: %s"), ok, nullptr},
      {"EEPROM: %s", ok, nullptr},
      {i18n_get_text("T+H sensor: %s"), ok, nullptr},
      {i18n_get_text("CO2 sensor (ASC %s) %s"), i18n_get_text("on"), ok},
      {i18n_get_text("Touch: %s"), ok, nullptr},
      {i18n_get_text("RTC (32KHz crystal): %s"), ok, nullptr},
  };
  for (const Row& row : rows) {
    lv_obj_t* r = lv_obj_create(c);
    if (r == nullptr) return false;
    lv_obj_set_size(r, lv_pct(100), LV_SIZE_CONTENT);
    lv_obj_set_style_pad_top(r, 6, 0);
    lv_obj_set_style_pad_bottom(r, 12, 0);
    // LVGL keeps a pointer to the style, not a copy, which is why it lives in `state` and is reset
    // only after the rows are gone.
    lv_obj_add_style(r, &state.style_ok, 0);
    lv_obj_t* l = lv_label_create(r);
    if (l == nullptr) return false;
    char text[96];
    // The buffer holds 96 bytes; a longer translation is cut, not written past the end.
    uiset_format(text, sizeof(text), row.fmt, row.a, row.b);
    lv_label_set_text(l, text);
    lv_obj_set_height(l, 12);
    lv_obj_set_style_text_font(l, &ui_font_14, 0);
  }
  return true;
}

bool uiset_build_datetime(lv_obj_t* scr) {
  if (!uiset_frame(scr, "Date / time settings", uiset_datetime_gesture_cb)) return false;
  lv_obj_t* c = uiset_container(scr);
  if (c == nullptr) return false;
  return uiset_fill_rows(c, kDatetimeRows, sizeof kDatetimeRows / sizeof kDatetimeRows[0]);
}

bool uiset_build_modbus(lv_obj_t* scr) {
  if (!uiset_frame(scr, "Modbus slave port settings", uiset_modbus_slave_gesture_cb)) return false;
  if (lv_obj_add_event_cb(scr, uiset_modbus_slave_unload_start_cb, LV_EVENT_SCREEN_UNLOAD_START, nullptr) ==
      nullptr)
    return false;
  lv_obj_t* c = uiset_container(scr);
  if (c == nullptr) return false;
  return uiset_fill_rows(c, kModbusRows, sizeof kModbusRows / sizeof kModbusRows[0]);
}

// Builds a screen with `build`; when the pool runs out on the way, the part built is
// deleted and the screen's pointers stay none.
void uiset_create(lv_obj_t** screen, bool (*build)(lv_obj_t*)) {
  // The handle is stored before the build starts. If the build fails, uiset_discard finds the
  // screen by comparing it with the handles in `state`; without this the handles of controls
  // already made would be left pointing to deleted objects.
  lv_obj_t* scr = uiset_new_screen();
  *screen = scr;
  if (scr == nullptr) return;
  if (!build(scr)) uiset_discard(scr);
}

}  // namespace

// Fills the %s places of fmt from a, then b. A text that is none, or a third %s, gives nothing,
// and a fmt of none gives an empty string. The result always ends with a zero and is cut to fit:
// "EEPROM" with size 4 becomes "EEP".
void uiset_format(char* out, uint32_t size, const char* fmt, const char* a, const char* b) {
  if (out == nullptr || size == 0) return;
  const char* args[2] = {a, b};
  uint32_t next = 0;
  uint32_t n = 0;
  auto put = [&](char ch) {
    // Keeps the last byte free for the closing zero; once the buffer is full, further characters
    // are dropped.
    if (n + 1 < size) out[n++] = ch;
  };
  for (const char* p = fmt ? fmt : ""; *p != '\0'; ++p) {
    // Looking at p[1] is fine for a % at the very end, where it is the closing zero. Anything
    // other than %s and %% is copied as it stands, so "%d" stays "%d".
    if (p[0] == '%' && p[1] == 's') {
      const char* s = next < 2 && args[next] != nullptr ? args[next] : "";
      ++next;
      while (*s != '\0') put(*s++);
      ++p;
    } else if (p[0] == '%' && p[1] == '%') {
      put('%');
      ++p;
    } else {
      put(*p);
    }
  }
  out[n] = '\0';
}

void uiset_common_screen_create() { uiset_create(&state.common_screen, uiset_build_common); }

void uiset_hwinfo_screen_create() {
  // The style holds nothing here: it is released with every SW / HW Info screen.
  lv_style_init(&state.style_ok);
  lv_style_set_bg_opa(&state.style_ok, LV_OPA_COVER);
  lv_style_set_bg_color(&state.style_ok, lv_color_make(100, 255, 100));
  uiset_create(&state.hwinfo_screen, uiset_build_hwinfo);
  // If not even the screen object could be made, uiset_discard never ran and this is the only
  // release. After a failed build the style is already empty and the second reset changes nothing.
  if (state.hwinfo_screen == nullptr) lv_style_reset(&state.style_ok);
}

void uiset_datetime_screen_create() { uiset_create(&state.datetime_screen, uiset_build_datetime); }

void uiset_modbus_slave_screen_create() { uiset_create(&state.modbus_screen, uiset_build_modbus); }

void uiset_picture_screen_create(uint32_t number) {
  lv_obj_t* scr = uiset_new_screen();
  // Stored before anything can fail, so that uiset_discard also clears it.
  state.picture_screen = scr;
  if (scr == nullptr) return;
  // An image is not clickable by default in LVGL, so a press on the picture goes to the screen,
  // where the handler is.
  lv_obj_t* img = lv_img_create(scr);
  if (img == nullptr ||
      lv_obj_add_event_cb(scr, uiset_picture_pressed_cb, LV_EVENT_PRESSED, nullptr) == nullptr) {
    uiset_discard(scr);
    return;
  }
  char name[LVPORT_PICTURE_NAME_SIZE];
  lvport_picture_name(name, static_cast<int32_t>(number));
  // LVGL copies a file name given as the source, so the local buffer is enough.
  lv_img_set_src(img, name);
  lv_obj_center(img);
}

const uiset_state& uiset_get_state() { return state; }

// The next refresh runs once the clock is past this tick; a tick already past lets it run on the
// next call.
void uiset_datetime_refresh_at(uint64_t tick) { state.datetime_next_ms = tick; }

// The bits can be combined, and requests that are not named stay pending. Taking an entry request
// clears its kind as well.
void uiset_take_requests(uint8_t requests) {
  if (requests & UISET_REQUEST_CODE) state.code_request = 0;
  if (requests & UISET_REQUEST_ENTRY) state.entry_request = state.entry_kind = 0;
  if (requests & UISET_REQUEST_SCREEN) state.screen_changed = 0;
}

void uiset_request_code() { state.code_request = 1; }

void uiset_request_screen_change() { state.screen_changed = 1; }

// Requests are flags, not a queue: a second one before the first is taken replaces its kind.
void uiset_request_entry(uint8_t kind) {
  state.entry_request = 1;
  state.entry_kind = kind;
}

void uiset_common_save() {
  // Both controls must exist, so a call without the Common screen changes no register.
  if (state.temp_offset_roller == nullptr || state.brightness_slider == nullptr) return;
  // The reverse of uiset_offset_option: option 7 gives -3, stored as 0xFFFD.
  int32_t offset = static_cast<int32_t>(lv_roller_get_selected(state.temp_offset_roller)) - 10;
  dev_holding_regs[HR_TEMP_OFFSET] = static_cast<uint16_t>(static_cast<int16_t>(offset));
  dev_holding_regs[HR_LCD_BRIGHTNESS_STANDBY] =
      static_cast<uint16_t>(lv_slider_get_left_value(state.brightness_slider));
  dev_holding_regs[HR_LCD_BRIGHTNESS_ACTIVE] = static_cast<uint16_t>(lv_slider_get_value(state.brightness_slider));
  // The copies are taken from the registers just written, so each pair is equal after a save.
  dev_holding_regs[HR_LCD_ACTIVE_COPY] = dev_holding_regs[HR_LCD_BRIGHTNESS_ACTIVE];
  dev_holding_regs[HR_LCD_STANDBY_COPY] = dev_holding_regs[HR_LCD_BRIGHTNESS_STANDBY];
}

void uiset_modbus_slave_save() {}

void uiset_datetime_screen_refresh() {
  uint64_t now = dev_tick_ms();
  // After a refresh at 5000 the next one runs at 5001 + 100 at the earliest. The check comes
  // before the fields are looked at, so calling this often, with or without the screen, costs
  // little.
  if (now <= state.datetime_next_ms) return;
  state.datetime_next_ms = now + 100;
  if (state.date_textarea != nullptr) uiset_update_field(state.date_textarea, true);
  if (state.time_textarea != nullptr) uiset_update_field(state.time_textarea, false);
}

// The four screens form a row: Modbus, Common, SW / HW Info, Date / time. A swipe to the left
// moves forward in it and a swipe to the right moves back; this is its last screen, so there is
// nothing to the left.
void uiset_datetime_gesture_cb(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_GESTURE) return;
  uiset_navigate(nullptr, nullptr, uiset_hwinfo_screen_create, &state.hwinfo_screen);
}

void uiset_hwinfo_gesture_cb(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_GESTURE) return;
  uiset_navigate(uiset_datetime_screen_create, &state.datetime_screen, uiset_common_screen_create,
                 &state.common_screen);
}

void uiset_common_gesture_cb(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_GESTURE) return;
  uiset_navigate(uiset_hwinfo_screen_create, &state.hwinfo_screen, uiset_modbus_slave_screen_create,
                 &state.modbus_screen);
}

// The first screen of the row, so it has no neighbour for a swipe to the right.
void uiset_modbus_slave_gesture_cb(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_GESTURE) return;
  uiset_navigate(uiset_common_screen_create, &state.common_screen, nullptr, nullptr);
}

// Every screen made by uiset_new_screen ends here, whichever way it was left, so the code that
// loads another screen must not delete the old one itself.
void uiset_screen_unloaded_cb(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_SCREEN_UNLOADED) return;
  uiset_discard(lv_event_get_target(e));
}

void uiset_common_unload_start_cb(lv_event_t* e) {
  if (lv_event_get_code(e) == LV_EVENT_SCREEN_UNLOAD_START) uiset_common_save();
}

void uiset_modbus_slave_unload_start_cb(lv_event_t* e) {
  if (lv_event_get_code(e) == LV_EVENT_SCREEN_UNLOAD_START) uiset_modbus_slave_save();
}

void uiset_brightness_slider_cb(lv_event_t* e) {
  lv_event_code_t code = lv_event_get_code(e);
  if (code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
    // The text is drawn above the 17-pixel slider. Without 50 extra pixels around it LVGL would
    // clip the text to the slider's own drawing area.
    lv_event_set_ext_draw_size(e, 50);
    return;
  }
  if (code != LV_EVENT_DRAW_PART_END) return;
  lv_obj_draw_part_dsc_t* dsc = lv_event_get_draw_part_dsc(e);
  // The handler is called for each part of the slider; only the knob's area tells where the text
  // belongs.
  if (dsc == nullptr || dsc->part != LV_PART_KNOB || dsc->draw_area == nullptr) return;
  lv_obj_t* slider = lv_event_get_target(e);
  char buf[16];
  // A standby value of 20 and an active value of 80 give "20% / 80%".
  lv_snprintf(buf, sizeof(buf), "%lu%% / %lu%%", static_cast<unsigned long>(lv_slider_get_left_value(slider)),
              static_cast<unsigned long>(lv_slider_get_value(slider)));
  lv_point_t size;
  lv_txt_get_size(&size, buf, &ui_font_16, 0, 0, LV_COORD_MAX, LV_TEXT_FLAG_NONE);
  const lv_area_t* knob = dsc->draw_area;
  lv_area_t area;
  // Centres the text over the knob: with x1 100, a knob 17 wide and a text 60 wide, it starts at
  // 100 + 8 - 30 = 78. Its lower edge is 10 pixels above the knob.
  area.x1 = static_cast<lv_coord_t>(knob->x1 + lv_area_get_width(knob) / 2 - size.x / 2);
  area.x2 = static_cast<lv_coord_t>(area.x1 + size.x);
  area.y2 = static_cast<lv_coord_t>(knob->y1 - 10);
  area.y1 = static_cast<lv_coord_t>(area.y2 - size.y);
  lv_draw_label_dsc_t label;
  lv_draw_label_dsc_init(&label);
  lv_draw_label(dsc->draw_ctx, &label, &area, buf, nullptr);
}

void uiset_temp_offset_roller_cb(lv_event_t* e) {
  if (lv_event_get_code(e) != LV_EVENT_VALUE_CHANGED || !uiset_locked()) return;
  uiset_request_code();
  // Puts the roller back to the register's offset. uiset_common_save reads the roller when the
  // screen is left, so a refused change would otherwise still be stored.
  lv_roller_set_selected(lv_event_get_target(e), uiset_offset_option(), LV_ANIM_OFF);
}

void uiset_date_clicked_cb(lv_event_t* e) { uiset_entry_clicked(e, 2); }
void uiset_time_clicked_cb(lv_event_t* e) { uiset_entry_clicked(e, 3); }

void uiset_address_plus_cb(lv_event_t* e) { uiset_address_step(e, true); }
void uiset_address_minus_cb(lv_event_t* e) { uiset_address_step(e, false); }

void uiset_modbus_dropdown_cb(lv_event_t* e) {
  if (lv_event_get_code(e) == LV_EVENT_PRESSED && uiset_locked()) uiset_request_code();
}

void uiset_picture_pressed_cb(lv_event_t* e) {
  // Without a page screen there is nothing to go back to, and the picture stays.
  if (lv_event_get_code(e) != LV_EVENT_PRESSED || ui_page_screen() == nullptr) return;
  // Leaving the picture screen also deletes it, through its unloaded handler.
  lv_scr_load(ui_page_screen());
  // The waking press must not reach the page's widgets.
  lv_indev_wait_release(lv_indev_get_act());
  uiset_request_screen_change();
}
