// Displays: their list, settings, screens and layers, and the areas invalidated on them.
#include "lv_disp.h"
#include "lv_refr.h"
#include "../misc/lv_tick.h"

#include <string.h>

// Keeps linked displays on a singly linked list and collects, for each one, the areas that have to
// be drawn again. The three pointers here are shared by the whole file: the list head, the default
// display that many functions fall back to when given null, and the display being refreshed.
// Changes to the background go through _lv_inv_area, which clips the area, stores it in a fixed
// buffer and resumes the refresh timer. The list does not own its displays, and a display needs
// its driver set before its size can be asked for.
static lv_disp_t * disp_head;
static lv_disp_t * disp_def;
static lv_disp_t * disp_refr;


extern "C" {

/* ---------------- drivers ---------------- */

void lv_disp_drv_init(lv_disp_drv_t * driver)
{
    // Wipes the whole driver, so call this before filling in any field; callbacks not set
    // afterwards stay null and count as absent.
    memset(driver, 0, sizeof(*driver));
    driver->hor_res = 320;
    driver->ver_res = 240;
    // A value of -1 means no physical size was given, and the getters then report the logical one.
    driver->physical_hor_res = -1;
    driver->physical_ver_res = -1;
    driver->offset_x = 0;
    driver->offset_y = 0;
    driver->antialiasing = 1;
    driver->dpi = LV_DPI_DEF;
    driver->color_chroma_key = LV_COLOR_CHROMA_KEY;
}

void lv_disp_draw_buf_init(lv_disp_draw_buf_t * draw_buf, void * buf1, void * buf2, uint32_t size_in_px_cnt)
{
    memset(draw_buf, 0, sizeof(*draw_buf));
    draw_buf->buf1 = buf1;
    draw_buf->buf2 = buf2;
    // Drawing starts in the first buffer; size counts pixels, not bytes.
    draw_buf->buf_act = draw_buf->buf1;
    draw_buf->size = size_in_px_cnt;
}

void _lv_disp_deinit_all(void)
{
    // Only the pointers are dropped here; the displays themselves are not freed.
    disp_head = nullptr;
    disp_def = nullptr;
    disp_refr = nullptr;
}

void _lv_disp_link(lv_disp_t * disp)
{
    // The new display becomes the tail, so an old next pointer must not survive. It must not be on
    // the list already, as this would cut off the displays behind it.
    disp->next = nullptr;
    if(disp_head == nullptr) disp_head = disp;
    else {
        lv_disp_t * d = disp_head;
        while(d->next) d = d->next;
        d->next = disp;
    }
}

void _lv_disp_unlink(lv_disp_t * disp)
{
    // A display that is not on the list changes nothing. disp_def and disp_refr are left alone, so
    // whoever removes the default display must also choose a new one.
    if(disp_head == disp) disp_head = disp->next;
    else {
        for(lv_disp_t * d = disp_head; d; d = d->next) {
            if(d->next == disp) {
                d->next = disp->next;
                break;
            }
        }
    }
}

void lv_disp_set_default(lv_disp_t * disp) { disp_def = disp; }

lv_disp_t * lv_disp_get_default(void) { return disp_def; }

lv_coord_t lv_disp_get_hor_res(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return 0;
    // A quarter turn swaps the axes: a 320 x 240 panel rotated by 90 degrees is 240 wide.
    return disp->driver->rotated == LV_DISP_ROT_90 || disp->driver->rotated == LV_DISP_ROT_270 ? disp->driver->ver_res
                                                                                                 : disp->driver->hor_res;
}

lv_coord_t lv_disp_get_ver_res(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return 0;
    return disp->driver->rotated == LV_DISP_ROT_90 || disp->driver->rotated == LV_DISP_ROT_270 ? disp->driver->hor_res
                                                                                                 : disp->driver->ver_res;
}

lv_coord_t lv_disp_get_physical_hor_res(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return 0;
    // The fallback follows the rotation, while a physical size that was given is returned as it
    // stands.
    return disp->driver->physical_hor_res > 0 ? disp->driver->physical_hor_res : lv_disp_get_hor_res(disp);
}

lv_coord_t lv_disp_get_physical_ver_res(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return 0;
    return disp->driver->physical_ver_res > 0 ? disp->driver->physical_ver_res : lv_disp_get_ver_res(disp);
}

bool lv_disp_get_antialiasing(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->driver->antialiasing : false;
}

lv_coord_t lv_disp_get_dpi(const lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return LV_DPI_DEF;
    return (lv_coord_t)disp->driver->dpi;
}

lv_coord_t lv_disp_dpx(const lv_disp_t * disp, lv_coord_t n)
{
    return (lv_coord_t)_LV_DPX_CALC(lv_disp_get_dpi(disp), n);
}

void lv_disp_flush_ready(lv_disp_drv_t * disp_drv)
{
    if(disp_drv == nullptr || disp_drv->draw_buf == nullptr) return;
    // The driver reports here that its transfer is done. This also clears the mark for the last
    // part, so lv_disp_flush_is_last has to be asked before this call.
    disp_drv->draw_buf->flushing = 0;
    disp_drv->draw_buf->flushing_last = 0;
}

bool lv_disp_flush_is_last(lv_disp_drv_t * disp_drv)
{
    return disp_drv && disp_drv->draw_buf && disp_drv->draw_buf->flushing_last;
}

// Null yields the first display and also follows the last one, so a walk can begin and end with
// null.
lv_disp_t * lv_disp_get_next(lv_disp_t * disp) { return disp ? disp->next : disp_head; }

lv_disp_draw_buf_t * lv_disp_get_draw_buf(lv_disp_t * disp) { return disp ? disp->driver->draw_buf : nullptr; }

// Searches the tree of every screen on every linked display, so the cost grows with the total
// number of objects.
bool _lv_disp_obj_exists(const lv_obj_t * obj)
{
    struct Finder {
        static bool in_tree(const lv_obj_t * root, const lv_obj_t * o)
        {
            // The object looked for is only compared by address, never read, so a pointer to one
            // already deleted can be tested.
            if(root == o) return true;
            for(uint32_t i = 0; i < root->child_cnt; i++) {
                if(in_tree(root->children[i], o)) return true;
            }
            return false;
        }
    };
    for(lv_disp_t * d = disp_head; d; d = d->next) {
        for(uint32_t i = 0; i < d->screen_cnt; i++) {
            if(Finder::in_tree(d->screens[i], obj)) return true;
        }
    }
    return false;
}

/* ---------------- screens ---------------- */

lv_obj_t * lv_disp_get_scr_act(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->act_scr : nullptr;
}

lv_obj_t * lv_disp_get_scr_prev(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->prev_scr : nullptr;
}

lv_obj_t * lv_disp_get_layer_top(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->top_layer : nullptr;
}

lv_obj_t * lv_disp_get_layer_sys(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->sys_layer : nullptr;
}

void lv_disp_set_theme(lv_disp_t * disp, struct _lv_theme_t * th)
{
    if(disp == nullptr) disp = disp_def;
    if(disp) disp->theme = th;
}

struct _lv_theme_t * lv_disp_get_theme(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->theme : nullptr;
}

void lv_disp_set_bg_color(lv_disp_t * disp, lv_color_t color)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return;
    disp->bg_color = color;
    // Areas include both corners, hence the - 1: a 320 x 240 screen spans 0 to 319 and 0 to 239.
    lv_area_t a = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    _lv_inv_area(disp, &a);
}

