// Asynchronous calls: a function run from the next lv_timer_handler call.
#include "lv_async.h"
#include "lv_timer.h"
#include "lv_mem.h"

extern "C" {

// Defers a function call to the timer loop. lv_async_call stores the function and its argument in
// a pool record and hangs it on a zero-period timer limited to one run. async_timer_cb unpacks
// that record and makes the call, while lv_async_call_cancel finds waiting records by walking the
// timer list.
struct async_info_t {
    lv_async_cb_t cb;
    void * user_data;
};

static void async_timer_cb(lv_timer_t * timer)
{
    // Copied out because the record and the timer are released before the callback runs.
    async_info_t info = *static_cast<async_info_t *>(timer->user_data);
    lv_mem_free(timer->user_data);
    timer->user_data = nullptr;
    lv_timer_del(timer);
    if(info.cb) info.cb(info.user_data);
}

lv_res_t lv_async_call(lv_async_cb_t async_xcb, void * user_data)
{
    async_info_t * info = static_cast<async_info_t *>(lv_mem_alloc(sizeof(async_info_t)));
    if(info == nullptr) return LV_RES_INV;
    lv_timer_t * t = lv_timer_create(async_timer_cb, 0, info);
    if(t == nullptr) {
        lv_mem_free(info);
        return LV_RES_INV;
    }
    info->cb = async_xcb;
    info->user_data = user_data;
    lv_timer_set_repeat_count(t, 1);
    return LV_RES_OK;
}

lv_res_t lv_async_call_cancel(lv_async_cb_t async_xcb, void * user_data)
{
    lv_res_t res = LV_RES_INV;
    lv_timer_t * t = lv_timer_get_next(nullptr);
    while(t) {
        // Read before the delete below, after which t must not be touched.
        lv_timer_t * next = t->next;
        if(t->timer_cb == async_timer_cb && t->user_data) {
            async_info_t * info = static_cast<async_info_t *>(t->user_data);
            // Both function and argument must match; the walk goes on, so duplicates are cancelled
            // too.
            if(info->cb == async_xcb && info->user_data == user_data) {
                lv_mem_free(info);
                lv_timer_del(t);
                res = LV_RES_OK;
            }
        }
        t = next;
    }
    return res;
}

} // extern "C"
