// Areas, palette, tick, timers, asynchronous calls and formatted printing.
#include "lv_area.h"
#include "lv_color.h"
#include "lv_tick.h"
#include "lv_timer.h"
#include "lv_mem.h"
#include "../core/lv_obj.h"
#include "lv_printf.h"

#include <stdio.h>
#include <string.h>

extern "C" {

/* ---------------- areas ---------------- */

void lv_area_set(lv_area_t * area_p, lv_coord_t x1, lv_coord_t y1, lv_coord_t x2, lv_coord_t y2)
{
    area_p->x1 = x1;
    area_p->y1 = y1;
    area_p->x2 = x2;
    area_p->y2 = y2;
}

// Edges are inclusive: x1 = 10 with w = 5 gives x2 = 14. A width of 0 gives x2 = x1 - 1, which
// lv_area_get_size counts as empty.
void lv_area_set_width(lv_area_t * area_p, lv_coord_t w) { area_p->x2 = (lv_coord_t)(area_p->x1 + w - 1); }

void lv_area_set_height(lv_area_t * area_p, lv_coord_t h) { area_p->y2 = (lv_coord_t)(area_p->y1 + h - 1); }

// Counts pixels with inclusive edges, so 0..9 by 0..4 gives 10 * 5 = 50.
uint32_t lv_area_get_size(const lv_area_t * area_p)
{
    int32_t w = (int32_t)area_p->x2 - area_p->x1 + 1;
    int32_t h = (int32_t)area_p->y2 - area_p->y1 + 1;
    // Inverted areas, such as a failed intersection, have to stop here: two negative extents would
    // multiply to a positive size.
    if(w <= 0 || h <= 0) return 0;
    return (uint32_t)w * (uint32_t)h;
}

void lv_area_increase(lv_area_t * area, lv_coord_t w_extra, lv_coord_t h_extra)
{
    area->x1 = (lv_coord_t)(area->x1 - w_extra);
    area->x2 = (lv_coord_t)(area->x2 + w_extra);
    area->y1 = (lv_coord_t)(area->y1 - h_extra);
    area->y2 = (lv_coord_t)(area->y2 + h_extra);
}

void lv_area_move(lv_area_t * area, lv_coord_t x_ofs, lv_coord_t y_ofs)
{
    area->x1 = (lv_coord_t)(area->x1 + x_ofs);
    area->x2 = (lv_coord_t)(area->x2 + x_ofs);
    area->y1 = (lv_coord_t)(area->y1 + y_ofs);
    area->y2 = (lv_coord_t)(area->y2 + y_ofs);
}

// Takes the larger of the starts and the smaller of the ends. The result is built in a local, so
// res_p may point to one of the inputs.
bool _lv_area_intersect(lv_area_t * res_p, const lv_area_t * a1_p, const lv_area_t * a2_p)
{
    lv_area_t r;
    r.x1 = LV_MAX(a1_p->x1, a2_p->x1);
    r.y1 = LV_MAX(a1_p->y1, a2_p->y1);
    r.x2 = LV_MIN(a1_p->x2, a2_p->x2);
    r.y2 = LV_MIN(a1_p->y2, a2_p->y2);
    *res_p = r;
    // The result has been written even when this is false, and is then inverted: 0..4 and 5..9
    // give 5..4. Callers have to check the return value before using it.
    return r.x1 <= r.x2 && r.y1 <= r.y2;
}

void _lv_area_join(lv_area_t * a_res_p, const lv_area_t * a1_p, const lv_area_t * a2_p)
{
    lv_area_t r;
    r.x1 = LV_MIN(a1_p->x1, a2_p->x1);
    r.y1 = LV_MIN(a1_p->y1, a2_p->y1);
    r.x2 = LV_MAX(a1_p->x2, a2_p->x2);
    r.y2 = LV_MAX(a1_p->y2, a2_p->y2);
    *a_res_p = r;
}

// Tests a point against the rounded corners alone; callers have already established that it lies
// within the rectangle. A point outside the four corner squares passes at once, otherwise its
// squared distance to the arc centre decides. For 0..99 both ways with radius 10, (3,3) is 7,7
// from centre (10,10) and 98 <= 100 passes, while (1,1) gives 162 and fails.
static bool corner_point_in(const lv_area_t * a, const lv_point_t * p, lv_coord_t radius)
{
    int32_t w = lv_area_get_width(a) / 2, h = lv_area_get_height(a) / 2;
    // The radius is capped at half the shorter side, so the arcs of neighbouring corners cannot
    // overlap.
    int32_t r = LV_MIN(radius, LV_MIN(w, h));
    if(r <= 0) return true;
    int32_t cx, cy;
    // Picks the centre column of the nearer arc; a point between the two columns is on the
    // straight part of the edge and needs no distance test.
    if(p->x < a->x1 + r) cx = a->x1 + r;
    else if(p->x > a->x2 - r) cx = a->x2 - r;
    else return true;
    if(p->y < a->y1 + r) cy = a->y1 + r;
    else if(p->y > a->y2 - r) cy = a->y2 - r;
    else return true;
    int32_t dx = p->x - cx, dy = p->y - cy;
    return dx * dx + dy * dy <= r * r;
}

// All four edges belong to the area. The rectangle test has to come first because corner_point_in
// relies on it.
bool _lv_area_is_point_on(const lv_area_t * a_p, const lv_point_t * p_p, lv_coord_t radius)
{
    if(p_p->x < a_p->x1 || p_p->x > a_p->x2 || p_p->y < a_p->y1 || p_p->y > a_p->y2) return false;
    if(radius <= 0) return true;
    return corner_point_in(a_p, p_p, radius);
}

// Two areas overlap when they share at least one pixel: 0..5 and 5..9 do, 0..4 and 5..9 do not.
bool _lv_area_is_on(const lv_area_t * a1_p, const lv_area_t * a2_p)
{
    return a1_p->x1 <= a2_p->x2 && a1_p->x2 >= a2_p->x1 && a1_p->y1 <= a2_p->y2 && a1_p->y2 >= a2_p->y1;
}

// After the plain rectangle test, checks the four corners of the inner area against the holder's
// arcs. A rounded rectangle is convex, so when the corners fit everything between them fits too.
bool _lv_area_is_in(const lv_area_t * ain_p, const lv_area_t * aholder_p, lv_coord_t radius)
{
    if(ain_p->x1 < aholder_p->x1 || ain_p->y1 < aholder_p->y1 || ain_p->x2 > aholder_p->x2 ||
       ain_p->y2 > aholder_p->y2)
        return false;
    if(radius <= 0) return true;
    lv_point_t p;
    p.x = ain_p->x1;
    p.y = ain_p->y1;
    if(!corner_point_in(aholder_p, &p, radius)) return false;
    // Going round the corners changes one coordinate at a time: top right, bottom right, then
    // bottom left.
    p.x = ain_p->x2;
    if(!corner_point_in(aholder_p, &p, radius)) return false;
    p.y = ain_p->y2;
    if(!corner_point_in(aholder_p, &p, radius)) return false;
    p.x = ain_p->x1;
    return corner_point_in(aholder_p, &p, radius);
}

bool _lv_area_is_out(const lv_area_t * aout_p, const lv_area_t * aholder_p, lv_coord_t radius)
{
    // Areas without a common pixel are out whatever the radius.
    if(aout_p->x2 < aholder_p->x1 || aout_p->y2 < aholder_p->y1 || aout_p->x1 > aholder_p->x2 ||
       aout_p->y1 > aholder_p->y2)
        return true;
    if(radius <= 0) return false;
    lv_point_t p;
    p.x = aout_p->x1;
    p.y = aout_p->y1;
    if(_lv_area_is_point_on(aholder_p, &p, radius)) return false;
    p.x = aout_p->x2;
    if(_lv_area_is_point_on(aholder_p, &p, radius)) return false;
    p.y = aout_p->y2;
    if(_lv_area_is_point_on(aholder_p, &p, radius)) return false;
    p.x = aout_p->x1;
    return !_lv_area_is_point_on(aholder_p, &p, radius);
}

bool _lv_area_is_equal(const lv_area_t * a, const lv_area_t * b)
{
    return a->x1 == b->x1 && a->x2 == b->x2 && a->y1 == b->y1 && a->y2 == b->y2;
}

void lv_area_align(const lv_area_t * base, lv_area_t * to_align, lv_align_t align, lv_coord_t ofs_x, lv_coord_t ofs_y)
{
    int32_t bw = lv_area_get_width(base), bh = lv_area_get_height(base);
    int32_t w = lv_area_get_width(to_align), h = lv_area_get_height(to_align);
    int32_t x = 0, y = 0;
    switch(align) {
        // Each size is halved on its own, so odd sizes round separately: 10 and 5 give 5 - 2 = 3.
        case LV_ALIGN_CENTER: x = bw / 2 - w / 2; y = bh / 2 - h / 2; break;
        case LV_ALIGN_TOP_LEFT: break;
        case LV_ALIGN_TOP_MID: x = bw / 2 - w / 2; break;
        case LV_ALIGN_TOP_RIGHT: x = bw - w; break;
        case LV_ALIGN_BOTTOM_LEFT: y = bh - h; break;
        case LV_ALIGN_BOTTOM_MID: x = bw / 2 - w / 2; y = bh - h; break;
        case LV_ALIGN_BOTTOM_RIGHT: x = bw - w; y = bh - h; break;
        case LV_ALIGN_LEFT_MID: y = bh / 2 - h / 2; break;
        case LV_ALIGN_RIGHT_MID: x = bw - w; y = bh / 2 - h / 2; break;
        // The OUT variants put the area next to base without overlap: y = -h makes its last row
        // the one just above the first row of base.
        case LV_ALIGN_OUT_TOP_LEFT: y = -h; break;
        case LV_ALIGN_OUT_TOP_MID: x = bw / 2 - w / 2; y = -h; break;
        case LV_ALIGN_OUT_TOP_RIGHT: x = bw - w; y = -h; break;
        case LV_ALIGN_OUT_BOTTOM_LEFT: y = bh; break;
        case LV_ALIGN_OUT_BOTTOM_MID: x = bw / 2 - w / 2; y = bh; break;
        case LV_ALIGN_OUT_BOTTOM_RIGHT: x = bw - w; y = bh; break;
        case LV_ALIGN_OUT_LEFT_TOP: x = -w; break;
        case LV_ALIGN_OUT_LEFT_MID: x = -w; y = bh / 2 - h / 2; break;
        case LV_ALIGN_OUT_LEFT_BOTTOM: x = -w; y = bh - h; break;
        case LV_ALIGN_OUT_RIGHT_TOP: x = bw; break;
        case LV_ALIGN_OUT_RIGHT_MID: x = bw; y = bh / 2 - h / 2; break;
        case LV_ALIGN_OUT_RIGHT_BOTTOM: x = bw; y = bh - h; break;
        // An unlisted alignment keeps x = y = 0 and so acts as top left.
        default: break;
    }
    x += base->x1 + ofs_x;
    y += base->y1 + ofs_y;
    to_align->x1 = (lv_coord_t)x;
    to_align->y1 = (lv_coord_t)y;
    to_align->x2 = (lv_coord_t)(x + w - 1);
    to_align->y2 = (lv_coord_t)(y + h - 1);
}

/* ---------------- palette ---------------- */

static const uint32_t palette_main[] = {0xF44336, 0xE91E63, 0x9C27B0, 0x673AB7, 0x3F51B5, 0x2196F3, 0x03A9F4,
                                        0x00BCD4, 0x009688, 0x4CAF50, 0x8BC34A, 0xCDDC39, 0xFFEB3B, 0xFFC107,
                                        0xFF9800, 0xFF5722, 0x795548, 0x607D8B, 0x9E9E9E};

// Rows follow the order of palette_main and columns are lvl - 1, so a new palette entry needs a
// row at the same position in all three tables.
static const uint32_t palette_light[][5] = {
    {0xEF5350, 0xE57373, 0xEF9A9A, 0xFFCDD2, 0xFFEBEE}, {0xEC407A, 0xF06292, 0xF48FB1, 0xF8BBD0, 0xFCE4EC},
    {0xAB47BC, 0xBA68C8, 0xCE93D8, 0xE1BEE7, 0xF3E5F5}, {0x7E57C2, 0x9575CD, 0xB39DDB, 0xD1C4E9, 0xEDE7F6},
    {0x5C6BC0, 0x7986CB, 0x9FA8DA, 0xC5CAE9, 0xE8EAF6}, {0x42A5F5, 0x64B5F6, 0x90CAF9, 0xBBDEFB, 0xE3F2FD},
    {0x29B6F6, 0x4FC3F7, 0x81D4FA, 0xB3E5FC, 0xE1F5FE}, {0x26C6DA, 0x4DD0E1, 0x80DEEA, 0xB2EBF2, 0xE0F7FA},
    {0x26A69A, 0x4DB6AC, 0x80CBC4, 0xB2DFDB, 0xE0F2F1}, {0x66BB6A, 0x81C784, 0xA5D6A7, 0xC8E6C9, 0xE8F5E9},
    {0x9CCC65, 0xAED581, 0xC5E1A5, 0xDCEDC8, 0xF1F8E9}, {0xD4E157, 0xDCE775, 0xE6EE9C, 0xF0F4C3, 0xF9FBE7},
    {0xFFEE58, 0xFFF176, 0xFFF59D, 0xFFF9C4, 0xFFFDE7}, {0xFFCA28, 0xFFD54F, 0xFFE082, 0xFFECB3, 0xFFF8E1},
    {0xFFA726, 0xFFB74D, 0xFFCC80, 0xFFE0B2, 0xFFF3E0}, {0xFF7043, 0xFF8A65, 0xFFAB91, 0xFFCCBC, 0xFBE9E7},
    {0x8D6E63, 0xA1887F, 0xBCAAA4, 0xD7CCC8, 0xEFEBE9}, {0x78909C, 0x90A4AE, 0xB0BEC5, 0xCFD8DC, 0xECEFF1},
    {0xBDBDBD, 0xE0E0E0, 0xEEEEEE, 0xF5F5F5, 0xFAFAFA},
};

// Same row order as palette_main, but with four levels in place of five.
static const uint32_t palette_dark[][4] = {
    {0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C}, {0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F},
    {0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C}, {0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92},
    {0x3949AB, 0x303F9F, 0x283593, 0x1A237E}, {0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1},
    {0x039BE5, 0x0288D1, 0x0277BD, 0x01579B}, {0x00ACC1, 0x0097A7, 0x00838F, 0x006064},
    {0x00897B, 0x00796B, 0x00695C, 0x004D40}, {0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20},
    {0x7CB342, 0x689F38, 0x558B2F, 0x33691E}, {0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717},
    {0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17}, {0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00},
    {0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100}, {0xF4511E, 0xE64A19, 0xD84315, 0xBF360C},
    {0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723}, {0x546E7A, 0x455A64, 0x37474F, 0x263238},
    {0x757575, 0x616161, 0x424242, 0x212121},
};

lv_color_t lv_palette_main(lv_palette_t p)
{
    if(p >= _LV_PALETTE_LAST) return lv_color_black();
    return lv_color_hex(palette_main[p]);
}

// Levels count from 1: palette value 0 with lvl 2 reads palette_light[0][1], 0xE57373. A palette
// or level out of range gives black.
lv_color_t lv_palette_lighten(lv_palette_t p, uint8_t lvl)
{
    if(p >= _LV_PALETTE_LAST || lvl < 1 || lvl > 5) return lv_color_black();
    return lv_color_hex(palette_light[p][lvl - 1]);
}

lv_color_t lv_palette_darken(lv_palette_t p, uint8_t lvl)
{
    if(p >= _LV_PALETTE_LAST || lvl < 1 || lvl > 4) return lv_color_black();
    return lv_color_hex(palette_dark[p][lvl - 1]);
}

// LV_OPA_50 is the neutral point. The distance from it is doubled to stretch each half over the
// opacity range: LV_OPA_50 - 10 darkens by 20 and LV_OPA_50 + 10 lightens by 20.
lv_color_t lv_color_change_lightness(lv_color_t c, lv_opa_t lvl)
{
    if(lvl == LV_OPA_50) return c;
    if(lvl < LV_OPA_50) return lv_color_darken(c, (lv_opa_t)((LV_OPA_50 - lvl) * 2));
    return lv_color_lighten(c, (lv_opa_t)((lvl - LV_OPA_50) * 2));
}

// Integer conversion that expects h in 0..359 and s and v in 0..100. With h = 120, s = v = 100, h
// scales to 85, region is 1 and remainder (85 - 43) * 6 = 252; p is 0 and q is 3, giving r = 3, g
// = 255, b = 0. The shifts by 8 divide by 256, hence the small rounding error.
lv_color_t lv_color_hsv_to_rgb(uint16_t h, uint8_t s, uint8_t v)
{
    h = (uint16_t)((uint32_t)h * 255 / 360);
    s = (uint8_t)((uint16_t)s * 255 / 100);
    v = (uint8_t)((uint16_t)v * 255 / 100);
    uint8_t r, g, b;
    if(s == 0) return lv_color_make(v, v, v);
    // The scaled hue circle is cut into six regions of 43 steps; the remainder times 6 spreads the
    // position within a region over 0..252.
    uint8_t region = (uint8_t)(h / 43);
    uint8_t remainder = (uint8_t)((h - (region * 43)) * 6);
    // p is the lowest channel, q falls and t rises across a region. The switch gives v, p and one
    // of q or t to the three channels.
    uint8_t p = (uint8_t)((v * (255 - s)) >> 8);
    uint8_t q = (uint8_t)((v * (255 - ((s * remainder) >> 8))) >> 8);
    uint8_t t = (uint8_t)((v * (255 - ((s * (255 - remainder)) >> 8))) >> 8);
    switch(region) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
    }
    return lv_color_make(r, g, b);
}

