// Pointer input: reading, press and release processing, long press, focus and gestures.
#include "lv_indev.h"
#include "lv_disp.h"
#include "lv_obj_pos.h"
#include "../misc/lv_mem.h"
#include "../misc/lv_tick.h"

#include <string.h>

static lv_indev_t * indev_head;
static lv_indev_t * indev_act;
static lv_obj_t * indev_obj_act;

static void indev_pointer_proc(lv_indev_t * i, lv_indev_data_t * data);
static void indev_proc_press(_lv_indev_proc_t * proc);
static void indev_proc_release(_lv_indev_proc_t * proc);
static void indev_proc_reset_query_handler(lv_indev_t * indev);
static void indev_click_focus(_lv_indev_proc_t * proc);
static void indev_gesture(_lv_indev_proc_t * proc);

static inline bool indev_reset_check(_lv_indev_proc_t * proc)
{
    if(proc->reset_query) indev_obj_act = nullptr;
    return proc->reset_query ? true : false;
}

/* Tells the feedback callback of the device being processed about an event. */
static bool event_feedback(lv_event_t * e)
{
    if(indev_act == nullptr || indev_act->driver->feedback_cb == nullptr) return false;
    indev_act->driver->feedback_cb(indev_act->driver, (uint8_t)e->code);
    return true;
}

