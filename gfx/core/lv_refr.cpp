// The refresh: joining invalidated areas and drawing the objects in them.
#include "lv_refr.h"
#include "lv_obj_pos.h"
#include "lv_obj_style.h"
#include "lv_obj_draw.h"
#include "../misc/lv_mem.h"
#include "../misc/lv_tick.h"

#include <string.h>

// Redraws the invalidated areas of a display. The timer function updates the layouts, merges
// overlapping areas, then draws and flushes them one by one and keeps the undrawn ones for its
// next run. The display's inv_areas, inv_area_joined and inv_p carry the work between these steps;
// a joined flag of 1 means that the entry was merged or is done. Drawing itself happens in the
// objects' event handlers, which find the area they may touch in the draw context's clip_area.
static void join_areas(lv_disp_t * d)
{
    for(uint32_t join_in = 0; join_in < d->inv_p; join_in++) {
        if(d->inv_area_joined[join_in]) continue;
        for(uint32_t join_from = 0; join_from < d->inv_p; join_from++) {
            if(d->inv_area_joined[join_from] || join_in == join_from) continue;
            if(!_lv_area_is_on(&d->inv_areas[join_in], &d->inv_areas[join_from])) continue;
            lv_area_t joined;
            _lv_area_join(&joined, &d->inv_areas[join_in], &d->inv_areas[join_from]);
            // Merges only when one big area costs fewer pixels than two. Two 10x10 areas
            // overlapping by half form 15x10, 150 against 200, and are merged; if they share just
            // a corner pixel they would form 19x19, 361 against 200, and stay apart.
            if(lv_area_get_size(&joined) <
               lv_area_get_size(&d->inv_areas[join_in]) + lv_area_get_size(&d->inv_areas[join_from])) {
                d->inv_areas[join_in] = joined;
                d->inv_area_joined[join_from] = 1;
            }
        }
    }
}

// Draws an object in three stages: its main part, its children, then its post part, which
// therefore lies above the children. The recursion keeps this order for whole subtrees.
static void refr_obj(lv_draw_ctx_t * draw_ctx, lv_obj_t * obj)
{
    // Returning here, or at the opacity test below, leaves out the children too.
    if(lv_obj_has_flag(obj, LV_OBJ_FLAG_HIDDEN)) return;
    if(lv_obj_get_style_opa(obj, LV_PART_MAIN) <= LV_OPA_MIN) return;
    const lv_area_t * clip_ori = draw_ctx->clip_area;
    lv_area_t obj_ext = obj->coords;
    lv_coord_t ext = obj->ext_draw_size;
    // Shadows and outlines reach beyond coords, so the object's own drawing is clipped to the area
    // grown by ext_draw_size.
    lv_area_increase(&obj_ext, ext, ext);
    lv_area_t clip_obj;
    bool visible = _lv_area_intersect(&clip_obj, clip_ori, &obj_ext);
    bool should_draw = visible || lv_obj_has_flag(obj, LV_OBJ_FLAG_OVERFLOW_VISIBLE);
    if(should_draw) {
        draw_ctx->clip_area = &clip_obj;
        lv_event_send(obj, LV_EVENT_DRAW_MAIN_BEGIN, draw_ctx);
        lv_event_send(obj, LV_EVENT_DRAW_MAIN, draw_ctx);
        lv_event_send(obj, LV_EVENT_DRAW_MAIN_END, draw_ctx);
    }
    lv_area_t clip_children;
    bool refr_children = true;
    // Children are cut at the object's real coords, without the extra draw size, unless overflow
    // is visible; then they keep the clip the object itself was given.
    if(lv_obj_has_flag(obj, LV_OBJ_FLAG_OVERFLOW_VISIBLE)) clip_children = *clip_ori;
    else refr_children = _lv_area_intersect(&clip_children, clip_ori, &obj->coords);
    if(refr_children) {
        draw_ctx->clip_area = &clip_children;
        // Children are drawn in index order, so a later child covers an earlier one.
        for(uint32_t i = 0; i < obj->child_cnt; i++) refr_obj(draw_ctx, obj->children[i]);
    }
    if(should_draw) {
        // The clip still points at the children's area here and has to be set back to the object's
        // own.
        draw_ctx->clip_area = &clip_obj;
        lv_event_send(obj, LV_EVENT_DRAW_POST_BEGIN, draw_ctx);
        lv_event_send(obj, LV_EVENT_DRAW_POST, draw_ctx);
        lv_event_send(obj, LV_EVENT_DRAW_POST_END, draw_ctx);
    }
    // clip_obj and clip_children live on this stack frame, so the context must not point at them
    // after the return.
    draw_ctx->clip_area = clip_ori;
}

