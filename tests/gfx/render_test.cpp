// Pixels of real frames: theme colours, rounded corners, opacity, glyphs and images.
#include "gfx_test_util.h"

#include <cstring>

using namespace gfxtest;

namespace {

// Builds small LVGL screens, has the test rig render them and compares framebuffer pixels with
// expected RGB565 values. The fixture starts the rig before each test; a test then creates its
// widgets, calls draw() and afterwards reads pixels, sizes and coordinates, because LVGL works out
// layout lazily. 0xF7BE, the default screen colour, serves as the "nothing drawn here" value
// unless a test paints the screen white. One test decodes a hand-built BMP: build_bmp() fills a
// buffer, and the fs_ callbacks serve it through a single shared file position.
class RenderTest : public GfxTest {
protected:
    void SetUp() override { rig.start(false); }
    void draw()
    {
        rig.settle();
    }
};

// Removing the styles leaves a transparent box without padding, border or radius, so what a test
// sees comes from the styles it sets itself. A background therefore needs its opacity set as well
// as its colour.
lv_obj_t * plain(lv_obj_t * parent, int x, int y, int w, int h)
{
    lv_obj_t * o = lv_obj_create(parent);
    lv_obj_remove_style_all(o);
    lv_obj_set_pos(o, (lv_coord_t)x, (lv_coord_t)y);
    lv_obj_set_size(o, (lv_coord_t)w, (lv_coord_t)h);
    return o;
}

} // namespace

TEST_F(RenderTest, DefaultThemeColours)
{
    lv_obj_t * btn = lv_btn_create(lv_scr_act());
    lv_obj_set_pos(btn, 20, 20);
    lv_obj_set_size(btn, 80, 40);
    lv_obj_t * chk = lv_btn_create(lv_scr_act());
    lv_obj_set_pos(chk, 120, 20);
    lv_obj_set_size(chk, 80, 40);
    lv_obj_add_state(chk, LV_STATE_CHECKED);
    lv_obj_t * card = lv_obj_create(lv_scr_act());
    lv_obj_set_pos(card, 20, 100);
    lv_obj_set_size(card, 100, 100);
    draw();
    EXPECT_EQ(rig.px16(5, 5), 0xF7BE) << "screen";
    // The theme blue 0x2196F3 loses its low bits in RGB565: red 0x21 >> 3 = 4, green 0x96 >> 2 =
    // 37, blue 0xF3 >> 3 = 30, which packs to 0x24BE.
    EXPECT_EQ(rig.px16(60, 40), 0x24BE) << "button";
    EXPECT_EQ(rig.px16(160, 40), 0xF206) << "checked button";
    EXPECT_EQ(rig.px16(70, 150), 0xFFFF) << "card";
    // The card covers x 20..119 and y 100..199, so this samples its top row and the next check its
    // left column, both away from the rounded corners.
    EXPECT_EQ(rig.px16(70, 100), 0xE71C) << "card border";
    EXPECT_EQ(rig.px16(20, 150), 0xE71C) << "card border";
}

TEST_F(RenderTest, RoundedCornersAreAntiAliasedAndShadowFallsBelow)
{
    lv_obj_t * btn = lv_btn_create(lv_scr_act());
    lv_obj_set_pos(btn, 40, 40);
    lv_obj_set_size(btn, 60, 40);
    draw();
    const uint16_t bg = 0xF7BE, blue = 0x24BE;
    EXPECT_EQ(rig.px16(40, 40), bg) << "outer corner pixel stays background";
    EXPECT_EQ(rig.px16(70, 40), blue) << "top edge";
    EXPECT_EQ(rig.px16(40, 60), blue) << "left edge";
    // Along the corner arc there are pixels between the two colours.
    int blended = 0;
    // The 8 x 8 window at the top left corner holds background outside the arc and blue inside it.
    // A pixel of neither colour is a blend; a hard-edged corner would give none.
    for(int y = 40; y < 48; y++)
        for(int x = 40; x < 48; x++) {
            uint16_t c = rig.px16(x, y);
            if(c != bg && c != blue) blended++;
        }
    EXPECT_GE(blended, 4);
    // The shadow darkens the rows just below the button but not above it.
    EXPECT_NE(rig.px16(70, 81), bg);
    // The button covers rows 40..79, so row 81 is the second row below it and row 37 the third
    // above. Together the two checks pin the downward offset of the shadow.
    EXPECT_EQ(rig.px16(70, 37), bg);
}