extern "C" {

void lv_indev_drv_init(lv_indev_drv_t * driver)
{
    memset(driver, 0, sizeof(*driver));
    driver->type = LV_INDEV_TYPE_NONE;
    driver->scroll_limit = LV_INDEV_DEF_SCROLL_LIMIT;
    driver->scroll_throw = LV_INDEV_DEF_SCROLL_THROW;
    driver->long_press_time = LV_INDEV_DEF_LONG_PRESS_TIME;
    driver->long_press_repeat_time = LV_INDEV_DEF_LONG_PRESS_REP_TIME;
    driver->gesture_limit = LV_INDEV_DEF_GESTURE_LIMIT;
    driver->gesture_min_velocity = LV_INDEV_DEF_GESTURE_MIN_VELOCITY;
}

lv_indev_t * lv_indev_drv_register(lv_indev_drv_t * driver)
{
    if(driver == nullptr) return nullptr;
    // Events ask for the feedback only once a device exists that could be processed.
    _lv_event_set_feedback_cb(event_feedback);
    if(driver->disp == nullptr) driver->disp = lv_disp_get_default();
    if(driver->disp == nullptr) return nullptr;
    lv_indev_t * indev = static_cast<lv_indev_t *>(lv_mem_alloc(sizeof(lv_indev_t)));
    if(indev == nullptr) return nullptr;
    memset(indev, 0, sizeof(*indev));
    indev->driver = driver;
    indev->proc.reset_query = 1;
    driver->read_timer = lv_timer_create(lv_indev_read_timer_cb, LV_INDEV_DEF_READ_PERIOD, indev);
    if(driver->read_timer == nullptr) {
        lv_mem_free(indev);
        return nullptr;
    }
    indev->next = nullptr;
    if(indev_head == nullptr) indev_head = indev;
    else {
        lv_indev_t * i = indev_head;
        while(i->next) i = i->next;
        i->next = indev;
    }
    return indev;
}

void lv_indev_drv_update(lv_indev_t * indev, lv_indev_drv_t * new_drv)
{
    if(indev == nullptr || new_drv == nullptr) return;
    if(indev->driver && indev->driver->read_timer) {
        lv_timer_del(indev->driver->read_timer);
        indev->driver->read_timer = nullptr;
    }
    indev->driver = new_drv;
    if(new_drv->disp == nullptr) new_drv->disp = lv_disp_get_default();
    new_drv->read_timer = lv_timer_create(lv_indev_read_timer_cb, LV_INDEV_DEF_READ_PERIOD, indev);
    indev->proc.reset_query = 1;
}

void lv_indev_delete(lv_indev_t * indev)
{
    if(indev == nullptr) return;
    if(indev->driver && indev->driver->read_timer) {
        lv_timer_del(indev->driver->read_timer);
        indev->driver->read_timer = nullptr;
    }
    for(lv_indev_t ** pp = &indev_head; *pp; pp = &(*pp)->next) {
        if(*pp == indev) {
            *pp = indev->next;
            break;
        }
    }
    if(indev_act == indev) indev_act = nullptr;
    lv_mem_free(indev);
}

void _lv_indev_deinit(void)
{
    indev_head = nullptr;
    indev_act = nullptr;
    indev_obj_act = nullptr;
}

lv_indev_t * lv_indev_get_next(lv_indev_t * indev) { return indev ? indev->next : indev_head; }

void lv_indev_read_timer_cb(lv_timer_t * timer)
{
    indev_act = static_cast<lv_indev_t *>(timer->user_data);
    if(indev_act == nullptr || indev_act->driver == nullptr || indev_act->driver->disp == nullptr) {
        indev_act = nullptr;
        return;
    }
    indev_proc_reset_query_handler(indev_act);
    if(indev_act->proc.disabled || indev_act->driver->disp->prev_scr != nullptr) {
        indev_act = nullptr;
        return;
    }
    bool continue_reading;
    uint32_t guard = 0;
    do {
        lv_indev_data_t data;
        memset(&data, 0, sizeof(data));
        // The point stays where it was unless the driver reports a new one.
        if(indev_act->driver->type == LV_INDEV_TYPE_POINTER) {
            data.point = indev_act->proc.types.pointer.last_raw_point;
        }
        if(indev_act->driver->read_cb) indev_act->driver->read_cb(indev_act->driver, &data);
        if(indev_act == nullptr) return; // the device was deleted in its read callback
        continue_reading = data.continue_reading;
        indev_proc_reset_query_handler(indev_act);
        indev_obj_act = nullptr;
        indev_act->proc.state = data.state;
        if(indev_act->proc.state == LV_INDEV_STATE_PRESSED) {
            indev_act->driver->disp->last_activity_time = lv_tick_get();
        }
        if(indev_act->driver->type == LV_INDEV_TYPE_POINTER) indev_pointer_proc(indev_act, &data);
        if(indev_act == nullptr) return;
        indev_proc_reset_query_handler(indev_act);
    } while(continue_reading && ++guard < 64);
    indev_act = nullptr;
    indev_obj_act = nullptr;
}

void lv_indev_enable(lv_indev_t * indev, bool en)
{
    uint8_t dis = en ? 0 : 1;
    if(indev) {
        indev->proc.disabled = dis;
        return;
    }
    for(lv_indev_t * i = indev_head; i; i = i->next) i->proc.disabled = dis;
}

lv_indev_t * lv_indev_get_act(void) { return indev_act; }

lv_indev_type_t lv_indev_get_type(const lv_indev_t * indev)
{
    return indev ? indev->driver->type : LV_INDEV_TYPE_NONE;
}

void lv_indev_reset(lv_indev_t * indev, lv_obj_t * obj)
{
    if(indev == nullptr) {
        for(lv_indev_t * i = indev_head; i; i = i->next) lv_indev_reset(i, obj);
        indev_obj_act = nullptr;
        return;
    }
    indev->proc.reset_query = 1;
    if(indev_act == indev) indev_obj_act = nullptr;
    if(obj == nullptr || indev->proc.types.pointer.last_pressed == obj) indev->proc.types.pointer.last_pressed = nullptr;
    if(obj == nullptr || indev->proc.types.pointer.act_obj == obj) indev->proc.types.pointer.act_obj = nullptr;
    if(obj == nullptr || indev->proc.types.pointer.last_obj == obj) indev->proc.types.pointer.last_obj = nullptr;
}

void lv_indev_reset_long_press(lv_indev_t * indev)
{
    if(indev == nullptr) return;
    indev->proc.long_pr_sent = 0;
    indev->proc.longpr_rep_timestamp = lv_tick_get();
    indev->proc.pr_timestamp = lv_tick_get();
}

void lv_indev_set_cursor(lv_indev_t * indev, lv_obj_t * cur_obj)
{
    if(indev == nullptr) return;
    indev->cursor = cur_obj;
}

void lv_indev_get_point(const lv_indev_t * indev, lv_point_t * point)
{
    if(point == nullptr) return;
    if(indev == nullptr || indev->driver->type != LV_INDEV_TYPE_POINTER) {
        point->x = -1;
        point->y = -1;
        return;
    }
    *point = indev->proc.types.pointer.act_point;
}

lv_dir_t lv_indev_get_gesture_dir(const lv_indev_t * indev)
{
    return indev ? (lv_dir_t)indev->proc.types.pointer.gesture_dir : (lv_dir_t)LV_DIR_NONE;
}

uint32_t lv_indev_get_key(const lv_indev_t * indev)
{
    LV_UNUSED(indev);
    return 0;
}

lv_dir_t lv_indev_get_scroll_dir(const lv_indev_t * indev)
{
    return indev ? (lv_dir_t)indev->proc.types.pointer.scroll_dir : (lv_dir_t)LV_DIR_NONE;
}

lv_obj_t * lv_indev_get_scroll_obj(const lv_indev_t * indev)
{
    return indev ? indev->proc.types.pointer.scroll_obj : nullptr;
}

void lv_indev_get_vect(const lv_indev_t * indev, lv_point_t * point)
{
    if(point == nullptr) return;
    if(indev == nullptr) {
        point->x = 0;
        point->y = 0;
        return;
    }
    *point = indev->proc.types.pointer.vect;
}

void lv_indev_wait_release(lv_indev_t * indev)
{
    if(indev) indev->proc.wait_until_release = 1;
}

lv_obj_t * lv_indev_get_obj_act(void) { return indev_obj_act; }

lv_timer_t * lv_indev_get_read_timer(lv_indev_t * indev) { return indev ? indev->driver->read_timer : nullptr; }

lv_obj_t * lv_indev_search_obj(lv_obj_t * obj, lv_point_t * point)
{
    if(obj == nullptr || lv_obj_has_flag(obj, LV_OBJ_FLAG_HIDDEN)) return nullptr;
    bool hit_test_ok = lv_obj_hit_test(obj, point);
    if(_lv_area_is_point_on(&obj->coords, point, 0) || lv_obj_has_flag(obj, LV_OBJ_FLAG_OVERFLOW_VISIBLE)) {
        for(int32_t i = (int32_t)obj->child_cnt - 1; i >= 0; i--) {
            lv_obj_t * found = lv_indev_search_obj(obj->children[i], point);
            if(found) return found;
        }
    }
    return hit_test_ok ? obj : nullptr;
}

void _lv_indev_forget_obj(lv_obj_t * obj)
{
    if(indev_obj_act == obj) indev_obj_act = nullptr;
    for(lv_indev_t * i = indev_head; i; i = i->next) {
        if(i->cursor == obj) i->cursor = nullptr;
    }
}

} // extern "C"

