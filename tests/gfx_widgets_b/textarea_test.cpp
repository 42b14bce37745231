// Text area: editing at the cursor, limits, one-line mode, password mode, placeholder and cursor drawing.
#include "widget_fixture.h"

#include <cstring>
#include <string>

using namespace gfxtest;

namespace {

class TaTest : public WidgetTest {
protected:
    lv_obj_t * ta = nullptr;
    void SetUp() override
    {
        WidgetTest::SetUp();
        ta = lv_textarea_create(scr);
        ASSERT_NE(ta, nullptr);
    }
    std::string shown() const { return lv_label_get_text(lv_textarea_get_label(ta)); }
};

} // namespace

TEST_F(TaTest, EditsHappenAtTheCursor)
{
    EXPECT_STREQ(lv_textarea_get_text(ta), "");
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 0u);
    EXPECT_TRUE(lv_obj_has_class(ta, &lv_textarea_class));
    lv_textarea_add_text(ta, "held");
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 4u);
    lv_textarea_set_cursor_pos(ta, 1);
    // With the cursor at 1, "held" becomes "hoeld" and then gains the two-byte letter after the o.
    lv_textarea_add_char(ta, 'o');
    lv_textarea_add_char(ta, _lv_txt_unicode_to_encoded(0xE4)); // a two-byte letter
    // The literal is split because a hex escape takes all hex digits that follow, and the e of
    // "eld" would be one of them.
    EXPECT_STREQ(lv_textarea_get_text(ta), "ho\xC3\xA4" "eld");
    // The cursor counts characters: 3, although four bytes lie before it.
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 3u);
    // Two deletions remove the two-byte letter as a whole and then the o, which moves the cursor
    // back to 1.
    lv_textarea_del_char(ta);
    lv_textarea_del_char(ta);
    EXPECT_STREQ(lv_textarea_get_text(ta), "held");
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 1u);
    // Removes the e to the right of the cursor.
    lv_textarea_del_char_forward(ta);
    EXPECT_STREQ(lv_textarea_get_text(ta), "hld");

    // Cursor positions: negative from the end, past the end and LAST clamp to the end.
    const struct {
        int32_t pos;
        uint32_t expect;
    } cases[] = {{0, 0}, {-1, 2}, {-10, 0}, {3, 3}, {99, 3}, {LV_TEXTAREA_CURSOR_LAST, 3}, {2, 2}};
    // The text is "hld", three characters long: -1 gives 3 - 1 = 2, and -10 would fall below zero
    // and stops at 0.
    for(auto c : cases) {
        lv_textarea_set_cursor_pos(ta, c.pos);
        EXPECT_EQ(lv_textarea_get_cursor_pos(ta), c.expect) << c.pos;
    }
    lv_textarea_set_cursor_pos(ta, 0);
    lv_textarea_del_char(ta); // nothing before the cursor
    EXPECT_STREQ(lv_textarea_get_text(ta), "hld");

    lv_textarea_set_text(ta, "new text");
    EXPECT_STREQ(lv_textarea_get_text(ta), "new text");
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 8u) << "set_text puts the cursor at the end";
}

