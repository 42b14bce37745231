// Glyph lookup, kerning and fallbacks of the built-in font format, on a small hand-made font.
#include "gfx/font/lv_font_fmt_txt.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Glyph i advances i + 4 pixels, so an advance names the glyph that was found.
constexpr int kGlyphs = 13;
// Four bytes per glyph. All test fonts share this array, so a returned address tells which glyph
// was found but not which font supplied it.
uint8_t g_bitmap[kGlyphs * 4];
lv_font_fmt_txt_glyph_dsc_t g_glyphs[kGlyphs];

const uint8_t kFull0Ofs[] = {0, 1, 1, 2};      // 'a'..'d' -> 4, 5, 5, 6
// Sparse lists hold ascending offsets from the map's range_start, not code points: 0x800 in the
// map that starts at 0x100 means U+0900.
const uint16_t kSparseTiny[] = {0x0, 0x10, 0x800}; // U+0100, U+0110, U+0900 -> 7, 8, 9
const uint16_t kSparseFull[] = {0x5, 0x50};    // U+2005, U+2050
// Deliberately out of step with the list order, so taking the list position as the glyph id would
// fail: U+2005 is first in the list but gets 10 + 1 = 11.
const uint16_t kSparseFullOfs[] = {1, 0};       // -> 11, 10

// The order matters: a font can be cut to the first few maps by lowering cmap_num, as the fallback
// test does.
lv_font_fmt_txt_cmap_t g_cmaps[5];

// Classes: A left 1, B left 2; B right 1, C right 2.
uint8_t g_left_class[kGlyphs];
uint8_t g_right_class[kGlyphs];
// One row per left class, one column per right class, both counted from 1: index (left - 1) * 2 +
// (right - 1). B before C is (2, 2), index 3, so -24.
const int8_t kClassValues[] = {-32, 16, 0, -24};
lv_font_fmt_txt_kern_classes_t g_classes;

// The same adjustments as glyph pairs, sorted by left then right id.
const uint8_t kPairs8[] = {1, 2, 1, 3, 2, 3, 3, 1};
const uint16_t kPairs16[] = {1, 2, 1, 3, 2, 3, 3, 1};
// The first three repeat the class table's non-zero values; the fourth, for C before A, exists
// only as a pair.
const int8_t kPairValues[] = {-32, 16, -24, -16};
lv_font_fmt_txt_kern_pair_t g_pairs8;
lv_font_fmt_txt_kern_pair_t g_pairs16;

// Runs for every TestFont and rewrites the shared tables with the same values, so fonts built
// earlier stay valid.
void build_glyphs()
{
    for(int i = 0; i < kGlyphs; i++) {
        g_glyphs[i].bitmap_index = (uint32_t)(i * 4);
        // Advances are stored in 1/16 pixel: glyph 1 gets 80, which is 5 px. Glyph 0 stays empty
        // because id 0 stands for "not found".
        g_glyphs[i].adv_w = i == 0 ? 0 : (uint32_t)(16 * (i + 4));
        g_glyphs[i].box_w = i == 0 ? 0 : 2;
        g_glyphs[i].box_h = i == 0 ? 0 : 3;
        g_glyphs[i].ofs_x = (int8_t)(i % 3);
        g_glyphs[i].ofs_y = (int8_t)(-(i % 2));
    }
    for(int i = 0; i < kGlyphs * 4; i++) g_bitmap[i] = (uint8_t)(i / 4);

    auto cmap = [](int k, uint32_t start, uint16_t len, uint16_t gid, const uint16_t * list, const void * ofs,
                   uint16_t list_len, lv_font_fmt_txt_cmap_type_t type) {
        g_cmaps[k].range_start = start;
        g_cmaps[k].range_length = len;
        g_cmaps[k].glyph_id_start = gid;
        g_cmaps[k].unicode_list = list;
        g_cmaps[k].glyph_id_ofs_list = ofs;
        g_cmaps[k].list_length = list_len;
        g_cmaps[k].type = type;
    };
    cmap(0, 0x20, 1, 12, nullptr, nullptr, 0, LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY);
    cmap(1, 0x41, 3, 1, nullptr, nullptr, 0, LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY);
    cmap(2, 0x61, 4, 4, nullptr, kFull0Ofs, 0, LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL);
    // Covers U+0100 to U+10FF although only three letters are listed, so a letter can be inside
    // the range and still be absent.
    cmap(3, 0x100, 0x1000, 7, kSparseTiny, nullptr, 3, LV_FONT_FMT_TXT_CMAP_SPARSE_TINY);
    cmap(4, 0x2000, 0x100, 10, kSparseFull, kSparseFullOfs, 2, LV_FONT_FMT_TXT_CMAP_SPARSE_FULL);

    // Class 0 means the glyph takes no part in class kerning on that side.
    std::memset(g_left_class, 0, sizeof(g_left_class));
    std::memset(g_right_class, 0, sizeof(g_right_class));
    g_left_class[1] = 1;
    g_left_class[2] = 2;
    g_right_class[2] = 1;
    g_right_class[3] = 2;
    g_classes = {kClassValues, g_left_class, g_right_class, 2, 2};

    g_pairs8.glyph_ids = kPairs8;
    g_pairs8.values = kPairValues;
    g_pairs8.pair_cnt = 4;
    g_pairs8.glyph_ids_size = 0;
    // Copied only after g_pairs8 is filled in, so values and count are shared; just the id list
    // and its width flag differ.
    g_pairs16 = g_pairs8;
    g_pairs16.glyph_ids = kPairs16;
    g_pairs16.glyph_ids_size = 1;
}

