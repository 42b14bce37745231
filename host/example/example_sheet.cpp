/*
 * Lays frames out in a grid on a light sheet and writes a numbered caption over each. ContactSheet
 * computes the geometry and copies pixels; DrawText decodes the caption letter by letter, fetches
 * glyphs from an LVGL font and blends them straight into the picture, with no LVGL display
 * involved.
 */
#include "host/example/example_sheet.h"

#include <algorithm>

#include "ui/fonts/fonts.h"

namespace example {

namespace {

constexpr int kColumns = 4;
constexpr int kMargin = 12;
constexpr int kCaptionHeight = 26;
constexpr uint8_t kPaper[3] = {236, 236, 236};
constexpr uint8_t kInk[3] = {20, 20, 20};

// Next code point of UTF-8 text at `i`; a bad byte stands for itself.
uint32_t NextLetter(const std::string& s, size_t& i) {
  // The lead byte tells how many bytes follow and which of its bits count: C2 B0 gives 2, then 2
  // << 6 | 0x30 = 0xB0, the degree sign. `i` must be inside the text; a sequence cut off by the
  // end of the text stops early.
  unsigned char c = static_cast<unsigned char>(s[i++]);
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = more == 0 ? c : c & (0x3F >> more);
  for (; more > 0 && i < s.size(); --more) cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
  return cp;
}

void Blend(Picture& p, int x, int y, const uint8_t* ink, unsigned alpha) {
  // Glyph boxes may reach past the picture's edge; those pixels are dropped here, which keeps the
  // index below in range.
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
  uint8_t* d = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
  for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((ink[k] * alpha + d[k] * (255 - alpha)) / 255);
}

// Draws `text` with its top left at (x, y), clipped to `max_width`.
void DrawText(Picture& p, int x, int y, int max_width, const std::string& text, const lv_font_t* font) {
  int pen = x;
  for (size_t i = 0; i < text.size();) {
    uint32_t letter = NextLetter(text, i);
    // Looks ahead with a copy of the index: the following letter is needed for kerning but must
    // not be consumed.
    size_t j = i;
    uint32_t next = j < text.size() ? NextLetter(text, j) : 0;
    lv_font_glyph_dsc_t g;
    if (!lv_font_get_glyph_dsc(font, &g, letter, next)) continue;
    if (pen + g.adv_w > x + max_width) break;
    // The glyph may come from a fallback font, whose bitmap and line metrics then apply.
    const lv_font_t* rf = g.resolved_font != nullptr ? g.resolved_font : font;
    const uint8_t* bmp = g.box_w > 0 ? lv_font_get_glyph_bitmap(rf, letter) : nullptr;
    if (bmp != nullptr && (g.bpp == 1 || g.bpp == 2 || g.bpp == 4 || g.bpp == 8)) {
      // The baseline lies line_height - base_line below `y`; a negative ofs_y pushes the box below
      // it, as for descenders.
      int top = y + (rf->line_height - rf->base_line) - g.box_h - g.ofs_y;
      unsigned mask = (1u << g.bpp) - 1u;
      for (int by = 0; by < g.box_h; ++by) {
        for (int bx = 0; bx < g.box_w; ++bx) {
          // Glyph pixels are packed across row ends, high bits first. With 4 bits a pixel and a
          // box 5 wide, row 1 starts at bit 20: byte 2, low half. A value of 10 then gives alpha
          // 10 * 255 / 15 = 170.
          uint32_t bit = static_cast<uint32_t>(by * g.box_w + bx) * g.bpp;
          unsigned v = (bmp[bit >> 3] >> (8 - g.bpp - (bit & 7))) & mask;
          Blend(p, pen + g.ofs_x + bx, top + by, kInk, v * 255 / mask);
        }
      }
    }
    pen += g.adv_w;
  }
}

}  // namespace

Picture ContactSheet(const std::vector<Picture>& frames, const std::vector<std::string>& captions) {
  Picture sheet;
  if (frames.empty()) return sheet;
  // The first frame sets the cell size; larger frames are cropped to it and smaller ones leave
  // paper showing.
  const int fw = frames[0].width, fh = frames[0].height;
  const int columns = std::min(kColumns, static_cast<int>(frames.size()));
  // Rounds up: 9 frames in 4 columns need (9 + 3) / 4 = 3 rows.
  const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  const int cell_w = fw + kMargin, cell_h = kCaptionHeight + fh + kMargin;
  sheet.width = kMargin + columns * cell_w;
  sheet.height = kMargin + rows * cell_h;
  sheet.rgb.resize(static_cast<size_t>(sheet.width) * sheet.height * 3);
  for (size_t i = 0; i < sheet.rgb.size(); ++i) sheet.rgb[i] = kPaper[i % 3];
  for (size_t n = 0; n < frames.size(); ++n) {
    const int x0 = kMargin + static_cast<int>(n % columns) * cell_w;
    const int y0 = kMargin + static_cast<int>(n / columns) * cell_h;
    std::string caption = std::to_string(n + 1) + "  " + (n < captions.size() ? captions[n] : "");
    DrawText(sheet, x0, y0 + 2, fw, caption, &ui_font_16);
    const Picture& f = frames[n];
    for (int y = 0; y < std::min(fh, f.height); ++y) {
      std::copy_n(&f.rgb[static_cast<size_t>(y) * f.width * 3], static_cast<size_t>(std::min(fw, f.width)) * 3,
                  &sheet.rgb[(static_cast<size_t>(y0 + kCaptionHeight + y) * sheet.width + x0) * 3]);
    }
  }
  return sheet;
}

}  // namespace example
