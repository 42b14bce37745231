// Button matrix: maps, layout, control bits, event order with long presses and slides, colours.
#include "widget_fixture.h"

#include <cstring>

using namespace gfxtest;
using V = std::vector<std::string>;

namespace {

// Button counts and areas are read from the widget's own struct, colours from the drawn frame, and
// the order of events from the fixture's log.
class BtnmTest : public WidgetTest {
protected:
    // A matrix without padding or gaps so that button areas are simple fractions.
    lv_obj_t * bare(int x, int y, int w, int h)
    {
        // The theme's padding, gaps and border are zeroed, so that a width of 300 shared by three
        // equal buttons gives exactly 100 pixels each.
        lv_obj_t * m = lv_btnmatrix_create(scr);
        lv_obj_set_style_pad_all(m, 0, 0);
        lv_obj_set_style_pad_row(m, 0, 0);
        lv_obj_set_style_pad_column(m, 0, 0);
        lv_obj_set_style_border_width(m, 0, 0);
        place(m, x, y, w, h);
        return m;
    }
    // The cast works because an LVGL widget struct begins with its lv_obj_t. The area is relative
    // to the matrix, not to the screen, and is returned as a copy: after a new layout it has to be
    // fetched again. The index is not checked, so i must be below the button count.
    static lv_area_t area(lv_obj_t * m, uint16_t i) { return reinterpret_cast<lv_btnmatrix_t *>(m)->button_areas[i]; }
};

// Kept at namespace scope because the matrix stores the pointer and does not copy the map.
const char * kRow3[] = {"A", "B", "C", ""};

} // namespace

TEST_F(BtnmTest, DefaultMapAndTextLookupSkipsRowBreaks)
{
    lv_obj_t * m = lv_btnmatrix_create(scr);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(lv_obj_check_type(m, &lv_btnmatrix_class));
    const char * expect[] = {"Btn1", "Btn2", "Btn3", "Btn4", "Btn5"};
    for(uint16_t i = 0; i < 5; i++) EXPECT_STREQ(lv_btnmatrix_get_btn_text(m, i), expect[i]) << i;
    EXPECT_EQ(lv_btnmatrix_get_btn_text(m, 5), nullptr);
    EXPECT_EQ(lv_btnmatrix_get_btn_text(m, LV_BTNMATRIX_BTN_NONE), nullptr);
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(m), LV_BTNMATRIX_BTN_NONE);
    // Five buttons in two rows mean that the default map holds a row break, yet the indexes above
    // run from 0 to 4 without a hole.
    EXPECT_EQ(reinterpret_cast<lv_btnmatrix_t *>(m)->row_cnt, 2);
}

TEST_F(BtnmTest, MapsOfEveryShape)
{
    struct Case {
        std::vector<const char *> map;
        uint16_t buttons, rows;
        const char * last; // text of the last button
    };
    // The row count is the number of row breaks plus one, so even a map without buttons has one
    // row, and two breaks in a row leave an empty one between them.
    const Case cases[] = {
        {{"A", ""}, 1, 1, "A"},
        {{""}, 0, 1, nullptr},
        {{"A", "B", "\n", "C", ""}, 3, 2, "C"},
        {{"A", "\n", "\n", "B", ""}, 2, 3, "B"}, // an empty row
        {{"1", "2", "3", "\n", "4", "5", "6", "\n", "7", "8", "9", "\n", "x", "0", "y", ""}, 12, 4, "y"},
        {{"Two\nlines", ""}, 1, 1, "Two\nlines"}, // a line feed inside a text is no row break
    };
    for(const Case & c : cases) {
        // A copy, as the case is const and the setter takes a map of non-const pointers. The
        // matrix goes on using this vector, so it is deleted at the end of the pass, before the
        // vector goes away.
        std::vector<const char *> map = c.map;
        lv_obj_t * m = bare(0, 0, 300, 200);
        lv_btnmatrix_set_map(m, map.data());
        auto * b = reinterpret_cast<lv_btnmatrix_t *>(m);
        EXPECT_EQ(b->btn_cnt, c.buttons) << c.map[0];
        EXPECT_EQ(b->row_cnt, c.rows) << c.map[0];
        EXPECT_EQ(lv_btnmatrix_get_map(m), map.data());
        // Without buttons there is no last one to look up: 0 - 1 would wrap to 65535.
        if(c.buttons) {
            EXPECT_STREQ(lv_btnmatrix_get_btn_text(m, (uint16_t)(c.buttons - 1)), c.last);
        }
        EXPECT_EQ(lv_btnmatrix_get_btn_text(m, c.buttons), nullptr);
        draw(); // drawing any shape is safe
        lv_obj_del(m);
    }
}

