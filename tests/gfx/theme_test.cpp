// The default theme's style values per widget, part and state, and the geometry they give.
#include "gfx_test_util.h"

using namespace gfxtest;

namespace {

// Pins down what the default theme gives each widget, by reading computed style values and by
// checking the coordinates and pixels that follow from them. in_state puts an object into a state,
// lets the transitions run out, reads one property and takes the state away again. The later tests
// cover what children receive from their parents: the colour filter of a button's state, and
// opacity, which can be looked up for one level or multiplied over the whole chain.
class ThemeTest : public GfxTest {
protected:
    void SetUp() override { rig.start(false); }
    // The value of a property of `part` while the object is in `state` (transitions ended).
    int32_t in_state(lv_obj_t * obj, lv_part_t part, lv_state_t state, lv_style_prop_t prop)
    {
        if(state) lv_obj_add_state(obj, state);
        // State changes may be animated by the theme. A value read too early would lie between the
        // old and the new one.
        rig.run(1000);
        int32_t v = lv_obj_get_style_prop(obj, part, prop).num;
        if(state) lv_obj_clear_state(obj, state);
        // Lets the way back end as well, so the next case on the same object starts from its
        // resting values.
        rig.run(1000);
        return v;
    }
};

const char * kMsgBtns[] = {"OK", "Cancel", ""};

} // namespace

TEST_F(ThemeTest, StyleValuesOfEachWidgetPartAndState)
{
    lv_obj_t * scr = lv_scr_act();
    lv_obj_t * btn = lv_btn_create(scr);
    lv_obj_t * bm = lv_btnmatrix_create(scr);
    lv_obj_t * sw = lv_switch_create(scr);
    lv_obj_t * ta = lv_textarea_create(scr);
    lv_obj_t * dd = lv_dropdown_create(scr);
    lv_obj_t * spin = lv_spinbox_create(scr);
    // Without a parent the message box makes its own backdrop and sits on it, which is why the
    // backdrop is found as the parent of the box.
    lv_obj_t * mbox = lv_msgbox_create(nullptr, "Title", "Text", kMsgBtns, true);
    lv_obj_t * mbtns = lv_msgbox_get_btns(mbox);
    lv_obj_t * backdrop = lv_obj_get_parent(mbox);

    struct Case {
        const char * what;
        lv_obj_t * obj;
        lv_part_t part;
        lv_state_t state;
        lv_style_prop_t prop;
        int32_t expect;
    };
    const Case cases[] = {
        {"button shadow offset", btn, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_SHADOW_OFS_Y, 2},
        {"button shadow width", btn, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_SHADOW_WIDTH, 2},
        {"pressed button filter", btn, LV_PART_MAIN, LV_STATE_PRESSED, LV_STYLE_COLOR_FILTER_OPA, 35},
        {"disabled button filter", btn, LV_PART_MAIN, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA, LV_OPA_50},
        {"matrix padding", bm, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_TOP, 13},
        {"matrix padding", bm, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_LEFT, 13},
        {"matrix row gap", bm, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_ROW, 8},
        {"matrix column gap", bm, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_COLUMN, 8},
        {"matrix item shadow offset", bm, LV_PART_ITEMS, LV_STATE_DEFAULT, LV_STYLE_SHADOW_OFS_Y, 2},
        {"disabled matrix item filter", bm, LV_PART_ITEMS, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA, LV_OPA_50},
        {"disabled switch filter", sw, LV_PART_MAIN, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA, LV_OPA_50},
        {"disabled switch indicator filter", sw, LV_PART_INDICATOR, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA,
         LV_OPA_50},
        {"disabled switch knob filter", sw, LV_PART_KNOB, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA, LV_OPA_50},
        {"disabled text area filter", ta, LV_PART_MAIN, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA, LV_OPA_50},
        {"disabled text area cursor filter", ta, LV_PART_CURSOR, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA,
         LV_OPA_50},
        {"focused text area cursor", ta, LV_PART_CURSOR, LV_STATE_FOCUSED, LV_STYLE_BORDER_WIDTH, 2},
        {"pressed drop-down filter", dd, LV_PART_MAIN, LV_STATE_PRESSED, LV_STYLE_COLOR_FILTER_OPA, 35},
        {"pressed drop-down indicator filter", dd, LV_PART_INDICATOR, LV_STATE_PRESSED, LV_STYLE_COLOR_FILTER_OPA,
         35},
        {"focused spin box cursor has no border", spin, LV_PART_CURSOR, LV_STATE_FOCUSED, LV_STYLE_BORDER_WIDTH, 0},
        {"focused spin box cursor keeps its padding", spin, LV_PART_CURSOR, LV_STATE_FOCUSED, LV_STYLE_PAD_LEFT, 0},
        {"spin box cursor colour", spin, LV_PART_CURSOR, LV_STATE_DEFAULT, LV_STYLE_BG_COLOR, 0x24BE},
        {"message box button row padding", mbtns, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_TOP, 3},
        {"message box button row padding", mbtns, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_RIGHT, 3},
        {"message box button row gap", mbtns, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_PAD_COLUMN, 8},
        {"message box button row clips no corner", mbtns, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_CLIP_CORNER, 0},
        {"disabled message box button filter", mbtns, LV_PART_ITEMS, LV_STATE_DISABLED, LV_STYLE_COLOR_FILTER_OPA,
         LV_OPA_50},
        {"backdrop colour", backdrop, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_BG_COLOR, 0x9CF3},
        {"backdrop opacity", backdrop, LV_PART_MAIN, LV_STATE_DEFAULT, LV_STYLE_BG_OPA, LV_OPA_50},
    };
    for(const Case & c : cases) {
        int32_t v = in_state(c.obj, c.part, c.state, c.prop);
        // The value is a union and a colour fills just its low 16 bits, so the rest is masked off
        // before comparing.
        if(c.prop == LV_STYLE_BG_COLOR) v &= 0xFFFF;
        EXPECT_EQ(v, c.expect) << c.what;
    }
}

