/* Millisecond tick driven by lv_tick_inc. */
#ifndef LV_TICK_H
#define LV_TICK_H

#include "lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

void lv_tick_inc(uint32_t tick_period);
uint32_t lv_tick_get(void);
/* Milliseconds since prev_tick, correct across the 32-bit wrap. */
uint32_t lv_tick_elaps(uint32_t prev_tick);

#ifdef __cplusplus
}
#endif

#endif