void lv_disp_set_bg_image(lv_disp_t * disp, const void * img_src)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return;
    // Only the pointer is kept, so the source must stay valid for as long as it is set.
    disp->bg_img = img_src;
    lv_area_t a = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    _lv_inv_area(disp, &a);
}

void lv_disp_set_bg_opa(lv_disp_t * disp, lv_opa_t opa)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return;
    disp->bg_opa = opa;
    lv_area_t a = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    _lv_inv_area(disp, &a);
}

uint32_t lv_disp_get_inactive_time(const lv_disp_t * disp)
{
    // Null does not mean the default display here but asks for the shortest idle time of all: 500
    // and 200 ms give 200. With no display linked the result is UINT32_MAX.
    if(disp) return lv_tick_elaps(disp->last_activity_time);
    uint32_t t = UINT32_MAX;
    for(lv_disp_t * d = disp_head; d; d = d->next) {
        uint32_t e = lv_tick_elaps(d->last_activity_time);
        if(e < t) t = e;
    }
    return t;
}

void lv_disp_trig_activity(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp) disp->last_activity_time = lv_tick_get();
}

void lv_disp_clean_dcache(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp && disp->driver->clean_dcache_cb) disp->driver->clean_dcache_cb(disp->driver);
}

void lv_disp_enable_invalidation(lv_disp_t * disp, bool en)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return;
    // A counter, not a flag, so each switch-off needs its own switch-on: from 1, two calls with
    // false lead to -1, and a single call with true reaches only 0, which still counts as off.
    disp->inv_en_cnt += en ? 1 : -1;
}

