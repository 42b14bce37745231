// Free-running mode: the device driven by its own timer instead of the host's
// passes. Nothing in the host interface starts it.
#pragma once
#include <cstdint>

// Starts a detached thread that, forever, takes the steady clock's time plus
// `period_ms` as its deadline, calls `fn` and sleeps until the deadline.
void dev_free_run_timer_start(void (*fn)(), uint32_t period_ms);

// One pass that advances the graphics tick by 10 ms, then runs the graphics
// step and, once started, the device part.
void dev_free_run_step_10ms();