TEST_F(RenderTest, HalfOpacityOverWhite)
{
    lv_obj_set_style_bg_color(lv_scr_act(), lv_color_white(), 0);
    struct Case {
        uint32_t color;
        uint16_t expected;
    };
    // Each expected value is the colour mixed about half and half with white. For 0x2196F3 the
    // channels (4, 37, 30) and (31, 63, 31) average to roughly (17, 49, 30), which is 0x8E3E.
    const Case cases[] = {{0x2196F3, 0x8E3E}, {0x000000, 0x7BEF}, {0xFF0000, 0xFBEF}};
    int i = 0;
    for(const Case & c : cases) {
        lv_obj_t * o = plain(lv_scr_act(), 10 + 40 * i++, 10, 30, 30);
        lv_obj_set_style_bg_opa(o, LV_OPA_50, 0);
        lv_obj_set_style_bg_color(o, lv_color_hex(c.color), 0);
    }
    draw();
    for(int k = 0; k < 3; k++) {
        // Box k starts at x = 10 + 40k and is 30 wide, so 25 + 40k is its middle column.
        uint16_t got = rig.px16(25 + 40 * k, 25);
        // A distance of 1 is tolerated because blending may round a channel either way.
        EXPECT_LE(color_dist(got, cases[k].expected), 1) << std::hex << got << " vs " << cases[k].expected;
    }
}

TEST_F(RenderTest, LabelTextLeavesGlyphPixelsInTheTextColour)
{
    lv_obj_t * l = lv_label_create(lv_scr_act());
    lv_obj_set_pos(l, 10, 10);
    lv_label_set_text(l, "Hello");
    lv_obj_set_style_text_color(l, lv_color_hex(0xFF0000), 0);
    lv_obj_t * empty = lv_label_create(lv_scr_act());
    lv_obj_set_pos(empty, 10, 100);
    lv_label_set_text(empty, "");
    draw();
    lv_area_t a;
    lv_obj_get_coords(l, &a);
    // Area coordinates are inclusive, hence the <= in the loops below. One line of text with no
    // size set makes the label exactly one line high.
    EXPECT_EQ(lv_area_get_height(&a), lv_font_get_line_height(&ui_font_16));
    EXPECT_GT(lv_area_get_width(&a), 20);
    int red = 0, partial = 0;
    for(int y = a.y1; y <= a.y2; y++)
        for(int x = a.x1; x <= a.x2; x++) {
            uint16_t c = rig.px16(x, y);
            // Full coverage gives pure red, 0xF800. Whatever is neither red nor background must be
            // a partly covered glyph edge.
            if(c == 0xF800) red++;
            else if(c != 0xF7BE) partial++;
        }
    EXPECT_GT(red, 20) << "solid glyph pixels";
    EXPECT_GT(partial, 10) << "anti-aliased glyph edges";
    // Outside the label nothing was touched.
    EXPECT_EQ(rig.px16(a.x2 + 2, a.y1 + 5), 0xF7BE);
    // The area is reused for the empty label, which must leave no ink.
    lv_obj_get_coords(empty, &a);
    EXPECT_EQ(rig.count_not(a, 0xF7BE), 0);
}

TEST_F(RenderTest, SymbolBackgroundImageIsDrawnAsTextInTheRecolour)
{
    lv_obj_t * b = lv_obj_create(lv_scr_act());
    lv_obj_remove_style_all(b);
    lv_obj_set_pos(b, 20, 20);
    lv_obj_set_size(b, 40, 40);
    // LVGL tells a symbol from a file path by the first byte of the string. A symbol is drawn as a
    // glyph of the text font, and the recolour acts as its text colour.
    lv_obj_set_style_bg_img_src(b, LV_SYMBOL_PLUS, 0);
    lv_obj_set_style_bg_img_recolor(b, lv_color_hex(0x0000FF), 0);
    draw();
    int blue = 0;
    for(int y = 20; y < 60; y++)
        for(int x = 20; x < 60; x++)
            if(rig.px16(x, y) == 0x001F) blue++;
    EXPECT_GT(blue, 10) << "the symbol's glyph in the recolour";
    EXPECT_EQ(rig.px16(21, 21), 0xF7BE) << "centred, the corner untouched";
}

