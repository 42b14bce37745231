// Roller: options and selection, the visible rows, clicks and drags on a live display.
#include "widget_fixture.h"

#include <string>

using namespace gfxtest;

namespace {

// Holds 21 options in steps of 0.1, so index i stands for (i - 10) / 10: index 0 is -1.0, 10 is
// 0.0 and 20 is +1.0. The first literal ends in a line feed, which keeps +0.4 and +0.5 apart when
// the two are joined.
constexpr const char * kOffsets = "-1.0\n-0.9\n-0.8\n-0.7\n-0.6\n-0.5\n-0.4\n-0.3\n-0.2\n-0.1\n0.0\n+0.1\n+0.2\n+0.3\n+0.4\n"
                                  "+0.5\n+0.6\n+0.7\n+0.8\n+0.9\n+1.0";

class RollerTest : public WidgetTest {
protected:
    // Size is passed on unchanged and must not exceed the 32 bytes of buf. A size of 0 sets no
    // limit, so the option itself then has to fit. The text is returned as a copy because buf ends
    // with the call.
    std::string selected(lv_obj_t * r, uint32_t size = 32)
    {
        char buf[32];
        lv_roller_get_selected_str(r, buf, size);
        return buf;
    }
    // Distance from one option to the next: the font's line height plus the line space. The tests
    // use it to turn rows into pixels for heights, clicks and drags.
    static lv_coord_t row(lv_obj_t * r)
    {
        return (lv_coord_t)(lv_font_get_line_height(lv_obj_get_style_text_font(r, LV_PART_MAIN)) +
                            lv_obj_get_style_text_line_space(r, LV_PART_MAIN));
    }
};

TEST_F(RollerTest, DefaultsAndSelection)
{
    lv_obj_t * r = lv_roller_create(scr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(lv_roller_get_option_cnt(r), 5);
    EXPECT_STREQ(lv_roller_get_options(r), "Option 1\nOption 2\nOption 3\nOption 4\nOption 5");
    EXPECT_EQ(selected(r), "Option 1");

    lv_roller_set_options(r, kOffsets, LV_ROLLER_MODE_NORMAL);
    EXPECT_EQ(lv_roller_get_option_cnt(r), 21);
    // Indexes past the end clamp to the last option: 21 gives 20. 0xFFF6 is -10 stored in 16 bits,
    // but it counts as 65526 and so also ends at 20, not at 0.
    struct Case {
        uint16_t set, expect;
        const char * text;
    } cases[] = {{10, 10, "0.0"}, {0, 0, "-1.0"}, {20, 20, "+1.0"}, {21, 20, "+1.0"}, {0xFFF6, 20, "+1.0"}};
    for(const Case & c : cases) {
        // The selection is read back without running the display, so the new index must count at
        // once even though the movement is animated.
        lv_roller_set_selected(r, c.set, LV_ANIM_ON);
        EXPECT_EQ(lv_roller_get_selected(r), c.expect) << c.set;
        EXPECT_EQ(selected(r), c.text) << c.set;
    }
    lv_roller_set_options(r, "a\nb", LV_ROLLER_MODE_NORMAL);
    EXPECT_EQ(lv_roller_get_selected(r), 0) << "new options select the first";
    lv_roller_set_options(r, "", LV_ROLLER_MODE_NORMAL);
    EXPECT_EQ(lv_roller_get_option_cnt(r), 1);
    EXPECT_EQ(selected(r), "");
}

TEST_F(RollerTest, SelectedStringRespectsTheBufferSize)
{
    lv_obj_t * r = lv_roller_create(scr);
    lv_roller_set_options(r, "short\nlonger option\nz", LV_ROLLER_MODE_NORMAL);
    lv_roller_set_selected(r, 1, LV_ANIM_OFF);
    // The size includes the terminator. "longer option" has 13 characters, so 14 just holds it,
    // while 7 leaves room for the six of "longer".
    struct Case {
        uint32_t size;
        const char * expect;
    } cases[] = {{32, "longer option"}, {14, "longer option"}, {7, "longer"}, {1, ""}, {0, "longer option"}};
    for(const Case & c : cases) EXPECT_EQ(selected(r, c.size), c.expect) << c.size;
    // The last option has no line feed after it, so its text must end at the end of the string.
    lv_roller_set_selected(r, 2, LV_ANIM_OFF);
    EXPECT_EQ(selected(r), "z");
}

TEST_F(RollerTest, SizeFollowsRowsAndWidestOption)
{
    lv_obj_t * r = lv_roller_create(scr);
    lv_roller_set_visible_row_count(r, 3);
    // Sizes are worked out by the layout, so it has to run before the height and width are read.
    lv_obj_update_layout(r);
    lv_coord_t border = lv_obj_get_style_border_width(r, LV_PART_MAIN);
    EXPECT_EQ(lv_obj_get_height(r), 3 * row(r) + 2 * border);
    lv_coord_t w_default = lv_obj_get_width(r);
    lv_roller_set_options(r, "1\n2", LV_ROLLER_MODE_NORMAL);
    lv_obj_update_layout(r);
    EXPECT_LT(lv_obj_get_width(r), w_default) << "content width follows the widest option";
}

TEST_F(RollerTest, ClickAndDragSelectAndReport)
{
    lv_obj_t * r = place(lv_roller_create(scr), 205, 75, 91, 100);
    lv_roller_set_options(r, kOffsets, LV_ROLLER_MODE_NORMAL);
    lv_roller_set_selected(r, 10, LV_ANIM_OFF);
    lv_obj_update_layout(r);
    EventLog log;
    log.watch(r);
    // The roller covers y 75 to 174, so its selected row is centred on 125. All x positions of 250
    // lie inside its span of 205 to 295.
    const int mid = 75 + 50, h = row(r);
    click(250, mid + h); // the row below the middle
    EXPECT_EQ(lv_roller_get_selected(r), 11);
    EXPECT_EQ(log.count(r, LV_EVENT_VALUE_CHANGED), 1);
    click(250, mid);
    EXPECT_EQ(lv_roller_get_selected(r), 11) << "a click on the middle keeps the option";
    // A drag upwards by two rows brings the options two further.
    press(250, mid);
    // The drag goes in steps of one row, each seen by its own pointer read.
    move(250, mid - h);
    move(250, mid - 2 * h);
    EXPECT_EQ(lv_roller_get_selected(r), 11) << "selected on release only";
    release();
    EXPECT_EQ(lv_roller_get_selected(r), 13);
    // Drags stop at the first and the last option.
    lv_roller_set_selected(r, 2, LV_ANIM_OFF);
    press(250, 80);
    // Moves from 120 down to 440, far below the roller, whose last line is 174. The roller was
    // pressed first and keeps following the pointer outside its area.
    for(int y = 120; y < 470; y += 40) move(250, y);
    release();
    EXPECT_EQ(lv_roller_get_selected(r), 0);
    EXPECT_EQ(selected(r), "-1.0");
    lv_roller_set_selected(r, 18, LV_ANIM_OFF);
    press(250, 170);
    // The loop ends at y 10, since the next step would be -30; the extra move then reaches the top
    // edge of the display.
    for(int y = 130; y >= 0; y -= 40) move(250, y);
    move(250, 0);
    release();
    EXPECT_EQ(selected(r), "+1.0");
}

TEST_F(RollerTest, SelectedRowIsHighlightedInTheMiddle)
{
    lv_obj_t * r = place(lv_roller_create(scr), 100, 100, 100, 100);
    draw();
    // x 102 is near the left edge, beside the text, and y 150 is the middle of the box, so the
    // pixel shows the plain band. The next two samples lie 40 pixels above and below it.
    EXPECT_EQ(rig.px16(102, 150), 0x24BE) << "selected band";
    EXPECT_NE(rig.px16(102, 110), 0x24BE);
    EXPECT_NE(rig.px16(102, 190), 0x24BE);
    // Text lies in the band (light on the primary colour) and in rows around it.
    lv_area_t band = {110, 140, 190, 160};
    EXPECT_GT(rig.count_not(band, 0x24BE), 0);
    lv_roller_set_options(r, "x", LV_ROLLER_MODE_NORMAL);
    draw();
    // Starts a few pixels inside the top edge and stops above the band, so neither the border nor
    // the selected row is counted.
    lv_area_t above = {110, 103, 190, 130};
    EXPECT_EQ(rig.count_not(above, 0xFFFF), 0) << "a single option leaves the rows above empty";
}

TEST_F(RollerTest, PoolFullCreateAnswersNull)
{
    fill_pool();
    EXPECT_EQ(lv_roller_create(scr), nullptr);
    EXPECT_EQ(lv_roller_get_selected(nullptr), 0);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

} // namespace
