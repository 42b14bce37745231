// Fixture for the widget tests: a live display and pointer, press / drag / release helpers and
// an event log.
#pragma once

#include "gfx_test_util.h"

namespace gfxtest {

class WidgetTest : public GfxTest {
protected:
    lv_obj_t * scr = nullptr;
    EventLog log;

    void SetUp() override
    {
        uint32_t registered = lv_tick_get();
        rig.start(true, 300, 30);
        scr = lv_scr_act();
        lv_obj_clear_flag(scr, LV_OBJ_FLAG_SCROLLABLE);
        rig.settle();
        rig.run(30 - lv_tick_elaps(registered) % 30); // just after a pointer read
    }
    // Long enough for one display refresh.
    void draw() { rig.run(30); }
    // Each step lasts one pointer read.
    void press(int x, int y)
    {
        rig.point = {(lv_coord_t)x, (lv_coord_t)y};
        rig.pressed = true;
        rig.run(30);
    }
    void move(int x, int y) { press(x, y); }
    void release()
    {
        rig.pressed = false;
        rig.run(30);
    }
    void click(int x, int y)
    {
        press(x, y);
        release();
    }
    static lv_obj_t * place(lv_obj_t * o, int x, int y, int w, int h)
    {
        lv_obj_set_pos(o, (lv_coord_t)x, (lv_coord_t)y);
        lv_obj_set_size(o, (lv_coord_t)w, (lv_coord_t)h);
        lv_obj_update_layout(o);
        return o;
    }
    // Fills the pool with plain objects; returns how many were made.
    int fill_pool()
    {
        int n = 0;
        while(lv_obj_create(scr) != nullptr) n++;
        return n;
    }
    // Names of the logged events of obj, VALUE_CHANGED included, PRESSING left out.
    std::vector<std::string> names(lv_obj_t * obj) const { return log.names(obj); }
};

} // namespace gfxtest
