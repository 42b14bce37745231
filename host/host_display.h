// Display and pointer drivers over the graphics library: one 320 x 480 RGB565
// display drawn in direct mode into the single frame buffer, and the pointer
// fed by the host's mouse.
#pragma once
#include <cstdint>

#include "lvgl.h"

constexpr uint32_t HOST_DISPLAY_FRAME_PIXELS = 320u * 480u;

// Told, with 0, that a frame is ready in the buffer (the exports' frame callback).
using host_display_frame_cb = void (*)(int);

// Graphics start; a second call while running only replaces the callback.
void host_display_start(host_display_frame_cb callback);
// Graphics end; a started device is stopped first. Refused inside a pass and
// inside a start-up.
void host_display_end();
bool host_display_running();
// Copies the frame (null: no copy) and ends an open flush.
void host_display_frame_copy(void* destination);
void host_display_pointer_set(int32_t x, int32_t y, int32_t state);

// The frame buffer, HOST_DISPLAY_FRAME_PIXELS pixels.
const lv_color_t* host_display_frame();
// A flush is waiting for its answer in the graphics library.
bool host_display_flushing();
// The registered pointer (null outside the graphics start) and its driver.
lv_indev_t* host_display_pointer();
const lv_indev_drv_t* host_display_pointer_driver();

// The graphics library's callbacks.
void host_display_flush_cb(lv_disp_drv_t* driver, const lv_area_t* area, lv_color_t* pixels);
void host_display_pointer_read_cb(lv_indev_drv_t* driver, lv_indev_data_t* data);