static void indev_proc_reset_query_handler(lv_indev_t * indev)
{
    if(!indev->proc.reset_query) return;
    indev->proc.types.pointer.act_obj = nullptr;
    indev->proc.types.pointer.last_obj = nullptr;
    indev->proc.types.pointer.scroll_obj = nullptr;
    indev->proc.long_pr_sent = 0;
    indev->proc.pr_timestamp = 0;
    indev->proc.longpr_rep_timestamp = 0;
    indev->proc.types.pointer.scroll_sum.x = 0;
    indev->proc.types.pointer.scroll_sum.y = 0;
    indev->proc.types.pointer.scroll_dir = LV_DIR_NONE;
    indev->proc.types.pointer.scroll_throw_vect.x = 0;
    indev->proc.types.pointer.scroll_throw_vect.y = 0;
    indev->proc.types.pointer.gesture_sum.x = 0;
    indev->proc.types.pointer.gesture_sum.y = 0;
    indev->proc.reset_query = 0;
    indev_obj_act = nullptr;
}

static void indev_pointer_proc(lv_indev_t * i, lv_indev_data_t * data)
{
    i->proc.types.pointer.last_raw_point = data->point;
    if(i->cursor && (i->proc.types.pointer.last_point.x != data->point.x ||
                     i->proc.types.pointer.last_point.y != data->point.y)) {
        lv_obj_set_pos(i->cursor, data->point.x, data->point.y);
    }
    i->proc.types.pointer.act_point = data->point;
    if(i->proc.state == LV_INDEV_STATE_PRESSED) indev_proc_press(&i->proc);
    else indev_proc_release(&i->proc);
    if(indev_act == nullptr) return;
    i->proc.types.pointer.last_point = i->proc.types.pointer.act_point;
}

static lv_obj_t * search_all_layers(lv_disp_t * disp, lv_point_t * p)
{
    lv_obj_t * o = lv_indev_search_obj(lv_disp_get_layer_sys(disp), p);
    if(o == nullptr) o = lv_indev_search_obj(lv_disp_get_layer_top(disp), p);
    if(o == nullptr) o = lv_indev_search_obj(lv_disp_get_scr_act(disp), p);
    return o;
}

