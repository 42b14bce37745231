// Spin box: text format, range clamping, stepping without roll-over, digit selection by touch.
#include "widget_fixture.h"

#include <string>

using namespace gfxtest;

namespace {

class SpinTest : public WidgetTest {
protected:
    lv_obj_t * sb = nullptr;
    void SetUp() override
    {
        WidgetTest::SetUp();
        sb = lv_spinbox_create(scr);
        ASSERT_NE(sb, nullptr);
    }
    std::string text() const { return lv_textarea_get_text(sb); }
};

} // namespace

TEST_F(SpinTest, DefaultsAndClassChain)
{
    EXPECT_TRUE(lv_obj_has_class(sb, &lv_textarea_class));
    EXPECT_TRUE(lv_obj_check_type(sb, &lv_spinbox_class));
    EXPECT_TRUE(lv_textarea_get_one_line(sb));
    EXPECT_EQ(lv_spinbox_get_value(sb), 0);
    EXPECT_EQ(lv_spinbox_get_step(sb), 1);
    EXPECT_FALSE(lv_spinbox_get_rollover(sb));
    EXPECT_EQ(text(), "+00000");
    // The sign takes index 0 of "+00000", which puts the ones digit at index 5.
    EXPECT_EQ(lv_textarea_get_cursor_pos(sb), 5u) << "on the last digit for step 1";
}

TEST_F(SpinTest, TextFormats)
{
    struct Case {
        int32_t min, max;
        uint8_t digits, sep;
        int32_t value;
        const char * text;
    };
    // A sign appears only in the rows whose minimum is negative. The separator value counts the
    // digits before the point: 2 turns 1234 into "12.34", 3 turns 5 into "000.5".
    const Case cases[] = {
        {1, 247, 3, 0, 1, "001"},
        {1, 247, 3, 0, 247, "247"},
        {0, 999, 3, 0, 5000, "999"},       // clamped to the range
        {-99, 99, 2, 0, -7, "-07"},
        {-99, 99, 2, 0, 7, "+07"},
        {0, 9999, 4, 2, 1234, "12.34"},
        {0, 9999, 4, 3, 5, "000.5"},
        {0, 99999, 5, 7, 42, "00042"},     // separator past the digits: none
        {0, 2000000000, 10, 0, 2000000000, "2000000000"},
    };
    for(const Case & c : cases) {
        // One box serves all rows, so range and format are replaced before the value is set and
        // clamped.
        lv_spinbox_set_range(sb, c.min, c.max);
        lv_spinbox_set_digit_format(sb, c.digits, c.sep);
        lv_spinbox_set_value(sb, c.value);
        EXPECT_EQ(text(), c.text) << c.value;
    }
}

TEST_F(SpinTest, StepsStopAtTheEndsAndRollOverOnlyWhenAsked)
{
    lv_spinbox_set_range(sb, 1, 247);
    lv_spinbox_set_digit_format(sb, 3, 0);
    lv_spinbox_set_value(sb, 1);
    lv_spinbox_decrement(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 1);
    lv_spinbox_set_step(sb, 100);
    EXPECT_EQ(lv_textarea_get_cursor_pos(sb), 0u) << "cursor on the hundreds";
    lv_spinbox_increment(sb);
    lv_spinbox_increment(sb);
    // 1 + 100 + 100 = 201; the next step would reach 301 and stops at 247 instead.
    EXPECT_EQ(lv_spinbox_get_value(sb), 201);
    lv_spinbox_increment(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 247) << "a step past the end stops at the end";
    lv_spinbox_increment(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 247);
    EXPECT_EQ(text(), "247");

    lv_spinbox_set_rollover(sb, true);
    lv_spinbox_increment(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 1) << "from the end itself to the other end";
    // Even with roll-over on, 50 - 100 first stops at 1. Only a step that starts on the end itself
    // wraps, here to 247.
    lv_spinbox_set_value(sb, 50);
    lv_spinbox_decrement(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 1);
    lv_spinbox_decrement(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 247);

    // Narrowing the range pulls the value in.
    lv_spinbox_set_range(sb, 10, 20);
    EXPECT_EQ(lv_spinbox_get_value(sb), 20);
    lv_spinbox_set_range(sb, 30, 40);
    EXPECT_EQ(lv_spinbox_get_value(sb), 30);

    // Extreme values do not overflow.
    lv_spinbox_set_rollover(sb, false);
    lv_spinbox_set_digit_format(sb, 10, 0);
    lv_spinbox_set_range(sb, INT32_MIN + 1, INT32_MAX);
    // Adding 1000 here exceeds int32_t, so a plain 32-bit sum would wrap before it could be
    // clamped.
    lv_spinbox_set_value(sb, INT32_MAX - 1);
    lv_spinbox_set_step(sb, 1000);
    lv_spinbox_increment(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), INT32_MAX);
    lv_spinbox_set_value(sb, INT32_MIN + 1);
    lv_spinbox_decrement(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), INT32_MIN + 1);
}

