/*
 * Builds little-endian store images in memory: a 7-byte header with total size and file count, an
 * 8-byte address and size entry per file, then the contents.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
