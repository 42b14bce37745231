/* The graphics layer: a compact implementation of the LVGL 8.3 API subset the device uses. */
#ifndef LVGL_H
#define LVGL_H

#include "lv_types.h"
#include "lv_mem.h"
#include "lv_area.h"
#include "lv_color.h"
#include "lv_tick.h"
#include "lv_timer.h"
#include "lv_txt.h"
#include "lv_printf.h"
#include "lv_font.h"
#include "lv_font_fmt_txt.h"
#include "lv_fs.h"
#include "lv_img_decoder.h"
#include "lv_bmp.h"
#include "lv_style.h"
#include "lv_event.h"
#include "lv_obj.h"
#include "lv_obj_pos.h"
#include "lv_obj_style.h"
#include "lv_draw.h"
#include "lv_disp.h"
#include "lv_indev.h"
#include "lv_refr.h"
#include "lv_theme.h"
#include "lv_flex.h"
#include "lv_symbol_def.h"
#include "lv_label.h"
#include "lv_btn.h"
#include "lv_img.h"
/* Widgets added as separate files join here when present. */
#if __has_include("lv_bar.h")
#include "lv_bar.h"
#endif
#if __has_include("lv_slider.h")
#include "lv_slider.h"
#endif
#if __has_include("lv_switch.h")
#include "lv_switch.h"
#endif
#if __has_include("lv_btnmatrix.h")
#include "lv_btnmatrix.h"
#endif
#if __has_include("lv_dropdown.h")
#include "lv_dropdown.h"
#endif
#if __has_include("lv_roller.h")
#include "lv_roller.h"
#endif
#if __has_include("lv_textarea.h")
#include "lv_textarea.h"
#endif
#if __has_include("lv_spinbox.h")
#include "lv_spinbox.h"
#endif
#if __has_include("lv_msgbox.h")
#include "lv_msgbox.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Must run before a display or input driver is registered or an object is created, because those
   calls build on the state set up here. host_gfx_start calls it first and uses its own flag so
   that a repeated start does not reach it again. */
void lv_init(void);
/* Ends what lv_init began, so pointers obtained from the library, such as the registered input
   device, must not be used afterwards. host_gfx_end closes a started device before this call and
   clears its pointer after it. */
void lv_deinit(void);
bool lv_is_initialized(void);

#ifdef __cplusplus
}
#endif

#endif
