// The picture driver over a flash store image: names, reads within the file, failures,
// and BMP pictures decoded through it; the event send that carries user data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/flash_image.h"
#include "device/flash_store.h"
#include "tests/device/store_image.h"
#include "ui/lvport.h"

namespace {

void Put16(std::string& v, size_t at, uint16_t x) {
  v[at] = static_cast<char>(x & 0xFF);
  v[at + 1] = static_cast<char>(x >> 8);
}

// Pixel (x, y) of the test pictures, y from the top.
uint16_t Pixel(int x, int y) { return static_cast<uint16_t>(0x0800 * (y + 1) + 0x21 * x + 3); }

// A BMP file of w x h test pixels at `bpp` bits.
std::string MakeBmp(int w, int h, uint16_t bpp = 16) {
  size_t at = 0;
  uint32_t row = 0;
  std::string v = MakeBmpFile(w, h, bpp, &at, &row);
  for (int r = 0; r < h; ++r) {
    int y = h - 1 - r;
    for (int x = 0; x < w; ++x) {
      if (bpp == 16) {
        Put16(v, at + r * row + 2 * x, Pixel(x, y));
      } else {
        v[at + r * row + 3 * x] = static_cast<char>(x + y);
      }
    }
  }
  return v;
}

class PictureDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    lv_init();
    lvport_fs_init();
    Use({"file zero", "0123456789abcdef", "two"});
    lv_mem_monitor(&baseline_);
  }
  void TearDown() override {
    lv_mem_monitor_t now;
    lv_mem_monitor(&now);
    EXPECT_EQ(now.free_size, baseline_.free_size) << "handles left open";
    lv_deinit();
    dev_flash_image_use(nullptr);
    dev_flash_store_reset_for_test();
  }
  void Use(const std::vector<std::string>& files) { UseImage(MakeStoreImage(files)); }
  void UseImage(std::vector<uint8_t> bytes) {
    bytes_ = std::move(bytes);
    image_ = dev_flash_image_view{bytes_.data(), bytes_.size()};
    dev_flash_image_use(&image_);
    dev_flash_store_init(8388608, dev_flash_image_read, 0);
  }
  // The whole content of a picture file, or "<none>" when it does not open.
  static std::string ReadAll(const char* path) {
    lv_fs_file_t f;
    if (lv_fs_open(&f, path, LV_FS_MODE_RD) != LV_FS_RES_OK) return "<none>";
    std::string out;
    char c;
    uint32_t br = 0;
    while (lv_fs_read(&f, &c, 1, &br) == LV_FS_RES_OK && br == 1) out += c;
    lv_fs_close(&f);
    return out;
  }

  std::vector<uint8_t> bytes_;
  dev_flash_image_view image_{};
  lv_mem_monitor_t baseline_{};
};

TEST_F(PictureDriver, RegistersDriveP) {
  lv_fs_drv_t* drv = lv_fs_get_drv('P');
  ASSERT_EQ(drv, lvport_fs_driver());
  EXPECT_EQ(drv->cache_size, 0);
  EXPECT_EQ(drv->write_cb, nullptr);
  EXPECT_EQ(drv->ready_cb, nullptr);
  EXPECT_EQ(drv->dir_open_cb, nullptr);
  lvport_fs_init();  // a second start keeps it
  EXPECT_EQ(lv_fs_get_drv('P'), lvport_fs_driver());
  EXPECT_TRUE(lv_fs_is_ready('P'));
}

TEST_F(PictureDriver, PathNamesAFileByItsNumber) {
  struct Case {
    const char* path;
    const char* content;
  } cases[] = {
      {"P:0.bmp", "file zero"},
      {"P:1.bmp", "0123456789abcdef"},
      {"P:2.bmp", "two"},
      {"P:2", "two"},             // the number alone
      {"P:257.bmp", "0123456789abcdef"},  // low 8 bits
      {"P:3.bmp", "<none>"},      // beyond the store's count
      {"P:255.bmp", "<none>"},
      {"P:.bmp", "<none>"},       // no number
      {"P:x1.bmp", "<none>"},
      {"P:", "<none>"},
      {"Q:1.bmp", "<none>"},      // no such drive
  };
  for (const Case& k : cases) EXPECT_EQ(ReadAll(k.path), k.content) << k.path;
}

TEST_F(PictureDriver, FullStoreOpensItsLastFile) {
  std::vector<std::string> files;
  for (int n = 0; n < 255; ++n) files.push_back("f" + std::to_string(n));
  Use(files);
  EXPECT_EQ(ReadAll("P:0.bmp"), "f0");
  EXPECT_EQ(ReadAll("P:254.bmp"), "f254");
  EXPECT_EQ(ReadAll("P:255.bmp"), "<none>");
}