// A font over the shared glyph data, with its own descriptor and cache.
struct TestFont {
    // The descriptor points at this cache and the font at this descriptor, so a copied TestFont
    // would still refer to the original's members.
    lv_font_fmt_txt_glyph_cache_t cache{};
    lv_font_fmt_txt_dsc_t dsc{};
    lv_font_t font{};

    // `kern` must match `classes`: a class table when true, a pair table when false, since the
    // descriptor holds it as an untyped pointer. A scale of 16 leaves the values as they are.
    explicit TestFont(const void * kern = nullptr, bool classes = false, uint16_t kern_scale = 16)
    {
        build_glyphs();
        dsc.glyph_bitmap = g_bitmap;
        dsc.glyph_dsc = g_glyphs;
        dsc.cmaps = g_cmaps;
        dsc.kern_dsc = kern;
        dsc.kern_scale = kern_scale;
        dsc.cmap_num = 5;
        dsc.bpp = 4;
        dsc.kern_classes = classes ? 1 : 0;
        dsc.bitmap_format = LV_FONT_FMT_TXT_PLAIN;
        dsc.cache = &cache;
        font.get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt;
        font.get_glyph_bitmap = lv_font_get_bitmap_fmt_txt;
        font.line_height = 12;
        font.base_line = 2;
        font.dsc = &dsc;
    }
};

// Advance in pixels, or -1 when the font lacks the letter.
int advance(const lv_font_t * f, uint32_t letter, uint32_t next = 0)
{
    lv_font_glyph_dsc_t g;
    // Junk rather than zeros, so an advance the lookup forgot to write does not pass for a real
    // one.
    std::memset(&g, 0x5A, sizeof(g));
    // Calls the format's own lookup directly, so neither fallback fonts nor placeholders can hide
    // an absent letter.
    if(!lv_font_get_glyph_dsc_fmt_txt(f, &g, letter, next)) return -1;
    return g.adv_w;
}

TEST(FmtTxtLookup, EveryMapTypeResolvesItsLettersAndNothingPastItsRange)
{
    TestFont t;
    struct {
        uint32_t letter;
        int glyph; // -1: absent
    } cases[] = {
        {' ', 12},   {'A', 1},      {'B', 2},      {'C', 3},      {'D', -1},    {'@', -1},
        {'a', 4},    {'b', 5},      {'c', 5},      {'d', 6},      {'e', -1},    {0x100, 7},
        {0x110, 8},  {0x900, 9},    {0x101, -1},   {0x8FF, -1},   {0x1100, -1}, {0x2005, 11},
        {0x2050, 10}, {0x2006, -1}, {0x20FF, -1},  {0x2100, -1},  {0, -1},      {0x10FFFF, -1},
    };
    for(const auto & c : cases) {
        SCOPED_TRACE(c.letter);
        // 'b' and 'c' both expect 9, as they share glyph 5.
        EXPECT_EQ(advance(&t.font, c.letter), c.glyph < 0 ? -1 : c.glyph + 4);
        const uint8_t * bmp = lv_font_get_bitmap_fmt_txt(&t.font, c.letter);
        if(c.glyph < 0) EXPECT_EQ(bmp, nullptr);
        else EXPECT_EQ(bmp, &g_bitmap[c.glyph * 4]);
    }
}