// Clears user_data, so a caller who needs it has to set it after this call.
void lv_color_filter_dsc_init(lv_color_filter_dsc_t * dsc, lv_color_filter_cb_t cb)
{
    dsc->filter_cb = cb;
    dsc->user_data = nullptr;
}

/* ---------------- tick ---------------- */

static volatile uint32_t sys_time;

void lv_tick_inc(uint32_t tick_period) { sys_time += tick_period; }

uint32_t lv_tick_get(void) { return sys_time; }

// Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 is 0x20 ticks.
uint32_t lv_tick_elaps(uint32_t prev_tick) { return sys_time - prev_tick; }

/* ---------------- timers ---------------- */

static lv_timer_t * timer_head;
// Set by lv_timer_create and lv_timer_del. It tells the handler's walk that a saved next pointer
// may be stale.
static bool timer_list_changed;
static bool timer_run = true;
// Keeps a timer callback that calls lv_timer_handler from starting a second walk inside the first.
static bool timer_handler_running;
// Idle share in percent for the last finished measuring window; idle_period_start and busy_time
// belong to the window still open.
static uint8_t idle_last;
static uint32_t idle_period_start;
static uint32_t busy_time;

// Forgets the list head without freeing anything, so _lv_timer_core_deinit deletes the timers
// before calling it.
void _lv_timer_core_init(void)
{
    timer_head = nullptr;
    timer_list_changed = false;
    timer_run = true;
    timer_handler_running = false;
    idle_last = 0;
    idle_period_start = 0;
    busy_time = 0;
}

