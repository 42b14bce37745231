/* Internal interfaces shared by the object, drawing and refresh code. */
#ifndef LV_OBJ_PRIV_H
#define LV_OBJ_PRIV_H

#include "../lvgl.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Layout of the whole object tree of the screen holding obj (if dirty). */
void _lv_obj_layout_screen(lv_obj_t * scr);
/* The screen's layout needs a recompute. */
void _lv_obj_mark_screen_dirty(const lv_obj_t * obj);
/* Style change of a state: redraw, extra draw size and layout as needed. */
void _lv_obj_state_changed(lv_obj_t * obj, lv_state_t prev_state, lv_state_t new_state);
/* Draw handlers of the base object class. */
void _lv_obj_draw_main(lv_event_t * e);
/* Sets the display draw scratch (one mask line) up for a width. */
bool _lv_draw_scratch_reserve(lv_coord_t width);
/* Text drawing with an optional cut and suffix (used for "..." of labels). */
void _lv_draw_label_ex(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_area_t * coords,
                       const char * txt, uint32_t txt_len, const char * suffix);
/* Walks every display, returning true if obj is one of their objects. */
bool _lv_disp_obj_exists(const lv_obj_t * obj);
void _lv_disp_deinit_all(void);
void _lv_flex_deinit(void);
void _lv_layout_deinit(void);
void _lv_event_deinit(void);
void _lv_label_scroll_stop(lv_obj_t * obj);
uint32_t _lv_layout_count(void);
lv_layout_update_cb_t _lv_layout_get(uint32_t id, void ** user_data);

#ifdef __cplusplus
}
#endif

#endif
