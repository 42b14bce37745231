// Renderer rules: colour blending, shadow fall-off, edge smoothing and glyph placement.
#include "gfx_test_util.h"

using namespace gfxtest;

namespace {

class DrawSwTest : public GfxTest {
protected:
    void SetUp() override { rig.start(false); }
};

lv_obj_t * plain(lv_obj_t * parent, int x, int y, int w, int h, uint16_t color, lv_opa_t opa)
{
    lv_obj_t * o = lv_obj_create(parent);
    lv_obj_remove_style_all(o);
    lv_obj_set_pos(o, (lv_coord_t)x, (lv_coord_t)y);
    lv_obj_set_size(o, (lv_coord_t)w, (lv_coord_t)h);
    lv_color_t c;
    c.full = color;
    lv_obj_set_style_bg_color(o, c, 0);
    lv_obj_set_style_bg_opa(o, opa, 0);
    return o;
}

} // namespace

// A translucent fill weighs its colour in steps of 1/32 of the opacity and truncates each channel.
TEST_F(DrawSwTest, TranslucentFillWeighsInStepsAndTruncates)
{
    struct Case {
        uint16_t fg, bg;
        lv_opa_t opa;
        uint16_t expected;
    };
    const Case cases[] = {
        {0x9CF3, 0xF7BE, 127, 0xC638}, {0x9CF3, 0xF7BE, 128, 0xC638}, {0x24BE, 0xF7BE, 64, 0xBEDE},
        {0x24BE, 0xF7BE, 191, 0x555E}, {0xF206, 0xF7BE, 64, 0xF637},  {0x0000, 0xF7BE, 127, 0x73CE},
        {0x9CF3, 0xFFFF, 64, 0xDF1B},  {0x9CF3, 0xFFFF, 191, 0xAD95}, {0x24BE, 0xFFFF, 127, 0x8E3E},
        {0x9CF3, 0xF7BE, 50, 0xDF1B},  {0x24BE, 0x0000, 50, 0x00C5},  {0xFFFF, 0x0000, 191, 0xBDF7},
        {0x9CF3, 0xF7BE, 1, 0xF7BE},   {0x9CF3, 0xF7BE, 254, 0x9CF3},
    };
    lv_obj_remove_style_all(lv_scr_act());
    int i = 0;
    for(const Case & c : cases) {
        int x = 10 + (i % 10) * 24, y = 10 + (i / 10) * 24;
        lv_obj_t * under = plain(lv_scr_act(), x, y, 20, 20, c.bg, LV_OPA_COVER);
        plain(under, 0, 0, 20, 20, c.fg, c.opa);
        i++;
    }
    rig.settle();
    i = 0;
    for(const Case & c : cases) {
        int x = 10 + (i % 10) * 24, y = 10 + (i / 10) * 24;
        EXPECT_EQ(rig.px16(x + 10, y + 10), c.expected)
            << std::hex << c.fg << " over " << c.bg << " at " << std::dec << (int)c.opa;
        i++;
    }
}

namespace {

lv_color_t to_red(const lv_color_filter_dsc_t *, lv_color_t, lv_opa_t) { return lv_color_hex(0xFF0000); }

} // namespace

// An object's colour filter also reaches its children: their text and backgrounds are filtered.
TEST_F(DrawSwTest, ColourFilterIsInheritedByChildren)
{
    static lv_color_filter_dsc_t filter;
    lv_color_filter_dsc_init(&filter, to_red);
    lv_obj_t * parent = plain(lv_scr_act(), 10, 10, 200, 100, 0x001F, LV_OPA_COVER);
    lv_obj_set_style_color_filter_dsc(parent, &filter, 0);
    lv_obj_set_style_color_filter_opa(parent, LV_OPA_COVER, 0);
    plain(parent, 10, 10, 20, 20, 0x07E0, LV_OPA_COVER);
    lv_obj_t * label = lv_label_create(parent);
    lv_obj_set_pos(label, 50, 10);
    lv_label_set_text(label, "Text");
    lv_obj_set_style_text_color(label, lv_color_white(), 0);
    rig.settle();
    EXPECT_EQ(rig.px16(15, 15), 0xF800) << "the parent";
    EXPECT_EQ(rig.px16(30, 30), 0xF800) << "a child's background";
    int white = 0, red = 0;
    for(int y = 20; y < 39; y++)
        for(int x = 60; x < 100; x++) {
            white += rig.px16(x, y) == 0xFFFF;
            red += rig.px16(x, y) == 0xF800;
        }
    EXPECT_EQ(white, 0) << "no glyph pixel keeps the unfiltered colour";
    EXPECT_EQ(red, 40 * 19);
}

