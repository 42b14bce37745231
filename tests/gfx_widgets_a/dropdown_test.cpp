// Drop-down list: options, selection, the list object, opening and choosing on a live display.
#include "widget_fixture.h"

#include <cstring>
#include <string>

using namespace gfxtest;
using V = std::vector<std::string>;

namespace {

// Drop-down lists are tested by calls and by simulated clicks on a drawn screen. A drop-down
// consists of two objects, the button and a separate list that is hidden while closed, and much
// here concerns keeping them in step: placing, opening, choosing and deleting in either order. The
// list's rows are found by looking for this highlight colour, so a test must open the list and
// draw before it knows where to click. Coordinates are valid only after a layout update, which
// make() does for the button.
constexpr uint16_t kPrimary = 0x24BE;
// Eight options. Static storage matters, because the static setter keeps the pointer and reads the
// text later.
constexpr const char * kBauds = "2400\n4800\n9600\n19200\n38400\n57600\n115200\n230400";

class DropdownTest : public WidgetTest {
protected:
    // The buffer holds 32 bytes, so size must not exceed that. A size of 0 lifts the limit, and
    // then the option itself has to fit.
    static std::string selected(lv_obj_t * dd, uint32_t size = 32)
    {
        char buf[32];
        lv_dropdown_get_selected_str(dd, buf, size);
        return buf;
    }
    lv_obj_t * make(int x, int y, int w = 130)
    {
        lv_obj_t * dd = lv_dropdown_create(scr);
        lv_obj_set_pos(dd, (lv_coord_t)x, (lv_coord_t)y);
        lv_obj_set_width(dd, (lv_coord_t)w);
        // Without this the coordinates that tests click on or compare would not be worked out yet.
        lv_obj_update_layout(dd);
        return dd;
    }
    // Rows of the open list that show the checked (primary) highlight, at column x.
    std::vector<int> highlighted_rows(lv_obj_t * list, int x)
    {
        std::vector<int> rows;
        // Goes from top to bottom, so front and back are the edges of the highlighted band. Column
        // x should miss the option's text, whose pixels have another colour.
        for(int y = list->coords.y1; y <= list->coords.y2; y++)
            if(rig.px16(x, y) == kPrimary) rows.push_back(y);
        return rows;
    }
};

TEST_F(DropdownTest, Defaults)
{
    lv_obj_t * dd = lv_dropdown_create(scr);
    ASSERT_NE(dd, nullptr);
    EXPECT_STREQ(lv_dropdown_get_options(dd), "Option 1\nOption 2\nOption 3");
    EXPECT_EQ(lv_dropdown_get_option_cnt(dd), 3);
    EXPECT_EQ(lv_dropdown_get_selected(dd), 0);
    EXPECT_EQ(selected(dd), "Option 1");
    EXPECT_STREQ(lv_dropdown_get_symbol(dd), LV_SYMBOL_DOWN);
    EXPECT_EQ(lv_dropdown_get_dir(dd), LV_DIR_BOTTOM);
    EXPECT_EQ(lv_dropdown_get_text(dd), nullptr);
    lv_obj_t * list = lv_dropdown_get_list(dd);
    // The list exists from the start and is merely hidden, so it can be fetched before the first
    // opening.
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(lv_obj_check_type(list, &lv_dropdownlist_class));
    EXPECT_TRUE(lv_obj_has_flag(list, LV_OBJ_FLAG_HIDDEN));
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    lv_obj_update_layout(dd);
    EXPECT_GT(lv_obj_get_height(dd), lv_font_get_line_height(lv_obj_get_style_text_font(dd, 0))) << "content high";
}

TEST_F(DropdownTest, OptionsCopiedOrKeptAndSelectionClamped)
{
    lv_obj_t * dd = lv_dropdown_create(scr);
    char src[] = "None\nOdd\nEven";
    lv_dropdown_set_options(dd, src);
    // Changes the caller's text after the call, which must not show in the drop-down.
    src[0] = 'X';
    EXPECT_STREQ(lv_dropdown_get_options(dd), "None\nOdd\nEven") << "a copy";
    lv_dropdown_set_options_static(dd, kBauds);
    // Compares addresses, not characters, unlike the check for the copy above.
    EXPECT_EQ(lv_dropdown_get_options(dd), kBauds) << "the same pointer";
    EXPECT_EQ(lv_dropdown_get_option_cnt(dd), 8);
    struct Case {
        uint16_t set, expect;
        const char * text;
    } cases[] = {{6, 6, "115200"}, {0, 0, "2400"}, {7, 7, "230400"}, {8, 7, "230400"}, {500, 7, "230400"}};
    // The last index is 7, so 8 and 500 both end up there.
    for(const Case & c : cases) {
        lv_dropdown_set_selected(dd, c.set);
        EXPECT_EQ(lv_dropdown_get_selected(dd), c.expect) << c.set;
        EXPECT_EQ(selected(dd), c.text) << c.set;
    }
    // Four bytes hold three characters and the terminator.
    EXPECT_EQ(selected(dd, 4), "230") << "cut to the buffer";
    EXPECT_EQ(selected(dd, 0), "230400") << "0: no limit";
    EXPECT_EQ(lv_dropdown_get_option_index(dd, "19200"), 3);
    // A mere beginning of "19200" must not match: options are compared whole.
    EXPECT_EQ(lv_dropdown_get_option_index(dd, "1920"), -1);
    lv_dropdown_set_options(dd, "Normal\nFast");
    // The selection was 7. It goes back to 0 and is not clamped to 1, the last of the new options.
    EXPECT_EQ(lv_dropdown_get_selected(dd), 0) << "new options select the first";
}

TEST_F(DropdownTest, AddAndClearOptions)
{
    lv_obj_t * dd = lv_dropdown_create(scr);
    lv_dropdown_clear_options(dd);
    EXPECT_EQ(lv_dropdown_get_option_cnt(dd), 0);
    // Cleared options read as an empty string, not as null.
    EXPECT_STREQ(lv_dropdown_get_options(dd), "");
    struct Step {
        const char * option;
        uint32_t pos;
        const char * expect;
    } steps[] = {
        {"b", LV_DROPDOWN_POS_LAST, "b"},
        {"d", LV_DROPDOWN_POS_LAST, "b\nd"},
        {"a", 0, "a\nb\nd"},
        {"c", 2, "a\nb\nc\nd"},
        {"e", 99, "a\nb\nc\nd\ne"},
    };
    // The steps build on each other. The first goes into an empty list and must not bring a line
    // break with it, "c" at 2 lands before "d", and 99 is past the end and so appends.
    for(const Step & s : steps) {
        lv_dropdown_add_option(dd, s.option, s.pos);
        EXPECT_STREQ(lv_dropdown_get_options(dd), s.expect);
    }
    EXPECT_EQ(lv_dropdown_get_option_cnt(dd), 5);
}

TEST_F(DropdownTest, OpenPlacesTheListAndCloseHidesIt)
{
    lv_obj_t * dd = make(100, 100);
    lv_obj_t * other = lv_obj_create(scr); // created later: the list must still come on top
    lv_obj_set_size(other, 10, 10);
    EventLog log;
    log.watch(dd);
    lv_dropdown_open(dd);
    lv_obj_t * list = lv_dropdown_get_list(dd);
    // Opening changes the list's position and size, and the coordinates checked below are valid
    // only after a layout pass.
    lv_obj_update_layout(list);
    EXPECT_TRUE(lv_dropdown_is_open(dd));
    EXPECT_TRUE(lv_obj_has_state(dd, LV_STATE_CHECKED));
    // The list hangs on the screen and not on the button, so it is not confined to the button's
    // area.
    EXPECT_EQ(lv_obj_get_parent(list), scr);
    // The last child is drawn on top, so opening must have moved the list behind the object
    // created later.
    EXPECT_EQ(lv_obj_get_index(list), lv_obj_get_child_cnt(scr) - 1);
    // Coordinates are inclusive, so one row further means touching without overlap.
    EXPECT_EQ(list->coords.y1, dd->coords.y2 + 1) << "below the button";
    EXPECT_EQ(list->coords.x1, dd->coords.x1);
    EXPECT_EQ(lv_obj_get_width(list), lv_obj_get_width(dd));
    EXPECT_EQ(log.count(dd, LV_EVENT_READY), 1);
    lv_dropdown_close(dd);
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    EXPECT_FALSE(lv_obj_has_state(dd, LV_STATE_CHECKED));
    EXPECT_EQ(log.count(dd, LV_EVENT_CANCEL), 1);

    // Without room below, the list opens above.
    lv_obj_t * low = make(100, 430);
    lv_dropdown_open(low);
    lv_obj_t * low_list = lv_dropdown_get_list(low);
    lv_obj_update_layout(low_list);
    // The mirror image of the case above: the list's last row is directly over the button's first.
    EXPECT_EQ(low_list->coords.y2, low->coords.y1 - 1);
    // A long list is held to the list's maximum height.
    lv_dropdown_set_options_static(dd, kBauds);
    lv_dropdown_open(dd);
    lv_obj_update_layout(list);
    EXPECT_LE(lv_obj_get_height(list), kH / 2);
}

TEST_F(DropdownTest, ClickOpensAndAnOptionClickChooses)
{
    lv_obj_t * dd = make(100, 100);
    lv_dropdown_set_options(dd, "None\nOdd\nEven");
    EventLog log;
    log.watch(dd);
    // Not a valid index, so a handler that never ran would be noticed.
    uint32_t reported = 99;
    // The event's parameter points to the new index. It is copied out because the test reads it
    // after the event is over.
    lv_obj_add_event_cb(
        dd, [](lv_event_t * e) { *static_cast<uint32_t *>(lv_event_get_user_data(e)) = *static_cast<uint32_t *>(lv_event_get_param(e)); },
        LV_EVENT_VALUE_CHANGED, &reported);
    click(160, dd->coords.y1 + 5);
    ASSERT_TRUE(lv_dropdown_is_open(dd));
    lv_obj_t * list = lv_dropdown_get_list(dd);
    draw();
    // The selected option is highlighted in the list.
    std::vector<int> rows = highlighted_rows(list, 110);
    ASSERT_FALSE(rows.empty());
    // The first option is selected, so this band is the first row and gives the height of the
    // others.
    int band_h = rows.back() - rows.front() + 1;
    // Skips two rows and half of the third: a band of 20 rows starting at 140 would give 140 + 40
    // + 10 = 190.
    int third_option_y = rows.front() + 2 * band_h + band_h / 2;
    // Makes sure the computed point is inside the list, or the click would land elsewhere and test
    // something different.
    ASSERT_LT(third_option_y, list->coords.y2);
    click(160, third_option_y);
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    EXPECT_EQ(lv_dropdown_get_selected(dd), 2);
    EXPECT_EQ(selected(dd), "Even");
    EXPECT_EQ(reported, 2u);
    EXPECT_EQ(log.count(dd, LV_EVENT_VALUE_CHANGED), 1);
    // Open and close again by clicking the button: no change.
    click(160, dd->coords.y1 + 5);
    EXPECT_TRUE(lv_dropdown_is_open(dd));
    click(160, dd->coords.y1 + 5);
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    EXPECT_EQ(log.count(dd, LV_EVENT_VALUE_CHANGED), 1);
    // Pressing another object closes the open list.
    lv_obj_t * btn = place(lv_btn_create(scr), 20, 400, 60, 40);
    click(160, dd->coords.y1 + 5);
    EXPECT_TRUE(lv_dropdown_is_open(dd));
    click(50, 420);
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    // Closing by pressing elsewhere must leave the choice as it was.
    EXPECT_EQ(lv_dropdown_get_selected(dd), 2);
    (void)btn;
}

TEST_F(DropdownTest, LongListOpensAtTheSelectionAndScrollsByDragging)
{
    lv_obj_t * dd = make(100, 60);
    lv_dropdown_set_options_static(dd, kBauds);
    // The seventh of eight options, far enough down that the list has to scroll to show it.
    lv_dropdown_set_selected(dd, 6);
    lv_dropdown_open(dd);
    lv_obj_t * list = lv_dropdown_get_list(dd);
    draw();
    std::vector<int> rows = highlighted_rows(list, 110);
    ASSERT_FALSE(rows.empty()) << "the selected option is scrolled into view";
    int sel_y = (rows.front() + rows.back()) / 2;
    // Drag the list down: it scrolls, nothing is chosen, it stays open.
    EventLog log;
    log.watch(dd);
    press(160, sel_y);
    // The drag is made in steps, with the finger still down, so that it is taken as scrolling and
    // the release does not count as a click on an option.
    move(160, sel_y + 30);
    move(160, sel_y + 60);
    release();
    EXPECT_TRUE(lv_dropdown_is_open(dd));
    EXPECT_EQ(log.count(dd, LV_EVENT_VALUE_CHANGED), 0);
    draw();
    std::vector<int> moved = highlighted_rows(list, 110);
    ASSERT_FALSE(moved.empty());
    // The same option is still highlighted, so a larger row number means that the content moved.
    EXPECT_GT(moved.front(), rows.front()) << "the options moved down with the finger";
    // Now a click on the highlighted row chooses it again.
    click(160, (moved.front() + moved.back()) / 2);
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    EXPECT_EQ(lv_dropdown_get_selected(dd), 6);
    // Choosing the option that was already selected is still reported.
    EXPECT_EQ(log.count(dd, LV_EVENT_VALUE_CHANGED), 1);
}

TEST_F(DropdownTest, ButtonShowsTheSelectedOptionOrTheFixedText)
{
    lv_obj_t * dd = make(20, 20, 200);
    // Inset from the edges to leave out the border, and ending at 150 so the symbol stays out: the
    // button is 200 wide and the symbol's area starts 159 pixels in.
    lv_area_t text = {(lv_coord_t)(dd->coords.x1 + 10), (lv_coord_t)(dd->coords.y1 + 5), (lv_coord_t)(dd->coords.x1 + 150),
                      (lv_coord_t)(dd->coords.y2 - 5)};
    lv_dropdown_set_options(dd, "i\nWWWWWW");
    draw();
    // Counts the pixels that are not white, a measure of how much text is drawn.
    int narrow = rig.count_not(text, 0xFFFF);
    lv_dropdown_set_selected(dd, 1);
    draw();
    int wide = rig.count_not(text, 0xFFFF);
    EXPECT_GT(wide, narrow);
    // An empty string counts as a fixed text and hides the option, whereas the default null lets
    // the option show.
    lv_dropdown_set_text(dd, "");
    draw();
    EXPECT_EQ(rig.count_not(text, 0xFFFF), 0) << "fixed empty text";
    lv_area_t symbol = {(lv_coord_t)(dd->coords.x2 - 40), (lv_coord_t)(dd->coords.y1 + 5), (lv_coord_t)(dd->coords.x2 - 3),
                        (lv_coord_t)(dd->coords.y2 - 5)};
    EXPECT_GT(rig.count_not(symbol, 0xFFFF), 0) << "the down symbol at the right";
    lv_dropdown_set_symbol(dd, nullptr);
    draw();
    EXPECT_EQ(rig.count_not(symbol, 0xFFFF), 0);
    // Without a symbol the text is centred.
    lv_dropdown_set_text(dd, "WW");
    draw();
    int first = -1, last = -1;
    // Looks at the button column by column, 4 pixels in from the border, and keeps the first and
    // last columns with ink.
    for(int x = dd->coords.x1 + 4; x < dd->coords.x2 - 4; x++) {
        lv_area_t col = {(lv_coord_t)x, (lv_coord_t)(dd->coords.y1 + 4), (lv_coord_t)x, (lv_coord_t)(dd->coords.y2 - 4)};
        if(rig.count_not(col, 0xFFFF) == 0) continue;
        if(first < 0) first = x;
        last = x;
    }
    ASSERT_GE(first, 0);
    // The middle of the ink must match the middle of the button, with 2 pixels allowed for glyph
    // spacing and rounding.
    EXPECT_NEAR((first + last) / 2, (dd->coords.x1 + dd->coords.x2) / 2, 2);
}

TEST_F(DropdownTest, DeletingRemovesTheListInEitherOrder)
{
    uint32_t base = lv_obj_get_child_cnt(scr);
    lv_obj_t * dd = make(100, 100);
    // The list is a child of the screen too, so one drop-down adds two objects.
    EXPECT_EQ(lv_obj_get_child_cnt(scr), base + 2) << "the drop-down and its list";
    lv_dropdown_open(dd);
    // Deleted while open, the drop-down must take its list along although the list is not its
    // child.
    lv_obj_del(dd);
    EXPECT_EQ(lv_obj_get_child_cnt(scr), base);
    // The list deleted first: the drop-down forgets it and keeps working.
    dd = make(100, 100);
    lv_obj_del(lv_dropdown_get_list(dd));
    EXPECT_EQ(lv_dropdown_get_list(dd), nullptr);
    // There is no list to show any more, so this and the click below must pass without following
    // an old pointer.
    lv_dropdown_open(dd);
    click(160, dd->coords.y1 + 5);
    EXPECT_FALSE(lv_dropdown_is_open(dd));
    lv_obj_del(dd);
    // A whole screen with open drop-downs, inside a container too.
    lv_obj_t * s2 = lv_obj_create(nullptr);
    lv_obj_t * box = lv_obj_create(s2);
    lv_dropdown_open(lv_dropdown_create(box));
    lv_dropdown_open(lv_dropdown_create(s2));
    // Both drop-downs are open as the tree is taken down, so each one removes its list while the
    // screen is deleting its children.
    lv_obj_del(s2);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

TEST_F(DropdownTest, PoolFullStaysConsistent)
{
    int made = fill_pool();
    ASSERT_GT(made, 0);
    EXPECT_EQ(lv_dropdown_create(scr), nullptr);
    // Free room one object at a time: a drop-down that fits with or without its list is usable.
    lv_obj_t * dd = nullptr;
    // Frees the newest object and tries again, which finds a point where the pool has only just
    // enough room. The loop also ends when nothing is left to delete.
    while(dd == nullptr && lv_obj_get_child_cnt(scr) > 0) {
        lv_obj_del(lv_obj_get_child(scr, -1));
        dd = lv_dropdown_create(scr);
    }
    ASSERT_NE(dd, nullptr);
    lv_dropdown_open(dd);
    // The list may not have fitted. Then the drop-down must not claim to be open.
    EXPECT_EQ(lv_dropdown_is_open(dd), lv_dropdown_get_list(dd) != nullptr);
    lv_dropdown_set_options(dd, "a\nb");
    // Drawing has to work whether or not there was memory for the new options.
    draw();
    lv_obj_clean(scr);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
    // With the screen cleaned the pool has room again, so a failure here would point to memory
    // that was not given back.
    EXPECT_NE(lv_dropdown_create(scr), nullptr);
}

} // namespace
