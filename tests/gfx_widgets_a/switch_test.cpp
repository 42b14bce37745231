// Switch: toggling on release, the event order, and the knob side on screen.
#include "widget_fixture.h"

using namespace gfxtest;
using V = std::vector<std::string>;

namespace {

using SwitchTest = WidgetTest;

// Stores the checked state as it is while the event is being handled. The vector arrives as user
// data and must outlive the events that are sent to the switch.
void record_checked(lv_event_t * e)
{
    auto * seen = static_cast<std::vector<bool> *>(lv_event_get_user_data(e));
    seen->push_back(lv_obj_has_state(lv_event_get_target(e), LV_STATE_CHECKED));
}

TEST_F(SwitchTest, TogglesOnReleaseWithValueChangedBeforeReleased)
{
    lv_obj_t * sw = place(lv_switch_create(scr), 100, 100, 60, 34);
    EventLog log;
    log.watch(sw);
    std::vector<bool> seen;
    lv_obj_add_event_cb(sw, record_checked, LV_EVENT_VALUE_CHANGED, &seen);
    // (130, 117) is the centre of the 60 by 34 switch placed at (100, 100).
    press(130, 117);
    EXPECT_FALSE(lv_obj_has_state(sw, LV_STATE_CHECKED)) << "nothing changes on press";
    release();
    EXPECT_TRUE(lv_obj_has_state(sw, LV_STATE_CHECKED));
    EXPECT_EQ(log.names(sw), (V{"PRESSED", "FOCUSED", "VALUE_CHANGED", "RELEASED", "SHORT_CLICKED", "CLICKED"}));
    // The second click toggles back, which gives the recorded list its second entry, false.
    click(130, 117);
    EXPECT_FALSE(lv_obj_has_state(sw, LV_STATE_CHECKED));
    EXPECT_EQ(seen, (std::vector<bool>{true, false})) << "the new state is set when VALUE_CHANGED comes";
}

TEST_F(SwitchTest, KnobMovesToTheCheckedSide)
{
    lv_obj_t * sw = place(lv_switch_create(scr), 100, 100, 80, 40);
    lv_obj_set_style_bg_color(sw, lv_color_black(), LV_PART_KNOB);
    // The switch is 40 high and 80 wide, so a knob as wide as the switch is high is centred at x
    // 120 on the left and x 160 on the right.
    auto knob_left = [&]() { return rig.px16(120, 120); };
    auto knob_right = [&]() { return rig.px16(160, 120); };
    draw();
    EXPECT_EQ(knob_left(), 0x0000);
    EXPECT_NE(knob_right(), 0x0000);
    EXPECT_NE(rig.px16(140, 120), 0x24BE) << "the indicator is coloured only when checked";
    lv_obj_add_state(sw, LV_STATE_CHECKED);
    draw();
    EXPECT_NE(knob_left(), 0x0000);
    EXPECT_EQ(knob_right(), 0x0000);
    // x 125 was under the black knob before; now that the knob has moved away, the coloured
    // indicator shows there.
    EXPECT_EQ(rig.px16(125, 120), 0x24BE);
}

TEST_F(SwitchTest, DefaultsAndPoolFull)
{
    lv_obj_t * sw = lv_switch_create(scr);
    ASSERT_NE(sw, nullptr);
    // Width and height are only valid after the layout has run.
    lv_obj_update_layout(sw);
    EXPECT_TRUE(lv_obj_has_flag(sw, LV_OBJ_FLAG_CHECKABLE));
    EXPECT_GT(lv_obj_get_width(sw), lv_obj_get_height(sw));
    fill_pool();
    EXPECT_EQ(lv_switch_create(scr), nullptr);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

} // namespace
