/* Screen refresh: invalidated areas, joining and drawing. */
#ifndef LV_REFR_H
#define LV_REFR_H

#include "lv_disp.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Adds an area to redraw (clipped to the screen); NULL area drops every pending area. */
void _lv_inv_area(lv_disp_t * disp, const lv_area_t * area_p);
/* Redraws the pending areas of the display (NULL: every display) at once. */
void lv_refr_now(lv_disp_t * disp);
/* Draws an object and its children into the context. */
void lv_refr_obj(lv_draw_ctx_t * draw_ctx, lv_obj_t * obj);
lv_disp_t * _lv_refr_get_disp_refreshing(void);
void _lv_refr_set_disp_refreshing(lv_disp_t * disp);
void _lv_disp_refr_timer(lv_timer_t * timer);
void _lv_refr_init(void);

#ifdef __cplusplus
}
#endif

#endif