TEST_F(BtnmTest, MapIsKeptByPointer)
{
    const char * map[] = {"A", "B", ""};
    lv_obj_t * m = bare(0, 0, 200, 50);
    lv_btnmatrix_set_map(m, map);
    // The array is changed after the map was set, so the new text can only be seen if the widget
    // still reads the caller's array.
    map[1] = "Changed";
    EXPECT_STREQ(lv_btnmatrix_get_btn_text(m, 1), "Changed");
}

TEST_F(BtnmTest, ButtonsShareRowsByRelativeWidth)
{
    const char * map[] = {"A", "B", "C", "\n", "D", ""};
    lv_obj_t * m = bare(10, 20, 300, 100);
    lv_btnmatrix_set_map(m, map);
    // Edges are inclusive. Three equal buttons in 300 pixels span 0 to 99, 100 to 199 and 200 to
    // 299, and two rows in 100 pixels split at 49 and 50. The matrix stands at 10,20, but its
    // areas start from 0.
    lv_area_t a = area(m, 0), c = area(m, 2), d = area(m, 3);
    EXPECT_EQ(a.x1, 0);
    EXPECT_EQ(a.x2, 99);
    EXPECT_EQ(c.x2, 299);
    EXPECT_EQ(a.y2, 49);
    EXPECT_EQ(d.y1, 50);
    EXPECT_EQ(d.x2, 299) << "a lone button fills its row";

    // The row now has 1 + 2 + 1 = 4 units of 75 pixels, so button 1 runs from 75 to 224.
    lv_btnmatrix_set_btn_width(m, 1, 2);
    EXPECT_EQ(area(m, 0).x2, 74);
    EXPECT_EQ(area(m, 1).x1, 75);
    EXPECT_EQ(area(m, 1).x2, 224);

    // Gaps, padding and border come out of the space, but only the padding moves the first
    // button (the border narrows the row from the right); resizing lays the buttons out again.
    lv_obj_set_style_pad_all(m, 3, 0);
    lv_obj_set_style_border_width(m, 2, 0);
    lv_obj_set_style_pad_column(m, 10, 0);
    lv_obj_set_width(m, 330);
    // Forces the pending layout to run now; the areas read below would otherwise still be those of
    // the old width.
    lv_obj_update_layout(m);
    EXPECT_EQ(area(m, 0).x1, 3);
    // 330 less twice 3 of padding and twice 2 of border leaves 320 pixels, which from x = 3 end at
    // 322.
    EXPECT_EQ(area(m, 2).x2, 322);
    // A gap of 10 pixels gives a difference of 11, because x2 is the last pixel that belongs to
    // the button.
    EXPECT_EQ(area(m, 1).x1 - area(m, 0).x2, 11);
}

TEST_F(BtnmTest, ControlBitsAndOneChecked)
{
    lv_obj_t * m = bare(0, 0, 300, 50);
    lv_btnmatrix_set_map(m, kRow3);
    // Setting adds bits and clearing removes just the bits named: below, CHECKED survives when
    // HIDDEN is cleared.
    lv_btnmatrix_set_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CHECKED | LV_BTNMATRIX_CTRL_HIDDEN);
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CHECKED | LV_BTNMATRIX_CTRL_HIDDEN));
    lv_btnmatrix_clear_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_HIDDEN);
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CHECKED));
    EXPECT_FALSE(lv_btnmatrix_has_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_HIDDEN));

    lv_btnmatrix_set_btn_ctrl_all(m, LV_BTNMATRIX_CTRL_CHECKED);
    for(uint16_t i = 0; i < 3; i++) EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, i, LV_BTNMATRIX_CTRL_CHECKED));
    // One-checked keeps button 0 (it was checked) and clears the rest.
    lv_btnmatrix_set_one_checked(m, true);
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, 0, LV_BTNMATRIX_CTRL_CHECKED));
    EXPECT_FALSE(lv_btnmatrix_has_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CHECKED));
    // With one-checked on, checking button 2 must uncheck button 0 without an explicit clear.
    lv_btnmatrix_set_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_CHECKED);
    EXPECT_FALSE(lv_btnmatrix_has_btn_ctrl(m, 0, LV_BTNMATRIX_CTRL_CHECKED));
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_CHECKED));

    lv_btnmatrix_clear_btn_ctrl_all(m, LV_BTNMATRIX_CTRL_CHECKED);
    // The mode is switched off and on again around a single checked button, to show that turning
    // it on does not clear a lone check.
    lv_btnmatrix_set_one_checked(m, false);
    lv_btnmatrix_set_btn_ctrl(m, 0, LV_BTNMATRIX_CTRL_CHECKED);
    lv_btnmatrix_set_one_checked(m, true);
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, 0, LV_BTNMATRIX_CTRL_CHECKED));

    // Indexes past the buttons and NULL objects change nothing.
    lv_btnmatrix_set_btn_ctrl(m, 3, LV_BTNMATRIX_CTRL_CHECKED);
    lv_btnmatrix_clear_btn_ctrl(m, 40, LV_BTNMATRIX_CTRL_CHECKED);
    lv_btnmatrix_set_btn_width(m, LV_BTNMATRIX_BTN_NONE, 3);
    EXPECT_FALSE(lv_btnmatrix_has_btn_ctrl(m, 3, LV_BTNMATRIX_CTRL_CHECKED));
    lv_btnmatrix_set_map(nullptr, kRow3);
    lv_btnmatrix_set_map(m, nullptr);
    // A null map is ignored, so the matrix still has the map it was given at the start.
    EXPECT_EQ(lv_btnmatrix_get_map(m), kRow3);
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(nullptr), LV_BTNMATRIX_BTN_NONE);
    EXPECT_EQ(lv_btnmatrix_get_btn_text(nullptr, 0), nullptr);
}