extern "C" void lv_refr_obj(lv_draw_ctx_t * draw_ctx, lv_obj_t * obj)
{
    if(draw_ctx && obj) refr_obj(draw_ctx, obj);
}

// Asks the screen through an event. The result starts as COVER and a handler lowers it, so with no
// objection the screen counts as covering the area.
static bool screen_covers(lv_obj_t * scr, const lv_area_t * area)
{
    lv_cover_check_info_t info;
    info.res = LV_COVER_RES_COVER;
    info.area = area;
    lv_event_send(scr, LV_EVENT_COVER_CHECK, &info);
    return info.res == LV_COVER_RES_COVER;
}

// Draws one area into the frame; false when there is no frame to draw into.
static bool refr_area(lv_disp_t * d, const lv_area_t * area)
{
    lv_disp_draw_buf_t * db = d->driver->draw_buf;
    if(db == nullptr || db->buf_act == nullptr) return false;
    lv_draw_ctx_t * ctx = d->driver->draw_ctx;
    ctx->buf = db->buf_act;
    lv_coord_t hor = lv_disp_get_hor_res(d), ver = lv_disp_get_ver_res(d);
    // In whole-frame mode a pixel's position in the buffer is its position on the screen;
    // otherwise the buffer starts at the area's corner. A 320x240 display gets this mode from a
    // buffer of 76800 pixels upwards.
    bool whole_frame = d->driver->direct_mode || d->driver->full_refresh ||
                       db->size >= (uint32_t)hor * (uint32_t)ver;
    lv_area_t clip = *area;
    if(whole_frame) {
        lv_area_set(&d->buf_area_own, 0, 0, (lv_coord_t)(hor - 1), (lv_coord_t)(ver - 1));
    }
    else {
        // A smaller buffer holds the area (rows beyond its size are cut).
        d->buf_area_own = *area;
        uint32_t w = (uint32_t)lv_area_get_width(area);
        // The buffer size is counted in pixels. A width of 0 gives 0 rows, which avoids a division
        // by zero and ends in the false return.
        uint32_t max_rows = w ? db->size / w : 0;
        if(max_rows == 0) return false;
        if((uint32_t)lv_area_get_height(area) > max_rows) {
            d->buf_area_own.y2 = (lv_coord_t)(area->y1 + max_rows - 1);
            clip.y2 = d->buf_area_own.y2;
        }
    }
    ctx->buf_area = &d->buf_area_own;
    ctx->clip_area = &clip;

    // The display background is painted only where the active screen leaves something open, which
    // saves filling those pixels twice.
    if(d->act_scr == nullptr || !screen_covers(d->act_scr, &clip)) {
        lv_draw_fill(ctx, &clip, d->bg_color, d->bg_opa);
    }
    // Painted from bottom to top: the previous screen, the active screen, then the top and system
    // layers.
    if(d->prev_scr) refr_obj(ctx, d->prev_scr);
    if(d->act_scr) refr_obj(ctx, d->act_scr);
    if(d->top_layer) refr_obj(ctx, d->top_layer);
    if(d->sys_layer) refr_obj(ctx, d->sys_layer);
    return true;
}

static void call_flush(lv_disp_t * d, const lv_area_t * area, bool last)
{
    lv_disp_draw_buf_t * db = d->driver->draw_buf;
    // Set before the callback, because the driver may finish and clear it before flush_cb returns.
    // Without a callback nothing would clear it, so the else branch does.
    db->flushing = 1;
    db->flushing_last = last ? 1 : 0;
    lv_area_t scr_area = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(d) - 1), (lv_coord_t)(lv_disp_get_ver_res(d) - 1)};
    const lv_area_t * flush_area = d->driver->direct_mode || d->driver->full_refresh ? &scr_area : area;
    if(d->driver->flush_cb) d->driver->flush_cb(d->driver, flush_area, static_cast<lv_color_t *>(db->buf_act));
    else db->flushing = 0;
}