void _lv_timer_core_deinit(void)
{
    while(timer_head) lv_timer_del(timer_head);
    _lv_timer_core_init();
}

// Returns 0 for a timer that is due. The comparison comes first because the subtraction would wrap
// for an overdue one: with period 30, 10 elapsed ticks leave 20 and 35 leave 0.
static uint32_t timer_remaining(const lv_timer_t * t)
{
    uint32_t elp = lv_tick_elaps(t->last_run);
    if(elp >= t->period) return 0;
    return t->period - elp;
}

// Runs the timer if it is due; true when it ran.
static bool timer_exec(lv_timer_t * t)
{
    if(t->paused || timer_remaining(t) != 0) return false;
    // Remembers the count before the decrement. A count of 1 drops to 0 yet still gets its last
    // call, a count of 0 is removed without a call, and a negative count is left alone and repeats
    // without limit.
    int32_t original = t->repeat_count;
    if(t->repeat_count > 0) t->repeat_count--;
    // Set before the callback, so the period runs from the start of the call and a callback can
    // still override it with lv_timer_ready or lv_timer_reset.
    t->last_run = lv_tick_get();
    // Cleared here so that the flag afterwards reports what this callback did.
    timer_list_changed = false;
    if(t->timer_cb && original != 0) t->timer_cb(t);
    bool changed = timer_list_changed;
    // If the list changed, the callback may have deleted t, so t must not be read. An expired
    // timer that is still alive then is removed the next time it is due, without another call.
    if(!changed && t->repeat_count == 0) {
        lv_timer_del(t);
        changed = true;
    }
    timer_list_changed = changed;
    return true;
}

