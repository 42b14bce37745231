// Display and pointer drivers over the graphics library: one 320 x 480 RGB565
// display drawn in direct mode into the single frame buffer, and the pointer
// fed by the host's mouse.
#pragma once
#include <cstdint>

#include "host/roomctl.h"
#include "lvgl.h"

constexpr uint32_t HOST_FRAME_PIXELS = 320u * 480u;

extern lv_color_t host_frame_buffer[HOST_FRAME_PIXELS];
extern lv_disp_draw_buf_t host_draw_buf;
extern lv_disp_drv_t host_disp_drv;
extern lv_indev_drv_t host_indev_drv;
extern lv_indev_t* host_indev;
extern roomctl_frame_cb host_frame_cb;
extern int32_t host_pointer_x;
extern int32_t host_pointer_y;
extern int32_t host_pointer_pressed;
extern uint32_t host_pointer_last_state;

// Graphics start; a second call while running only replaces the callback.
void host_gfx_start(roomctl_frame_cb callback);
// Graphics end; a started device is closed first. Refused inside a pass.
void host_gfx_end();
bool host_gfx_running();
// Copies the frame (null: no copy) and ends an open flush.
void host_frame_copy(void* destination);
void host_pointer_set(int32_t x, int32_t y, int32_t state);

void host_flush_cb(lv_disp_drv_t* driver, const lv_area_t* area, lv_color_t* pixels);
void host_pointer_read_cb(lv_indev_drv_t* driver, lv_indev_data_t* data);