TEST_F(RenderTest, LabelAlignmentAndWrapping)
{
    lv_obj_t * l = lv_label_create(lv_scr_act());
    lv_obj_set_width(l, 100);
    lv_label_set_text(l, "one two three four five six");
    lv_obj_t * c = lv_label_create(lv_scr_act());
    lv_obj_set_pos(c, 0, 200);
    lv_obj_set_width(c, 300);
    lv_obj_set_style_text_align(c, LV_TEXT_ALIGN_CENTER, 0);
    lv_label_set_text(c, "mid");
    draw();
    // The width is fixed and the height is left to the content, so wrapping shows up as a height
    // of two lines.
    EXPECT_EQ(lv_obj_get_height(l), lv_font_get_line_height(&ui_font_16) * 2) << "wrapped into lines";
    EXPECT_EQ(lv_obj_get_width(l), 100);
    // Centred: the ink sits around x = 150.
    int min_x = 1000, max_x = -1;
    // Finds the leftmost and rightmost inked columns. With no ink the start values remain, and
    // (1000 - 1) / 2 = 499 fails the check below.
    for(int y = 200; y < 200 + 19; y++)
        for(int x = 0; x < 300; x++)
            if(rig.px16(x, y) != 0xF7BE) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
            }
    EXPECT_NEAR((min_x + max_x) / 2, 150, 3);
}

TEST_F(RenderTest, LabelLongModes)
{
    const char * text = "A rather long line of text that cannot fit";
    lv_obj_t * dot = lv_label_create(lv_scr_act());
    lv_obj_set_size(dot, 100, 19);
    lv_label_set_long_mode(dot, LV_LABEL_LONG_DOT);
    lv_label_set_text(dot, text);
    lv_obj_t * clip = lv_label_create(lv_scr_act());
    lv_obj_set_pos(clip, 0, 50);
    lv_obj_set_size(clip, 100, 19);
    lv_label_set_long_mode(clip, LV_LABEL_LONG_CLIP);
    lv_label_set_text(clip, text);
    lv_obj_t * circ = lv_label_create(lv_scr_act());
    lv_obj_set_pos(circ, 0, 100);
    // No height is set here, so the label's own height shows whether the text stayed on one line.
    lv_obj_set_width(circ, 100);
    lv_label_set_long_mode(circ, LV_LABEL_LONG_SCROLL_CIRCULAR);
    lv_label_set_text(circ, text);
    draw();
    EXPECT_STREQ(lv_label_get_text(dot), text) << "the text itself is not changed";
    EXPECT_EQ(lv_obj_get_height(circ), 19) << "scrolling labels keep one line";
    // Area members run x1, y1, x2, y2. Rows 20..45 lie between the dot label, which ends at row
    // 18, and the clip label, which starts at row 50.
    lv_area_t below = {0, 20, 150, 45};
    EXPECT_EQ(rig.count_not(below, 0xF7BE), 0) << "dot and clip modes stay inside their box";
    // The labels end at column 99, so this strip catches text spilling to the right from any of
    // the three.
    lv_area_t right = {101, 0, 150, 120};
    EXPECT_EQ(rig.count_not(right, 0xF7BE), 0);
    // The circular label moves with time.
    lv_area_t row = {0, 100, 99, 118};
    // The snapshot is stored row by row, and the comparison after the wait must walk the pixels in
    // the same order for k to match.
    std::vector<uint16_t> snap;
    for(int y = row.y1; y <= row.y2; y++)
        for(int x = row.x1; x <= row.x2; x++) snap.push_back(rig.px16(x, y));
    rig.run(500);
    int changed = 0, k = 0;
    for(int y = row.y1; y <= row.y2; y++)
        for(int x = row.x1; x <= row.x2; x++) changed += snap[k++] != rig.px16(x, y);
    EXPECT_GT(changed, 20);
    // 21.25 is exact in binary, so one decimal is a tie that goes to the even digit: 21.2, not
    // 21.3.
    lv_label_set_text_fmt(dot, "%.1f %s %d", 21.25, "C", 7);
    EXPECT_STREQ(lv_label_get_text(dot), "21.2 C 7");
}