TEST_F(BtnmTest, SameButtonCountKeepsControlBits)
{
    const char * other[] = {"X", "Y", "Z", ""};
    const char * two[] = {"X", "Y", ""};
    lv_obj_t * m = bare(0, 0, 300, 50);
    lv_btnmatrix_set_map(m, kRow3);
    lv_btnmatrix_set_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_DISABLED);
    lv_btnmatrix_set_map(m, other);
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_DISABLED));
    // Going from three buttons to two and back changes the count twice. The bits are then set up
    // anew and DISABLED is lost, although the final map is the same as before.
    lv_btnmatrix_set_map(m, two);
    lv_btnmatrix_set_map(m, other);
    EXPECT_FALSE(lv_btnmatrix_has_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_DISABLED));
}

TEST_F(BtnmTest, ValueChangedComesBeforePressedAndBeforeEachRepeat)
{
    lv_obj_t * m = bare(0, 100, 300, 60);
    lv_btnmatrix_set_map(m, kRow3);
    log.watch(m);
    // x = 150 lies in B, which spans 100 to 199. B has no CLICK_TRIG bit, so its value changes on
    // the press itself and not on the release.
    press(150, 130);
    EXPECT_EQ(names(m), (V{"VALUE_CHANGED", "PRESSED", "FOCUSED"}));
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(m), 1);
    log.clear();
    // The long press comes at 330 and the repeats at 390, 450 and 510, so exactly three repeats
    // fit, each with a value change just before it.
    rig.run(510); // long press at +330, repeats every 60 ms after it
    EXPECT_EQ(names(m), (V{"LONG_PRESSED", "VALUE_CHANGED", "LONG_PRESSED_REPEAT", "VALUE_CHANGED",
                           "LONG_PRESSED_REPEAT", "VALUE_CHANGED", "LONG_PRESSED_REPEAT"}));
    log.clear();
    release();
    EXPECT_EQ(names(m), (V{"RELEASED", "CLICKED"}));
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(m), 1) << "the last pressed button stays selected";
}

