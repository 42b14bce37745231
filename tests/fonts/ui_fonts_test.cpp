// The twelve generated fonts: table, metrics, glyph set, bitmaps and kerning.
#include "ui/fonts/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Expected values for one font; size is the nominal size, which differs from the line height.
struct Row {
    uint16_t size;
    const lv_font_t * font;
    lv_coord_t line_height, base_line;
    int8_t ul_pos, ul_thick;
};

// The order matters: the position in this table is also the expected index into ui_fonts and
// ui_font_sizes.
const Row kTable[UI_FONT_COUNT] = {
    {8, &ui_font_8, 9, 2, -1, 0},      {10, &ui_font_10, 11, 2, -1, 0}, {12, &ui_font_12, 14, 3, -1, 0},
    {14, &ui_font_14, 17, 3, -1, 0},   {16, &ui_font_16, 19, 4, -1, 0}, {20, &ui_font_20, 22, 4, -2, 1},
    {24, &ui_font_24, 27, 5, -2, 1},   {28, &ui_font_28, 32, 6, -2, 1}, {32, &ui_font_32, 37, 7, -3, 1},
    {36, &ui_font_36, 40, 7, -3, 1},   {42, &ui_font_42, 47, 8, -3, 1}, {48, &ui_font_48, 54, 10, -4, 1},
};

// Map 2 as offsets from U+00B0, in glyph-id order 96..122.
const std::vector<uint32_t> kSparse = {
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B5, 0x00C4, 0x00D6, 0x00DC, 0x00DF, 0x00E4, 0x00F6, 0x00FC, 0x1E9E, 0x2022,
    0x2300, 0xF00C, 0xF00D, 0xF013, 0xF053, 0xF054, 0xF067, 0xF068, 0xF077, 0xF078, 0xF11C, 0xF55A, 0xF8A2,
};

// Returns 95 ASCII letters and 27 sparse ones, 122 in all, in the order of glyph ids 1 to 122.
std::vector<uint32_t> required_letters()
{
    std::vector<uint32_t> v;
    for(uint32_t c = 0x20; c <= 0x7E; c++) v.push_back(c);
    v.insert(v.end(), kSparse.begin(), kSparse.end());
    return v;
}

// The cast is valid only for fonts of this format; the record test checks that by comparing the
// two callback pointers.
const lv_font_fmt_txt_dsc_t * fmt(const lv_font_t * f)
{
    return static_cast<const lv_font_fmt_txt_dsc_t *>(f->dsc);
}

// Code points of a UTF-8 text.
std::vector<uint32_t> decode_utf8(const std::string & s)
{
    std::vector<uint32_t> out;
    // The loop has no step of its own, since i moves on by the length of each sequence. The text
    // must be well-formed UTF-8, as the continuation bytes are taken as they come.
    for(size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 9F this leaves 3, and (3 << 6) | 0x1F gives U+00DF.
        uint32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for(int k = 1; k < n; k++) cp = (cp << 6) | ((unsigned char)s[i + k] & 0x3F);
        out.push_back(cp);
        i += (size_t)n;
    }
    return out;
}

TEST(UiFonts, TableOrderAndIndexBySize)
{
    for(int i = 0; i < UI_FONT_COUNT; i++) {
        EXPECT_EQ(ui_font_sizes[i], kTable[i].size);
        EXPECT_EQ(ui_fonts[i], kTable[i].font);
        EXPECT_EQ(ui_font_index(kTable[i].size), i);
    }
    // No nearest match: sizes outside the table take the 8-pixel font.
    for(uint16_t size : {0, 1, 7, 9, 15, 17, 18, 47, 49, 65535}) {
        // Index 0 is also the regular answer for size 8, so a caller cannot tell an unknown size
        // from that one.
        EXPECT_EQ(ui_font_index(size), 0) << size;
    }
}

TEST(UiFonts, SixteenPixelFontIsTheDefault)
{
    EXPECT_EQ(lv_font_default(), &ui_font_16);
    EXPECT_EQ(lv_font_get_line_height(lv_font_default()), 19);
}

