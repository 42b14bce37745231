/*
 * Calls a function periodically from a detached thread, and offers a 10 ms step that goes through
 * the same dev_device_run_pass as the host's passes.
 */
#include "device/free_run.h"

#include <chrono>
#include <thread>

#include "device/device.h"

void dev_free_run_timer_start(void (*fn)(), uint32_t period_ms) {
  if (fn == nullptr) return;
  std::thread([fn, period_ms] {
    for (;;) {
      // Taken before the call, so the time `fn` needs is part of the period; after an overrun the
      // next call follows at once.
      auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(period_ms);
      fn();
      std::this_thread::sleep_until(deadline);
    }
  }).detach();
}

void dev_free_run_step_10ms() {
  dev_device_run_pass([] { dev_device_gfx_tick_inc(10); });
}
