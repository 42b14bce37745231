// Device life cycle: the graphics library's attachment, start-up from the
// host's blocks, the processing pass and the stop.
#pragma once
#include <cstdint>

#include "device/flash_image.h"

// What the device core needs of the graphics library, installed by the
// graphics start.
struct dev_device_gfx_ops {
  uint32_t (*timer_handler)();  // ms until the next timer is due
  void (*tick_inc)(uint32_t ms);
  void (*set_pointer_times)(uint16_t long_press_ms, uint16_t repeat_ms);
};

constexpr uint32_t DEV_SETTINGS_BYTES = 100;
constexpr uint32_t DEV_USER_VAR_BLOCK_BYTES = 228;
constexpr uint32_t DEV_UI_CONFIG_MAX_WORDS = 10106;
constexpr uint32_t DEV_PROGRAM_MAX_WORDS = 9999;
constexpr uint32_t DEV_FLASH_SIZE_LIMIT = 8388608;

// Graphics start (ops) and end (null). The end also ends the started state.
void dev_device_gfx_attach(const dev_device_gfx_ops* ops);
bool dev_device_gfx_running();
// Advances the graphics tick by `ms` (nothing before the graphics start).
void dev_device_gfx_tick_inc(uint32_t ms);
// The tick reading of the last pass's graphics step (0 before the first).
uint64_t dev_device_gfx_last_ms();
// A start-up has run since the graphics start.
bool dev_device_started();
// Inside a start-up (the host's calls into the device are refused there).
bool dev_device_starting();
// Inside a processing pass (frame and input callbacks run there).
bool dev_device_in_pass();

// The host's device start: reads the image file (when a path is given), then
// copies each given block to its registers (a null block leaves its target as
// it is), loads the program, starts the flash file store, the picture driver
// and the user interface. Refused before the graphics start and inside a pass.
void dev_device_start(const uint8_t* settings, const uint8_t* user_vars, const uint8_t* ui_config,
                      const char* image_path, const uint16_t* program);

// One pass: `advance` (the clock or the tick), the graphics step, then the
// device part once started. Refused inside a start-up, before the graphics
// start and inside a pass.
void dev_device_run_pass(void (*advance)());
// The host's pass: the clock refresh, then dev_device_run_pass.
void dev_device_process();

// The host's stop: releases the user interface's page tables on a started
// device, then the image. Refused inside a start-up and inside a pass.
void dev_device_stop();

void dev_device_reset_for_test();