// Runs the due timers and returns the ticks until the next one is due. A nested call, or one while
// timers are disabled, returns 1 and runs nothing.
uint32_t lv_timer_handler(void)
{
    if(timer_handler_running) return 1;
    timer_handler_running = true;
    if(!timer_run) {
        timer_handler_running = false;
        return 1;
    }
    uint32_t handler_start = lv_tick_get();

    // Each timer runs at most once per call; the walk restarts when the list changed.
    bool restart;
    // Limits one call to 1000 walks. A timer with period 0 that changes the list each time it runs
    // would otherwise restart the walk forever.
    uint32_t guard = 0;
    do {
        restart = false;
        for(lv_timer_t * t = timer_head; t;) {
            // Read before the run, since t may be freed by it, and used only when the list stayed
            // unchanged.
            lv_timer_t * next = t->next;
            if(timer_exec(t) && timer_list_changed) {
                timer_list_changed = false;
                restart = true;
                break;
            }
            t = next;
        }
    } while(restart && ++guard < 1000);

    // Remains the answer when there are no timers.
    uint32_t time_till_next = LV_NO_TIMER_READY;
    // Paused timers count with their period, so that a caller who waits the answer
    // never sleeps longer than the shortest period (a paused refresh resumes on change).
    for(lv_timer_t * t = timer_head; t; t = t->next) {
        uint32_t d = t->paused ? t->period : timer_remaining(t);
        if(d < time_till_next) time_till_next = d;
    }

    busy_time += lv_tick_elaps(handler_start);
    uint32_t idle_period_time = lv_tick_elaps(idle_period_start);
    // Windows last at least 500 ticks. With 125 busy ticks out of 500 the busy share is 25, so the
    // idle share is 75.
    if(idle_period_time >= 500) {
        idle_last = (uint8_t)((busy_time * 100) / idle_period_time);
        idle_last = idle_last > 100 ? 0 : (uint8_t)(100 - idle_last);
        busy_time = 0;
        idle_period_start = lv_tick_get();
    }
    timer_handler_running = false;
    return time_till_next;
}