TEST_F(PictureDriver, OnlyReadingOpens) {
  for (lv_fs_mode_t mode : {lv_fs_mode_t{LV_FS_MODE_WR}, lv_fs_mode_t{LV_FS_MODE_WR | LV_FS_MODE_RD},
                            lv_fs_mode_t{0}}) {
    lv_fs_file_t f;
    EXPECT_EQ(lv_fs_open(&f, "P:1.bmp", mode), LV_FS_RES_UNKNOWN) << int(mode);
    EXPECT_EQ(lvport_fs_open(lvport_fs_driver(), "1.bmp", mode), nullptr) << int(mode);
  }
  EXPECT_EQ(lvport_fs_open(lvport_fs_driver(), nullptr, LV_FS_MODE_RD), nullptr);
}

TEST_F(PictureDriver, ReadsSeeksAndTellsWithinTheFile) {
  lv_fs_file_t f;
  ASSERT_EQ(lv_fs_open(&f, "P:1.bmp", LV_FS_MODE_RD), LV_FS_RES_OK);
  uint32_t pos = 99, br = 0;
  char buf[17] = {};
  EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_OK);
  EXPECT_EQ(pos, 0u);
  // Two reads in a row give consecutive parts.
  ASSERT_EQ(lv_fs_read(&f, buf, 4, &br), LV_FS_RES_OK);
  EXPECT_EQ(br, 4u);
  ASSERT_EQ(lv_fs_read(&f, buf + 4, 3, &br), LV_FS_RES_OK);
  EXPECT_EQ(std::string(buf, 7), "0123456");
  lv_fs_tell(&f, &pos);
  EXPECT_EQ(pos, 7u);

  struct Seek {
    uint32_t offset;
    lv_fs_whence_t whence;
    uint32_t position;
  } seeks[] = {
      {0, LV_FS_SEEK_SET, 0},          {10, LV_FS_SEEK_SET, 10},          {2, LV_FS_SEEK_CUR, 12},
      {0xFFFFFFFFu, LV_FS_SEEK_CUR, 11}, {0xFFFFFFFCu, LV_FS_SEEK_END, 12}, {0, LV_FS_SEEK_END, 16},
      {5, static_cast<lv_fs_whence_t>(3), 16},  // no such origin
  };
  for (const Seek& s : seeks) {
    EXPECT_EQ(lv_fs_seek(&f, s.offset, s.whence), LV_FS_RES_OK);
    lv_fs_tell(&f, &pos);
    EXPECT_EQ(pos, s.position) << s.offset << " " << s.whence;
  }
  lv_fs_seek(&f, 0, LV_FS_SEEK_SET);
  ASSERT_EQ(lv_fs_read(&f, buf, 16, &br), LV_FS_RES_OK);  // up to the last byte
  EXPECT_EQ(std::string(buf, 16), "0123456789abcdef");
  EXPECT_EQ(lv_fs_read(&f, buf, 0, &br), LV_FS_RES_OK);  // nothing, at the end
  EXPECT_EQ(br, 0u);
  lv_fs_close(&f);
}

TEST_F(PictureDriver, ReadPastTheEndFailsAndReadsNothing) {
  lv_fs_file_t f;
  ASSERT_EQ(lv_fs_open(&f, "P:2.bmp", LV_FS_MODE_RD), LV_FS_RES_OK);  // "two"
  char buf[8];
  std::memset(buf, '.', sizeof buf);
  uint32_t br = 99, pos = 0;
  EXPECT_EQ(lv_fs_read(&f, buf, 4, &br), LV_FS_RES_UNKNOWN);
  EXPECT_EQ(br, 0u);
  EXPECT_EQ(buf[0], '.');
  lv_fs_tell(&f, &pos);
  EXPECT_EQ(pos, 0u);
  // From a position past the end, even an empty read fails; so does a huge one.
  lv_fs_seek(&f, 4, LV_FS_SEEK_SET);
  EXPECT_EQ(lv_fs_read(&f, buf, 0, &br), LV_FS_RES_UNKNOWN);
  lv_fs_seek(&f, 1, LV_FS_SEEK_SET);
  EXPECT_EQ(lv_fs_read(&f, buf, 0xFFFFFFFFu, &br), LV_FS_RES_UNKNOWN);
  EXPECT_EQ(lv_fs_read(&f, buf, 2, &br), LV_FS_RES_OK);
  EXPECT_EQ(std::string(buf, 2), "wo");
  lv_fs_close(&f);
}

TEST_F(PictureDriver, FileRunningPastTheImageFailsToRead) {
  std::vector<uint8_t> img = MakeStoreImage({"abc"});
  img[11] = 200;  // file 0 claims 200 bytes; the image ends after 3
  UseImage(img);
  lv_fs_file_t f;
  ASSERT_EQ(lv_fs_open(&f, "P:0.bmp", LV_FS_MODE_RD), LV_FS_RES_OK);
  char buf[16];
  uint32_t br = 0;
  EXPECT_EQ(lv_fs_read(&f, buf, 3, &br), LV_FS_RES_OK);
  EXPECT_EQ(lv_fs_read(&f, buf, 10, &br), LV_FS_RES_UNKNOWN);
  lv_fs_close(&f);
}

