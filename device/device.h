// Device life cycle: start-up from the host's blocks, the processing pass,
// close, and the graphics library's attachment.
#pragma once
#include <cstdint>

#include "device/flash_image.h"

// What the device core needs of the graphics library, installed by the
// graphics start.
struct dev_gfx_ops {
  uint32_t (*timer_handler)();  // ms until the next timer is due
  void (*tick_inc)(uint32_t ms);
  void (*set_pointer_times)(uint16_t long_press_ms, uint16_t repeat_ms);
};

constexpr uint32_t DEV_SETTINGS_BYTES = 100;
constexpr uint32_t DEV_USER_VAR_BLOCK_BYTES = 228;
constexpr uint32_t DEV_UI_CONFIG_MAX_WORDS = 10106;
constexpr uint32_t DEV_PROGRAM_MAX_WORDS = 9999;
constexpr uint32_t DEV_FLASH_SIZE_LIMIT = 8388608;

extern bool host_init_busy;
extern int32_t host_datetime_offset;
extern uint64_t dev_gfx_next_ms;
extern uint64_t dev_gfx_last_ms;

// Graphics start (ops) and end (null). The end also ends the started state.
void dev_gfx_attach(const dev_gfx_ops* ops);
bool dev_gfx_running();
// A start-up has run since the graphics start.
bool dev_device_started();
// Inside a processing pass (frame and input callbacks run there).
bool dev_in_pass();

// The host's device start: reads the image file (when a path is given), then
// runs dev_init. Refused before the graphics start and inside a pass.
void dev_device_start(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config,
                      const char* image_path, const uint16_t* program);
// The device start proper; each null block leaves its target as it is.
void dev_init(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config, const dev_image* image,
              const uint16_t* program);

// One processing pass: clock, graphics, then the device part once started.
void dev_process();
void dev_gfx_pump();
void dev_main_pass();

// Releases the user interface's page tables.
void dev_close();
// The host's close: dev_close on a started device, then the image.
void dev_device_close();

void dev_device_reset_for_test();
