/*
 * Serves numbered files out of an image that it reaches only through a caller's read function.
 * dev_flash_store_init has to come first: it keeps the function and a copy of the header, and
 * zeroes that copy when the image is refused, which makes the file count 0 and every lookup fail.
 * Table entries are read from the image at each lookup and not cached, so the function must stay
 * usable after the start.
 */
#include "device/flash_store.h"

#include <cstring>

namespace {

// The store's state; every field is written by dev_flash_store_init (and the test reset) only.
struct FlashStoreState {
  uint32_t size_limit;                          // the largest image accepted
  dev_flash_store_read_fn read;                 // the image's read function, or null
  uint8_t header[DEV_FLASH_STORE_HEADER_BYTES]; // image size, header word, file count, zero when refused
};

FlashStoreState store;

const char kBanner[] = "Vintra library release v1, build Feb  1 2025 12:52:57\r\n";
const char kNoReadFunction[] = "Wrong pointer of data GET function!\r\n";

// Put together byte by byte because table entries start at odd offsets such as 7, and so that the
// result does not depend on the host's byte order.
uint32_t U32At(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Calls store.read unchecked; the caller makes sure that it is not null.
bool ReadU32(uint32_t address, uint32_t* out) {
  uint8_t bytes[4] = {0, 0, 0, 0};
  if (store.read(bytes, address, 4) == 0) return false;
  *out = U32At(bytes);
  return true;
}

}  // namespace

const char* dev_flash_store_init(uint32_t size_limit, dev_flash_store_read_fn read, uint32_t check) {
  store.size_limit = size_limit;
  if (read == nullptr) return kNoReadFunction;
  store.read = read;
  // The 15 bytes span the 7-byte header and the first 8-byte table entry. When they cannot be
  // read, the zeroed header stands for an image without files.
  if (read(store.header, 0, DEV_FLASH_STORE_HEADER_BYTES) == 0) std::memset(store.header, 0, sizeof store.header);
  uint32_t image_size = U32At(store.header);
  if (image_size > size_limit) {
    std::memset(store.header, 0, sizeof store.header);
  } else if (check != 0 && dev_flash_store_crc16(0, read, image_size) != 0) {
    std::memset(store.header, 0, sizeof store.header);
  }
  return kBanner;
}

uint8_t dev_flash_store_file_info(uint8_t number, uint32_t* address, uint32_t* size) {
  uint32_t a = 0, s = 0;
  uint8_t found = 0;
  uint8_t count = store.header[6];
  if (store.read != nullptr && count != 0 && number <= count - 1) {
    // Entries of 8 bytes follow the 7-byte header, so file 2 has its address at 7 + 16 = 23 and
    // its size at 27.
    uint32_t entry = 7u + 8u * number;
    if (ReadU32(entry, &a) && ReadU32(entry + 4u, &s)) {
      found = 1;
    } else {
      a = 0;
      s = 0;
    }
  }
  // Either output may be null; when the file is not found, both receive 0.
  if (address != nullptr) *address = a;
  if (size != nullptr) *size = s;
  return found;
}

uint8_t dev_flash_store_read(void* destination, uint32_t address, uint32_t length) {
  if (store.read == nullptr) return 0;
  return store.read(destination, address, length);
}

uint8_t dev_flash_store_file_count() { return store.header[6]; }

uint16_t dev_flash_store_header_word() {
  return static_cast<uint16_t>(store.header[4] | static_cast<uint16_t>(store.header[5]) << 8);
}

uint16_t dev_flash_store_crc16(uint32_t start, dev_flash_store_read_fn read, uint32_t length) {
  uint16_t crc = 0xFFFF;
  if (read == nullptr) return crc;
  for (uint32_t i = 0; i < length; ++i) {
    uint8_t byte = 0;
    read(&byte, start + i, 1);
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001u) : crc >> 1;
  }
  return crc;
}

void dev_flash_store_reset_for_test() {
  store = FlashStoreState{};
}
