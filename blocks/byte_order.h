#pragma once

#include <cstdint>

// Reorders the bytes of a 32-bit value (byte 1 the most significant):
// mode 0 as is, 1 all four reversed, 2 swapped within each half, 3 halves
// swapped; any other mode leaves the value unchanged. Each mode is its own inverse.
uint32_t ConvertByteOrder32(uint32_t value, int32_t mode);
