/*
 * Simulates a display and a pointer for the graphics tests and records what the library does with
 * them. The start step registers drivers that draw into a frame in memory, and time then moves
 * only when a test asks for it, one millisecond per handler call. The driver callbacks find their
 * rig through a static pointer, so one rig can be active at a time. A test sets the pointer state,
 * lets time run and then examines the frame, the flushed areas or the logged events. Stopping
 * comes last and shuts the library down.
 */
#include "gfx_test_util.h"

#include <cstdlib>
#include <cstring>

namespace gfxtest {

Rig * Rig::current = nullptr;
lv_color_t Rig::frame[kW * kH];

// The draw buffer is the frame itself, so the pixels are already in place and only the area is
// noted. With auto_ready off, the test must report the flush as ready itself.
static void flush_cb(lv_disp_drv_t * drv, const lv_area_t * area, lv_color_t * px)
{
    (void)px;
    Rig * r = Rig::current;
    r->flushes.push_back(*area);
    if(r->auto_ready) lv_disp_flush_ready(drv);
}

static void read_cb(lv_indev_drv_t * drv, lv_indev_data_t * data)
{
    (void)drv;
    Rig * r = Rig::current;
    data->state = r->pressed ? LV_INDEV_STATE_PRESSED : LV_INDEV_STATE_RELEASED;
    // On release the point stays as the library passed it in.
    if(r->pressed) data->point = r->point;
}

// Sets current before registering, because the callbacks depend on it. A failed ASSERT leaves only
// this function, not the calling test.
void Rig::start(bool with_pointer, uint16_t long_press, uint16_t repeat)
{
    current = this;
    lv_init();
    memset(frame, 0, sizeof(frame));
    lv_disp_draw_buf_init(&draw_buf, frame, nullptr, kW * kH);
    lv_disp_drv_init(&disp_drv);
    disp_drv.hor_res = kW;
    disp_drv.ver_res = kH;
    disp_drv.direct_mode = 1;
    disp_drv.draw_buf = &draw_buf;
    disp_drv.flush_cb = flush_cb;
    disp = lv_disp_drv_register(&disp_drv);
    ASSERT_NE(disp, nullptr);
    if(with_pointer) {
        lv_indev_drv_init(&indev_drv);
        indev_drv.type = LV_INDEV_TYPE_POINTER;
        indev_drv.read_cb = read_cb;
        indev_drv.long_press_time = long_press;
        indev_drv.long_press_repeat_time = repeat;
        indev = lv_indev_drv_register(&indev_drv);
        ASSERT_NE(indev, nullptr);
    }
}

void Rig::stop()
{
    // A second call, or one from a rig that is not active, does nothing.
    if(current == this) {
        lv_deinit();
        current = nullptr;
    }
}

void Rig::run(uint32_t ms)
{
    for(uint32_t i = 0; i < ms; i++) {
        lv_tick_inc(1);
        lv_timer_handler();
    }
}

void Rig::settle()
{
    // Handles what is already due, then one more millisecond, and drops the flushes so that a test
    // sees only its own.
    lv_timer_handler();
    run(1);
    flushes.clear();
}

void Rig::fill_frame(uint16_t v)
{
    for(auto & c : frame) c.full = v;
}

int Rig::count_not(const lv_area_t & a, uint16_t v) const
{
    int n = 0;
    // Both corners belong to the area, so x1 = 0 and x2 = 9 cover ten columns.
    for(int y = a.y1; y <= a.y2; y++)
        for(int x = a.x1; x <= a.x2; x++) n += px16(x, y) != v;
    return n;
}

static void log_cb(lv_event_t * e)
{
    // The user data is the log given in watch(), so the log must outlive the events of the object.
    EventLog * log = static_cast<EventLog *>(lv_event_get_user_data(e));
    log->events.emplace_back(lv_event_get_current_target(e), lv_event_get_code(e));
}

void EventLog::watch(lv_obj_t * obj) { lv_obj_add_event_cb(obj, log_cb, LV_EVENT_ALL, this); }

const char * event_name(lv_event_code_t code)
{
    switch(code) {
        case LV_EVENT_PRESSED: return "PRESSED";
        case LV_EVENT_PRESSING: return "PRESSING";
        case LV_EVENT_PRESS_LOST: return "PRESS_LOST";
        case LV_EVENT_SHORT_CLICKED: return "SHORT_CLICKED";
        case LV_EVENT_LONG_PRESSED: return "LONG_PRESSED";
        case LV_EVENT_LONG_PRESSED_REPEAT: return "LONG_PRESSED_REPEAT";
        case LV_EVENT_CLICKED: return "CLICKED";
        case LV_EVENT_RELEASED: return "RELEASED";
        case LV_EVENT_GESTURE: return "GESTURE";
        case LV_EVENT_FOCUSED: return "FOCUSED";
        case LV_EVENT_DEFOCUSED: return "DEFOCUSED";
        case LV_EVENT_VALUE_CHANGED: return "VALUE_CHANGED";
        default: return nullptr;
    }
}

std::vector<std::string> EventLog::names(lv_obj_t * only) const
{
    std::vector<std::string> out;
    for(auto & ev : events) {
        if(only && ev.first != only) continue;
        const char * n = event_name(ev.second);
        // PRESSING repeats for as long as the press lasts, so it is left out here; count() still
        // sees it.
        if(n == nullptr || ev.second == LV_EVENT_PRESSING) continue;
        out.emplace_back(n);
    }
    return out;
}

int EventLog::count(lv_obj_t * obj, lv_event_code_t code) const
{
    int n = 0;
    for(auto & ev : events) n += (ev.first == obj && ev.second == code);
    return n;
}

int color_dist(uint16_t a, uint16_t b)
{
    // Splits 5-6-5 colours and compares raw channel steps. 0xF7BE against 0xFFFF differs by 1, 2
    // and 1, so the result is 2.
    int dr = std::abs(((a >> 11) & 0x1F) - ((b >> 11) & 0x1F));
    int dg = std::abs(((a >> 5) & 0x3F) - ((b >> 5) & 0x3F));
    int db = std::abs((a & 0x1F) - (b & 0x1F));
    return std::max(dr, std::max(dg, db));
}

} // namespace gfxtest