TEST(FmtTxtLookup, DescriptorCarriesTheGlyphBoxAndDepth)
{
    TestFont t;
    lv_font_glyph_dsc_t g;
    ASSERT_TRUE(lv_font_get_glyph_dsc_fmt_txt(&t.font, &g, 0x110, 0));
    EXPECT_EQ(g.adv_w, 12);
    EXPECT_EQ(g.box_w, 2);
    EXPECT_EQ(g.box_h, 3);
    EXPECT_EQ(g.ofs_x, 8 % 3);
    EXPECT_EQ(g.ofs_y, 0);
    EXPECT_EQ(g.bpp, 4);
    EXPECT_EQ(g.is_placeholder, 0);
}

TEST(FmtTxtLookup, TabIsADoubleSpace)
{
    TestFont t;
    lv_font_glyph_dsc_t g;
    ASSERT_TRUE(lv_font_get_glyph_dsc_fmt_txt(&t.font, &g, '\t', 0));
    // The space is glyph 12 and advances 16 px. The tab doubles advance and box width but keeps
    // the space's bitmap.
    EXPECT_EQ(g.adv_w, 2 * 16);
    EXPECT_EQ(g.box_w, 4);
    EXPECT_EQ(lv_font_get_bitmap_fmt_txt(&t.font, '\t'), &g_bitmap[12 * 4]);
}

TEST(FmtTxtLookup, CacheNeverAnswersForAnotherLetter)
{
    TestFont t;
    // Asking twice in a row lets the second answer come from the cache, for absent letters too.
    // The second round starts with whatever the first left there.
    for(int round = 0; round < 2; round++) {
        EXPECT_EQ(advance(&t.font, 'A'), 5);
        EXPECT_EQ(advance(&t.font, 'A'), 5);
        EXPECT_EQ(advance(&t.font, 'D'), -1);
        EXPECT_EQ(advance(&t.font, 'D'), -1);
        EXPECT_EQ(advance(&t.font, 0x2005), 15);
        EXPECT_EQ(advance(&t.font, 'A', 'B'), 5); // the next letter's lookup must not poison the cache
        EXPECT_EQ(advance(&t.font, 'B'), 6);
    }
}

TEST(FmtTxtLookup, CompressedBitmapsAreNotHandedOut)
{
    TestFont t;
    // 'A' does have a glyph, so the null can only come from the bitmap format.
    t.dsc.bitmap_format = LV_FONT_FMT_TXT_COMPRESSED;
    EXPECT_EQ(lv_font_get_bitmap_fmt_txt(&t.font, 'A'), nullptr);
}

// px is the advance of `left` when `right` follows it; a `right` of 0 means no next letter.
struct KernCase {
    uint32_t left, right;
    int px;
};

// A = 5 px, B = 6 px, C = 7 px before kerning; adjustments in 1/16 px, rounded to whole pixels.
const KernCase kKernCases[] = {
    {'A', 'B', 3}, // 80 - 32
    {'A', 'C', 6}, // 80 + 16
    {'B', 'C', 5}, // 96 - 24 = 72 -> 4.5 rounds up
    {'B', 'B', 6}, // no adjustment
    {'A', 'A', 5}, // A has no right class / no pair
    {'A', 'D', 5}, // next letter absent
    {'A', 0, 5},
};

