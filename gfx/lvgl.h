/* The graphics layer: a compact implementation of the LVGL 8.3 API subset the device uses. */
#ifndef LVGL_H
#define LVGL_H

/* misc: types, areas, colours, memory, ticks, timers, asynchronous calls, text, file system, styles */
#include "misc/lv_types.h"
#include "misc/lv_mem.h"
#include "misc/lv_area.h"
#include "misc/lv_color.h"
#include "misc/lv_tick.h"
#include "misc/lv_timer.h"
#include "misc/lv_async.h"
#include "misc/lv_txt.h"
#include "misc/lv_printf.h"
#include "misc/lv_fs.h"
#include "misc/lv_style.h"
/* fonts */
#include "font/lv_font.h"
#include "font/lv_font_fmt_txt.h"
#include "font/lv_symbol_def.h"
/* drawing and images */
#include "draw/lv_img_decoder.h"
#include "draw/lv_draw.h"
/* core: objects, events, styles of objects, position, display, refresh, input, themes */
#include "core/lv_event.h"
#include "core/lv_obj.h"
#include "core/lv_obj_style.h"
#include "core/lv_obj_pos.h"
#include "core/lv_obj_draw.h"
#include "core/lv_disp.h"
#include "core/lv_refr.h"
#include "core/lv_indev.h"
#include "core/lv_theme.h"
/* widgets */
#include "widgets/lv_label.h"
#include "widgets/lv_btn.h"
#include "widgets/lv_img.h"
#include "widgets/lv_bar.h"
#include "widgets/lv_slider.h"
#include "widgets/lv_switch.h"
#include "widgets/lv_btnmatrix.h"
#include "widgets/lv_dropdown.h"
#include "widgets/lv_roller.h"
#include "widgets/lv_textarea.h"
#include "widgets/lv_spinbox.h"
#include "widgets/lv_msgbox.h"
/* extras: layouts, the default theme and image decoders */
#include "extra/layouts/flex/lv_flex.h"
#include "extra/themes/default/lv_theme_default.h"
#include "extra/libs/bmp/lv_bmp.h"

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
