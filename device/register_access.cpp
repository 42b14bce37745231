/*
 * Copies register words between the host's buffers and the two register arrays. The block
 * functions share one range test made before the copy, so a request is carried out whole or not at
 * all and the caller gets no error.
 */
#include "device/register_access.h"

#include <cstring>

#include "device/links.h"
#include "device/registers.h"

namespace {

bool InRange(uint16_t start, uint16_t count, uint32_t size) {
  // The sum is taken in 32 bits: start 65535 with count 1 gives 65536 and is refused, where 16
  // bits would wrap to 0.
  return count != 0 && static_cast<uint32_t>(start) + count <= size;
}

}  // namespace

void dev_register_access_read_holding(uint16_t start, uint16_t* buffer, uint16_t count) {
  if (buffer == nullptr || !InRange(start, count, DEV_HOLDING_REG_COUNT)) return;
  std::memcpy(buffer, &dev_holding_regs[start], 2u * count);
}

void dev_register_access_write_holding(uint16_t start, const uint16_t* buffer, uint16_t count) {
  if (buffer == nullptr || !InRange(start, count, DEV_HOLDING_REG_COUNT)) return;
  // memmove allows the source buffer to overlap the holding registers themselves.
  std::memmove(&dev_holding_regs[start], buffer, 2u * count);
}

void dev_register_access_write_holding_one(uint16_t index, uint16_t value) {
  if (index >= DEV_HOLDING_REG_COUNT) return;
  // The block write above does not consult this lock.
  if (dev_links_ui_register_locked(index)) return;
  dev_holding_regs[index] = value;
}

void dev_register_access_read_input(uint16_t start, uint16_t* buffer, uint16_t count) {
  if (buffer == nullptr || !InRange(start, count, DEV_INPUT_REG_COUNT)) return;
  std::memcpy(buffer, &dev_input_regs[start], 2u * count);
}

uint16_t dev_register_access_read_input_one(uint16_t index) {
  // An index past the end reads as 0, which looks the same as a register holding 0.
  return index < DEV_INPUT_REG_COUNT ? dev_input_regs[index] : 0;
}

void dev_register_access_write_input_one(uint16_t index, uint16_t value) {
  if (index < DEV_INPUT_REG_COUNT) dev_input_regs[index] = value;
}
