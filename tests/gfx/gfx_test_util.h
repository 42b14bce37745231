// Test display (320 x 480, direct mode, whole-frame buffer), pointer and event recorder.
#pragma once

#include "lvgl.h"
#include "ui/fonts/fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gfxtest {

constexpr int kW = 320;
constexpr int kH = 480;

struct Rig {
    static Rig * current;
    static lv_color_t frame[kW * kH];

    lv_disp_draw_buf_t draw_buf;
    lv_disp_drv_t disp_drv;
    lv_disp_t * disp = nullptr;
    lv_indev_drv_t indev_drv;
    lv_indev_t * indev = nullptr;

    std::vector<lv_area_t> flushes; // one per flush_cb call
    bool auto_ready = true;         // answer each flush at once
    lv_point_t point = {0, 0};
    bool pressed = false;

    // lv_init, the display (first frame not yet drawn) and, if wanted, the pointer.
    void start(bool with_pointer = true, uint16_t long_press = 300, uint16_t repeat = 30);
    void stop();
    // Advances the tick 1 ms at a time, running the timer handler after each step.
    void run(uint32_t ms);
    // Runs until the first frame is out and forgets the flushes.
    void settle();
    lv_color_t px(int x, int y) const { return frame[y * kW + x]; }
    uint16_t px16(int x, int y) const { return frame[y * kW + x].full; }
    void fill_frame(uint16_t v);
    // Number of pixels of the area that differ from v.
    int count_not(const lv_area_t & a, uint16_t v) const;
};

struct EventLog {
    std::vector<std::pair<lv_obj_t *, lv_event_code_t>> events;
    void watch(lv_obj_t * obj);
    // Input events only (pressed ... released, focus, gesture, value changed), as names.
    std::vector<std::string> names(lv_obj_t * only = nullptr) const;
    int count(lv_obj_t * obj, lv_event_code_t code) const;
    void clear() { events.clear(); }
};

const char * event_name(lv_event_code_t code);

// Channel-wise distance of two RGB565 colours (max over r, g, b).
int color_dist(uint16_t a, uint16_t b);

class GfxTest : public ::testing::Test {
protected:
    Rig rig;
    void TearDown() override { rig.stop(); }
};

} // namespace gfxtest
