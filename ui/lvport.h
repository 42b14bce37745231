// The user interface's port onto the graphics library: the picture file driver (drive P
// over the flash file store, where a path such as "P:12.bmp" names file 12; read-only, the
// BMP decoder reads pictures through it) and an event send that carries user data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lvgl.h"

// An open file; allocated from the graphics library's pool.
struct lvport_fs_file {
  uint32_t fileAddr;  // first byte in the flash image
  uint32_t position;  // read position from the start of the file
  uint32_t fileSize;
};

// The driver of drive P.
lv_fs_drv_t* lvport_fs_driver();

// Prepares and registers the driver for letter 'P' (once per graphics start).
void lvport_fs_init();
// Hook for hardware preparation; does nothing.
void lvport_fs_hw_init();

// Only LV_FS_MODE_RD opens; the path's leading number (its low 8 bits) is the file number.
void* lvport_fs_open(lv_fs_drv_t* drv, const char* path, lv_fs_mode_t mode);
lv_fs_res_t lvport_fs_close(lv_fs_drv_t* drv, void* file_p);
// A read that would pass the end of the file reads nothing and fails.
lv_fs_res_t lvport_fs_read(lv_fs_drv_t* drv, void* file_p, void* buf, uint32_t btr, uint32_t* br);
lv_fs_res_t lvport_fs_seek(lv_fs_drv_t* drv, void* file_p, uint32_t pos, lv_fs_whence_t whence);
lv_fs_res_t lvport_fs_tell(lv_fs_drv_t* drv, void* file_p, uint32_t* pos_p);

// The name of picture `number`, "P:%d.bmp", cut to the buffer of LVPORT_PICTURE_NAME_SIZE
// bytes: complete for 0..999.
constexpr size_t LVPORT_PICTURE_NAME_SIZE = 10;
void lvport_picture_name(char (&name)[LVPORT_PICTURE_NAME_SIZE], int32_t number);

// lv_event_send with the event's user data starting as `user_data`; LV_RES_OK for no object.
lv_res_t lvport_event_send_with_user_data(lv_obj_t* obj, lv_event_code_t code, void* param, void* user_data);
