// Objects' areas to redraw on their display, and the marks that ask for a new layout.
#include "lv_obj.h"
#include "lv_obj_pos.h"
#include "lv_disp.h"
#include "lv_refr.h"

extern "C" {

// Works out which area of a display must be redrawn and asks for new layouts. Invalidation takes
// an object's coords plus its extra draw size, clips them by the object and its parents, and
// passes the rest to the display. Layout marks climb to the screen, where the layout pass looks
// for them.
void lv_obj_mark_layout_as_dirty(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    obj->layout_inv = 1;
    _lv_obj_mark_screen_dirty(obj);
}

void _lv_obj_mark_screen_dirty(const lv_obj_t * obj)
{
    lv_obj_t * scr = lv_obj_get_screen(obj);
    if(scr == nullptr) return;
    scr->scr_layout_inv = 1;
    // The refresh brings the layout up to date: make sure one runs.
    lv_disp_t * disp = scr->disp;
    if(disp && disp->refr_timer) lv_timer_resume(disp->refr_timer);
}

// area is input and output: it is cut down to the visible part, and may be changed even when the
// answer is false.
bool lv_obj_area_is_visible(const lv_obj_t * obj, lv_area_t * area)
{
    if(obj == nullptr || lv_obj_has_flag(obj, LV_OBJ_FLAG_HIDDEN)) return false;
    lv_obj_t * scr = lv_obj_get_screen(obj);
    lv_disp_t * disp = scr->disp;
    if(disp == nullptr) return false;
    // A screen that is none of these four is not being shown.
    if(scr != disp->act_scr && scr != disp->prev_scr && scr != disp->top_layer && scr != disp->sys_layer)
        return false;
    if(!lv_obj_has_flag(obj, LV_OBJ_FLAG_OVERFLOW_VISIBLE)) {
        lv_area_t oc = obj->coords;
        lv_coord_t ext = _lv_obj_get_ext_draw_size(obj);
        lv_area_increase(&oc, ext, ext);
        if(!_lv_area_intersect(area, area, &oc)) return false;
    }
    for(lv_obj_t * par = obj->parent; par; par = par->parent) {
        if(lv_obj_has_flag(par, LV_OBJ_FLAG_HIDDEN)) return false;
        if(!lv_obj_has_flag(par, LV_OBJ_FLAG_OVERFLOW_VISIBLE)) {
            // Parents clip to their plain coords, so a child's shadow ends at the parent's edge.
            if(!_lv_area_intersect(area, area, &par->coords)) return false;
        }
    }
    return true;
}

void lv_obj_invalidate_area(const lv_obj_t * obj, const lv_area_t * area)
{
    if(obj == nullptr || area == nullptr) return;
    lv_disp_t * disp = lv_obj_get_disp(obj);
    if(!lv_disp_is_invalidation_enabled(disp)) return;
    // A copy, because the visibility test shrinks the area.
    lv_area_t a = *area;
    if(!lv_obj_area_is_visible(obj, &a)) return;
    _lv_inv_area(disp, &a);
}

void lv_obj_invalidate(const lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_area_t a = obj->coords;
    lv_coord_t ext = _lv_obj_get_ext_draw_size(obj);
    lv_area_increase(&a, ext, ext);
    lv_obj_invalidate_area(obj, &a);
}

bool lv_obj_is_visible(const lv_obj_t * obj)
{
    if(obj == nullptr) return false;
    lv_area_t a = obj->coords;
    lv_coord_t ext = _lv_obj_get_ext_draw_size(obj);
    lv_area_increase(&a, ext, ext);
    return lv_obj_area_is_visible(obj, &a);
}

} // extern "C"