TEST_F(TaTest, MaximumLengthAndAcceptedCharacters)
{
    lv_textarea_set_max_length(ta, 5);
    lv_textarea_set_text(ta, "1234567");
    EXPECT_STREQ(lv_textarea_get_text(ta), "12345") << "set_text is cut to the limit";
    // The text is already at five characters, so both additions change nothing.
    lv_textarea_add_char(ta, '6');
    lv_textarea_add_text(ta, "78");
    EXPECT_STREQ(lv_textarea_get_text(ta), "12345");
    // Makes room for one character, so only the a of "ab" fits.
    lv_textarea_del_char(ta);
    lv_textarea_add_text(ta, "ab");
    EXPECT_STREQ(lv_textarea_get_text(ta), "1234a") << "the text fills up to the limit";

    // The limit counts characters, not bytes.
    lv_textarea_set_text(ta, "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F" "ab");
    // Four two-byte letters and the a make five characters in nine bytes.
    EXPECT_STREQ(lv_textarea_get_text(ta), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F" "a");

    // Zero lifts the limit: the final "12:3459" has seven characters, more than the five allowed
    // before.
    lv_textarea_set_max_length(ta, 0);
    lv_textarea_set_accepted_chars(ta, "0123456789:");
    lv_textarea_set_text(ta, "12:3x4-5");
    EXPECT_STREQ(lv_textarea_get_text(ta), "12:345");
    // Filtering goes character by character: the a is dropped and the 9 still goes in.
    lv_textarea_add_text(ta, "a9");
    EXPECT_STREQ(lv_textarea_get_text(ta), "12:3459");
    EXPECT_STREQ(lv_textarea_get_accepted_chars(ta), "0123456789:");
}

TEST_F(TaTest, ValueChangedAndInsertReplace)
{
    log.watch(ta);
    lv_textarea_add_text(ta, "ab");
    lv_textarea_del_char(ta);
    lv_textarea_set_text(ta, "x");
    // Three edits, three value events; the deletion inserts nothing, which leaves two insert
    // events.
    EXPECT_EQ(log.count(ta, LV_EVENT_VALUE_CHANGED), 3);
    EXPECT_EQ(log.count(ta, LV_EVENT_INSERT), 2);

    // An LV_EVENT_INSERT handler may replace or drop what is inserted.
    lv_obj_add_event_cb(
        ta,
        [](lv_event_t * e) {
            // The event parameter is the text about to be inserted, so a single added character
            // arrives as a one-character string.
            const char * t = static_cast<const char *>(lv_event_get_param(e));
            if(strcmp(t, "a") == 0) lv_textarea_set_insert_replace(lv_event_get_target(e), "A");
            // An empty replacement drops the insertion, so '-' leaves no trace in "xAb".
            if(strcmp(t, "-") == 0) lv_textarea_set_insert_replace(lv_event_get_target(e), "");
        },
        LV_EVENT_INSERT, nullptr);
    lv_textarea_add_char(ta, 'a');
    lv_textarea_add_char(ta, '-');
    lv_textarea_add_char(ta, 'b');
    EXPECT_STREQ(lv_textarea_get_text(ta), "xAb");
}

TEST_F(TaTest, OneLineRefusesLineBreaksAndFollowsItsText)
{
    lv_obj_set_width(ta, 200);
    // Sizes are computed by the layout pass, so it runs before each height is read.
    lv_obj_update_layout(ta);
    lv_coord_t multi_h = lv_obj_get_height(ta);
    EXPECT_EQ(multi_h, LV_DPI_DEF);
    lv_textarea_set_one_line(ta, true);
    EXPECT_TRUE(lv_textarea_get_one_line(ta));
    lv_textarea_add_text(ta, "a");
    // The line break is refused on its own; the b after it still joins the a.
    lv_textarea_add_char(ta, '\n');
    lv_textarea_add_char(ta, 'b');
    EXPECT_STREQ(lv_textarea_get_text(ta), "ab");
    lv_obj_update_layout(ta);
    // The space covers what lies above and below the content, so one-line height is a single text
    // line plus this sum.
    lv_coord_t space = (lv_coord_t)(lv_obj_get_style_space_top(ta, 0) + lv_obj_get_style_space_bottom(ta, 0));
    EXPECT_EQ(lv_obj_get_height(ta), lv_font_get_line_height(&ui_font_16) + space);
    // A long text does not wrap: the label grows past the text area.
    lv_textarea_set_text(ta, "a rather long line that cannot fit in two hundred pixels");
    lv_obj_update_layout(ta);
    EXPECT_EQ(lv_obj_get_height(ta), lv_font_get_line_height(&ui_font_16) + space);
    EXPECT_GT(lv_obj_get_width(lv_textarea_get_label(ta)), 200);
    // Leaving one-line mode brings the default height back, even with the long text still in
    // place.
    lv_textarea_set_one_line(ta, false);
    lv_obj_update_layout(ta);
    EXPECT_EQ(lv_obj_get_height(ta), LV_DPI_DEF);
}

TEST_F(TaTest, PasswordModeShowsBulletsAndKeepsTheRealText)
{
    // One bullet is three bytes in UTF-8, so shown() is compared with whole copies of this string.
    const std::string dot = "\xE2\x80\xA2";
    lv_textarea_set_text(ta, "ab");
    lv_textarea_set_password_mode(ta, true);
    EXPECT_TRUE(lv_textarea_get_password_mode(ta));
    EXPECT_EQ(shown(), dot + dot) << "existing text hides at once";
    EXPECT_STREQ(lv_textarea_get_text(ta), "ab");

    // A typed character stays readable for the show time, then turns into a bullet.
    lv_textarea_add_char(ta, 'c');
    EXPECT_EQ(shown(), dot + dot + "c");
    // Stops 50 ms before the show time ends; the 100 ms after it pass the end by 50 ms.
    rig.run(LV_TEXTAREA_DEF_PWD_SHOW_TIME - 50);
    EXPECT_EQ(shown(), dot + dot + "c");
    rig.run(100);
    EXPECT_EQ(shown(), dot + dot + dot);
    // The deletion happens while only bullets are shown, and must still take the a out of the real
    // "abc".
    lv_textarea_set_cursor_pos(ta, 1);
    lv_textarea_del_char(ta);
    EXPECT_STREQ(lv_textarea_get_text(ta), "bc");

    // With a maximum length the real text is cut like the shown one.
    lv_textarea_set_password_show_time(ta, 0);
    lv_textarea_set_max_length(ta, 4);
    lv_textarea_set_text(ta, "123456");
    EXPECT_STREQ(lv_textarea_get_text(ta), "1234");
    EXPECT_EQ(shown(), dot + dot + dot + dot);

    lv_textarea_set_password_bullet(ta, "*");
    // A new bullet replaces the ones already on display.
    EXPECT_EQ(shown(), "****");
    lv_textarea_set_password_mode(ta, false);
    EXPECT_EQ(shown(), "1234");
    EXPECT_STREQ(lv_textarea_get_text(ta), "1234");
}

TEST_F(TaTest, PlaceholderShowsOnlyWhileEmpty)
{
    place(ta, 20, 20, 200, 60);
    lv_obj_set_style_border_width(ta, 0, 0);
    lv_area_t content;
    // Measured once, after size and border are final, and reused for all the counts below.
    lv_obj_get_content_coords(ta, &content);
    draw();
    EXPECT_EQ(rig.count_not(content, 0xFFFF), 0) << "empty and unfocused: nothing drawn";
    lv_textarea_set_placeholder_text(ta, "Type here");
    EXPECT_STREQ(lv_textarea_get_placeholder_text(ta), "Type here");
    draw();
    // Counts the pixels that differ from white, the background here.
    int ph = rig.count_not(content, 0xFFFF);
    EXPECT_GT(ph, 20);
    // Placeholder grey is lighter than the text colour.
    uint16_t darkest = 0xFFFF;
    // The lowest raw 16-bit value is taken as the darkest pixel; the comparison at the end uses
    // real brightness.
    for(int y = content.y1; y <= content.y2; y++)
        for(int x = content.x1; x <= content.x2; x++) darkest = std::min(darkest, rig.px16(x, y));
    // The same words as the placeholder give the same letter shapes, leaving the colour as the
    // difference.
    lv_textarea_set_text(ta, "Type here");
    draw();
    uint16_t darkest_text = 0xFFFF;
    for(int y = content.y1; y <= content.y2; y++)
        for(int x = content.x1; x <= content.x2; x++) darkest_text = std::min(darkest_text, rig.px16(x, y));
    EXPECT_LT(lv_color_brightness(lv_color_t{.full = darkest_text}), lv_color_brightness(lv_color_t{.full = darkest}));
}

TEST_F(TaTest, FocusedCursorIsDrawnAndBlinks)
{
    place(ta, 20, 20, 200, 60);
    lv_textarea_set_text(ta, "12");
    lv_area_t content;
    lv_obj_get_content_coords(ta, &content);
    draw();
    // The baseline without a cursor; the blink check and the last check compare with it.
    int unfocused = rig.count_not(content, 0xFFFF);
    lv_obj_add_state(ta, LV_STATE_FOCUSED);
    draw();
    int with_cursor = rig.count_not(content, 0xFFFF);
    EXPECT_GT(with_cursor, unfocused) << "a cursor line after the text";
    // The cursor is the left border of the letter box after "12".
    lv_point_t pos;
    // Letters 0 and 1 are the digits, so index 2 is the position behind them.
    lv_label_get_letter_pos(lv_textarea_get_label(ta), 2, &pos);
    int cx = lv_textarea_get_label(ta)->coords.x1 + pos.x;
    int cy = lv_textarea_get_label(ta)->coords.y1 + 8;
    EXPECT_LE(color_dist(rig.px16(cx, cy), lv_palette_darken(LV_PALETTE_GREY, 4).full), 1) << "text-coloured cursor";
    // It blinks with the theme's 400 ms.
    bool saw_off = false, saw_on = false;
    // 30 runs of 30 ms make 900 ms, longer than two phases of 400 ms. Being on counts only after
    // an off phase, so the cursor must have come back.
    for(int i = 0; i < 30; i++) {
        rig.run(30);
        if(rig.count_not(content, 0xFFFF) == unfocused) saw_off = true;
        else if(saw_off) saw_on = true;
    }
    EXPECT_TRUE(saw_off);
    EXPECT_TRUE(saw_on);
    lv_obj_clear_state(ta, LV_STATE_FOCUSED);
    draw();
    EXPECT_EQ(rig.count_not(content, 0xFFFF), unfocused);
}

TEST_F(TaTest, PressMovesTheCursor)
{
    place(ta, 20, 20, 260, 60);
    lv_textarea_set_text(ta, "0123456789");
    lv_obj_t * label = lv_textarea_get_label(ta);
    lv_point_t p4;
    lv_label_get_letter_pos(label, 4, &p4);
    // Two pixels inside the left edge of letter 4 puts the cursor in front of it.
    click(label->coords.x1 + p4.x + 2, label->coords.y1 + 5);
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 4u);
    click(label->coords.x1 - 3, label->coords.y1 + 5); // left of the text
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 0u);
    click(label->coords.x1 + 200, label->coords.y1 + 5); // right of the text
    // Ten characters, so 10 is the position after the last one.
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 10u);
    lv_textarea_set_cursor_click_pos(ta, false);
    // Repeats the first click, which would give 4 if clicks still moved the cursor; it stays at
    // 10.
    click(label->coords.x1 + p4.x + 2, label->coords.y1 + 5);
    EXPECT_EQ(lv_textarea_get_cursor_pos(ta), 10u);
}

