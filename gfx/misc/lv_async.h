/* Asynchronous calls. */
#ifndef LV_ASYNC_H
#define LV_ASYNC_H

#include "lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Calls a function from the next lv_timer_handler run. */
typedef void (*lv_async_cb_t)(void *);
lv_res_t lv_async_call(lv_async_cb_t async_xcb, void * user_data);
lv_res_t lv_async_call_cancel(lv_async_cb_t async_xcb, void * user_data);

#ifdef __cplusplus
}
#endif

#endif