TEST(UiFonts, RecordsHoldTheLineMetricsAndFormat)
{
    for(const Row & r : kTable) {
        SCOPED_TRACE(r.size);
        const lv_font_t * f = r.font;
        EXPECT_EQ(f->get_glyph_dsc, &lv_font_get_glyph_dsc_fmt_txt);
        EXPECT_EQ(f->get_glyph_bitmap, &lv_font_get_bitmap_fmt_txt);
        EXPECT_EQ(f->line_height, r.line_height);
        EXPECT_EQ(lv_font_get_line_height(f), r.line_height);
        EXPECT_EQ(f->base_line, r.base_line);
        EXPECT_EQ(f->underline_position, r.ul_pos);
        EXPECT_EQ(f->underline_thickness, r.ul_thick);
        EXPECT_EQ(f->subpx, LV_FONT_SUBPX_NONE);
        EXPECT_EQ(f->fallback, nullptr);
        EXPECT_EQ(f->user_data, nullptr);

        const lv_font_fmt_txt_dsc_t * d = fmt(f);
        EXPECT_EQ(d->bpp, 4);
        EXPECT_EQ(d->bitmap_format, LV_FONT_FMT_TXT_PLAIN);
        EXPECT_EQ(d->kern_classes, 1);
        EXPECT_EQ(d->kern_scale, 16);
        EXPECT_NE(d->kern_dsc, nullptr);
        EXPECT_NE(d->cache, nullptr);
        // A fatal check, because both maps are read right after it.
        ASSERT_EQ(d->cmap_num, 2);

        const lv_font_fmt_txt_cmap_t & m1 = d->cmaps[0];
        EXPECT_EQ(m1.type, LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY);
        EXPECT_EQ(m1.range_start, 0x20u);
        // U+0020 to U+007E are 95 letters with ids 1 to 95, which is why the second map has to
        // start at 96.
        EXPECT_EQ(m1.range_length, 95);
        EXPECT_EQ(m1.glyph_id_start, 1);

        const lv_font_fmt_txt_cmap_t & m2 = d->cmaps[1];
        EXPECT_EQ(m2.type, LV_FONT_FMT_TXT_CMAP_SPARSE_TINY);
        EXPECT_EQ(m2.range_start, 0xB0u);
        // The distance from the first to the last sparse letter, both included: 0xF8A2 - 0xB0 + 1
        // = 63475.
        EXPECT_EQ(m2.range_length, 63475);
        EXPECT_EQ(m2.glyph_id_start, 96);
        // A list of another length must stop the test here, before the loop indexes it by the
        // expected size.
        ASSERT_EQ(m2.list_length, kSparse.size());
        for(size_t i = 0; i < kSparse.size(); i++) EXPECT_EQ(m2.unicode_list[i], kSparse[i] - 0xB0) << i;

        const lv_font_fmt_txt_glyph_dsc_t & g0 = d->glyph_dsc[0];
        // Glyph 0 marks a missing letter, so its record must be empty. The OR is zero only if
        // every field is zero.
        EXPECT_EQ(g0.bitmap_index | g0.adv_w | g0.box_w | g0.box_h | (uint8_t)g0.ofs_x | (uint8_t)g0.ofs_y, 0u);
    }
}

TEST(UiFonts, EveryRequiredGlyphResolvesWithABitmap)
{
    for(const Row & r : kTable) {
        SCOPED_TRACE(r.size);
        for(uint32_t letter : required_letters()) {
            SCOPED_TRACE(letter);
            lv_font_glyph_dsc_t g;
            ASSERT_TRUE(lv_font_get_glyph_dsc(r.font, &g, letter, 0));
            EXPECT_EQ(g.resolved_font, r.font);
            EXPECT_EQ(g.bpp, 4);
            EXPECT_GT(g.adv_w, 0);
            const uint8_t * bmp = lv_font_get_glyph_bitmap(r.font, letter);
            ASSERT_NE(bmp, nullptr);
            // The space has an advance and a bitmap address but an empty box, so there are no
            // bytes to search for ink.
            if(letter == ' ') {
                EXPECT_EQ(g.box_w * g.box_h, 0);
                continue;
            }
            // 4 bpp, rows packed: ceil(w * h / 2) bytes, some of them inked.
            size_t bytes = ((size_t)g.box_w * g.box_h + 1) / 2;
            // The rounding up keeps a last half byte: a 3 x 5 box has 15 pixels and takes (15 + 1)
            // / 2 = 8 bytes.
            ASSERT_GT(bytes, 0u);
            bool inked = false;
            for(size_t i = 0; i < bytes; i++) inked |= bmp[i] != 0;
            EXPECT_TRUE(inked);
        }
    }
}

TEST(UiFonts, LettersOutsideTheSetAreAbsent)
{
    for(const Row & r : kTable) {
        // The letters sit around the edges of the maps: 0x1F and 0x7F enclose the first, 0xAF and
        // 0xF8A3 the second, while 0xB4, 0xC5 and 0xF8A1 are gaps inside the second.
        for(uint32_t letter : {0x1Fu, 0x7Fu, 0xAFu, 0xB4u, 0xC5u, 0x20ACu, 0xF8A1u, 0xF8A3u, 0x1F600u}) {
            lv_font_glyph_dsc_t g;
            EXPECT_FALSE(lv_font_get_glyph_dsc(r.font, &g, letter, 0)) << r.size << " " << letter;
            EXPECT_EQ(lv_font_get_glyph_bitmap(r.font, letter), nullptr);
        }
    }
}