TEST_F(SpinTest, ValueChangedOnEveryStep)
{
    log.watch(sb);
    lv_spinbox_increment(sb);
    lv_spinbox_increment(sb);
    lv_spinbox_decrement(sb);
    // A lower bound: a step may send more than one event.
    EXPECT_GE(log.count(sb, LV_EVENT_VALUE_CHANGED), 3);
    EXPECT_EQ(lv_spinbox_get_value(sb), 1);
}

TEST_F(SpinTest, TouchingADigitSelectsItsStep)
{
    // The new minimum lifts the initial 0 to 1, hence the 101 after one step of 100 below.
    lv_spinbox_set_range(sb, 1, 247);
    lv_spinbox_set_digit_format(sb, 3, 0);
    place(sb, 20, 20, 100, LV_SIZE_CONTENT);
    lv_obj_t * label = lv_textarea_get_label(sb);
    const struct {
        uint32_t digit;
        int32_t step;
    } cases[] = {{0, 100}, {1, 10}, {2, 1}, {0, 100}};
    // The last row goes back to digit 0, leaving step 100 for the increment that follows.
    for(auto c : cases) {
        lv_point_t p;
        lv_label_get_letter_pos(label, c.digit, &p);
        // Letter positions are relative to the label, so its screen corner is added; the few extra
        // pixels land inside the digit.
        click(label->coords.x1 + p.x + 3, label->coords.y1 + 6);
        EXPECT_EQ(lv_spinbox_get_step(sb), c.step) << c.digit;
    }
    lv_spinbox_increment(sb);
    EXPECT_EQ(lv_spinbox_get_value(sb), 101);
    // Right of the digits: the last digit.
    click(label->coords.x1 + 70, label->coords.y1 + 6);
    EXPECT_EQ(lv_spinbox_get_step(sb), 1);
}

TEST_F(SpinTest, CursorBlockIsPrimaryColoured)
{
    lv_spinbox_set_range(sb, 0, 999);
    lv_spinbox_set_digit_format(sb, 3, 0);
    place(sb, 20, 20, 100, LV_SIZE_CONTENT);
    draw();
    lv_obj_t * label = lv_textarea_get_label(sb);
    // The cursor area is relative to the label too, and its ends are inclusive, hence the <= and
    // the + 1 below.
    lv_area_t a = reinterpret_cast<lv_textarea_t *>(sb)->cursor.area;
    int blue = 0;
    for(int y = label->coords.y1 + a.y1; y <= label->coords.y1 + a.y2; y++)
        for(int x = label->coords.x1 + a.x1; x <= label->coords.x1 + a.x2; x++) blue += rig.px16(x, y) == 0x24BE;
    // The digit itself covers part of the block, so more than half the pixels is enough.
    EXPECT_GT(blue, (a.x2 - a.x1 + 1) * (a.y2 - a.y1 + 1) / 2) << "the last digit sits on a blue block";
}

TEST_F(SpinTest, NullAndFullPoolAreSafe)
{
    lv_spinbox_increment(nullptr);
    lv_spinbox_set_value(nullptr, 3);
    EXPECT_EQ(lv_spinbox_get_value(nullptr), 0);
    // Zero digits and a zero step carry no expected value; the calls and the redraw only have to
    // return.
    lv_spinbox_set_digit_format(sb, 0, 0);
    lv_spinbox_set_step(sb, 0);
    lv_spinbox_increment(sb);
    draw();
    lv_obj_del(sb);
    fill_pool();
    lv_obj_t * s = nullptr;
    // Stops at the first failed creation; ten successes in a row would leave s non-null and fail
    // the test.
    for(int i = 0; i < 10 && (s = lv_spinbox_create(scr)) != nullptr; i++) {}
    EXPECT_EQ(s, nullptr);
    draw();
}