static void indev_proc_press(_lv_indev_proc_t * proc)
{
    indev_obj_act = proc->types.pointer.act_obj;
    if(proc->wait_until_release) return;
    lv_disp_t * disp = indev_act->driver->disp;

    // Search for the object under the point unless the pressed one holds the press.
    if(indev_obj_act == nullptr) {
        indev_obj_act = search_all_layers(disp, &proc->types.pointer.act_point);
    }
    else if(proc->types.pointer.scroll_obj == nullptr && !lv_obj_has_flag(indev_obj_act, LV_OBJ_FLAG_PRESS_LOCK)) {
        indev_obj_act = search_all_layers(disp, &proc->types.pointer.act_point);
    }

    if(indev_obj_act != proc->types.pointer.act_obj) {
        proc->types.pointer.last_point = proc->types.pointer.act_point;
        if(proc->types.pointer.act_obj != nullptr) {
            lv_obj_t * last_obj = proc->types.pointer.act_obj;
            lv_event_send(last_obj, LV_EVENT_PRESS_LOST, indev_act);
            if(indev_reset_check(proc)) return;
        }
        proc->types.pointer.act_obj = indev_obj_act;
        proc->types.pointer.last_obj = indev_obj_act;
        if(indev_obj_act != nullptr) {
            proc->pr_timestamp = lv_tick_get();
            proc->long_pr_sent = 0;
            proc->types.pointer.scroll_sum.x = 0;
            proc->types.pointer.scroll_sum.y = 0;
            proc->types.pointer.scroll_dir = LV_DIR_NONE;
            proc->types.pointer.gesture_dir = LV_DIR_NONE;
            proc->types.pointer.gesture_sent = 0;
            proc->types.pointer.gesture_sum.x = 0;
            proc->types.pointer.gesture_sum.y = 0;
            proc->types.pointer.vect.x = 0;
            proc->types.pointer.vect.y = 0;

            lv_event_send(indev_obj_act, LV_EVENT_PRESSED, indev_act);
            if(indev_reset_check(proc)) return;
            if(indev_act->proc.wait_until_release) return;

            indev_click_focus(&indev_act->proc);
            if(indev_reset_check(proc)) return;
        }
    }

    proc->types.pointer.vect.x = (lv_coord_t)(proc->types.pointer.act_point.x - proc->types.pointer.last_point.x);
    proc->types.pointer.vect.y = (lv_coord_t)(proc->types.pointer.act_point.y - proc->types.pointer.last_point.y);
    proc->types.pointer.scroll_throw_vect.x = (lv_coord_t)((proc->types.pointer.scroll_throw_vect.x * 4) >> 3);
    proc->types.pointer.scroll_throw_vect.y = (lv_coord_t)((proc->types.pointer.scroll_throw_vect.y * 4) >> 3);
    proc->types.pointer.scroll_throw_vect.x =
        (lv_coord_t)(proc->types.pointer.scroll_throw_vect.x + ((proc->types.pointer.vect.x * 4) >> 3));
    proc->types.pointer.scroll_throw_vect.y =
        (lv_coord_t)(proc->types.pointer.scroll_throw_vect.y + ((proc->types.pointer.vect.y * 4) >> 3));
    proc->types.pointer.scroll_throw_vect_ori = proc->types.pointer.scroll_throw_vect;

    if(indev_obj_act) {
        lv_event_send(indev_obj_act, LV_EVENT_PRESSING, indev_act);
        if(indev_reset_check(proc)) return;
        if(indev_act->proc.wait_until_release) return;

        indev_gesture(proc);
        if(indev_reset_check(proc)) return;

        // Long press and its repeats, strictly after their times.
        if(proc->types.pointer.scroll_obj == nullptr && proc->long_pr_sent == 0) {
            if(lv_tick_elaps(proc->pr_timestamp) > indev_act->driver->long_press_time) {
                lv_event_send(indev_obj_act, LV_EVENT_LONG_PRESSED, indev_act);
                if(indev_reset_check(proc)) return;
                proc->long_pr_sent = 1;
                proc->longpr_rep_timestamp = lv_tick_get();
            }
        }
        if(proc->types.pointer.scroll_obj == nullptr && proc->long_pr_sent == 1) {
            if(lv_tick_elaps(proc->longpr_rep_timestamp) > indev_act->driver->long_press_repeat_time) {
                lv_event_send(indev_obj_act, LV_EVENT_LONG_PRESSED_REPEAT, indev_act);
                if(indev_reset_check(proc)) return;
                proc->longpr_rep_timestamp = lv_tick_get();
            }
        }
    }
}

