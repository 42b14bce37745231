/* Object position, size, alignment and invalidation. */
#ifndef LV_OBJ_POS_H
#define LV_OBJ_POS_H

#include "lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares, with C linkage, the calls that place, size, align and redraw objects; only lv_pct and
   lv_obj_center have bodies here. Layout work is split in two: a change marks the layout as dirty,
   as the style code does, and a later layout pass brings the coordinates up to date. Redrawing is
   likewise a request, made through the invalidate calls. */
static inline lv_coord_t lv_pct(lv_coord_t x) { return (lv_coord_t)LV_PCT(x); }

void lv_obj_set_pos(lv_obj_t * obj, lv_coord_t x, lv_coord_t y);
void lv_obj_set_x(lv_obj_t * obj, lv_coord_t x);
void lv_obj_set_y(lv_obj_t * obj, lv_coord_t y);
void lv_obj_set_size(lv_obj_t * obj, lv_coord_t w, lv_coord_t h);
void lv_obj_set_width(lv_obj_t * obj, lv_coord_t w);
void lv_obj_set_height(lv_obj_t * obj, lv_coord_t h);
void lv_obj_set_content_width(lv_obj_t * obj, lv_coord_t w);
void lv_obj_set_content_height(lv_obj_t * obj, lv_coord_t h);
void lv_obj_set_layout(lv_obj_t * obj, uint32_t layout);
bool lv_obj_is_layout_positioned(const lv_obj_t * obj);
/* Style refresh calls this for the object and then for its parent, since a new size can also shift
   the siblings that the parent places. */
void lv_obj_mark_layout_as_dirty(lv_obj_t * obj);
/* Brings the coordinates of the object's screen up to date. */
void lv_obj_update_layout(const lv_obj_t * obj);
void lv_obj_set_align(lv_obj_t * obj, lv_align_t align);
void lv_obj_align(lv_obj_t * obj, lv_align_t align, lv_coord_t x_ofs, lv_coord_t y_ofs);
/* Places the object next to (or inside) base now; base NULL means the parent. */
void lv_obj_align_to(lv_obj_t * obj, const lv_obj_t * base, lv_align_t align, lv_coord_t x_ofs, lv_coord_t y_ofs);
/* Goes through lv_obj_align with zero offsets, so a change to that call's behaviour applies here
   too. */
static inline void lv_obj_center(lv_obj_t * obj) { lv_obj_align(obj, LV_ALIGN_CENTER, 0, 0); }

void lv_obj_get_coords(const lv_obj_t * obj, lv_area_t * coords);
lv_coord_t lv_obj_get_x(const lv_obj_t * obj);
lv_coord_t lv_obj_get_x2(const lv_obj_t * obj);
lv_coord_t lv_obj_get_y(const lv_obj_t * obj);
lv_coord_t lv_obj_get_y2(const lv_obj_t * obj);
lv_coord_t lv_obj_get_x_aligned(const lv_obj_t * obj);
lv_coord_t lv_obj_get_y_aligned(const lv_obj_t * obj);
lv_coord_t lv_obj_get_width(const lv_obj_t * obj);
lv_coord_t lv_obj_get_height(const lv_obj_t * obj);
lv_coord_t lv_obj_get_content_width(const lv_obj_t * obj);
lv_coord_t lv_obj_get_content_height(const lv_obj_t * obj);
void lv_obj_get_content_coords(const lv_obj_t * obj, lv_area_t * area);
lv_coord_t lv_obj_get_self_width(const lv_obj_t * obj);
lv_coord_t lv_obj_get_self_height(const lv_obj_t * obj);
bool lv_obj_refresh_self_size(lv_obj_t * obj);
void lv_obj_refr_pos(lv_obj_t * obj);
void lv_obj_move_to(lv_obj_t * obj, lv_coord_t x, lv_coord_t y);
void lv_obj_move_children_by(lv_obj_t * obj, lv_coord_t x_diff, lv_coord_t y_diff, bool ignore_floating);

void lv_obj_invalidate_area(const lv_obj_t * obj, const lv_area_t * area);
/* Code that alters an object's extent calls this on both sides of the change, as
   lv_obj_refresh_ext_draw_size does, so that the old and the new area are both repainted. */
void lv_obj_invalidate(const lv_obj_t * obj);
bool lv_obj_area_is_visible(const lv_obj_t * obj, lv_area_t * area);
bool lv_obj_is_visible(const lv_obj_t * obj);
void lv_obj_set_ext_click_area(lv_obj_t * obj, lv_coord_t size);
void lv_obj_get_click_area(const lv_obj_t * obj, lv_area_t * area);
bool lv_obj_hit_test(lv_obj_t * obj, const lv_point_t * point);
lv_coord_t lv_clamp_width(lv_coord_t width, lv_coord_t min_width, lv_coord_t max_width, lv_coord_t ref_width);
lv_coord_t lv_clamp_height(lv_coord_t height, lv_coord_t min_height, lv_coord_t max_height, lv_coord_t ref_height);

/* Layouts: id 0 is none. */
typedef void (*lv_layout_update_cb_t)(lv_obj_t *, void * user_data);
/* user_data comes back as the second argument of cb, so what it points to must live as long as the
   layout is in use. */
uint32_t lv_layout_register(lv_layout_update_cb_t cb, void * user_data);

/* Layout of the whole object tree of the screen (if dirty). */
void _lv_obj_layout_screen(lv_obj_t * scr);
/* The screen's layout needs a recompute. */
void _lv_obj_mark_screen_dirty(const lv_obj_t * obj);
/* These internal calls are declared again in lv_obj_priv.h; keep both sets of signatures
   identical, or a source including both headers will not compile. */
void _lv_layout_deinit(void);
uint32_t _lv_layout_count(void);
lv_layout_update_cb_t _lv_layout_get(uint32_t id, void ** user_data);

#ifdef __cplusplus
}
#endif

#endif