// Without a callback the timer still passes its periods silently until lv_timer_set_cb gives it
// one.
lv_timer_t * lv_timer_create_basic(void) { return lv_timer_create(nullptr, 500, nullptr); }

// The first run comes one full period after creation, and the timer repeats without limit until
// told otherwise. Returns null when the pool is exhausted.
lv_timer_t * lv_timer_create(lv_timer_cb_t timer_xcb, uint32_t period, void * user_data)
{
    lv_timer_t * t = static_cast<lv_timer_t *>(lv_mem_alloc(sizeof(lv_timer_t)));
    if(t == nullptr) return nullptr;
    t->period = period;
    t->timer_cb = timer_xcb;
    t->repeat_count = -1;
    t->paused = 0;
    t->last_run = lv_tick_get();
    t->user_data = user_data;
    // New timers go to the head, so later ones run earlier in a walk. The changed flag makes a
    // running walk restart and pick them up.
    t->next = timer_head;
    timer_head = t;
    timer_list_changed = true;
    return t;
}

// Walks the links rather than the nodes, so the head needs no special case. A pointer not in the
// list is ignored without being read. user_data is not freed; it stays with whoever supplied it.
void lv_timer_del(lv_timer_t * timer)
{
    if(timer == nullptr) return;
    for(lv_timer_t ** pp = &timer_head; *pp; pp = &(*pp)->next) {
        if(*pp == timer) {
            *pp = timer->next;
            lv_mem_free(timer);
            timer_list_changed = true;
            return;
        }
    }
}

