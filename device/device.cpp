#include "device/device.h"

#include <cstring>

#include "device/flash_image.h"
#include "device/free_run.h"
#include "device/links.h"
#include "device/registers.h"
#include "device/sensors.h"
#include "device/tick.h"
#include "device/flash_store.h"

bool host_init_busy;
int32_t host_datetime_offset;
uint64_t dev_gfx_next_ms;
uint64_t dev_gfx_last_ms;

namespace {

const dev_gfx_ops* gfx_ops;
bool started;
bool in_pass;

// lv_timer_handler's answer when no timer exists.
constexpr uint32_t kNoTimerReady = 0xFFFFFFFFu;

uint16_t WordAt(const uint8_t* p) {
  uint16_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

}  // namespace

void dev_gfx_attach(const dev_gfx_ops* ops) {
  gfx_ops = ops;
  if (ops == nullptr) started = false;
}

bool dev_gfx_running() { return gfx_ops != nullptr; }

bool dev_device_started() { return started; }

bool dev_in_pass() { return in_pass; }

void dev_init(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config, const dev_image* image,
              const uint16_t* program) {
  if (settings != nullptr) {
    std::memcpy(&dev_holding_regs[HR_SETTINGS], settings, DEV_SETTINGS_BYTES);
    if (gfx_ops != nullptr && gfx_ops->set_pointer_times != nullptr) {
      gfx_ops->set_pointer_times(dev_holding_regs[HR_LONG_PRESS_MS], dev_holding_regs[HR_LONG_PRESS_REPEAT_MS]);
    }
  }
  if (user_vars != nullptr) {
    std::memcpy(&dev_holding_regs[HR_USER_VARS], user_vars, 200);
    std::memcpy(&dev_holding_regs[HR_PROTECT_BITMAP], user_vars + 214, 14);
  }
  dev_flash_use(image);
  if (ui_config != nullptr) {
    uint32_t n = WordAt(ui_config);
    if (n <= DEV_UI_CONFIG_MAX_WORDS) std::memcpy(&dev_holding_regs[HR_UI_CONFIG], ui_config, 2 * n + 2);
  }
  if (program != nullptr) {
    uint32_t w = program[0];
    if (w <= DEV_PROGRAM_MAX_WORDS) {
      std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], program, 2 * w + 2);
      dev_program_load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
    }
  }
  vintra_init(DEV_FLASH_SIZE_LIMIT, dev_flash_read, 0);
  dev_picture_driver_init();
  dev_ui_init();
}

void dev_device_start(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config,
                      const char* image_path, const uint16_t* program) {
  if (gfx_ops == nullptr || in_pass || host_init_busy) return;
  if (image_path != nullptr) dev_image_load(image_path);
  host_init_busy = true;
  dev_init(settings, user_vars, ui_config, host_image_buffer.data != nullptr ? &host_image_buffer : nullptr, program);
  host_init_busy = false;
  started = true;
}

void dev_gfx_pump() {
  const dev_gfx_ops* ops = gfx_ops;
  if (ops == nullptr) return;
  if (!(dev_gfx_next_ms > dev_tick_ms())) {
    uint32_t delay = ops->timer_handler();
    if (delay == kNoTimerReady) delay = 0;
    dev_gfx_next_ms = dev_tick_ms() + delay;
  }
  // One reading both feeds the increment and becomes the next pass's base, so
  // no millisecond falls between two readings.
  uint64_t now = dev_tick_ms();
  if (dev_gfx_last_ms != 0 && now > dev_gfx_last_ms) {
    uint64_t elapsed = now - dev_gfx_last_ms;
    ops->tick_inc(elapsed > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(elapsed));
  }
  dev_gfx_last_ms = now;
}

void dev_main_pass() {
  dev_sensor_update();
  dev_program_tick(dev_tick_ms());
  dev_ui_task();
}

void dev_process() {
  if (host_init_busy || gfx_ops == nullptr || in_pass) return;
  in_pass = true;
  dev_clock_refresh(host_datetime_offset);
  dev_gfx_pump();
  if (started) dev_main_pass();
  in_pass = false;
}

void dev_step_10ms() {
  if (host_init_busy || gfx_ops == nullptr || in_pass) return;
  in_pass = true;
  gfx_ops->tick_inc(10);
  dev_gfx_pump();
  if (started) dev_main_pass();
  in_pass = false;
}

void dev_close() { dev_ui_close(); }

void dev_device_close() {
  if (in_pass || host_init_busy) return;
  if (started) dev_close();
  dev_image_release();
}

void dev_device_reset_for_test() {
  gfx_ops = nullptr;
  started = false;
  in_pass = false;
  host_init_busy = false;
  host_datetime_offset = 0;
  dev_gfx_next_ms = 0;
  dev_gfx_last_ms = 0;
  dev_image_release();
  dev_flash_use(nullptr);
}