TEST_F(BtnmTest, ControlBitsShapeTheEvents)
{
    lv_obj_t * m = bare(0, 100, 300, 60);
    lv_btnmatrix_set_map(m, kRow3);
    lv_btnmatrix_set_btn_ctrl(m, 0, LV_BTNMATRIX_CTRL_NO_REPEAT);
    lv_btnmatrix_set_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CLICK_TRIG | LV_BTNMATRIX_CTRL_CHECKABLE);
    lv_btnmatrix_set_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_DISABLED);
    log.watch(m);

    press(50, 130);
    // Long enough for the long press at 330 and one repeat at 390, but not for the next at 450.
    // The matrix still gets the repeat event; NO_REPEAT only drops the value change that would go
    // with it.
    rig.run(400);
    release();
    EXPECT_EQ(names(m), (V{"VALUE_CHANGED", "PRESSED", "FOCUSED", "LONG_PRESSED", "LONG_PRESSED_REPEAT",
                           "RELEASED", "CLICKED"}))
        << "no repeat";

    // Click-triggered: the value changes on release, checkable toggles first.
    log.clear();
    uint32_t seen_checked = 0;
    // The lambda captures nothing, since LVGL takes a plain function pointer; the result leaves
    // through the user data. 0x100 marks that the callback ran, so that button 0 unchecked differs
    // from no call at all, and 0x1000 marks a checked button.
    lv_obj_add_event_cb(
        m,
        [](lv_event_t * e) {
            auto * out = static_cast<uint32_t *>(lv_event_get_user_data(e));
            uint32_t id = *static_cast<uint32_t *>(lv_event_get_param(e));
            *out = 0x100 | id | (lv_btnmatrix_has_btn_ctrl(lv_event_get_target(e), (uint16_t)id, LV_BTNMATRIX_CTRL_CHECKED) ? 0x1000 : 0);
        },
        LV_EVENT_VALUE_CHANGED, &seen_checked);
    click(150, 130);
    EXPECT_EQ(names(m), (V{"PRESSED", "VALUE_CHANGED", "RELEASED", "SHORT_CLICKED", "CLICKED"}));
    // 0x1000 for checked, 0x100 for called and 1 for the button: the toggle was done before the
    // event was sent.
    EXPECT_EQ(seen_checked, 0x1101u) << "button 1, already checked when the value changes";
    click(150, 130);
    EXPECT_FALSE(lv_btnmatrix_has_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CHECKED));

    // A disabled button never changes the value, neither does a hidden one.
    log.clear();
    // Hits C, disabled at the start of the test. The count at the end covers this click and the
    // one on the hidden button.
    click(250, 130);
    lv_btnmatrix_set_btn_ctrl(m, 0, LV_BTNMATRIX_CTRL_HIDDEN);
    click(50, 130);
    EXPECT_EQ(log.count(m, LV_EVENT_VALUE_CHANGED), 0);
}

TEST_F(BtnmTest, SlidingOntoAnotherButtonRestartsTheLongPress)
{
    lv_obj_t * m = bare(0, 100, 300, 60);
    lv_btnmatrix_set_map(m, kRow3);
    log.watch(m);
    press(50, 130);
    rig.run(180);
    log.clear();
    // A second press without a release in between moves the pointer while it stays down.
    press(150, 130); // slide to B after 210 ms
    EXPECT_EQ(names(m), (V{"VALUE_CHANGED"}));
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(m), 1);
    rig.run(300); // 300 ms after the slide: still no long press (it would have come 120 ms after it)
    EXPECT_EQ(log.count(m, LV_EVENT_LONG_PRESSED), 0);
    // Together with the 300 ms above this makes 330 ms since the slide, the full long-press time
    // counted from the new button.
    rig.run(30);
    EXPECT_EQ(log.count(m, LV_EVENT_LONG_PRESSED), 1);
    release();
    // Press lock: releasing elsewhere still releases the matrix.
    EXPECT_EQ(log.count(m, LV_EVENT_RELEASED), 1);
}

TEST_F(BtnmTest, SelectionClearsOnDefocus)
{
    lv_obj_t * m = bare(0, 100, 300, 60);
    lv_btnmatrix_set_map(m, kRow3);
    lv_obj_t * other = place(lv_btn_create(scr), 0, 300, 100, 50);
    click(250, 130);
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(m), 2);
    click(50, 320);
    // The check on the matrix means something only if the focus really moved to the other button,
    // so the test stops here if it did not.
    ASSERT_TRUE(lv_obj_has_state(other, LV_STATE_FOCUSED));
    EXPECT_EQ(lv_btnmatrix_get_selected_btn(m), LV_BTNMATRIX_BTN_NONE);
}

TEST_F(BtnmTest, ThemeColoursOfItemsAndPressedRedraw)
{
    lv_obj_t * m = place(lv_btnmatrix_create(scr), 10, 100, 300, 120);
    lv_btnmatrix_set_map(m, kRow3);
    lv_btnmatrix_set_btn_ctrl(m, 1, LV_BTNMATRIX_CTRL_CHECKED);
    draw();
    lv_area_t a0 = area(m, 0), a1 = area(m, 1);
    // Areas are relative to the matrix, so its position 10,100 is added to each coordinate before
    // a pixel is read.
    int y = 100 + a0.y1 + 8; // above the centred text
    EXPECT_EQ(rig.px16(10 + (a0.x1 + a0.x2) / 2, y), 0xE71C) << "item";
    EXPECT_EQ(rig.px16(10 + (a1.x1 + a1.x2) / 2, y), 0x24BE) << "checked item";
    EXPECT_EQ(rig.px16(160, 104), 0xFFFF) << "card behind the items";

    // Pressing darkens only the pressed item, and the redraw stays around it.
    rig.flushes.clear();
    uint16_t before = rig.px16(10 + (a0.x1 + a0.x2) / 2, y);
    press(10 + (a0.x1 + a0.x2) / 2, 160);
    draw();
    EXPECT_NE(rig.px16(10 + (a0.x1 + a0.x2) / 2, y), before);
    // The neighbour keeps its checked colour, which shows that the pressed look applies to one
    // item and not to the whole matrix.
    EXPECT_EQ(rig.px16(10 + (a1.x1 + a1.x2) / 2, y), 0x24BE);
    release();
    draw();
    EXPECT_EQ(rig.px16(10 + (a0.x1 + a0.x2) / 2, y), 0xE71C);
}

