#include "ui/lvport.h"

#include <cstdio>
#include <cstdlib>

#include "device/flash_store.h"

namespace {

lv_fs_drv_t fs_drv;  // drive P, prepared by lvport_fs_init

}  // namespace

lv_fs_drv_t* lvport_fs_driver() { return &fs_drv; }

void lvport_fs_hw_init() {}

void lvport_fs_init() {
  lvport_fs_hw_init();
  // Registered once per graphics start: a second registration would only add a list entry.
  if (lv_fs_get_drv('P') == &fs_drv) return;
  lv_fs_drv_init(&fs_drv);
  fs_drv.letter = 'P';
  fs_drv.cache_size = 0;
  fs_drv.ready_cb = nullptr;
  fs_drv.open_cb = lvport_fs_open;
  fs_drv.close_cb = lvport_fs_close;
  fs_drv.read_cb = lvport_fs_read;
  fs_drv.write_cb = nullptr;
  fs_drv.seek_cb = lvport_fs_seek;
  fs_drv.tell_cb = lvport_fs_tell;
  lv_fs_drv_register(&fs_drv);
}

void* lvport_fs_open(lv_fs_drv_t*, const char* path, lv_fs_mode_t mode) {
  if (mode != LV_FS_MODE_RD || path == nullptr) return nullptr;
  auto* file = static_cast<lvport_fs_file*>(lv_mem_alloc(sizeof(lvport_fs_file)));
  if (file == nullptr) return nullptr;
  // Digits up to the first non-digit, as "%lu" reads them ("12.bmp" is 12).
  char* end = nullptr;
  uint32_t number = static_cast<uint32_t>(std::strtoul(path, &end, 10));
  uint32_t address = 0, size = 0;
  if (end == path || dev_flash_store_file_info(static_cast<uint8_t>(number), &address, &size) != 1) {
    lv_mem_free(file);
    return nullptr;
  }
  file->fileAddr = address;
  file->position = 0;
  file->fileSize = size;
  return file;
}

lv_fs_res_t lvport_fs_close(lv_fs_drv_t*, void* file_p) {
  lv_mem_free(file_p);
  return LV_FS_RES_OK;
}

lv_fs_res_t lvport_fs_read(lv_fs_drv_t*, void* file_p, void* buf, uint32_t btr, uint32_t* br) {
  if (br != nullptr) *br = 0;
  auto* file = static_cast<lvport_fs_file*>(file_p);
  if (file == nullptr) return LV_FS_RES_UNKNOWN;
  if (static_cast<uint64_t>(file->position) + btr > file->fileSize) return LV_FS_RES_UNKNOWN;
  if (btr != 0) {
    if (buf == nullptr || dev_flash_store_read(buf, file->fileAddr + file->position, btr) != 1)
      return LV_FS_RES_UNKNOWN;
  }
  if (br != nullptr) *br = btr;
  file->position += btr;
  return LV_FS_RES_OK;
}

lv_fs_res_t lvport_fs_seek(lv_fs_drv_t*, void* file_p, uint32_t pos, lv_fs_whence_t whence) {
  auto* file = static_cast<lvport_fs_file*>(file_p);
  if (file == nullptr) return LV_FS_RES_UNKNOWN;
  switch (whence) {
    case LV_FS_SEEK_SET:
      file->position = pos;
      break;
    case LV_FS_SEEK_CUR:
      file->position += pos;
      break;
    case LV_FS_SEEK_END:
      file->position = file->fileSize + pos;
      break;
    default:
      break;
  }
  return LV_FS_RES_OK;
}

lv_fs_res_t lvport_fs_tell(lv_fs_drv_t*, void* file_p, uint32_t* pos_p) {
  auto* file = static_cast<lvport_fs_file*>(file_p);
  if (file == nullptr || pos_p == nullptr) return LV_FS_RES_UNKNOWN;
  *pos_p = file->position;
  return LV_FS_RES_OK;
}

void lvport_picture_name(char (&name)[LVPORT_PICTURE_NAME_SIZE], int32_t number) {
  std::snprintf(name, sizeof name, "P:%d.bmp", static_cast<int>(number));
}

lv_res_t lvport_event_send_with_user_data(lv_obj_t* obj, lv_event_code_t code, void* param, void* user_data) {
  if (obj == nullptr) return LV_RES_OK;
  // The dispatch hands every callback the user data it was registered with, so
  // the given user data changes nothing a handler sees: the public send is the
  // same event, deletion-safe, and works with any LVGL 8.3 build.
  (void)user_data;
  return lv_event_send(obj, code, param);
}
