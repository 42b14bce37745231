#include "device/flash_store.h"

#include <cstring>

uint32_t vintra_size_limit;
vintra_read_fn_t vintra_read_fn;
uint8_t vintra_header[VINTRA_HEADER_BYTES];

namespace {

const char kBanner[] = "Vintra library release v1, build Feb  1 2025 12:52:57\r\n";
const char kNoReadFunction[] = "Wrong pointer of data GET function!\r\n";

uint32_t U32At(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

bool ReadU32(uint32_t address, uint32_t* out) {
  uint8_t bytes[4] = {0, 0, 0, 0};
  if (vintra_read_fn(bytes, address, 4) == 0) return false;
  *out = U32At(bytes);
  return true;
}

}  // namespace

const char* vintra_init(uint32_t size_limit, vintra_read_fn_t read, uint32_t check) {
  vintra_size_limit = size_limit;
  if (read == nullptr) return kNoReadFunction;
  vintra_read_fn = read;
  if (read(vintra_header, 0, VINTRA_HEADER_BYTES) == 0) std::memset(vintra_header, 0, sizeof vintra_header);
  uint32_t image_size = U32At(vintra_header);
  if (image_size > size_limit) {
    std::memset(vintra_header, 0, sizeof vintra_header);
  } else if (check != 0 && vintra_crc16(0, read, image_size) != 0) {
    std::memset(vintra_header, 0, sizeof vintra_header);
  }
  return kBanner;
}

uint8_t vintra_file_info(uint8_t number, uint32_t* address, uint32_t* size) {
  uint32_t a = 0, s = 0;
  uint8_t found = 0;
  uint8_t count = vintra_header[6];
  if (vintra_read_fn != nullptr && count != 0 && number <= count - 1) {
    uint32_t entry = 7u + 8u * number;
    if (ReadU32(entry, &a) && ReadU32(entry + 4u, &s)) {
      found = 1;
    } else {
      a = 0;
      s = 0;
    }
  }
  if (address != nullptr) *address = a;
  if (size != nullptr) *size = s;
  return found;
}

uint8_t vintra_read(void* destination, uint32_t address, uint32_t length) {
  if (vintra_read_fn == nullptr) return 0;
  return vintra_read_fn(destination, address, length);
}

uint8_t vintra_file_count() { return vintra_header[6]; }

uint16_t vintra_header_word() {
  return static_cast<uint16_t>(vintra_header[4] | static_cast<uint16_t>(vintra_header[5]) << 8);
}

uint16_t vintra_crc16(uint32_t start, vintra_read_fn_t read, uint32_t length) {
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

void vintra_reset_for_test() {
  vintra_size_limit = 0;
  vintra_read_fn = nullptr;
  std::memset(vintra_header, 0, sizeof vintra_header);
}
