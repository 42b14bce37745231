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
