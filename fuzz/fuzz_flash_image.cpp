// Flash image with BMP files: the input is the store image; each of its first files is read
// through the picture driver and decoded as a BMP picture, line by line.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "device/flash_image.h"
#include "device/flash_store.h"
#include "lvgl.h"
#include "ui/lvport.h"

namespace {

// Presents the input as flash contents and sends the first six picture names through two separate
// routes: plain file reads, then the image decoder. A name that cannot be opened ends its route
// quietly, and the loop goes on. The library, file driver, image and store are set up in that
// order for each input and taken down before returning.
constexpr int kFilesTried = 6;
constexpr lv_coord_t kMaxLines = 64;

void ReadFile(const char* path) {
  lv_fs_file_t f;
  if (lv_fs_open(&f, path, LV_FS_MODE_RD) != LV_FS_RES_OK) return;
  uint8_t buf[97];
  uint32_t br = 0;
  // An odd start offset; the read after the second seek asks for a byte where the file has ended.
  lv_fs_seek(&f, 3, LV_FS_SEEK_SET);
  lv_fs_read(&f, buf, sizeof buf, &br);
  lv_fs_seek(&f, 0, LV_FS_SEEK_END);
  lv_fs_read(&f, buf, 1, &br);
  lv_fs_close(&f);
}

void DecodePicture(const char* path) {
  lv_img_header_t header;
  if (lv_img_decoder_get_info(path, &header) != LV_RES_OK) return;
  lv_img_decoder_dsc_t dsc;
  if (lv_img_decoder_open(&dsc, path, lv_color_black(), 0) != LV_RES_OK) return;
  const lv_coord_t w = static_cast<lv_coord_t>(header.w);
  const lv_coord_t h = static_cast<lv_coord_t>(header.h);
  // With no whole picture in img_data, the decoder must be asked line by line.
  if (dsc.img_data == nullptr && w > 0 && w <= 1024) {
    std::vector<uint8_t> line(static_cast<size_t>(w) * sizeof(lv_color_t) + 8);
    for (lv_coord_t y = 0; y < h && y < kMaxLines; ++y) {
      lv_img_decoder_read_line(&dsc, 0, y, w, line.data());
    }
    // The right half of the last line, out of sequence: w = 5 gives 3 pixels from x = 2.
    lv_img_decoder_read_line(&dsc, w / 2, h - 1, w - w / 2, line.data());
  }
  lv_img_decoder_close(&dsc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  dev_flash_image_view image{bytes.data(), bytes.size()};
  lv_init();
  lvport_fs_init();
  dev_flash_image_use(&image);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  for (int n = 0; n < kFilesTried; ++n) {
    char name[LVPORT_PICTURE_NAME_SIZE];
    lvport_picture_name(name, n);
    ReadFile(name);
    DecodePicture(name);
  }
  lv_deinit();
  // The view is a local that points into bytes, so it is withdrawn before both go out of scope.
  dev_flash_image_use(nullptr);
  dev_flash_store_reset_for_test();
  return 0;
}
