// Events: sending, bubbling and the callbacks of objects.
#include "lv_event.h"
#include "lv_obj.h"
#include "../misc/lv_mem.h"

#include <string.h>

static lv_event_t * event_head;
static uint32_t event_last_id = _LV_EVENT_LAST;
static _lv_event_feedback_cb_t feedback_cb;

extern "C" {

void _lv_event_set_feedback_cb(_lv_event_feedback_cb_t cb) { feedback_cb = cb; }

static bool event_is_bubbled(lv_event_t * e)
{
    if(e->stop_bubbling) return false;
    switch(e->code) {
        case LV_EVENT_CHILD_CREATED:
        case LV_EVENT_CHILD_DELETED: return true;
        default: break;
    }
    if(!lv_obj_has_flag(e->current_target, LV_OBJ_FLAG_EVENT_BUBBLE)) return false;
    switch(e->code) {
        case LV_EVENT_HIT_TEST:
        case LV_EVENT_COVER_CHECK:
        case LV_EVENT_REFR_EXT_DRAW_SIZE:
        case LV_EVENT_DRAW_MAIN_BEGIN:
        case LV_EVENT_DRAW_MAIN:
        case LV_EVENT_DRAW_MAIN_END:
        case LV_EVENT_DRAW_POST_BEGIN:
        case LV_EVENT_DRAW_POST:
        case LV_EVENT_DRAW_POST_END:
        case LV_EVENT_DRAW_PART_BEGIN:
        case LV_EVENT_DRAW_PART_END:
        case LV_EVENT_REFRESH:
        case LV_EVENT_DELETE:
        case LV_EVENT_CHILD_CREATED:
        case LV_EVENT_CHILD_DELETED:
        case LV_EVENT_CHILD_CHANGED:
        case LV_EVENT_SIZE_CHANGED:
        case LV_EVENT_STYLE_CHANGED:
        case LV_EVENT_GET_SELF_SIZE: return false;
        default: return true;
    }
}

static lv_res_t event_send_core(lv_event_t * e)
{
    if(feedback_cb && feedback_cb(e)) {
        if(e->stop_processing) return LV_RES_OK;
        if(e->deleted) return LV_RES_INV;
    }

    lv_obj_t * cur = e->current_target;
    // Preprocess callbacks, the class handler, then the normal callbacks.
    for(uint32_t i = 0; i < cur->event_dsc_cnt; i++) {
        lv_event_dsc_t * d = &cur->event_dsc[i];
        if(d->cb && (d->filter & LV_EVENT_PREPROCESS) &&
           (d->filter == (LV_EVENT_ALL | LV_EVENT_PREPROCESS) || (d->filter & ~LV_EVENT_PREPROCESS) == e->code)) {
            e->user_data = d->user_data;
            d->cb(e);
            if(e->stop_processing) return LV_RES_OK;
            if(e->deleted) return LV_RES_INV;
        }
    }

    lv_res_t res = lv_obj_event_base(nullptr, e);

    for(uint32_t i = 0; res == LV_RES_OK && i < cur->event_dsc_cnt; i++) {
        lv_event_dsc_t * d = &cur->event_dsc[i];
        if(d->cb && (d->filter & LV_EVENT_PREPROCESS) == 0 && (d->filter == LV_EVENT_ALL || d->filter == e->code)) {
            e->user_data = d->user_data;
            d->cb(e);
            if(e->stop_processing) return LV_RES_OK;
            if(e->deleted) return LV_RES_INV;
        }
    }

    if(res == LV_RES_OK && cur->parent && event_is_bubbled(e)) {
        e->current_target = cur->parent;
        res = event_send_core(e);
        if(res != LV_RES_OK) return LV_RES_INV;
    }
    return res;
}

lv_res_t lv_event_send(lv_obj_t * obj, lv_event_code_t event_code, void * param)
{
    if(obj == nullptr) return LV_RES_OK;
    lv_event_t e;
    e.target = obj;
    e.current_target = obj;
    e.code = event_code;
    e.user_data = nullptr;
    e.param = param;
    e.deleted = 0;
    e.stop_bubbling = 0;
    e.stop_processing = 0;
    return _lv_event_dispatch(&e);
}

lv_res_t _lv_event_dispatch(lv_event_t * e)
{
    if(e == nullptr || e->target == nullptr) return LV_RES_OK;
    if(e->current_target == nullptr) e->current_target = e->target;
    e->prev = event_head;
    event_head = e;
    lv_res_t res = event_send_core(e);
    event_head = e->prev;
    return res;
}

void _lv_event_deinit(void)
{
    event_head = nullptr;
    event_last_id = _LV_EVENT_LAST;
}

lv_res_t lv_obj_event_base(const lv_obj_class_t * class_p, lv_event_t * e)
{
    const lv_obj_class_t * base = class_p == nullptr ? e->current_target->class_p : class_p->base_class;
    while(base && base->event_cb == nullptr) base = base->base_class;
    if(base == nullptr) return LV_RES_OK;
    e->user_data = nullptr;
    base->event_cb(base, e);
    return e->deleted ? LV_RES_INV : LV_RES_OK;
}

lv_obj_t * lv_event_get_target(lv_event_t * e) { return e->target; }
lv_obj_t * lv_event_get_current_target(lv_event_t * e) { return e->current_target; }
lv_event_code_t lv_event_get_code(lv_event_t * e) { return (lv_event_code_t)(e->code & ~LV_EVENT_PREPROCESS); }
void * lv_event_get_param(lv_event_t * e) { return e->param; }
void * lv_event_get_user_data(lv_event_t * e) { return e->user_data; }
void lv_event_stop_bubbling(lv_event_t * e) { e->stop_bubbling = 1; }
void lv_event_stop_processing(lv_event_t * e) { e->stop_processing = 1; }
uint32_t lv_event_register_id(void) { return event_last_id++; }

void _lv_event_mark_deleted(lv_obj_t * obj)
{
    for(lv_event_t * e = event_head; e; e = e->prev) {
        if(e->current_target == obj || e->target == obj) e->deleted = 1;
    }
}

lv_event_dsc_t * lv_obj_add_event_cb(lv_obj_t * obj, lv_event_cb_t event_cb, lv_event_code_t filter, void * user_data)
{
    if(obj == nullptr || obj->event_dsc_cnt == 255) return nullptr;
    lv_event_dsc_t * d = static_cast<lv_event_dsc_t *>(
        lv_mem_realloc(obj->event_dsc, sizeof(lv_event_dsc_t) * (obj->event_dsc_cnt + 1u)));
    if(d == nullptr) return nullptr;
    obj->event_dsc = d;
    lv_event_dsc_t * n = &d[obj->event_dsc_cnt++];
    n->cb = event_cb;
    n->filter = filter;
    n->user_data = user_data;
    return n;
}

static void remove_dsc_at(lv_obj_t * obj, uint32_t i)
{
    memmove(&obj->event_dsc[i], &obj->event_dsc[i + 1], (obj->event_dsc_cnt - i - 1) * sizeof(lv_event_dsc_t));
    obj->event_dsc_cnt--;
    if(obj->event_dsc_cnt == 0) {
        lv_mem_free(obj->event_dsc);
        obj->event_dsc = nullptr;
    }
}

bool lv_obj_remove_event_cb(lv_obj_t * obj, lv_event_cb_t event_cb)
{
    if(obj == nullptr) return false;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if(event_cb == nullptr || obj->event_dsc[i].cb == event_cb) {
            remove_dsc_at(obj, i);
            return true;
        }
    }
    return false;
}