TEST_F(ThemeTest, MatrixButtonsStartAtThePaddingFromTheOuterEdge)
{
    // The border does not push the buttons in: they span the content width from the padding.
    static const char * map[] = {"1", "2", "3", "\n", "4", "5", "6", "\n", "Clear", "OK", ""};
    lv_obj_t * m = lv_btnmatrix_create(lv_scr_act());
    lv_btnmatrix_set_map(m, map);
    lv_obj_set_pos(m, 10, 20);
    lv_obj_set_size(m, 300, 240);
    // Buttons are counted from 0 without the line breaks, so 7 is "OK". It gets two width units
    // against one for "Clear".
    lv_btnmatrix_set_btn_width(m, 7, 2);
    rig.settle();
    // These areas are relative to the matrix's own corner, so its position of (10, 20) is added
    // only for the pixel checks.
    const lv_area_t * a = reinterpret_cast<lv_btnmatrix_t *>(m)->button_areas;
    // The content is 270 wide: 300 less 13 padding and 2 border on each side. Two gaps of 8 leave
    // 254 for three buttons, and its thirds, rounded down, fall at 84 and 169. So the first button
    // covers 13 to 96 and the second starts at 13 + 84 + 8 = 105. The last row has one gap, 262
    // pixels and three units: 87 for "Clear", the rest for "OK".
    const lv_area_t expect[] = {
        {13, 13, 96, 76},    {105, 13, 189, 76},   {198, 13, 282, 76},
        {13, 85, 96, 149},   {105, 85, 189, 149},  {198, 85, 282, 149},
        {13, 158, 99, 222},  {108, 158, 282, 222},
    };
    for(int i = 0; i < 8; i++) {
        EXPECT_EQ(a[i].x1, expect[i].x1) << i;
        EXPECT_EQ(a[i].y1, expect[i].y1) << i;
        EXPECT_EQ(a[i].x2, expect[i].x2) << i;
        EXPECT_EQ(a[i].y2, expect[i].y2) << i;
    }
    // Drawn where the areas are: the first button's top left inside its rounding, and the gap.
    EXPECT_EQ(rig.px16(10 + 13 + 20, 20 + 13 + 1), 0xE71C);
    // Column 100 of the matrix lies between the first button's end at 96 and the second's start at
    // 105.
    EXPECT_EQ(rig.px16(10 + 100, 20 + 40), 0xFFFF) << "column gap";
}

TEST_F(ThemeTest, HiddenDropDownListHasThePlainObjectSize)
{
    lv_obj_t * dd = lv_dropdown_create(lv_scr_act());
    lv_obj_set_pos(dd, 10, 360);
    rig.settle();
    lv_obj_t * list = lv_dropdown_get_list(dd);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(lv_obj_has_flag(list, LV_OBJ_FLAG_HIDDEN));
    lv_obj_update_layout(list);
    // The list takes a size from its options when it is opened. Until then it has the size of a
    // plain object.
    EXPECT_EQ(lv_obj_get_width(list), 130);
    EXPECT_EQ(lv_obj_get_height(list), 130);
}

