// Displays, screens and layers, and the refresh: joining invalidated areas and drawing them.
#include "lv_obj_priv.h"

#include <string.h>

static lv_disp_t * disp_head;
static lv_disp_t * disp_def;
static lv_disp_t * disp_refr;

static void scr_load_internal(lv_obj_t * scr);

extern "C" {

/* ---------------- drivers ---------------- */

void lv_disp_drv_init(lv_disp_drv_t * driver)
{
    memset(driver, 0, sizeof(*driver));
    driver->hor_res = 320;
    driver->ver_res = 240;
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
    draw_buf->buf_act = draw_buf->buf1;
    draw_buf->size = size_in_px_cnt;
}

lv_disp_t * lv_disp_drv_register(lv_disp_drv_t * driver)
{
    if(driver == nullptr) return nullptr;
    lv_disp_t * disp = static_cast<lv_disp_t *>(lv_mem_alloc(sizeof(lv_disp_t)));
    if(disp == nullptr) return nullptr;
    memset(disp, 0, sizeof(*disp));
    disp->driver = driver;
    disp->draw_ctx_own.user_data = nullptr;
    driver->draw_ctx = &disp->draw_ctx_own;
    disp->inv_en_cnt = 1;
    disp->bg_color = lv_color_white();
    disp->bg_opa = LV_OPA_COVER;

    lv_disp_t * disp_def_tmp = disp_def;
    disp_def = disp; // objects below are created on this display
    disp->next = nullptr;
    if(disp_head == nullptr) disp_head = disp;
    else {
        lv_disp_t * d = disp_head;
        while(d->next) d = d->next;
        d->next = disp;
    }

    disp->refr_timer = lv_timer_create(_lv_disp_refr_timer, LV_DISP_DEF_REFR_PERIOD, disp);
    if(disp->refr_timer == nullptr) {
        lv_disp_remove(disp);
        disp_def = disp_def_tmp;
        return nullptr;
    }

    disp->theme = lv_theme_default_init(disp, lv_palette_main(LV_PALETTE_BLUE), lv_palette_main(LV_PALETTE_RED),
                                        LV_THEME_DEFAULT_DARK, LV_FONT_DEFAULT);

    disp->act_scr = lv_obj_create(nullptr);
    disp->top_layer = lv_obj_create(nullptr);
    disp->sys_layer = lv_obj_create(nullptr);
    if(disp->act_scr == nullptr || disp->top_layer == nullptr || disp->sys_layer == nullptr) {
        lv_disp_remove(disp);
        disp_def = disp_def_tmp;
        return nullptr;
    }
    lv_obj_remove_style_all(disp->top_layer);
    lv_obj_remove_style_all(disp->sys_layer);
    lv_obj_clear_flag(disp->top_layer, LV_OBJ_FLAG_CLICKABLE);
    lv_obj_clear_flag(disp->sys_layer, LV_OBJ_FLAG_CLICKABLE);
    lv_obj_set_scrollbar_mode(disp->top_layer, LV_SCROLLBAR_MODE_OFF);
    lv_obj_set_scrollbar_mode(disp->sys_layer, LV_SCROLLBAR_MODE_OFF);

    lv_obj_invalidate(disp->act_scr);
    disp_def = disp_def_tmp;
    if(disp_def == nullptr) disp_def = disp;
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
    bool was_default = disp == disp_def;
    disp_def = disp; // deletions below look up this display
    for(lv_indev_t * indev = lv_indev_get_next(nullptr); indev; indev = lv_indev_get_next(indev)) {
        if(indev->driver && indev->driver->disp == disp) indev->driver->disp = nullptr;
    }
    while(disp->screen_cnt > 0) lv_obj_del(disp->screens[0]);
    if(disp->screens) lv_mem_free(disp->screens);
    if(disp->refr_timer) lv_timer_del(disp->refr_timer);
    if(disp_head == disp) disp_head = disp->next;
    else {
        for(lv_disp_t * d = disp_head; d; d = d->next) {
            if(d->next == disp) {
                d->next = disp->next;
                break;
            }
        }
    }
    if(disp_refr == disp) disp_refr = nullptr;
    lv_mem_free(disp);
    disp_def = was_default ? disp_head : disp_def;
    if(disp_def == disp) disp_def = disp_head;
}

void _lv_disp_deinit_all(void)
{
    disp_head = nullptr;
    disp_def = nullptr;
    disp_refr = nullptr;
}

void lv_disp_set_default(lv_disp_t * disp) { disp_def = disp; }

lv_disp_t * lv_disp_get_default(void) { return disp_def; }

lv_coord_t lv_disp_get_hor_res(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return 0;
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
    disp_drv->draw_buf->flushing = 0;
    disp_drv->draw_buf->flushing_last = 0;
}

bool lv_disp_flush_is_last(lv_disp_drv_t * disp_drv)
{
    return disp_drv && disp_drv->draw_buf && disp_drv->draw_buf->flushing_last;
}

lv_disp_t * lv_disp_get_next(lv_disp_t * disp) { return disp ? disp->next : disp_head; }

lv_disp_draw_buf_t * lv_disp_get_draw_buf(lv_disp_t * disp) { return disp ? disp->driver->draw_buf : nullptr; }

bool _lv_disp_obj_exists(const lv_obj_t * obj)
{
    struct Finder {
        static bool in_tree(const lv_obj_t * root, const lv_obj_t * o)
        {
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

void lv_disp_load_scr(lv_obj_t * scr) { lv_scr_load_anim(scr, LV_SCR_LOAD_ANIM_NONE, 0, 0, false); }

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

void lv_disp_set_theme(lv_disp_t * disp, lv_theme_t * th)
{
    if(disp == nullptr) disp = disp_def;
    if(disp) disp->theme = th;
}

lv_theme_t * lv_disp_get_theme(lv_disp_t * disp)
{
    if(disp == nullptr) disp = disp_def;
    return disp ? disp->theme : nullptr;
}

void lv_disp_set_bg_color(lv_disp_t * disp, lv_color_t color)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return;
    disp->bg_color = color;
    lv_area_t a = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    _lv_inv_area(disp, &a);
}

void lv_disp_set_bg_image(lv_disp_t * disp, const void * img_src)
{
    if(disp == nullptr) disp = disp_def;
    if(disp == nullptr) return;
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

void lv_scr_load_anim(lv_obj_t * scr, lv_scr_load_anim_t anim_type, uint32_t time, uint32_t delay, bool auto_del)
{
    LV_UNUSED(anim_type);
    LV_UNUSED(time);
    LV_UNUSED(delay);
    if(scr == nullptr || scr->parent != nullptr) return;
    lv_disp_t * d = scr->disp;
    if(d == nullptr) return;
    lv_obj_t * act = d->act_scr;
    if(act == scr) return;
    scr_load_internal(scr);
    if(auto_del && act && lv_obj_is_valid(act)) lv_obj_del(act);
}

uint32_t lv_disp_get_inactive_time(const lv_disp_t * disp)
{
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
    if(area_p == nullptr) {
        disp->inv_p = 0;
        return;
    }
    lv_area_t scr_area = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(disp) - 1), (lv_coord_t)(lv_disp_get_ver_res(disp) - 1)};
    lv_area_t com;
    if(!_lv_area_intersect(&com, area_p, &scr_area)) return;
    if(disp->driver->full_refresh) {
        disp->inv_areas[0] = scr_area;
        disp->inv_area_joined[0] = 0;
        disp->inv_p = 1;
        if(disp->refr_timer) lv_timer_resume(disp->refr_timer);
        return;
    }
    if(disp->driver->rounder_cb) disp->driver->rounder_cb(disp->driver, &com);
    for(uint16_t i = 0; i < disp->inv_p; i++) {
        if(_lv_area_is_in(&com, &disp->inv_areas[i], 0)) return;
    }
    if(disp->inv_p < LV_INV_BUF_SIZE) {
        disp->inv_areas[disp->inv_p] = com;
    }
    else {
        disp->inv_p = 0;
        disp->inv_areas[0] = scr_area;
    }
    disp->inv_area_joined[disp->inv_p] = 0;
    disp->inv_p++;
    if(disp->refr_timer) lv_timer_resume(disp->refr_timer);
}

} // extern "C"

static void join_areas(lv_disp_t * d)
{
    for(uint32_t join_in = 0; join_in < d->inv_p; join_in++) {
        if(d->inv_area_joined[join_in]) continue;
        for(uint32_t join_from = 0; join_from < d->inv_p; join_from++) {
            if(d->inv_area_joined[join_from] || join_in == join_from) continue;
            if(!_lv_area_is_on(&d->inv_areas[join_in], &d->inv_areas[join_from])) continue;
            lv_area_t joined;
            _lv_area_join(&joined, &d->inv_areas[join_in], &d->inv_areas[join_from]);
            if(lv_area_get_size(&joined) <
               lv_area_get_size(&d->inv_areas[join_in]) + lv_area_get_size(&d->inv_areas[join_from])) {
                d->inv_areas[join_in] = joined;
                d->inv_area_joined[join_from] = 1;
            }
        }
    }
}

static void refr_obj(lv_draw_ctx_t * draw_ctx, lv_obj_t * obj)
{
    if(lv_obj_has_flag(obj, LV_OBJ_FLAG_HIDDEN)) return;
    if(lv_obj_get_style_opa(obj, LV_PART_MAIN) <= LV_OPA_MIN) return;
    const lv_area_t * clip_ori = draw_ctx->clip_area;
    lv_area_t obj_ext = obj->coords;
    lv_coord_t ext = obj->ext_draw_size;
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
    if(lv_obj_has_flag(obj, LV_OBJ_FLAG_OVERFLOW_VISIBLE)) clip_children = *clip_ori;
    else refr_children = _lv_area_intersect(&clip_children, clip_ori, &obj->coords);
    if(refr_children) {
        draw_ctx->clip_area = &clip_children;
        for(uint32_t i = 0; i < obj->child_cnt; i++) refr_obj(draw_ctx, obj->children[i]);
    }
    if(should_draw) {
        draw_ctx->clip_area = &clip_obj;
        lv_event_send(obj, LV_EVENT_DRAW_POST_BEGIN, draw_ctx);
        lv_event_send(obj, LV_EVENT_DRAW_POST, draw_ctx);
        lv_event_send(obj, LV_EVENT_DRAW_POST_END, draw_ctx);
    }
    draw_ctx->clip_area = clip_ori;
}

extern "C" void lv_refr_obj(lv_draw_ctx_t * draw_ctx, lv_obj_t * obj)
{
    if(draw_ctx && obj) refr_obj(draw_ctx, obj);
}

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
        uint32_t max_rows = w ? db->size / w : 0;
        if(max_rows == 0) return false;
        if((uint32_t)lv_area_get_height(area) > max_rows) {
            d->buf_area_own.y2 = (lv_coord_t)(area->y1 + max_rows - 1);
            clip.y2 = d->buf_area_own.y2;
        }
    }
    ctx->buf_area = &d->buf_area_own;
    ctx->clip_area = &clip;

    if(d->act_scr == nullptr || !screen_covers(d->act_scr, &clip)) {
        lv_draw_fill(ctx, &clip, d->bg_color, d->bg_opa);
    }
    if(d->prev_scr) refr_obj(ctx, d->prev_scr);
    if(d->act_scr) refr_obj(ctx, d->act_scr);
    if(d->top_layer) refr_obj(ctx, d->top_layer);
    if(d->sys_layer) refr_obj(ctx, d->sys_layer);
    return true;
}