static void indev_proc_release(_lv_indev_proc_t * proc)
{
    if(proc->wait_until_release) {
        lv_event_send(proc->types.pointer.act_obj, LV_EVENT_PRESS_LOST, indev_act);
        if(indev_reset_check(proc)) return;
        proc->types.pointer.act_obj = nullptr;
        proc->types.pointer.last_obj = nullptr;
        proc->pr_timestamp = 0;
        proc->longpr_rep_timestamp = 0;
        proc->wait_until_release = 0;
    }
    indev_obj_act = proc->types.pointer.act_obj;
    lv_obj_t * scroll_obj = proc->types.pointer.scroll_obj;
    if(indev_obj_act) {
        lv_event_send(indev_obj_act, LV_EVENT_RELEASED, indev_act);
        if(indev_reset_check(proc)) return;
        if(scroll_obj == nullptr) {
            if(proc->long_pr_sent == 0) {
                lv_event_send(indev_obj_act, LV_EVENT_SHORT_CLICKED, indev_act);
                if(indev_reset_check(proc)) return;
            }
            lv_event_send(indev_obj_act, LV_EVENT_CLICKED, indev_act);
            if(indev_reset_check(proc)) return;
        }
        proc->types.pointer.act_obj = nullptr;
        proc->pr_timestamp = 0;
        proc->longpr_rep_timestamp = 0;
    }
    proc->types.pointer.scroll_obj = nullptr;
}

static void indev_click_focus(_lv_indev_proc_t * proc)
{
    if(!lv_obj_has_flag(indev_obj_act, LV_OBJ_FLAG_CLICK_FOCUSABLE) ||
       proc->types.pointer.last_pressed == indev_obj_act) {
        return;
    }
    if(proc->types.pointer.last_pressed) {
        lv_event_send(proc->types.pointer.last_pressed, LV_EVENT_DEFOCUSED, indev_act);
        if(indev_reset_check(proc)) return;
    }
    lv_event_send(indev_obj_act, LV_EVENT_FOCUSED, indev_act);
    if(indev_reset_check(proc)) return;
    proc->types.pointer.last_pressed = indev_obj_act;
}

static void indev_gesture(_lv_indev_proc_t * proc)
{
    if(proc->types.pointer.scroll_obj) return;
    if(proc->types.pointer.gesture_sent) return;
    lv_obj_t * gesture_obj = proc->types.pointer.act_obj;
    while(gesture_obj && lv_obj_has_flag(gesture_obj, LV_OBJ_FLAG_GESTURE_BUBBLE)) {
        gesture_obj = lv_obj_get_parent(gesture_obj);
    }
    if(gesture_obj == nullptr) return;
    if(LV_ABS(proc->types.pointer.vect.x) < indev_act->driver->gesture_min_velocity &&
       LV_ABS(proc->types.pointer.vect.y) < indev_act->driver->gesture_min_velocity) {
        proc->types.pointer.gesture_sum.x = 0;
        proc->types.pointer.gesture_sum.y = 0;
    }
    proc->types.pointer.gesture_sum.x = (lv_coord_t)(proc->types.pointer.gesture_sum.x + proc->types.pointer.vect.x);
    proc->types.pointer.gesture_sum.y = (lv_coord_t)(proc->types.pointer.gesture_sum.y + proc->types.pointer.vect.y);
    int32_t sx = LV_ABS(proc->types.pointer.gesture_sum.x), sy = LV_ABS(proc->types.pointer.gesture_sum.y);
    if(sx > indev_act->driver->gesture_limit || sy > indev_act->driver->gesture_limit) {
        proc->types.pointer.gesture_sent = 1;
        if(sx > sy) {
            proc->types.pointer.gesture_dir = proc->types.pointer.gesture_sum.x > 0 ? LV_DIR_RIGHT : LV_DIR_LEFT;
        }
        else {
            proc->types.pointer.gesture_dir = proc->types.pointer.gesture_sum.y > 0 ? LV_DIR_BOTTOM : LV_DIR_TOP;
        }
        lv_event_send(gesture_obj, LV_EVENT_GESTURE, indev_act);
        if(indev_reset_check(proc)) return;
    }
}