TEST(UiFonts, FixedTextsDrawWithoutMissingGlyphs)
{
    // These literals must reach the compiler as UTF-8, because decode_utf8() splits them by that
    // encoding.
    const char * texts[] = {"Schließen", "Parität", "Temperatur-Offset C°", "Übernehmen", "Größe ±0,5 µm² ⌀ ẞ •"};
    for(const Row & r : kTable) {
        for(const char * t : texts) {
            std::vector<uint32_t> cps = decode_utf8(t);
            for(size_t i = 0; i < cps.size(); i++) {
                lv_font_glyph_dsc_t g;
                // Passing the following letter takes the lookup through kerning as well; the last
                // letter of a text gets 0.
                EXPECT_TRUE(lv_font_get_glyph_dsc(r.font, &g, cps[i], i + 1 < cps.size() ? cps[i + 1] : 0))
                    << r.size << " " << t << " U+" << std::hex << cps[i];
            }
        }
    }
}

// Advance of a letter in 1/16 pixel, straight from the glyph table.
uint32_t raw_advance(const lv_font_t * f, uint32_t letter)
{
    // Reading the table directly avoids kerning and the rounding to whole pixels, so fractions of
    // a pixel stay visible. 'A' is 33 past the space and therefore glyph 34. A letter outside the
    // set gives 0.
    const lv_font_fmt_txt_dsc_t * d = fmt(f);
    for(uint32_t i = 0; i < 95; i++) {
        if(letter == 0x20 + i) return d->glyph_dsc[1 + i].adv_w;
    }
    for(size_t i = 0; i < kSparse.size(); i++) {
        if(letter == kSparse[i]) return d->glyph_dsc[96 + i].adv_w;
    }
    return 0;
}

TEST(UiFonts, SymbolWidthsFollowTheNominalSize)
{
    // In sixteenths of a pixel this symbol is exactly as wide as the font size: 16 * 16 = 256 for
    // the 16-pixel font.
    for(const Row & r : kTable) EXPECT_EQ(raw_advance(r.font, 0xF00C), 16u * r.size) << r.size;
    EXPECT_EQ(raw_advance(&ui_font_16, 0xF00D), 176u);
    EXPECT_EQ(raw_advance(&ui_font_16, 0xF053), 160u);
    EXPECT_EQ(raw_advance(&ui_font_16, 0xF55A), 320u);
}

TEST(UiFonts, DefaultFontGlyphsFitItsLine)
{
    const lv_font_fmt_txt_dsc_t * d = fmt(&ui_font_16);
    // The start values lie far outside real glyph extents, so the first glyph with a box replaces
    // both.
    int top = -100, bottom = 100;
    for(int id = 1; id <= 122; id++) {
        const lv_font_fmt_txt_glyph_dsc_t & g = d->glyph_dsc[id];
        if(g.box_h == 0) continue;
        // ofs_y is the distance from the base line to the lower edge of the box, so adding the
        // height gives the upper edge.
        top = std::max(top, g.ofs_y + g.box_h);
        bottom = std::min(bottom, (int)g.ofs_y);
    }
    EXPECT_EQ(top, 15);
    EXPECT_EQ(bottom, -4);
    // The tallest and the deepest glyph fill the line exactly: 15 - (-4) = 19, with 4 of those
    // pixels below the base line.
    EXPECT_EQ(top - bottom, ui_font_16.line_height);
    EXPECT_EQ(-bottom, ui_font_16.base_line);
}

TEST(UiFonts, ClassKerningTightensKnownPairs)
{
    for(const Row & r : kTable) {
        SCOPED_TRACE(r.size);
        const auto * k = static_cast<const lv_font_fmt_txt_kern_classes_t *>(fmt(r.font)->kern_dsc);
        EXPECT_GT(k->left_class_cnt, 0);
        EXPECT_GT(k->right_class_cnt, 0);
        // Every glyph id has a class in range.
        for(int id = 0; id <= 122; id++) {
            // The count itself is a legal class, since classes start at 1 and 0 stands for no
            // kerning.
            EXPECT_LE(k->left_class_mapping[id], k->left_class_cnt);
            EXPECT_LE(k->right_class_mapping[id], k->right_class_cnt);
        }
    }
    // At the large sizes the kerned pairs are whole pixels narrower.
    for(const lv_font_t * f : {&ui_font_32, &ui_font_48}) {
        for(auto pair : {std::make_pair('A', 'V'), std::make_pair('T', 'o'), std::make_pair('V', 'A')}) {
            uint16_t plain = lv_font_get_glyph_width(f, (uint32_t)pair.first, 0);
            uint16_t kerned = lv_font_get_glyph_width(f, (uint32_t)pair.first, (uint32_t)pair.second);
            EXPECT_LT(kerned, plain) << f->line_height << " " << pair.first << pair.second;
        }
        // A pair without an adjustment must keep its width, which shows that the narrowing above
        // comes from the pair and not from merely passing a next letter.
        EXPECT_EQ(lv_font_get_glyph_width(f, 'H', 'H'), lv_font_get_glyph_width(f, 'H', 0));
    }
}

} // namespace