TEST_F(RenderTest, ImageFromADescriptor)
{
    // The image keeps a pointer to the descriptor, which points to the pixels, so both are static
    // and outlive this function.
    static uint8_t px[4 * 3 * 2];
    // Pixels are stored low byte first. In rows of four, the first six red ones fill row 0 and
    // half of row 1; row 2 is all green.
    for(int i = 0; i < 12; i++) {
        uint16_t v = i < 6 ? 0xF800 : 0x07E0;
        px[2 * i] = (uint8_t)(v & 0xFF);
        px[2 * i + 1] = (uint8_t)(v >> 8);
    }
    static lv_img_dsc_t dsc;
    memset(&dsc, 0, sizeof(dsc));
    dsc.header.cf = LV_IMG_CF_TRUE_COLOR;
    dsc.header.w = 4;
    dsc.header.h = 3;
    dsc.data_size = sizeof(px);
    dsc.data = px;
    lv_obj_t * img = lv_img_create(lv_scr_act());
    lv_obj_set_pos(img, 50, 60);
    lv_img_set_src(img, &dsc);
    draw();
    EXPECT_EQ(lv_obj_get_width(img), 4);
    EXPECT_EQ(lv_obj_get_height(img), 3);
    EXPECT_EQ(rig.px16(50, 60), 0xF800);
    EXPECT_EQ(rig.px16(53, 60), 0xF800);
    EXPECT_EQ(rig.px16(53, 62), 0x07E0);
    EXPECT_EQ(rig.px16(54, 60), 0xF7BE);
    // Clearing the source must also repaint the place where the image was, so the background has
    // to come back.
    lv_img_set_src(img, nullptr);
    lv_refr_now(rig.disp);
    EXPECT_EQ(rig.px16(50, 60), 0xF7BE);
}

namespace {

// A one-file drive "P:" holding a 3 x 2 RGB565 BMP (rows bottom-up, padded to 4 bytes).
std::vector<uint8_t> bmp_file;
struct MemFile {
    size_t pos;
};
// A single handle is enough because the drive has one file. Each open rewinds it, so two opens at
// once would share a position.
MemFile the_file;

void build_bmp()
{
    const int w = 3, h = 2, row = 8; // 6 bytes of pixels, padded to 8
    // File header, info header and three colour masks: the pixels start at 66 and the whole file
    // is 66 + 2 * 8 = 82 bytes.
    uint32_t data_ofs = 14 + 40 + 12;
    uint32_t size = data_ofs + row * h;
    bmp_file.assign(size, 0);
    auto put16 = [](uint8_t * p, uint16_t v) { p[0] = (uint8_t)v; p[1] = (uint8_t)(v >> 8); };
    auto put32 = [](uint8_t * p, uint32_t v) { for(int i = 0; i < 4; i++) p[i] = (uint8_t)(v >> (8 * i)); };
    uint8_t * b = bmp_file.data();
    b[0] = 'B';
    b[1] = 'M';
    put32(b + 2, size);
    put32(b + 10, data_ofs);
    put32(b + 14, 40);
    put32(b + 18, w);
    // A positive height means rows are stored bottom-up, so the first stored row is the lowest on
    // screen.
    put32(b + 22, h);
    put16(b + 26, 1);
    put16(b + 28, 16);
    put32(b + 30, 3); // bit fields
    put32(b + 34, row * h);
    put32(b + 54, 0xF800);
    put32(b + 58, 0x07E0);
    put32(b + 62, 0x001F);
    // Bottom row (y = 1) blue, top row (y = 0) red.
    for(int x = 0; x < w; x++) {
        put16(b + data_ofs + 2 * x, 0x001F);
        put16(b + data_ofs + row + 2 * x, 0xF800);
    }
}

// The path arrives without the drive letter and colon. A null return reports that the file could
// not be opened.
void * fs_open(lv_fs_drv_t *, const char * path, lv_fs_mode_t)
{
    if(strcmp(path, "1.bmp") != 0) return nullptr;
    the_file.pos = 0;
    return &the_file;
}
lv_fs_res_t fs_close(lv_fs_drv_t *, void *) { return LV_FS_RES_OK; }
lv_fs_res_t fs_read(lv_fs_drv_t *, void * f, void * buf, uint32_t btr, uint32_t * br)
{
    MemFile * m = static_cast<MemFile *>(f);
    // Clamps the read to what is left: at position 80 of 82, a request for 8 bytes gives 2, and a
    // position past the end gives 0. A short read is still reported as OK.
    size_t n = std::min<size_t>(btr, bmp_file.size() - std::min(m->pos, bmp_file.size()));
    memcpy(buf, bmp_file.data() + m->pos, n);
    m->pos += n;
    if(br) *br = (uint32_t)n;
    return LV_FS_RES_OK;
}
lv_fs_res_t fs_seek(lv_fs_drv_t *, void * f, uint32_t pos, lv_fs_whence_t whence)
{
    MemFile * m = static_cast<MemFile *>(f);
    if(whence == LV_FS_SEEK_SET) m->pos = pos;
    else if(whence == LV_FS_SEEK_CUR) m->pos += pos;
    else m->pos = bmp_file.size() + pos;
    return LV_FS_RES_OK;
}
lv_fs_res_t fs_tell(lv_fs_drv_t *, void * f, uint32_t * pos)
{
    *pos = (uint32_t) static_cast<MemFile *>(f)->pos;
    return LV_FS_RES_OK;
}

} // namespace