TEST_F(BtnmTest, TextIsDrawnCentredInItsButton)
{
    lv_obj_t * m = bare(0, 100, 300, 60);
    // Static, so the map outlives the test body while the matrix may still point to it.
    static const char * map[] = {"W", " ", ""};
    lv_btnmatrix_set_map(m, map);
    // Everything but the text is made invisible, so a pixel that differs from the screen's
    // background must belong to a glyph.
    lv_obj_set_style_bg_opa(m, LV_OPA_TRANSP, 0);
    lv_obj_set_style_border_width(m, 0, 0);
    lv_obj_set_style_shadow_width(m, 0, LV_PART_ITEMS);
    lv_obj_set_style_bg_opa(m, LV_OPA_TRANSP, LV_PART_ITEMS);
    lv_obj_set_style_text_color(m, lv_color_black(), LV_PART_ITEMS);
    draw();
    lv_area_t left = {0, 100, 149, 159}, right = {150, 100, 299, 159};
    EXPECT_GT(rig.count_not(left, 0xF7BE), 5) << "the W";
    EXPECT_EQ(rig.count_not(right, 0xF7BE), 0) << "an empty text draws nothing";
    // Both start outside the searched columns, so the first text pixel found replaces them.
    int minx = 1000, maxx = -1;
    for(int yy = 100; yy < 160; yy++)
        for(int xx = 0; xx < 150; xx++)
            if(rig.px16(xx, yy) != 0xF7BE) {
                minx = std::min(minx, xx);
                maxx = std::max(maxx, xx);
            }
    // The button covers columns 0 to 149, whose middle is 74.5. The tolerance leaves room for
    // uneven space around the glyph.
    EXPECT_NEAR((minx + maxx) / 2.0, 74.5, 2.0);
}

TEST_F(BtnmTest, FullPoolGivesNull)
{
    fill_pool();
    lv_obj_t * m = nullptr;
    // Some room may be left in the pool, so up to nine creations may succeed; by the tenth at the
    // latest the answer must be null. The draw afterwards runs with whatever was created.
    for(int i = 0; i < 10 && (m = lv_btnmatrix_create(scr)) != nullptr; i++) {}
    EXPECT_EQ(m, nullptr);
    draw();
}

TEST_F(BtnmTest, LocalItemStylesForDefaultAndCheckedButtons)
{
    lv_obj_t * m = place(lv_btnmatrix_create(scr), 10, 100, 300, 120);
    lv_btnmatrix_set_map(m, kRow3);
    lv_obj_set_style_bg_color(m, lv_color_hex(0x0000FF), LV_PART_ITEMS);
    // This colour is tied to the items in the checked state; the others fall back to the one set
    // without a state.
    lv_obj_set_style_bg_color(m, lv_color_hex(0xFF0000), LV_PART_ITEMS | LV_STATE_CHECKED);
    lv_obj_set_style_shadow_width(m, 0, LV_PART_ITEMS);
    lv_btnmatrix_set_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_CHECKED);
    draw();
    // In RGB565 pure blue 0x0000FF is 0x001F and pure red 0xFF0000 is 0xF800.
    const uint16_t expect[] = {0x001F, 0x001F, 0xF800};
    for(uint16_t i = 0; i < 3; i++) {
        lv_area_t a = area(m, i);
        EXPECT_EQ(rig.px16(10 + (a.x1 + a.x2) / 2, 100 + a.y1 + 8), expect[i]) << i;
    }
    // Unchecking repaints the button in the default colour.
    lv_btnmatrix_clear_btn_ctrl(m, 2, LV_BTNMATRIX_CTRL_CHECKED);
    draw();
    lv_area_t a = area(m, 2);
    EXPECT_EQ(rig.px16(10 + (a.x1 + a.x2) / 2, 100 + a.y1 + 8), 0x001F);
}