static void call_flush(lv_disp_t * d, const lv_area_t * area, bool last)
{
    lv_disp_draw_buf_t * db = d->driver->draw_buf;
    db->flushing = 1;
    db->flushing_last = last ? 1 : 0;
    lv_area_t scr_area = {0, 0, (lv_coord_t)(lv_disp_get_hor_res(d) - 1), (lv_coord_t)(lv_disp_get_ver_res(d) - 1)};
    const lv_area_t * flush_area = d->driver->direct_mode || d->driver->full_refresh ? &scr_area : area;
    if(d->driver->flush_cb) d->driver->flush_cb(d->driver, flush_area, static_cast<lv_color_t *>(db->buf_act));
    else db->flushing = 0;
}

extern "C" void _lv_disp_refr_timer(lv_timer_t * tmr)
{
    lv_disp_t * d = tmr ? static_cast<lv_disp_t *>(tmr->user_data) : disp_def;
    if(d == nullptr) return;
    // Runs again only when something is invalidated (or areas are left over).
    if(tmr) lv_timer_pause(tmr);
    lv_disp_draw_buf_t * db = d->driver->draw_buf;
    if(db && db->flushing) {
        // The previous flush is still open: draw nothing now, try again next period.
        if(d->driver->wait_cb) d->driver->wait_cb(d->driver);
        if(db->flushing) {
            if(tmr && d->inv_p > 0) lv_timer_resume(tmr);
            return;
        }
    }
    disp_refr = d;
    if(d->act_scr == nullptr) {
        d->inv_p = 0;
        disp_refr = nullptr;
        return;
    }
    lv_obj_update_layout(d->act_scr);
    if(d->prev_scr) lv_obj_update_layout(d->prev_scr);
    if(d->top_layer) lv_obj_update_layout(d->top_layer);
    if(d->sys_layer) lv_obj_update_layout(d->sys_layer);

    if(d->inv_p == 0) {
        disp_refr = nullptr;
        return;
    }
    join_areas(d);
    if(d->driver->render_start_cb) d->driver->render_start_cb(d->driver);

    int32_t last_i = -1;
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
            d->inv_area_joined[i] = 1;
            continue;
        }
        px_num += lv_area_get_size(&d->inv_areas[i]);
        d->inv_area_joined[i] = 1;
        d->rendering_in_progress = 0;
        call_flush(d, &d->inv_areas[i], i == last_i);
        d->rendering_in_progress = 1;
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
    for(uint16_t i = 0; i < d->inv_p; i++) {
        if(!d->inv_area_joined[i]) {
            d->inv_areas[keep] = d->inv_areas[i];
            d->inv_area_joined[keep] = 0;
            keep++;
        }
    }
    d->inv_p = keep;
    if(keep > 0 && tmr) lv_timer_resume(tmr);
    if(!suspended && d->driver->monitor_cb) d->driver->monitor_cb(d->driver, lv_tick_elaps(start), px_num);
    disp_refr = nullptr;
}

extern "C" void lv_refr_now(lv_disp_t * disp)
{
    if(disp) {
        if(disp->refr_timer) _lv_disp_refr_timer(disp->refr_timer);
        return;
    }
    for(lv_disp_t * d = disp_head; d; d = d->next) {
        if(d->refr_timer) _lv_disp_refr_timer(d->refr_timer);
    }
}

static void scr_load_internal(lv_obj_t * scr)
{
    lv_disp_t * d = scr->disp;
    if(d == nullptr) return;
    lv_obj_t * old_scr = d->act_scr;
    if(old_scr) lv_event_send(old_scr, LV_EVENT_SCREEN_UNLOAD_START, nullptr);
    if(old_scr) lv_event_send(scr, LV_EVENT_SCREEN_LOAD_START, nullptr);
    d->act_scr = scr;
    d->scr_to_load = nullptr;
    lv_event_send(scr, LV_EVENT_SCREEN_LOADED, nullptr);
    if(old_scr && lv_obj_is_valid(old_scr)) lv_event_send(old_scr, LV_EVENT_SCREEN_UNLOADED, nullptr);
    if(lv_obj_is_valid(scr)) {
        lv_obj_mark_layout_as_dirty(scr);
        lv_obj_invalidate(scr);
    }
}
