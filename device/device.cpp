#include "device/device.h"

#include <cstring>

#include "device/clock.h"
#include "device/flash_image.h"
#include "device/flash_store.h"
#include "device/links.h"
#include "device/registers.h"
#include "device/sensors.h"
#include "device/tick.h"

namespace {

// The life cycle's state; every field is written here only.
struct DeviceState {
  const dev_device_gfx_ops* gfx_ops;  // installed by the graphics start, null after its end
  bool started;                       // a start-up has run since the graphics start
  bool starting;                      // inside dev_device_start
  bool in_pass;                       // inside dev_device_run_pass
  uint64_t gfx_next_ms;               // tick at which the graphics timers are due
  uint64_t gfx_last_ms;               // tick of the last graphics step's increment
};

DeviceState device_state;

// lv_timer_handler's answer when no timer exists.
constexpr uint32_t kNoTimerReady = 0xFFFFFFFFu;

uint16_t WordAt(const uint8_t* p) {
  uint16_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The start proper; each null block leaves its target as it is.
void StartFromBlocks(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config,
                     const dev_flash_image_view* image, const uint16_t* program) {
  const dev_device_gfx_ops* ops = device_state.gfx_ops;
  if (settings != nullptr) {
    std::memcpy(&dev_holding_regs[HR_SETTINGS], settings, DEV_SETTINGS_BYTES);
    if (ops != nullptr && ops->set_pointer_times != nullptr) {
      ops->set_pointer_times(dev_holding_regs[HR_LONG_PRESS_MS], dev_holding_regs[HR_LONG_PRESS_REPEAT_MS]);
    }
  }
  if (user_vars != nullptr) {
    std::memcpy(&dev_holding_regs[HR_USER_VARS], user_vars, 200);
    std::memcpy(&dev_holding_regs[HR_PROTECT_BITMAP], user_vars + 214, 14);
  }
  dev_flash_image_use(image);
  if (ui_config != nullptr) {
    uint32_t n = WordAt(ui_config);
    if (n <= DEV_UI_CONFIG_MAX_WORDS) std::memcpy(&dev_holding_regs[HR_UI_CONFIG], ui_config, 2 * n + 2);
  }
  if (program != nullptr) {
    uint32_t w = program[0];
    if (w <= DEV_PROGRAM_MAX_WORDS) {
      std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], program, 2 * w + 2);
      dev_links_program_load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
    }
  }
  dev_flash_store_init(DEV_FLASH_SIZE_LIMIT, dev_flash_image_read, 0);
  dev_links_picture_driver_start();
  dev_links_ui_start();
}

// The graphics timers when due, then the tick increment since the last step.
void GfxStep() {
  const dev_device_gfx_ops* ops = device_state.gfx_ops;
  if (ops == nullptr) return;
  if (!(device_state.gfx_next_ms > dev_tick_ms())) {
    uint32_t delay = ops->timer_handler();
    if (delay == kNoTimerReady) delay = 0;
    device_state.gfx_next_ms = dev_tick_ms() + delay;
  }
  // One reading both feeds the increment and becomes the next pass's base, so
  // no millisecond falls between two readings.
  uint64_t now = dev_tick_ms();
  if (device_state.gfx_last_ms != 0 && now > device_state.gfx_last_ms) {
    uint64_t elapsed = now - device_state.gfx_last_ms;
    ops->tick_inc(elapsed > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(elapsed));
  }
  device_state.gfx_last_ms = now;
}

// The device part of a pass.
void MainPass() {
  dev_sensors_update();
  dev_links_program_tick(dev_tick_ms());
  dev_links_ui_task();
}

void RefreshClock() { dev_clock_refresh(dev_clock_offset()); }

}  // namespace

void dev_device_gfx_attach(const dev_device_gfx_ops* ops) {
  device_state.gfx_ops = ops;
  if (ops == nullptr) device_state.started = false;
}

bool dev_device_gfx_running() { return device_state.gfx_ops != nullptr; }

void dev_device_gfx_tick_inc(uint32_t ms) {
  if (device_state.gfx_ops != nullptr) device_state.gfx_ops->tick_inc(ms);
}

uint64_t dev_device_gfx_last_ms() { return device_state.gfx_last_ms; }

bool dev_device_started() { return device_state.started; }

bool dev_device_starting() { return device_state.starting; }

bool dev_device_in_pass() { return device_state.in_pass; }

void dev_device_start(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config,
                      const char* image_path, const uint16_t* program) {
  if (device_state.gfx_ops == nullptr || device_state.in_pass || device_state.starting) return;
  if (image_path != nullptr) dev_flash_image_load(image_path);
  device_state.starting = true;
  const dev_flash_image_view loaded = dev_flash_image_loaded();
  StartFromBlocks(settings, user_vars, ui_config, loaded.data != nullptr ? &loaded : nullptr, program);
  device_state.starting = false;
  device_state.started = true;
}

void dev_device_run_pass(void (*advance)()) {
  if (device_state.starting || device_state.gfx_ops == nullptr || device_state.in_pass) return;
  device_state.in_pass = true;
  advance();
  GfxStep();
  if (device_state.started) MainPass();
  device_state.in_pass = false;
}

void dev_device_process() { dev_device_run_pass(RefreshClock); }

void dev_device_stop() {
  if (device_state.in_pass || device_state.starting) return;
  if (device_state.started) dev_links_ui_release();
  dev_flash_image_release();
}

void dev_device_reset_for_test() {
  device_state = DeviceState{};
  dev_clock_set_offset(0);
  dev_flash_image_release();
  dev_flash_image_use(nullptr);
}