TEST_F(PictureDriver, NoStoreOrNoHandleFails) {
  char buf[4];
  uint32_t br = 0, pos = 0;
  EXPECT_EQ(lvport_fs_read(lvport_fs_driver(), nullptr, buf, 1, &br), LV_FS_RES_UNKNOWN);
  EXPECT_EQ(lvport_fs_seek(lvport_fs_driver(), nullptr, 0, LV_FS_SEEK_SET), LV_FS_RES_UNKNOWN);
  EXPECT_EQ(lvport_fs_tell(lvport_fs_driver(), nullptr, &pos), LV_FS_RES_UNKNOWN);
  EXPECT_EQ(lvport_fs_close(lvport_fs_driver(), nullptr), LV_FS_RES_OK);

  // An open file whose store has lost its read function (the store is reset).
  void* file = lvport_fs_open(lvport_fs_driver(), "1.bmp", LV_FS_MODE_RD);
  ASSERT_NE(file, nullptr);
  dev_flash_store_reset_for_test();
  EXPECT_EQ(lvport_fs_read(lvport_fs_driver(), file, buf, 1, &br), LV_FS_RES_UNKNOWN);
  lvport_fs_close(lvport_fs_driver(), file);
  // Without a store no number opens.
  dev_flash_store_reset_for_test();
  EXPECT_EQ(ReadAll("P:0.bmp"), "<none>");
}

TEST_F(PictureDriver, NoMemoryForTheHandle) {
  std::vector<void*> hold;
  while (void* p = lv_mem_alloc(1)) hold.push_back(p);
  lv_fs_file_t f;
  EXPECT_EQ(lv_fs_open(&f, "P:1.bmp", LV_FS_MODE_RD), LV_FS_RES_UNKNOWN);
  for (void* p : hold) lv_mem_free(p);
  EXPECT_EQ(ReadAll("P:2.bmp"), "two");
}

TEST_F(PictureDriver, PictureNames) {
  struct Case {
    int32_t number;
    const char* name;
  } cases[] = {{0, "P:0.bmp"}, {7, "P:7.bmp"}, {150, "P:150.bmp"}, {999, "P:999.bmp"},
               {1000, "P:1000.bm"}, {65535, "P:65535.b"}};
  for (const Case& k : cases) {
    char name[LVPORT_PICTURE_NAME_SIZE];
    lvport_picture_name(name, k.number);
    EXPECT_STREQ(name, k.name) << k.number;
  }
}

TEST_F(PictureDriver, BmpPictureDecodesThroughTheDriver) {
  const int w = 3, h = 2;
  Use({"not a picture", MakeBmp(w, h), MakeBmp(2, 2, 24)});
  char name[LVPORT_PICTURE_NAME_SIZE];
  lvport_picture_name(name, 1);

  lv_img_header_t header;
  ASSERT_EQ(lv_img_decoder_get_info(name, &header), LV_RES_OK);
  EXPECT_EQ(header.w, static_cast<uint32_t>(w));
  EXPECT_EQ(header.h, static_cast<uint32_t>(h));

  lv_img_decoder_dsc_t dsc;
  ASSERT_EQ(lv_img_decoder_open(&dsc, name, lv_color_hex(0), 0), LV_RES_OK);
  for (int y = 0; y < h; ++y) {
    uint8_t line[2 * w];
    ASSERT_EQ(lv_img_decoder_read_line(&dsc, 0, static_cast<lv_coord_t>(y), w, line), LV_RES_OK) << y;
    for (int x = 0; x < w; ++x) {
      uint16_t px;
      std::memcpy(&px, line + 2 * x, 2);
      EXPECT_EQ(px, Pixel(x, y)) << x << "," << y;
    }
  }
  uint8_t part[2];
  ASSERT_EQ(lv_img_decoder_read_line(&dsc, 2, 1, 1, part), LV_RES_OK);
  uint16_t px;
  std::memcpy(&px, part, 2);
  EXPECT_EQ(px, Pixel(2, 1));
  lv_img_decoder_close(&dsc);

  // The 24-bit picture opens as a file but the decoder refuses it; so does a file that is
  // no picture, a number past the store and a name cut inside its extension.
  lv_fs_file_t f;
  ASSERT_EQ(lv_fs_open(&f, "P:2.bmp", LV_FS_MODE_RD), LV_FS_RES_OK);
  lv_fs_close(&f);
  for (int32_t n : {2, 0, 3, 1025}) {
    lvport_picture_name(name, n);
    lv_img_decoder_dsc_t refused;
    EXPECT_NE(lv_img_decoder_open(&refused, name, lv_color_hex(0), 0), LV_RES_OK) << name;
  }
}

TEST(EventSend, WithoutObject) {
  EXPECT_EQ(lvport_event_send_with_user_data(nullptr, LV_EVENT_CLICKED, nullptr, nullptr), LV_RES_OK);
}

}  // namespace
