/*
 * Calls a function periodically on a background thread that has no stop condition.
 */
#include "device/free_run.h"

#include <chrono>
#include <thread>


void dev_periodic_timer_start(void (*fn)(), uint32_t period_ms) {
  if (fn == nullptr) return;
  std::thread([fn, period_ms] {
    for (;;) {
      // Taken before fn runs, so a 3 ms call in a 10 ms period sleeps about 7 ms.
      auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(period_ms);
      fn();
      std::this_thread::sleep_until(deadline);
    }
  }).detach();
}
