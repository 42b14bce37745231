// Timers run by lv_timer_handler.
#include "lv_timer.h"
#include "lv_tick.h"
#include "lv_mem.h"

extern "C" {

static lv_timer_t * timer_head;
// Set whenever a timer is added or removed; it tells lv_timer_handler that its saved next pointer
// may be stale.
static bool timer_list_changed;
static bool timer_run = true;
static bool timer_handler_running;
static uint8_t idle_last;
static uint32_t idle_period_start;
static uint32_t busy_time;

void _lv_timer_core_init(void)
{
    timer_head = nullptr;
    timer_list_changed = false;
    timer_run = true;
    timer_handler_running = false;
    idle_last = 0;
    idle_period_start = 0;
    busy_time = 0;
}

void _lv_timer_core_deinit(void)
{
    while(timer_head) lv_timer_del(timer_head);
    _lv_timer_core_init();
}

static uint32_t timer_remaining(const lv_timer_t * t)
{
    // With period 500 and last_run 1000, tick 1200 leaves 300 and tick 1500 or later leaves 0.
    // Comparing first keeps the subtraction from wrapping.
    uint32_t elp = lv_tick_elaps(t->last_run);
    if(elp >= t->period) return 0;
    return t->period - elp;
}

// Runs the timer if it is due; true when it ran.
static bool timer_exec(lv_timer_t * t)
{
    if(t->paused || timer_remaining(t) != 0) return false;
    // Keeps the count from before the decrement: a timer with 1 run left drops to 0 but still gets
    // its callback, while one already at 0 is deleted without a call.
    int32_t original = t->repeat_count;
    if(t->repeat_count > 0) t->repeat_count--;
    // Set before the callback, so that lv_timer_ready or lv_timer_reset called inside it is not
    // overwritten.
    t->last_run = lv_tick_get();
    timer_list_changed = false;
    if(t->timer_cb && original != 0) t->timer_cb(t);
    bool changed = timer_list_changed;
    // The callback may have deleted t, so t is read only if the list is unchanged. If the callback
    // merely added a timer, a finished t stays until it is next due and is then deleted without a
    // call.
    if(!changed && t->repeat_count == 0) {
        lv_timer_del(t);
        changed = true;
    }
    timer_list_changed = changed;
    return true;
}

uint32_t lv_timer_handler(void)
{
    // A callback that calls the handler again gets 1 at once instead of a nested walk.
    if(timer_handler_running) return 1;
    timer_handler_running = true;
    if(!timer_run) {
        timer_handler_running = false;
        return 1;
    }
    uint32_t handler_start = lv_tick_get();

    // Each timer runs at most once per call; the walk restarts when the list changed.
    bool restart;
    // Limits the passes to 1000, so callbacks that keep changing the list cannot hold the handler
    // forever.
    uint32_t guard = 0;
    do {
        restart = false;
        for(lv_timer_t * t = timer_head; t;) {
            lv_timer_t * next = t->next;
            // After a change next may point to freed memory, so the walk starts again from the
            // head. Timers that just ran have a fresh last_run and are normally skipped.
            if(timer_exec(t) && timer_list_changed) {
                timer_list_changed = false;
                restart = true;
                break;
            }
            t = next;
        }
    } while(restart && ++guard < 1000);

    uint32_t time_till_next = LV_NO_TIMER_READY;
    // Paused timers count with their period, so that a caller who waits the answer
    // never sleeps longer than the shortest period (a paused refresh resumes on change).
    for(lv_timer_t * t = timer_head; t; t = t->next) {
        uint32_t d = t->paused ? t->period : timer_remaining(t);
        if(d < time_till_next) time_till_next = d;
    }

    busy_time += lv_tick_elaps(handler_start);
    uint32_t idle_period_time = lv_tick_elaps(idle_period_start);
    // Idle is refreshed after at least 500 ms: 120 ms busy out of 500 is 24 percent, so idle
    // becomes 76.
    if(idle_period_time >= 500) {
        idle_last = (uint8_t)((busy_time * 100) / idle_period_time);
        idle_last = idle_last > 100 ? 0 : (uint8_t)(100 - idle_last);
        busy_time = 0;
        idle_period_start = lv_tick_get();
    }
    timer_handler_running = false;
    return time_till_next;
}

lv_timer_t * lv_timer_create_basic(void) { return lv_timer_create(nullptr, 500, nullptr); }

lv_timer_t * lv_timer_create(lv_timer_cb_t timer_xcb, uint32_t period, void * user_data)
{
    lv_timer_t * t = static_cast<lv_timer_t *>(lv_mem_alloc(sizeof(lv_timer_t)));
    if(t == nullptr) return nullptr;
    t->period = period;
    t->timer_cb = timer_xcb;
    t->repeat_count = -1;
    t->paused = 0;
    // The first run comes one full period after creation, not at once.
    t->last_run = lv_tick_get();
    t->user_data = user_data;
    t->next = timer_head;
    timer_head = t;
    timer_list_changed = true;
    return t;
}

void lv_timer_del(lv_timer_t * timer)
{
    if(timer == nullptr) return;
    // Walking the links themselves needs no special case for the head. A pointer that is not in
    // the list is only compared, neither read nor freed.
    for(lv_timer_t ** pp = &timer_head; *pp; pp = &(*pp)->next) {
        if(*pp == timer) {
            *pp = timer->next;
            lv_mem_free(timer);
            timer_list_changed = true;
            return;
        }
    }
}

void lv_timer_pause(lv_timer_t * timer)
{
    if(timer) timer->paused = 1;
}

void lv_timer_resume(lv_timer_t * timer)
{
    // last_run is kept, so a timer whose period passed during the pause is due immediately.
    if(timer) timer->paused = 0;
}

void lv_timer_set_cb(lv_timer_t * timer, lv_timer_cb_t timer_cb)
{
    if(timer) timer->timer_cb = timer_cb;
}

void lv_timer_set_period(lv_timer_t * timer, uint32_t period)
{
    if(timer) timer->period = period;
}

void lv_timer_ready(lv_timer_t * timer)
{
    // Makes the elapsed time period + 1, which counts as due even if the subtraction wraps below
    // zero. A paused timer still waits for lv_timer_resume.
    if(timer) timer->last_run = lv_tick_get() - timer->period - 1;
}

void lv_timer_set_repeat_count(lv_timer_t * timer, int32_t repeat_count)
{
    if(timer) timer->repeat_count = repeat_count;
}

void lv_timer_reset(lv_timer_t * timer)
{
    if(timer) timer->last_run = lv_tick_get();
}

void lv_timer_enable(bool en) { timer_run = en; }

uint8_t lv_timer_get_idle(void) { return idle_last; }

lv_timer_t * lv_timer_get_next(lv_timer_t * timer) { return timer ? timer->next : timer_head; }

} // extern "C"