void lv_timer_pause(lv_timer_t * timer)
{
    if(timer) timer->paused = 1;
}

// Time spent paused counts as elapsed, so a timer paused for longer than its period is due at
// once. Call lv_timer_reset as well to get a full period.
void lv_timer_resume(lv_timer_t * timer)
{
    if(timer) timer->paused = 0;
}

void lv_timer_set_cb(lv_timer_t * timer, lv_timer_cb_t timer_cb)
{
    if(timer) timer->timer_cb = timer_cb;
}

// last_run is kept, so a shorter period can make the timer due immediately.
void lv_timer_set_period(lv_timer_t * timer, uint32_t period)
{
    if(timer) timer->period = period;
}

// Backdates the last run by more than a period; the callback runs from the next handler walk, not
// from here. With period 30 the elapsed time becomes 31, even if the subtraction wraps below zero.
void lv_timer_ready(lv_timer_t * timer)
{
    if(timer) timer->last_run = lv_tick_get() - timer->period - 1;
}

void lv_timer_set_repeat_count(lv_timer_t * timer, int32_t repeat_count)
{
    if(timer) timer->repeat_count = repeat_count;
}

void lv_timer_reset(lv_timer_t * timer)
{
    if(timer) timer->last_run = lv_tick_get();
}

// Time goes on while disabled, so overdue timers run on the first handler call after enabling.
void lv_timer_enable(bool en) { timer_run = en; }