TEST(FmtTxtKerning, ClassesAndBothPairWidthsGiveTheSameAdvances)
{
    TestFont classes(&g_classes, true);
    TestFont pairs8(&g_pairs8);
    TestFont pairs16(&g_pairs16);
    TestFont none;
    for(const auto & c : kKernCases) {
        // A zero `right` is shown as '0' to keep a NUL character out of the message.
        SCOPED_TRACE(testing::Message() << char(c.left) << char(c.right ? c.right : '0'));
        EXPECT_EQ(advance(&classes.font, c.left, c.right), c.px);
        EXPECT_EQ(advance(&pairs8.font, c.left, c.right), c.px);
        EXPECT_EQ(advance(&pairs16.font, c.left, c.right), c.px);
    }
    EXPECT_EQ(advance(&none.font, 'A', 'B'), 5);
    // Pairs only: (C, A) = -16; the class table gives C no left class.
    EXPECT_EQ(advance(&pairs8.font, 'C', 'A'), 6);
    // 112 - 16 = 96 sixteenths, so 6 px.
    EXPECT_EQ(advance(&pairs16.font, 'C', 'A'), 6);
    EXPECT_EQ(advance(&classes.font, 'C', 'A'), 7);
}

TEST(FmtTxtKerning, ScaleMultipliesTheValuesAndAdvanceNeverGoesNegative)
{
    TestFont doubled(&g_classes, true, 32);
    EXPECT_EQ(advance(&doubled.font, 'A', 'B'), 1); // 80 - 64

    // The adjustment is -510 sixteenths against an advance of 80; the result is held at 0 instead
    // of wrapping round.
    TestFont huge(&g_classes, true, 255);
    EXPECT_EQ(advance(&huge.font, 'A', 'B'), 0); // 80 - 32 * 255 / 16 < 0
}

TEST(FontFallback, GlyphsComeFromTheFirstFontThatHasThem)
{
    TestFont primary, secondary;
    // The primary font knows only the space and A..C.
    primary.dsc.cmap_num = 2;
    // 'A' is in both fonts and must come from the primary; U+2005 and 'b' lie in maps the primary
    // no longer uses.
    primary.font.fallback = &secondary.font;

    lv_font_glyph_dsc_t g;
    ASSERT_TRUE(lv_font_get_glyph_dsc(&primary.font, &g, 'A', 0));
    EXPECT_EQ(g.resolved_font, &primary.font);
    ASSERT_TRUE(lv_font_get_glyph_dsc(&primary.font, &g, 0x2005, 0));
    EXPECT_EQ(g.resolved_font, &secondary.font);
    EXPECT_EQ(g.adv_w, 15);
    EXPECT_EQ(lv_font_get_glyph_bitmap(&primary.font, 0x2005), &g_bitmap[11 * 4]);
    EXPECT_EQ(lv_font_get_glyph_width(&primary.font, 'b', 0), 9);
}

TEST(FontFallback, MissingGlyphGivesAPlaceholderAndControlCharactersNoRoom)
{
    TestFont primary, secondary;
    primary.font.fallback = &secondary.font;
    secondary.font.fallback = &primary.font; // a cycle must not hang the lookup

    lv_font_glyph_dsc_t g;
    // U+3000 lies past the last map, which ends at U+20FF, so both fonts lack it. The placeholder
    // is as high as the 12 px line, half as wide, and advances 2 px more than its width.
    EXPECT_FALSE(lv_font_get_glyph_dsc(&primary.font, &g, 0x3000, 0));
    EXPECT_EQ(g.resolved_font, nullptr);
    EXPECT_EQ(g.is_placeholder, 1);
    EXPECT_EQ(g.box_h, 12);
    EXPECT_EQ(g.box_w, LV_USE_FONT_PLACEHOLDER ? 6 : 0);
    EXPECT_EQ(g.adv_w, LV_USE_FONT_PLACEHOLDER ? 8 : 0);
    EXPECT_EQ(lv_font_get_glyph_bitmap(&primary.font, 0x3000), nullptr);

    // These take no room even with placeholders enabled. `g` still holds the previous result, so
    // the zeros have to be written by these calls.
    for(uint32_t letter : {0x0Au, 0x200Cu, 0xF8FFu}) {
        EXPECT_FALSE(lv_font_get_glyph_dsc(&primary.font, &g, letter, 0));
        EXPECT_EQ(g.adv_w, 0);
        EXPECT_EQ(g.box_w, 0);
    }
    EXPECT_FALSE(lv_font_get_glyph_dsc(nullptr, &g, 'A', 0));
    EXPECT_EQ(lv_font_get_glyph_bitmap(nullptr, 'A'), nullptr);
}

} // namespace
