// Writes RGB pictures as PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace example {

// An RGB picture, 3 bytes a pixel, row by row.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

Picture FromRgb565(const std::vector<uint8_t>& frame, int width, int height);
bool WritePng(const std::string& path, const Picture& picture);

}  // namespace example