bool lv_disp_is_invalidation_enabled(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp && disp->inv_en_cnt > 0;
}

lv_timer_t * _lv_disp_get_refr_timer(lv_disp_t * disp) { return disp ? disp->refr_timer : nullptr; }

/* ---------------- invalidation and refresh ---------------- */

void _lv_refr_init(void) { disp_refr = nullptr; }

lv_disp_t * _lv_refr_get_disp_refreshing(void) { return disp_refr; }

void _lv_refr_set_disp_refreshing(lv_disp_t * disp) { disp_refr = disp; }

void _lv_inv_area(lv_disp_t * disp, const lv_area_t * area_p)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr || !lv_disp_is_invalidation_enabled(disp)) return;
    if(disp->rendering_in_progress) return; // changes made while drawing are not recorded
    // Null discards all areas collected so far. The checks above come first, so this has no effect
    // while invalidation is off or drawing is in progress.
    if(area_p == nullptr) {
        disp->inv_p = 0;
        return;
    }
    lv_area_t scr_area = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    lv_area_t com;
    // An area wholly off the screen is dropped; otherwise com holds the visible part, and area_p
    // is not used again.
    if(!_lv_area_intersect(&com, area_p, &scr_area)) return;
    // Such a driver redraws everything each time, so one screen-sized entry replaces the list and
    // the rounding and overlap checks are skipped.
    if(disp->driver->full_refresh) {
        disp->inv_areas[0] = scr_area;
        disp->inv_area_joined[0] = 0;
        disp->inv_p = 1;
        if(disp->refr_timer) lv_timer_resume(disp->refr_timer);
        return;
    }
    // The rounder may enlarge the area, so it has to run before the containment test. Its result
    // is not clipped again and must therefore stay on the screen.
    if(disp->driver->rounder_cb) disp->driver->rounder_cb(disp->driver, &com);
    for(uint16_t i = 0; i < disp->inv_p; i++) {
        // Already covered by a stored area. The reverse is not looked for: a new area that covers
        // older ones is added beside them.
        if(_lv_area_is_in(&com, &disp->inv_areas[i], 0)) return;
    }
    if(disp->inv_p < LV_INV_BUF_SIZE) {
        disp->inv_areas[disp->inv_p] = com;
    }
    else {
        // The buffer is full, so the separate areas give way to one for the whole screen; the
        // lines below then raise the count from 0 to 1.
        disp->inv_p = 0;
        disp->inv_areas[0] = scr_area;
    }
    // inv_p is still the index of the new entry here, so the flag must be cleared before the count
    // goes up.
    disp->inv_area_joined[disp->inv_p] = 0;
    disp->inv_p++;
    // The timer may be paused while there is nothing to draw; without this the new area would
    // wait.
    if(disp->refr_timer) lv_timer_resume(disp->refr_timer);
}

} // extern "C"