uint8_t lv_timer_get_idle(void) { return idle_last; }

// Null starts the iteration at the head; null is returned after the last timer.
lv_timer_t * lv_timer_get_next(lv_timer_t * timer) { return timer ? timer->next : timer_head; }

/* ---------------- asynchronous calls ---------------- */

struct async_info_t {
    // The callback and its argument together identify a call for lv_async_call_cancel.
    lv_async_cb_t cb;
    void * user_data;
};

// Copies the request and frees both the record and the timer before calling out, so the callback
// can queue the same request again. The deletion marks the list as changed, which keeps timer_exec
// from touching the freed timer.
static void async_timer_cb(lv_timer_t * timer)
{
    async_info_t info = *static_cast<async_info_t *>(timer->user_data);
    lv_mem_free(timer->user_data);
    timer->user_data = nullptr;
    lv_timer_del(timer);
    if(info.cb) info.cb(info.user_data);
}

// Queues a one-shot timer with period 0, which is due at the next handler walk, or at the restart
// of the current one when called from a timer callback.
lv_res_t lv_async_call(lv_async_cb_t async_xcb, void * user_data)
{
    async_info_t * info = static_cast<async_info_t *>(lv_mem_alloc(sizeof(async_info_t)));
    if(info == nullptr) return LV_RES_INV;
    lv_timer_t * t = lv_timer_create(async_timer_cb, 0, info);
    if(t == nullptr) {
        // The record has no owner yet, so it has to be released here.
        lv_mem_free(info);
        return LV_RES_INV;
    }
    info->cb = async_xcb;
    info->user_data = user_data;
    lv_timer_set_repeat_count(t, 1);
    return LV_RES_OK;
}

// Removes every pending request with the same callback and argument, and returns LV_RES_INV if
// there was none.
lv_res_t lv_async_call_cancel(lv_async_cb_t async_xcb, void * user_data)
{
    lv_res_t res = LV_RES_INV;
    lv_timer_t * t = timer_head;
    while(t) {
        // Saved before t can be deleted.
        lv_timer_t * next = t->next;
        if(t->timer_cb == async_timer_cb && t->user_data) {
            async_info_t * info = static_cast<async_info_t *>(t->user_data);
            if(info->cb == async_xcb && info->user_data == user_data) {
                lv_mem_free(info);
                lv_timer_del(t);
                res = LV_RES_OK;
            }
        }
        t = next;
    }
    return res;
}

/* ---------------- printing ---------------- */

int lv_snprintf(char * buffer, size_t count, const char * format, ...)
{
    va_list va;
    va_start(va, format);
    int ret = vsnprintf(buffer, count, format, va);
    va_end(va);
    return ret;
}

// Returns the length the full text needs, so a result of count or more means the output was cut.
// va is used up by the call.
int lv_vsnprintf(char * buffer, size_t count, const char * format, va_list va)
{
    return vsnprintf(buffer, count, format, va);
}

} // extern "C"
