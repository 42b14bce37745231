/*
 * Stands in for the device core's outward links: most calls append a name to the shared `fake`, so
 * a test can check what was called and in what order. Values passed in land in fields beside the
 * log, and answers such as the timer delay and the register lock come from fields the test sets
 * beforehand.
 */
#include "tests/device/fake_links.h"

#include <algorithm>

#include "device/device.h"
#include "device/links.h"

FakeLinks fake;

int FakeLinks::Count(const std::string& name) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

void dev_links_program_unload() {}

void dev_links_program_load(const uint16_t* image) {
  fake.calls.push_back("program_load");
  // image[0] holds the number of words that follow it, so an image starting with 3 copies four
  // words.
  fake.loaded_program.assign(image, image + 1 + image[0]);
}
void dev_links_program_tick(uint64_t tick) {
  fake.calls.push_back("program_tick");
  fake.program_ticks.push_back(tick);
}
void dev_links_heap_total(uint32_t bytes) {
  // The count goes on past 64 while later values are dropped, so it can exceed the filled entries.
  if (fake.heap_report_count < 64) fake.heap_reports[fake.heap_report_count] = bytes;
  ++fake.heap_report_count;
}
void dev_links_picture_driver_start() { fake.calls.push_back("picture_driver_init"); }
void dev_links_ui_start() {
  fake.calls.push_back("ui_init");
  if (fake.on_ui_init) fake.on_ui_init();
}
void dev_links_ui_task() { fake.calls.push_back("ui_task"); }
void dev_links_ui_release() { fake.calls.push_back("ui_close"); }
void dev_links_touch_changed(uint32_t state) { fake.calls.push_back("touch " + std::to_string(state)); }
bool dev_links_ui_register_locked(uint32_t index) { return fake.locked && index == fake.locked_index; }

namespace {

uint32_t FakeTimerHandler() {
  fake.calls.push_back("timer_handler");
  // Runs before the delay is read, so the callback can still change what this pass returns.
  if (fake.on_timer_handler) fake.on_timer_handler();
  return fake.timer_delay;
}
void FakeTickInc(uint32_t ms) { fake.tick_incs.push_back(ms); }
void FakePointerTimes(uint16_t long_press, uint16_t repeat) {
  fake.calls.push_back("pointer_times");
  fake.long_press_ms = long_press;
  fake.repeat_ms = repeat;
}

const dev_device_gfx_ops kFakeOps = {FakeTimerHandler, FakeTickInc, FakePointerTimes};

}  // namespace

const dev_device_gfx_ops* FakeGfxOps() { return &kFakeOps; }
