/*
 * Unsigned shifts and masks do the reordering: 0x11223344 becomes 0x44332211, 0x22114433 and
 * 0x33441122 for modes 1, 2 and 3.
 */
#include "blocks/byte_order.h"

uint32_t ConvertByteOrder32(uint32_t value, int32_t mode) {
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