TEST_F(TaTest, NullAndFullPoolAreSafe)
{
    lv_textarea_add_char(nullptr, 'a');
    lv_textarea_add_text(nullptr, "a");
    // A null text on a valid area must leave it empty, as checked below.
    lv_textarea_add_text(ta, nullptr);
    lv_textarea_set_text(ta, nullptr);
    lv_textarea_del_char(nullptr);
    lv_textarea_set_placeholder_text(ta, nullptr);
    EXPECT_EQ(lv_textarea_get_text(nullptr), nullptr);
    EXPECT_STREQ(lv_textarea_get_text(ta), "");
    // Deleting the label from outside leaves a text area that ignores edits.
    lv_obj_clean(ta);
    EXPECT_EQ(lv_textarea_get_label(ta), nullptr);
    lv_textarea_add_text(ta, "x");
    lv_textarea_set_text(ta, "y");
    // Focus makes the redraw go through the cursor state while there is no label to place it on.
    lv_obj_add_state(ta, LV_STATE_FOCUSED);
    draw();
    EXPECT_STREQ(lv_textarea_get_text(ta), "");
    lv_obj_del(ta);
    fill_pool();
    lv_obj_t * t = nullptr;
    // Ends at the first creation that returns null; t stays non-null only if all ten succeed.
    for(int i = 0; i < 10 && (t = lv_textarea_create(scr)) != nullptr; i++) {}
    EXPECT_EQ(t, nullptr);
    draw();
}