bool lv_obj_remove_event_cb_with_user_data(lv_obj_t * obj, lv_event_cb_t event_cb, const void * user_data)
{
    if(obj == nullptr) return false;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if((event_cb == nullptr || obj->event_dsc[i].cb == event_cb) && obj->event_dsc[i].user_data == user_data) {
            remove_dsc_at(obj, i);
            return true;
        }
    }
    return false;
}

bool lv_obj_remove_event_dsc(lv_obj_t * obj, lv_event_dsc_t * event_dsc)
{
    if(obj == nullptr) return false;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if(&obj->event_dsc[i] == event_dsc) {
            remove_dsc_at(obj, i);
            return true;
        }
    }
    return false;
}

void * lv_obj_get_event_user_data(lv_obj_t * obj, lv_event_cb_t event_cb)
{
    if(obj == nullptr) return nullptr;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if(obj->event_dsc[i].cb == event_cb) return obj->event_dsc[i].user_data;
    }
    return nullptr;
}

struct _lv_indev_t * lv_event_get_indev(lv_event_t * e)
{
    switch(e->code) {
        case LV_EVENT_PRESSED:
        case LV_EVENT_PRESSING:
        case LV_EVENT_PRESS_LOST:
        case LV_EVENT_SHORT_CLICKED:
        case LV_EVENT_LONG_PRESSED:
        case LV_EVENT_LONG_PRESSED_REPEAT:
        case LV_EVENT_CLICKED:
        case LV_EVENT_RELEASED:
        case LV_EVENT_SCROLL_BEGIN:
        case LV_EVENT_SCROLL_END:
        case LV_EVENT_SCROLL:
        case LV_EVENT_GESTURE:
        case LV_EVENT_KEY:
        case LV_EVENT_FOCUSED:
        case LV_EVENT_DEFOCUSED:
        case LV_EVENT_LEAVE: return static_cast<struct _lv_indev_t *>(e->param);
        default: return nullptr;
    }
}

