#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A BMP file of w x h pixels at `bpp` bits: 54-byte header, rows bottom-up padded to 4 bytes;
// the pixel bytes are zero, at `pixels` from the start.
inline std::string MakeBmpFile(int w, int h, uint16_t bpp, size_t* pixels = nullptr, uint32_t* row_bytes = nullptr) {
  const uint32_t row = (static_cast<uint32_t>(bpp) * static_cast<uint32_t>(w) + 31) / 32 * 4;
  std::string v(54 + static_cast<size_t>(row) * static_cast<size_t>(h), '\0');
  auto put = [&v](size_t at, uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v[at + i] = static_cast<char>((x >> (8 * i)) & 0xFF);
  };
  v[0] = 'B';
  v[1] = 'M';
  put(2, static_cast<uint32_t>(v.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(w), 4);
  put(22, static_cast<uint32_t>(h), 4);
  put(26, 1, 2);
  put(28, bpp, 2);
  put(34, row * static_cast<uint32_t>(h), 4);
  if (pixels != nullptr) *pixels = 54;
  if (row_bytes != nullptr) *row_bytes = row;
  return v;
}

// A flash store image: header, file table, then the files' bytes.
inline std::vector<uint8_t> MakeStoreImage(const std::vector<std::string>& files, uint32_t size_field = 0) {
  std::vector<uint8_t> img(7 + 8 * files.size(), 0);
  auto put32 = [&img](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) img[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  img[6] = static_cast<uint8_t>(files.size());
  for (size_t n = 0; n < files.size(); ++n) {
    // Read before the insert, the current size is this file's address: 7 + 8 = 15 for a single
    // file.
    put32(7 + 8 * n, static_cast<uint32_t>(img.size()));
    put32(11 + 8 * n, static_cast<uint32_t>(files[n].size()));
    img.insert(img.end(), files[n].begin(), files[n].end());
  }
  // A nonzero size_field lets a test forge the header's size.
  put32(0, size_field != 0 ? size_field : static_cast<uint32_t>(img.size()));
  return img;
}