namespace {

lv_obj_t * shadowed(int x, int y, int w, int h, int radius, int width, int spread, int ofs, uint16_t color,
                    lv_opa_t opa)
{
    lv_obj_t * o = plain(lv_scr_act(), x, y, w, h, 0xFFFF, LV_OPA_COVER);
    lv_obj_set_style_radius(o, (lv_coord_t)radius, 0);
    lv_obj_set_style_shadow_width(o, (lv_coord_t)width, 0);
    lv_obj_set_style_shadow_spread(o, (lv_coord_t)spread, 0);
    lv_obj_set_style_shadow_ofs_x(o, (lv_coord_t)ofs, 0);
    lv_obj_set_style_shadow_ofs_y(o, (lv_coord_t)ofs, 0);
    lv_color_t c;
    c.full = color;
    lv_obj_set_style_shadow_color(o, c, 0);
    lv_obj_set_style_shadow_opa(o, opa, 0);
    return o;
}

} // namespace

// A shadow is the spread shape blurred twice by a box of about half its width: an S-shaped fall-off
// centred on the shape's edge that reaches one box width beyond it; corners keep the object's radius.
TEST_F(DrawSwTest, ShadowFallsOffAsATwiceBlurredEdge)
{
    lv_obj_set_style_bg_color(lv_scr_act(), lv_color_hex(0xF7F7F7), 0);
    shadowed(180, 240, 120, 80, 20, 10, 4, 0, 0x001F, LV_OPA_COVER);
    lv_obj_t * wide = shadowed(20, 240, 120, 80, 7, 25, 0, 8, 0x0000, LV_OPA_60);
    lv_obj_set_style_border_width(wide, 2, 0);
    lv_obj_set_style_border_color(wide, lv_color_hex(0xE0E0E0), 0);
    shadowed(20, 20, 120, 50, 7, 2, 0, 2, 0x9CF3, LV_OPA_50);
    rig.settle();
    const uint16_t side[] = {0x003E, 0x18FE, 0x39FE, 0x631E, 0x8C9E, 0xB5BE, 0xD6BE, 0xEF7E, 0xF7BE};
    for(int i = 0; i < 9; i++) EXPECT_EQ(rig.px16(300 + i, 280), side[i]) << "right of the blue shadow, +" << i;
    const uint16_t corner[] = {0xF7BE, 0xF7BE, 0xF7BE, 0xF7BE, 0xF7BE, 0xF7BE,
                               0xF7BE, 0xEF7E, 0xCE7E, 0x94DE, 0x5ADE, 0x213E};
    // (each within one step of the blur's opacity: the sampled corner coverage blurs a shade off)
    for(int i = 0; i < 12; i++)
        EXPECT_LE(color_dist(rig.px16(172 + i, 232 + i), corner[i]), 2) << "corner diagonal, " << i;
    // The wide black one, below the object (each pixel within one step of blending rounding).
    const uint16_t below[] = {0x738E, 0x73CE, 0x73CE, 0x7C0F, 0x8450, 0x94D2, 0x9CF3, 0xAD75, 0xB5B6, 0xBDF7,
                              0xCE79, 0xD6BA, 0xDEFB, 0xDEFB, 0xE73C, 0xEF7D, 0xEF7D, 0xF7BE, 0xF7BE, 0xF7BE};
    for(int i = 0; i < 20; i++) EXPECT_LE(color_dist(rig.px16(80, 320 + i), below[i]), 2) << "below, +" << i;
    // An odd width blurs the second time with a box one wider: the edge of the wide one is exact.
    const uint16_t right[] = {0x9D13, 0xAD75, 0xB5B6, 0xBDF7};
    for(int i = 0; i < 4; i++) EXPECT_EQ(rig.px16(146 + i, 280), right[i]) << "right, +" << i;
    // The first blur keeps 8 bits of precision, the second rounds.
    EXPECT_EQ(rig.px16(141, 280), 0x7BCF);
    EXPECT_EQ(rig.px16(150, 280), 0xCE79);
    EXPECT_EQ(rig.px16(80, 330), 0xCE79);
    // Two pixels wide: no blur at all, the shape itself two rows lower.
    EXPECT_EQ(rig.px16(80, 70), 0xC638);
    EXPECT_EQ(rig.px16(80, 71), 0xC638);
    EXPECT_EQ(rig.px16(80, 72), 0xF7BE);
}