extern "C" void _lv_disp_refr_timer(lv_timer_t * tmr)
{
    lv_disp_t * d = tmr ? static_cast<lv_disp_t *>(tmr->user_data) : lv_disp_get_default();
    if(d == nullptr) return;
    // Runs again only when something is invalidated (or areas are left over).
    if(tmr) lv_timer_pause(tmr);
    lv_disp_draw_buf_t * db = d->driver->draw_buf;
    if(db && db->flushing) {
        // The previous flush is still open: draw nothing now, try again next period.
        if(d->driver->wait_cb) d->driver->wait_cb(d->driver);
        // Drawing now would change pixels that the driver is still sending. The timer was paused
        // above and is resumed only if areas are waiting.
        if(db->flushing) {
            if(tmr && d->inv_p > 0) lv_timer_resume(tmr);
            return;
        }
    }
    _lv_refr_set_disp_refreshing(d);
    if(d->act_scr == nullptr) {
        d->inv_p = 0;
        _lv_refr_set_disp_refreshing(nullptr);
        return;
    }
    // Layouts come first, since moving objects can invalidate more areas; inv_p is looked at only
    // afterwards.
    lv_obj_update_layout(d->act_scr);
    if(d->prev_scr) lv_obj_update_layout(d->prev_scr);
    if(d->top_layer) lv_obj_update_layout(d->top_layer);
    if(d->sys_layer) lv_obj_update_layout(d->sys_layer);

    if(d->inv_p == 0) {
        _lv_refr_set_disp_refreshing(nullptr);
        return;
    }
    join_areas(d);
    if(d->driver->render_start_cb) d->driver->render_start_cb(d->driver);

    int32_t last_i = -1;
    // Looks for the last entry that was not merged, so that the driver can be told which flush
    // ends the frame.
    for(int32_t i = (int32_t)d->inv_p - 1; i >= 0; i--) {
        if(d->inv_area_joined[i] == 0) {
            last_i = i;
            break;
        }
    }
    uint32_t start = lv_tick_get();
    uint32_t px_num = 0;
    bool suspended = false;
    d->rendering_in_progress = 1;
    for(int32_t i = 0; i < (int32_t)d->inv_p; i++) {
        if(d->inv_area_joined[i]) continue;
        if(db == nullptr || !refr_area(d, &d->inv_areas[i])) {
            // An area that could not be drawn is marked as done, otherwise it would be kept and
            // retried on each run.
            d->inv_area_joined[i] = 1;
            continue;
        }
        px_num += lv_area_get_size(&d->inv_areas[i]);
        d->inv_area_joined[i] = 1;
        d->rendering_in_progress = 0;
        call_flush(d, &d->inv_areas[i], i == last_i);
        d->rendering_in_progress = 1;
        // The next area goes into the same draw buffer, so the flush has to end first. After the
        // last area there is nothing more to draw and no wait is needed.
        if(db->flushing && i != last_i) {
            if(d->driver->wait_cb) d->driver->wait_cb(d->driver);
            if(db->flushing) {
                suspended = true;
                break;
            }
        }
    }
    d->rendering_in_progress = 0;

    // Keep the areas not drawn yet (and any added meanwhile) for the next run.
    uint16_t keep = 0;
    // Moves the open entries to the front. With flags 1, 0, 0 the areas 1 and 2 go to slots 0 and
    // 1 and keep ends at 2. As keep never passes i, no unread entry is overwritten.
    for(uint16_t i = 0; i < d->inv_p; i++) {
        if(!d->inv_area_joined[i]) {
            d->inv_areas[keep] = d->inv_areas[i];
            d->inv_area_joined[keep] = 0;
            keep++;
        }
    }
    d->inv_p = keep;
    if(keep > 0 && tmr) lv_timer_resume(tmr);
    // A suspended run is not reported, as its time and pixel count cover only part of the work.
    if(!suspended && d->driver->monitor_cb) d->driver->monitor_cb(d->driver, lv_tick_elaps(start), px_num);
    _lv_refr_set_disp_refreshing(nullptr);
}

extern "C" void lv_refr_now(lv_disp_t * disp)
{
    if(disp) {
        // Calls the timer function directly, without waiting for its period; a display without a
        // refresh timer is skipped.
        if(disp->refr_timer) _lv_disp_refr_timer(disp->refr_timer);
        return;
    }
    for(lv_disp_t * d = lv_disp_get_next(nullptr); d; d = d->next) {
        if(d->refr_timer) _lv_disp_refr_timer(d->refr_timer);
    }
}
