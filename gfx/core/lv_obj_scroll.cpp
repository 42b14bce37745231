// Scrolling: only the settings are kept; content does not scroll.
#include "lv_obj.h"
#include "lv_obj_pos.h"

extern "C" {

// Stores an object's scrollbar mode and scroll direction and reports its scroll offset, while
// requests to scroll or snap leave the object untouched. The two setters that store something mask
// their argument to the bits kept, and the mode setter also asks for a redraw. Functions that read
// or write an object accept null: getters then return 0 and setters do nothing.
void lv_obj_set_scrollbar_mode(lv_obj_t * obj, lv_scrollbar_mode_t mode)
{
    // Setting the mode already stored ends here, which spares a needless redraw.
    if(obj == nullptr || obj->scrollbar_mode == mode) return;
    obj->scrollbar_mode = mode & 3;
    lv_obj_invalidate(obj);
}
void lv_obj_set_scroll_dir(lv_obj_t * obj, lv_dir_t dir)
{
    // Keeps the low four bits, so 0x1F is stored as 0xF. No redraw is requested, unlike for the
    // scrollbar mode.
    if(obj) obj->scroll_dir = dir & 0xF;
}
void lv_obj_set_scroll_snap_x(lv_obj_t * obj, lv_scroll_snap_t align) { LV_UNUSED(obj); LV_UNUSED(align); }
void lv_obj_set_scroll_snap_y(lv_obj_t * obj, lv_scroll_snap_t align) { LV_UNUSED(obj); LV_UNUSED(align); }
lv_scrollbar_mode_t lv_obj_get_scrollbar_mode(const lv_obj_t * obj) { return obj ? obj->scrollbar_mode : 0; }
lv_dir_t lv_obj_get_scroll_dir(const lv_obj_t * obj) { return obj ? obj->scroll_dir : 0; }
lv_coord_t lv_obj_get_scroll_x(const lv_obj_t * obj) { return obj ? obj->scroll.x : 0; }
lv_coord_t lv_obj_get_scroll_y(const lv_obj_t * obj) { return obj ? obj->scroll.y : 0; }
// Top and left report the same stored offsets as the y and x getters, whereas bottom and right are
// fixed at 0.
lv_coord_t lv_obj_get_scroll_top(lv_obj_t * obj) { return obj ? obj->scroll.y : 0; }
lv_coord_t lv_obj_get_scroll_bottom(lv_obj_t * obj) { LV_UNUSED(obj); return 0; }
lv_coord_t lv_obj_get_scroll_left(lv_obj_t * obj) { return obj ? obj->scroll.x : 0; }
lv_coord_t lv_obj_get_scroll_right(lv_obj_t * obj) { LV_UNUSED(obj); return 0; }
void lv_obj_scroll_by(lv_obj_t * obj, lv_coord_t x, lv_coord_t y, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(x); LV_UNUSED(y); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to(lv_obj_t * obj, lv_coord_t x, lv_coord_t y, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(x); LV_UNUSED(y); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to_x(lv_obj_t * obj, lv_coord_t x, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(x); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to_y(lv_obj_t * obj, lv_coord_t y, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(y); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to_view(lv_obj_t * obj, lv_anim_enable_t anim_en) { LV_UNUSED(obj); LV_UNUSED(anim_en); }
void lv_obj_scroll_to_view_recursive(lv_obj_t * obj, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(anim_en);
}
// Constantly false, so callers that wait for scrolling to end go on at once.
bool lv_obj_is_scrolling(const lv_obj_t * obj) { LV_UNUSED(obj); return false; }
void lv_obj_update_snap(lv_obj_t * obj, lv_anim_enable_t anim_en) { LV_UNUSED(obj); LV_UNUSED(anim_en); }
void lv_obj_readjust_scroll(lv_obj_t * obj, lv_anim_enable_t anim_en) { LV_UNUSED(obj); LV_UNUSED(anim_en); }

} // extern "C"
