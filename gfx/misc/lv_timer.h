/* Periodic timers run by lv_timer_handler. */
#ifndef LV_TIMER_H
#define LV_TIMER_H

#include "lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_NO_TIMER_READY 0xFFFFFFFF

struct _lv_timer_t;
typedef void (*lv_timer_cb_t)(struct _lv_timer_t *);

typedef struct _lv_timer_t {
    uint32_t period;
    uint32_t last_run;
    lv_timer_cb_t timer_cb;
    void * user_data;
    int32_t repeat_count; /* -1: forever, 0: delete, n: runs left */
    uint32_t paused : 1;
    struct _lv_timer_t * next; /* list link, internal */
} lv_timer_t;

void _lv_timer_core_init(void);
void _lv_timer_core_deinit(void);

/* Runs every due timer; answers the milliseconds until the next one is due. */
uint32_t lv_timer_handler(void);
static inline uint32_t lv_task_handler(void) { return lv_timer_handler(); }

lv_timer_t * lv_timer_create_basic(void);
/* NULL when the pool is full. */
lv_timer_t * lv_timer_create(lv_timer_cb_t timer_xcb, uint32_t period, void * user_data);
void lv_timer_del(lv_timer_t * timer);
void lv_timer_pause(lv_timer_t * timer);
void lv_timer_resume(lv_timer_t * timer);
void lv_timer_set_cb(lv_timer_t * timer, lv_timer_cb_t timer_cb);
void lv_timer_set_period(lv_timer_t * timer, uint32_t period);
/* Runs at the next lv_timer_handler call. */
void lv_timer_ready(lv_timer_t * timer);
void lv_timer_set_repeat_count(lv_timer_t * timer, int32_t repeat_count);
/* Restarts the period from now. */
void lv_timer_reset(lv_timer_t * timer);
void lv_timer_enable(bool en);
uint8_t lv_timer_get_idle(void);
lv_timer_t * lv_timer_get_next(lv_timer_t * timer);

#ifdef __cplusplus
}
#endif

#endif
