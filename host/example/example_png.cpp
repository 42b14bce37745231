/*
 * Expands RGB565 frames to 24-bit pictures and saves pictures through libpng. Rows are packed
 * without padding, so the vectors must hold exactly what width and height call for.
 */
#include "host/example/example_png.h"

#include <png.h>

#include <cstdio>

namespace example {

Picture FromRgb565(const std::vector<uint8_t>& frame, int width, int height) {
  Picture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    // The low byte comes first: bytes 0x00, 0xF8 give 0xF800, pure red.
    unsigned px = frame[2 * i] | (frame[2 * i + 1] << 8);
    unsigned r = (px >> 11) & 0x1F, g = (px >> 5) & 0x3F, b = px & 0x1F;
    // Repeating the top bits at the bottom stretches the range to 0..255: red 31 gives 248 | 7 =
    // 255.
    p.rgb[3 * i] = static_cast<uint8_t>((r << 3) | (r >> 2));
    p.rgb[3 * i + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
    p.rgb[3 * i + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
  }
  return p;
}

bool WritePng(const std::string& path, const Picture& picture) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so a failure in the calls below also
  // ends in this branch.
  if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    std::fprintf(stderr, "example_host: cannot write %s\n", path.c_str());
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    png_write_row(png, picture.rgb.data() + static_cast<size_t>(y) * picture.width * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may be written only at the close, so its result counts.
  return std::fclose(f) == 0;
}

}  // namespace example