struct _lv_obj_draw_part_dsc_t * lv_event_get_draw_part_dsc(lv_event_t * e)
{
    if(e->code == LV_EVENT_DRAW_PART_BEGIN || e->code == LV_EVENT_DRAW_PART_END)
        return static_cast<struct _lv_obj_draw_part_dsc_t *>(e->param);
    return nullptr;
}

struct _lv_draw_ctx_t * lv_event_get_draw_ctx(lv_event_t * e)
{
    switch(e->code) {
        case LV_EVENT_DRAW_MAIN:
        case LV_EVENT_DRAW_MAIN_BEGIN:
        case LV_EVENT_DRAW_MAIN_END:
        case LV_EVENT_DRAW_POST:
        case LV_EVENT_DRAW_POST_BEGIN:
        case LV_EVENT_DRAW_POST_END: return static_cast<struct _lv_draw_ctx_t *>(e->param);
        default: return nullptr;
    }
}

const lv_area_t * lv_event_get_old_size(lv_event_t * e)
{
    return e->code == LV_EVENT_SIZE_CHANGED ? static_cast<const lv_area_t *>(e->param) : nullptr;
}

uint32_t lv_event_get_key(lv_event_t * e)
{
    if(e->code == LV_EVENT_KEY && e->param) return *static_cast<uint32_t *>(e->param);
    return 0;
}

void lv_event_set_ext_draw_size(lv_event_t * e, lv_coord_t size)
{
    if(e->code != LV_EVENT_REFR_EXT_DRAW_SIZE || e->param == nullptr) return;
    lv_coord_t * cur = static_cast<lv_coord_t *>(e->param);
    *cur = LV_MAX(*cur, size);
}

lv_point_t * lv_event_get_self_size_info(lv_event_t * e)
{
    return e->code == LV_EVENT_GET_SELF_SIZE ? static_cast<lv_point_t *>(e->param) : nullptr;
}

lv_hit_test_info_t * lv_event_get_hit_test_info(lv_event_t * e)
{
    return e->code == LV_EVENT_HIT_TEST ? static_cast<lv_hit_test_info_t *>(e->param) : nullptr;
}

const lv_area_t * lv_event_get_cover_area(lv_event_t * e)
{
    if(e->code != LV_EVENT_COVER_CHECK) return nullptr;
    return static_cast<lv_cover_check_info_t *>(e->param)->area;
}

void lv_event_set_cover_res(lv_event_t * e, lv_cover_res_t res)
{
    if(e->code != LV_EVENT_COVER_CHECK) return;
    lv_cover_check_info_t * p = static_cast<lv_cover_check_info_t *>(e->param);
    if(res > p->res) p->res = res;
}

} // extern "C"
