// Registering, updating and removing displays (with their screens, layers, default theme and
// refresh timer), and loading screens.
#include "../core/lv_disp.h"
#include "../core/lv_refr.h"
#include "../core/lv_obj.h"
#include "../core/lv_obj_pos.h"
#include "../core/lv_obj_style.h"
#include "../core/lv_indev.h"
#include "../extra/themes/default/lv_theme_default.h"
#include "../misc/lv_mem.h"
#include "../misc/lv_color.h"

#include <string.h>

// Builds a display around a caller-owned driver, keeps it in step when the driver changes, and
// tears it down again. Registration and removal both make the display the default for a while,
// because objects are created and deleted against the default display. A registration that fails
// after linking is undone through lv_disp_remove(). Screen changes pass the checks in
// lv_scr_load_anim() before scr_load_internal() swaps the active screen and sends the events.
static void scr_load_internal(lv_obj_t * scr);

extern "C" {

lv_disp_t * lv_disp_drv_register(lv_disp_drv_t * driver)
{
    if(driver == nullptr) return nullptr;
    lv_disp_t * disp = static_cast<lv_disp_t *>(lv_mem_alloc(sizeof(lv_disp_t)));
    if(disp == nullptr) return nullptr;
    // The zeroed fields let lv_disp_remove() tell what was created, so it can also clean up a
    // half-built display.
    memset(disp, 0, sizeof(*disp));
    disp->driver = driver;
    disp->draw_ctx_own.user_data = nullptr;
    // The driver and the display point at each other: the driver must outlive the display, and
    // draw_ctx is valid only while the display exists.
    driver->draw_ctx = &disp->draw_ctx_own;
    disp->inv_en_cnt = 1;
    disp->bg_color = lv_color_white();
    disp->bg_opa = LV_OPA_COVER;

    lv_disp_t * disp_def_tmp = lv_disp_get_default();
    lv_disp_set_default(disp); // objects below are created on this display
    _lv_disp_link(disp);

    disp->refr_timer = lv_timer_create(_lv_disp_refr_timer, LV_DISP_DEF_REFR_PERIOD, disp);
    if(disp->refr_timer == nullptr) {
        lv_disp_remove(disp);
        // Comes after the removal, which chooses a default of its own.
        lv_disp_set_default(disp_def_tmp);
        return nullptr;
    }

    disp->theme = lv_theme_default_init(disp, lv_palette_main(LV_PALETTE_BLUE), lv_palette_main(LV_PALETTE_RED),
                                        LV_THEME_DEFAULT_DARK, LV_FONT_DEFAULT);

    disp->act_scr = lv_obj_create(nullptr);
    disp->top_layer = lv_obj_create(nullptr);
    disp->sys_layer = lv_obj_create(nullptr);
    if(disp->act_scr == nullptr || disp->top_layer == nullptr || disp->sys_layer == nullptr) {
        lv_disp_remove(disp);
        lv_disp_set_default(disp_def_tmp);
        return nullptr;
    }
    // Both layers lie over the active screen, so they lose their styles and their clickability to
    // let it show through and receive input.
    lv_obj_remove_style_all(disp->top_layer);
    lv_obj_remove_style_all(disp->sys_layer);
    lv_obj_clear_flag(disp->top_layer, LV_OBJ_FLAG_CLICKABLE);
    lv_obj_clear_flag(disp->sys_layer, LV_OBJ_FLAG_CLICKABLE);
    lv_obj_set_scrollbar_mode(disp->top_layer, LV_SCROLLBAR_MODE_OFF);
    lv_obj_set_scrollbar_mode(disp->sys_layer, LV_SCROLLBAR_MODE_OFF);

    lv_obj_invalidate(disp->act_scr);
    lv_disp_set_default(disp_def_tmp);
    // With no earlier default to restore, the new display keeps the role.
    if(lv_disp_get_default() == nullptr) lv_disp_set_default(disp);
    lv_timer_ready(disp->refr_timer); // the first frame comes at the next timer run
    return disp;
}

void lv_disp_drv_update(lv_disp_t * disp, lv_disp_drv_t * new_drv)
{
    if(disp == nullptr || new_drv == nullptr) return;
    disp->driver = new_drv;
    new_drv->draw_ctx = &disp->draw_ctx_own;
    for(uint32_t i = 0; i < disp->screen_cnt; i++) {
        lv_obj_t * s = disp->screens[i];
        // Area ends are inclusive, so a width of 320 gives x from 0 to 319.
        lv_area_set(&s->coords, 0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1),
                    (lv_coord_t)(lv_disp_get_ver_res(disp) - 1));
        lv_obj_mark_layout_as_dirty(s);
    }
    lv_area_t a = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    _lv_inv_area(disp, &a);
}