// A label draws a quarter of its line height beyond its box: a label set lower than its line
// still shows the line's capitals whole, and nothing lies further out.
TEST_F(DrawSwTest, LabelDrawsAQuarterLineBeyondItsBox)
{
    lv_obj_t * l = lv_label_create(lv_scr_act());
    lv_obj_set_pos(l, 20, 20);
    lv_label_set_text(l, "EEPROM: OK");
    lv_obj_set_style_text_font(l, &ui_font_14, 0);
    lv_obj_set_height(l, 12);
    rig.settle();
    const int ext = lv_font_get_line_height(&ui_font_14) / 4;
    EXPECT_EQ(l->ext_draw_size, ext);
    lv_area_t a;
    lv_obj_get_coords(l, &a);
    lv_area_t beyond = {a.x1, (lv_coord_t)(a.y2 + 1), a.x2, (lv_coord_t)(a.y2 + ext)};
    EXPECT_GT(rig.count_not(beyond, 0xF7BE), 10) << "the bottom of the capitals below the box";
    lv_area_t further = {0, (lv_coord_t)(a.y2 + ext + 1), 319, 100};
    EXPECT_EQ(rig.count_not(further, 0xF7BE), 0);
}

// Corner smoothing of opaque shapes: a pixel's coverage counts 4 x 4 samples of the circle (16 each),
// and the pixel the diagonal crosses takes its own, coarser coverage. The expected pixels are the
// top-left corners of a radius-7 shape (blue on the screen colour) and of a 24 px round knob (white
// on blue).
TEST_F(DrawSwTest, CornerCoverageCountsSixteenSamplesPerPixel)
{
    lv_obj_remove_style_all(lv_scr_act());
    lv_obj_t * ground = plain(lv_scr_act(), 0, 0, 320, 200, 0xF7BE, LV_OPA_COVER);
    lv_obj_t * small = plain(ground, 20, 20, 120, 50, 0x24BE, LV_OPA_COVER);
    lv_obj_set_style_radius(small, 7, 0);
    lv_obj_t * track = plain(ground, 180, 20, 40, 40, 0x24BE, LV_OPA_COVER);
    lv_obj_t * knob = plain(track, 5, 3, 25, 24, 0xFFFF, LV_OPA_COVER);
    lv_obj_set_style_radius(knob, LV_RADIUS_CIRCLE, 0);
    rig.settle();
    struct Corner {
        const char * what;
        int x, y, n;
        std::vector<uint16_t> px; // n x n, rows from the top
    };
    const Corner corners[] = {
        {"radius 7", 20, 20, 5,
         {0xF7BE, 0xF7BE, 0xF7BE, 0xE77E, 0x8E3E, 0xF7BE, 0xF7BE, 0xBEFE, 0x2CDE, 0x24BE, 0xF7BE, 0xBEFE,
          0x2CDE, 0x24BE, 0x24BE, 0xE77E, 0x2CDE, 0x24BE, 0x24BE, 0x24BE, 0x8E3E, 0x24BE, 0x24BE, 0x24BE,
          0x24BE}},
        {"radius 12", 185, 23, 8,
         {0x24BE, 0x24BE, 0x24BE, 0x24BE, 0x24BE, 0x24BE, 0x24BE, 0x3D1E, 0x24BE, 0x24BE, 0x24BE, 0x24BE, 0x24BE,
          0x2CDE, 0xA6BE, 0xFFFF, 0x24BE, 0x24BE, 0x24BE, 0x24BE, 0x557E, 0xEFBE, 0xFFFF, 0xFFFF, 0x24BE, 0x24BE,
          0x24BE, 0x7E1E, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x24BE, 0x24BE, 0x557E, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
          0xFFFF, 0x24BE, 0x2CDE, 0xEFBE, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x24BE, 0xA6BE, 0xFFFF, 0xFFFF,
          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x3D1E, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
    };
    for(const Corner & c : corners)
        for(int j = 0; j < c.n; j++)
            for(int i = 0; i < c.n; i++)
                EXPECT_EQ(rig.px16(c.x + i, c.y + j), c.px[(size_t)(j * c.n + i)])
                    << c.what << " at " << i << "," << j << ": " << std::hex << rig.px16(c.x + i, c.y + j);
}

// Translucent rounded shapes: the straight middle rows of a fill and the straight bands of a
// border blend as plain fills, while the corner rows and corner squares blend by coverage, which
// rounds differently.
TEST_F(DrawSwTest, TranslucentCornersBlendByCoverageStraightPartsAsPlainFills)
{
    lv_obj_t * f = plain(lv_scr_act(), 10, 350, 140, 100, 0x001F, LV_OPA_50);
    lv_obj_set_style_radius(f, 8, 0);
    lv_obj_t * b = plain(lv_scr_act(), 10, 120, 140, 90, 0, LV_OPA_COVER);
    lv_obj_set_style_bg_color(b, lv_color_hex(0x30A050), 0);
    lv_obj_set_style_radius(b, 30, 0);
    lv_obj_set_style_border_width(b, 6, 0);
    lv_obj_set_style_border_color(b, lv_color_hex(0x202080), 0);
    lv_obj_set_style_border_opa(b, LV_OPA_50, 0);
    rig.settle();
    EXPECT_EQ(rig.px16(80, 352), 0x7BDE) << "corner row of the fill";
    EXPECT_EQ(rig.px16(30, 400), 0x73DE) << "middle row of the fill";
    EXPECT_EQ(rig.px16(80, 122), 0x22ED) << "top band of the border";
    EXPECT_EQ(rig.px16(12, 160), 0x22ED) << "left band of the border";
    EXPECT_EQ(rig.px16(18, 135), 0x2B0D) << "corner of the border";
}

// The shadow is cut out under the background only: where an opaque border of more than a pixel
// overlaps the background by one, the border's smoothed corner pixels show the shadow through.
TEST_F(DrawSwTest, ShadowShowsThroughTheSmoothedCornerOfABorder)
{
    lv_obj_t * o = shadowed(180, 240, 120, 80, 20, 10, 4, 0, 0x001F, LV_OPA_COVER);
    lv_obj_set_style_border_width(o, 2, 0);
    lv_obj_set_style_border_color(o, lv_color_hex(0xE0E0E0), 0);
    rig.settle();
    struct Px {
        int x, y;
        uint16_t expected;
    };
    const Px corner[] = {{187, 244, 0x739D}, {186, 245, 0x8C7D}, {184, 247, 0x739D}};
    for(const Px & p : corner)
        EXPECT_LE(color_dist(rig.px16(p.x, p.y), p.expected), 5) << p.x << "," << p.y << ": " << std::hex
                                                                 << rig.px16(p.x, p.y);
}

// Opacity is inherited: a child of a translucent object has that opacity itself and is drawn at the
// product of its own and its parent's, so a label in a 40 % object shows its text at about 16 %.
TEST_F(DrawSwTest, OpacityIsInheritedAndMultipliesWithTheParents)
{
    lv_obj_t * parent = plain(lv_scr_act(), 10, 10, 100, 50, 0xFFFF, LV_OPA_COVER);
    lv_obj_set_style_opa(parent, LV_OPA_40, 0);
    lv_obj_t * child = plain(parent, 10, 10, 20, 20, 0x0000, LV_OPA_COVER);
    rig.settle();
    EXPECT_EQ(lv_obj_get_style_opa(child, LV_PART_MAIN), LV_OPA_40);
    // White at 40 % over the screen, then black at 40 % of 40 % over that.
    uint16_t got = rig.px16(30, 30);
    EXPECT_LE(color_dist(got, 0xCE79), 1) << std::hex << got;
}