TEST_F(ThemeTest, ButtonCaptionsTakeTheButtonsStateFilter)
{
    // The colour filter passes to the children and to parts without one of their own, so a
    // caption dims with its pressed or disabled button.
    struct Case {
        lv_state_t state;
        int32_t opa;
    } cases[] = {{LV_STATE_DEFAULT, 0}, {LV_STATE_PRESSED, 35}, {LV_STATE_DISABLED, LV_OPA_50}};
    for(const Case & c : cases) {
        lv_obj_t * btn = lv_btn_create(lv_scr_act());
        lv_obj_t * caption = lv_label_create(btn);
        // The state goes on the button alone. The caption stays in its default state, so a filter
        // found on it has come from the button.
        if(c.state) lv_obj_add_state(btn, c.state);
        rig.run(1000);
        EXPECT_EQ(lv_obj_get_style_color_filter_opa(caption, LV_PART_MAIN), c.opa) << c.state;
        // The opacity is of no use without the filter it belongs to, so the caption must get the
        // same descriptor as well.
        EXPECT_EQ(lv_obj_get_style_color_filter_dsc(caption, LV_PART_MAIN),
                  lv_obj_get_style_color_filter_dsc(btn, LV_PART_MAIN))
            << c.state;
        lv_obj_del(btn);
    }
}

TEST_F(ThemeTest, ChildrenTakeTheirParentsOpacity)
{
    // A caption on a faded card fades with it: its text is mixed like the card's background.
    lv_obj_t * card = lv_obj_create(lv_scr_act());
    lv_obj_set_pos(card, 20, 20);
    lv_obj_set_size(card, 200, 100);
    lv_obj_set_style_opa(card, LV_OPA_40, 0);
    lv_obj_t * caption = lv_label_create(card);
    lv_obj_t * own = lv_label_create(card);
    // A value of its own ends the lookup at the label, even though the card above is faded.
    lv_obj_set_style_opa(own, LV_OPA_COVER, 0);
    rig.run(1000);
    EXPECT_EQ(lv_obj_get_style_opa(caption, LV_PART_MAIN), LV_OPA_40);
    EXPECT_EQ(lv_obj_get_style_opa(own, LV_PART_MAIN), LV_OPA_COVER) << "its own value wins";
    // Inheritance runs downwards: the faded card must not change the screen it lies on.
    EXPECT_EQ(lv_obj_get_style_opa(lv_scr_act(), LV_PART_MAIN), LV_OPA_COVER);
}

TEST_F(ThemeTest, OpacityOfEveryLevelMultipliesInShallowAndDeepTrees)
{
    // Each level counts with its own opacity or, without one, its nearest ancestor's.
    for(int depth : {3, 20, 40}) {
        lv_obj_t * top = lv_obj_create(lv_scr_act());
        lv_obj_t * o = top;
        for(int i = 1; i < depth; i++) {
            o = lv_obj_create(o);
            if(i == 1) lv_obj_set_style_opa(o, 200, 0);
            // With depth 3 this is level 1 again and replaces the 200. With 20 and 40 the levels
            // between keep inheriting 200, and the last two have 128.
            if(i == depth - 2) lv_obj_set_style_opa(o, 128, 0);
        }
        uint32_t expect = LV_OPA_COVER;
        // Walks from the innermost object up to the screen. The order matters, since each step
        // drops the fraction. For depth 3: 255 * 128 >> 8 = 127, then 127 * 128 >> 8 = 63, and the
        // opaque levels above change nothing.
        for(const lv_obj_t * l = o; l; l = lv_obj_get_parent(l)) {
            lv_opa_t v = lv_obj_get_style_opa(l, LV_PART_MAIN);
            // Nearly opaque levels are skipped. Multiplying by 255 would already turn 255 into 254
            // and darken deep trees for no reason.
            if(v < LV_OPA_MAX) expect = (expect * v) >> 8;
        }
        // A result too faint to see is reported as 0. The deep trees get there, as some twenty
        // factors of 200 / 256 wear 63 down to nothing.
        EXPECT_EQ(lv_obj_get_style_opa_recursive(o, LV_PART_MAIN), expect <= LV_OPA_MIN ? 0 : expect) << depth;
        // Guards the test itself: the set opacities must really have reached the product.
        EXPECT_LT(expect, 128u) << depth;
        lv_obj_del(top);
    }
}
