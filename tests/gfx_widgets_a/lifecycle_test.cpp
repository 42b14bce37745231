// Every widget of this group gives back all of its pool memory when deleted.
#include "widget_fixture.h"

using namespace gfxtest;

namespace {

using LifecycleTest = WidgetTest;

// Counts blocks rather than bytes, so even the smallest allocation left behind by a deleted widget
// shows as a difference.
uint32_t used_blocks()
{
    lv_mem_monitor_t mon;
    lv_mem_monitor(&mon);
    return mon.used_cnt;
}

TEST_F(LifecycleTest, DeletedWidgetsReturnTheirMemory)
{
    struct Case {
        const char * name;
        lv_obj_t * (*make)(lv_obj_t *);
    } cases[] = {
        {"bar", [](lv_obj_t * p) { lv_obj_t * o = lv_bar_create(p); lv_bar_set_value(o, 40, LV_ANIM_ON); return o; }},
        {"slider", [](lv_obj_t * p) { lv_obj_t * o = lv_slider_create(p); lv_slider_set_mode(o, LV_SLIDER_MODE_RANGE); return o; }},
        {"switch", [](lv_obj_t * p) { lv_obj_t * o = lv_switch_create(p); lv_obj_add_state(o, LV_STATE_CHECKED); return o; }},
        {"roller", [](lv_obj_t * p) { lv_obj_t * o = lv_roller_create(p); lv_roller_set_options(o, "a\nb\nc", LV_ROLLER_MODE_NORMAL); return o; }},
        {"dropdown", [](lv_obj_t * p) {
             lv_obj_t * o = lv_dropdown_create(p);
             lv_dropdown_set_options(o, "a\nb");
             lv_dropdown_add_option(o, "c", LV_DROPDOWN_POS_LAST);
             lv_dropdown_open(o);
             return o;
         }},
    };
    // The screen is drawn once before the first baseline, so memory that the first refresh takes
    // and keeps is not charged to the first widget.
    draw();
    for(const Case & c : cases) {
        uint32_t before = used_blocks();
        lv_obj_t * o = c.make(scr);
        ASSERT_NE(o, nullptr) << c.name;
        draw();
        // By now the widget has been through a refresh, so memory taken while drawing must come
        // back too, as must that of the opened dropdown list.
        lv_obj_del(o);
        draw();
        EXPECT_EQ(used_blocks(), before) << c.name;
    }
    // Equal block counts say nothing about the pool's own structure, so its consistency is checked
    // separately at the end.
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

} // namespace
