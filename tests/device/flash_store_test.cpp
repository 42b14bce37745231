/*
 * Runs the flash store against images held in memory, built by MakeStoreImage or by hand. Each
 * test points the image reader at a byte vector through Use, hands that reader to
 * dev_flash_store_init, then looks files up by number and reads them by the address and size it
 * got back. Reader and store keep state between calls, so the fixture detaches the image and
 * resets the store after each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "device/flash_image.h"
#include "device/flash_store.h"
#include "tests/device/store_image.h"

namespace {

class StoreTest : public ::testing::Test {
 protected:
  void TearDown() override {
    dev_flash_image_use(nullptr);
    dev_flash_store_reset_for_test();
  }
  // The view holds a pointer and a length, not the bytes. The vector must outlive its use, and Use
  // must be called again after the vector grows, since both may have changed.
  void Use(std::vector<uint8_t>& bytes) {
    image_ = dev_flash_image_view{bytes.data(), bytes.size()};
    dev_flash_image_use(&image_);
  }
  dev_flash_image_view image_{};
};

TEST_F(StoreTest, FindsFilesByNumber) {
  std::vector<uint8_t> img = MakeStoreImage({"first", "second!", "third"});
  Use(img);
  EXPECT_STREQ(dev_flash_store_init(8388608, dev_flash_image_read, 0),
               "Vintra library release v1, build Feb  1 2025 12:52:57\r\n");
  EXPECT_EQ(dev_flash_store_file_count(), 3);
  uint32_t address = 99, size = 99;
  ASSERT_EQ(dev_flash_store_file_info(1, &address, &size), 1);
  EXPECT_EQ(size, 7u);
  // One byte longer than the file and zeroed, so the seven bytes read end as a C string.
  char buf[8] = {};
  ASSERT_EQ(dev_flash_store_read(buf, address, size), 1);
  EXPECT_STREQ(buf, "second!");
  EXPECT_EQ(dev_flash_store_file_info(2, &address, &size), 1);
  // Three files have numbers 0 to 2. A failed lookup also zeroes both outputs, replacing the
  // values left by file 2.
  EXPECT_EQ(dev_flash_store_file_info(3, &address, &size), 0);
  EXPECT_EQ(address, 0u);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(dev_flash_store_file_info(255, &address, &size), 0);
}

TEST_F(StoreTest, RefusedImagesHaveNoFiles) {
  uint32_t address, size;
  std::vector<uint8_t> zeros(15, 0);
  Use(zeros);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  EXPECT_EQ(dev_flash_store_file_info(0, &address, &size), 0);

  // The size field claims one byte more than the 8388608 given to init, which is enough to refuse
  // the image whatever its real length.
  std::vector<uint8_t> big = MakeStoreImage({"x"}, 8388609);
  Use(big);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  EXPECT_EQ(dev_flash_store_file_count(), 0);
  EXPECT_EQ(dev_flash_store_file_info(0, &address, &size), 0);

  // Shorter than a header: the header read fails.
  std::vector<uint8_t> tiny = {1, 2, 3};
  Use(tiny);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  EXPECT_EQ(dev_flash_store_file_count(), 0);

  dev_flash_image_use(nullptr);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  EXPECT_EQ(dev_flash_store_file_info(0, &address, &size), 0);
}

TEST_F(StoreTest, MissingReadFunctionKeepsEarlierStore) {
  std::vector<uint8_t> img = MakeStoreImage({"abc"});
  EXPECT_STREQ(dev_flash_store_init(100, nullptr, 0), "Wrong pointer of data GET function!\r\n");
  uint32_t address, size;
  EXPECT_EQ(dev_flash_store_file_info(0, &address, &size), 0);
  EXPECT_EQ(dev_flash_store_read(&address, 0, 1), 0);
  Use(img);
  dev_flash_store_init(100, dev_flash_image_read, 0);
  // A refused init must leave the store from the line before in place, so file 0 is still found.
  dev_flash_store_init(100, nullptr, 0);
  EXPECT_EQ(dev_flash_store_file_info(0, &address, &size), 1);
}

TEST_F(StoreTest, ChecksumTest) {
  std::vector<uint8_t> check = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  Use(check);
  // 0x4B37 is the well-known check value of CRC-16/MODBUS for the digits 1 to 9.
  EXPECT_EQ(dev_flash_store_crc16(0, dev_flash_image_read, 9), 0x4B37);

  std::vector<uint8_t> img = MakeStoreImage({"picture"});
  // The size field counts the two checksum bytes too, and it has to be written before the checksum
  // is computed because the checksum covers the header. Here 7 + 8 + 7 = 22 bytes, so the field
  // becomes 24.
  uint32_t total = static_cast<uint32_t>(img.size()) + 2;
  for (int i = 0; i < 4; ++i) img[i] = static_cast<uint8_t>(total >> (8 * i));
  Use(img);
  uint16_t crc = dev_flash_store_crc16(0, dev_flash_image_read, static_cast<uint32_t>(img.size()));
  img.push_back(static_cast<uint8_t>(crc & 0xFF));
  img.push_back(static_cast<uint8_t>(crc >> 8));
  Use(img);
  dev_flash_store_init(8388608, dev_flash_image_read, 1);
  EXPECT_EQ(dev_flash_store_file_count(), 1);

  // The last two bytes are the checksum, so this hits the file's last byte but one. The vector
  // keeps its storage, so the view still sees the change.
  img[img.size() - 4] ^= 0x01;  // a byte of the file
  dev_flash_store_init(8388608, dev_flash_image_read, 1);
  EXPECT_EQ(dev_flash_store_file_count(), 0);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  EXPECT_EQ(dev_flash_store_file_count(), 1) << "no test asked for";
}

TEST_F(StoreTest, ReadRangeIsCheckedWithoutWrapping) {
  // Two table entries that reach past the image: one whose end wraps around
  // 2^32 in 32-bit arithmetic, one with a huge size.
  std::vector<uint8_t> img(64, 0);
  img[0] = 64;
  img[6] = 2;
  // Little-endian address and size pairs: 0xFFFFFFF0 with 0x20, whose 32-bit end would be 0x10,
  // and 0x10 with 0xFFFFFFFF, whose end would be 0x0F. Both wrapped ends look as if they were
  // inside the 64 bytes.
  const uint8_t entries[16] = {0xF0, 0xFF, 0xFF, 0xFF, 0x20, 0, 0, 0, 0x10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  std::memcpy(&img[7], entries, sizeof entries);
  Use(img);
  dev_flash_store_init(8388608, dev_flash_image_read, 0);
  uint32_t address, size;
  char buf[64];
  ASSERT_EQ(dev_flash_store_file_info(0, &address, &size), 1) << "found, though its bytes lie outside";
  EXPECT_EQ(address, 0xFFFFFFF0u);
  EXPECT_EQ(dev_flash_store_read(buf, address, size), 0);
  ASSERT_EQ(dev_flash_store_file_info(1, &address, &size), 1);
  EXPECT_EQ(dev_flash_store_read(buf, address, size), 0);

  // An empty read may start exactly at the end (64) but not beyond it.
  EXPECT_EQ(dev_flash_image_read(buf, 64, 0), 1);
  EXPECT_EQ(dev_flash_image_read(buf, 65, 0), 0);
  EXPECT_EQ(dev_flash_image_read(buf, 60, 4), 1);
  EXPECT_EQ(dev_flash_image_read(buf, 61, 4), 0);
  EXPECT_EQ(dev_flash_image_read(buf, 0xFFFFFFFFu, 2), 0);
  EXPECT_EQ(dev_flash_image_read(nullptr, 0, 4), 0);
}

}  // namespace