void lv_disp_remove(lv_disp_t * disp)
{
    if(disp == nullptr) return;
    // Must be read before the next line makes this display the default.
    bool was_default = disp == lv_disp_get_default();
    lv_disp_set_default(disp); // deletions below look up this display
    for(lv_indev_t * indev = lv_indev_get_next(nullptr); indev; indev = lv_indev_get_next(indev)) {
        // Input devices survive the display, so they are detached rather than left with a dangling
        // pointer.
        if(indev->driver && indev->driver->disp == disp) indev->driver->disp = nullptr;
    }
    while(disp->screen_cnt > 0) lv_obj_del(disp->screens[0]);
    // Freed only after the deletion loop, which reads its first entry until screen_cnt reaches 0.
    if(disp->screens) lv_mem_free(disp->screens);
    if(disp->refr_timer) lv_timer_del(disp->refr_timer);
    _lv_disp_unlink(disp);
    // Keeps the refresh code from holding a pointer to the display freed just below.
    if(_lv_refr_get_disp_refreshing() == disp) _lv_refr_set_disp_refreshing(nullptr);
    lv_mem_free(disp);
    lv_disp_t * disp_def = lv_disp_get_default();
    disp_def = was_default ? lv_disp_get_next(nullptr) : disp_def;
    if(disp_def == disp) disp_def = lv_disp_get_next(nullptr);
    lv_disp_set_default(disp_def);
}

void lv_disp_load_scr(lv_obj_t * scr) { lv_scr_load_anim(scr, LV_SCR_LOAD_ANIM_NONE, 0, 0, false); }

void lv_scr_load_anim(lv_obj_t * scr, lv_scr_load_anim_t anim_type, uint32_t time, uint32_t delay, bool auto_del)
{
    // The switch happens at once, whatever type, time or delay is passed.
    LV_UNUSED(anim_type);
    LV_UNUSED(time);
    LV_UNUSED(delay);
    // Only objects without a parent are screens; others are ignored.
    if(scr == nullptr || scr->parent != nullptr) return;
    lv_disp_t * d = scr->disp;
    if(d == nullptr) return;
    lv_obj_t * act = d->act_scr;
    // Also keeps auto_del from deleting the very screen that was asked for.
    if(act == scr) return;
    scr_load_internal(scr);
    // An event handler may already have deleted the old screen during the switch, hence the
    // validity check.
    if(auto_del && act && lv_obj_is_valid(act)) lv_obj_del(act);
}

} // extern "C"

static void scr_load_internal(lv_obj_t * scr)
{
    lv_disp_t * d = scr->disp;
    if(d == nullptr) return;
    lv_obj_t * old_scr = d->act_scr;
    if(old_scr) lv_event_send(old_scr, LV_EVENT_SCREEN_UNLOAD_START, nullptr);
    if(old_scr) lv_event_send(scr, LV_EVENT_SCREEN_LOAD_START, nullptr);
    // Set before the LOADED event so that its handlers already see the new screen as active.
    d->act_scr = scr;
    d->scr_to_load = nullptr;
    lv_event_send(scr, LV_EVENT_SCREEN_LOADED, nullptr);
    if(old_scr && lv_obj_is_valid(old_scr)) lv_event_send(old_scr, LV_EVENT_SCREEN_UNLOADED, nullptr);
    // Handlers of the events above may have deleted the new screen.
    if(lv_obj_is_valid(scr)) {
        lv_obj_mark_layout_as_dirty(scr);
        lv_obj_invalidate(scr);
    }
}
