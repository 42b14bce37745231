// Millisecond tick.
#include "lv_tick.h"

extern "C" {

static volatile uint32_t sys_time;

void lv_tick_inc(uint32_t tick_period) { sys_time += tick_period; }

uint32_t lv_tick_get(void) { return sys_time; }

// Unsigned subtraction handles the wrap: from 0xFFFFFFF0 to 0x10 gives 32.
uint32_t lv_tick_elaps(uint32_t prev_tick) { return sys_time - prev_tick; }

} // extern "C"
