/*
 * Converts 32-bit values and zero-terminated texts to and from 16-bit register words. Packing
 * always leaves a last word with a high byte of 0, and the copy loop stops on that word, so the
 * two directions fit together.
 */
#include "device/register_words.h"

#include <cstring>

uint32_t dev_register_words_byte_order32(uint32_t value, int32_t mode) {
  // For 0x11223344, mode 1 gives 0x44332211, mode 2 gives 0x22114433 and mode 3 gives 0x33441122.
  switch (mode) {
    case 1:
      return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
    case 2:
      return ((value >> 8) & 0x00FF00FFu) | ((value << 8) & 0xFF00FF00u);
    case 3:
      return (value >> 16) | (value << 16);
    default:
      return value;
  }
}

uint32_t dev_register_words_pack_text(uint16_t* dest, uint32_t capacity, const char* text) {
  const size_t n = std::strlen(text);
  // The extra word guarantees the ending: "abc" packs to 0x6261, 0x0063 and "ab" to 0x6261,
  // 0x0000.
  const size_t words = n / 2 + 1;
  if (words > capacity) return 0;
  for (size_t i = 0; i < words; ++i) {
    const uint16_t lo = 2 * i < n ? static_cast<unsigned char>(text[2 * i]) : 0;
    const uint16_t hi = 2 * i + 1 < n ? static_cast<unsigned char>(text[2 * i + 1]) : 0;
    dest[i] = static_cast<uint16_t>(lo | (hi << 8));
  }
  return static_cast<uint32_t>(words);
}

uint32_t dev_register_words_copy_text(char* dest, const uint16_t* src, uint32_t max_words) {
  uint32_t n = 0;
  while (n < max_words) {
    const uint16_t word = src[n];
    dest[2 * n] = static_cast<char>(word & 0xFFu);
    dest[2 * n + 1] = static_cast<char>(word >> 8);
    ++n;
    if ((word >> 8) == 0) break;
  }
  return n;
}

uint32_t dev_register_words_unpack_text(const uint16_t* src, uint32_t available, char* dest, uint32_t dest_size) {
  // Halving rounds down, so an odd last byte of dest stays unused.
  const uint32_t limit = available < dest_size / 2 ? available : dest_size / 2;
  const uint32_t n = dev_register_words_copy_text(dest, src, limit);
  // The test of n keeps src[n - 1] valid when the limit is 0. On a 0 answer dest may already hold
  // copied bytes without a terminator.
  return n > 0 && (src[n - 1] >> 8) == 0 ? n : 0;
}