TEST_F(RenderTest, BmpFileThroughTheDecoderAndADriveLetter)
{
    build_bmp();
    // LVGL keeps a pointer to the driver, so it must stay alive after the test body returns.
    static lv_fs_drv_t drv;
    lv_fs_drv_init(&drv);
    drv.letter = 'P';
    drv.open_cb = fs_open;
    drv.close_cb = fs_close;
    drv.read_cb = fs_read;
    drv.seek_cb = fs_seek;
    drv.tell_cb = fs_tell;
    lv_fs_drv_register(&drv);
    lv_obj_t * img = lv_img_create(lv_scr_act());
    lv_obj_set_pos(img, 100, 100);
    // Setting the source already reads the image size, so the file and the drive have to be ready
    // by now.
    lv_img_set_src(img, "P:1.bmp");
    lv_obj_t * missing = lv_img_create(lv_scr_act());
    lv_obj_set_pos(missing, 200, 200);
    lv_img_set_src(missing, "P:2.bmp");
    draw();
    EXPECT_EQ(lv_obj_get_width(img), 3);
    EXPECT_EQ(lv_obj_get_height(img), 2);
    EXPECT_EQ(rig.px16(100, 100), 0xF800);
    EXPECT_EQ(rig.px16(102, 101), 0x001F);
    EXPECT_EQ(lv_obj_get_width(missing), 0) << "an unknown picture shows nothing";
    EXPECT_EQ(rig.px16(200, 200), 0xF7BE);
}

TEST_F(RenderTest, BorderSidesOutlineAndGradient)
{
    lv_obj_set_style_bg_color(lv_scr_act(), lv_color_white(), 0);
    lv_obj_t * b = plain(lv_scr_act(), 10, 10, 40, 40);
    // With three pixels, the left side takes columns 10..12 and the bottom takes rows 47..49. The
    // samples below sit in the middle of each band.
    lv_obj_set_style_border_width(b, 3, 0);
    lv_obj_set_style_border_color(b, lv_color_black(), 0);
    lv_obj_set_style_border_side(b, LV_BORDER_SIDE_LEFT | LV_BORDER_SIDE_BOTTOM, 0);
    lv_obj_t * o = plain(lv_scr_act(), 100, 10, 40, 40);
    lv_obj_set_style_outline_width(o, 2, 0);
    lv_obj_set_style_outline_pad(o, 1, 0);
    lv_obj_set_style_outline_color(o, lv_color_hex(0xFF0000), 0);
    // An odd height of 101 gives rows 10..110 an exact middle, row 60, where black to white is mid
    // grey.
    lv_obj_t * g = plain(lv_scr_act(), 200, 10, 20, 101);
    lv_obj_set_style_bg_opa(g, LV_OPA_COVER, 0);
    lv_obj_set_style_bg_color(g, lv_color_black(), 0);
    lv_obj_set_style_bg_grad_color(g, lv_color_white(), 0);
    lv_obj_set_style_bg_grad_dir(g, LV_GRAD_DIR_VER, 0);
    draw();
    EXPECT_EQ(rig.px16(11, 30), 0x0000) << "left side";
    EXPECT_EQ(rig.px16(30, 48), 0x0000) << "bottom side";
    EXPECT_EQ(rig.px16(48, 30), 0xFFFF) << "no right side";
    EXPECT_EQ(rig.px16(30, 11), 0xFFFF) << "no top side";
    EXPECT_EQ(o->ext_draw_size, 3) << "outline width plus pad";
    // The box starts at row 10, so the pad is row 9 and the outline covers rows 7 and 8.
    EXPECT_EQ(rig.px16(120, 7), 0xF800) << "outline outside the pad";
    EXPECT_EQ(rig.px16(120, 9), 0xFFFF) << "the pad stays clear";
    EXPECT_EQ(rig.px16(210, 10), 0x0000);
    EXPECT_EQ(rig.px16(210, 110), 0xFFFF);
    EXPECT_LE(color_dist(rig.px16(210, 60), 0x7BEF), 1) << "half way down";
}
