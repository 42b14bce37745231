// Areas: sizes, intersections, joins, containment and alignment.
#include "lv_area.h"

extern "C" {

// Both corners are inclusive, so x1 = 0 and x2 = 9 span ten pixels. The values are stored as
// given, with no swapping when x2 lies left of x1.
void lv_area_set(lv_area_t * area_p, lv_coord_t x1, lv_coord_t y1, lv_coord_t x2, lv_coord_t y2)
{
    area_p->x1 = x1;
    area_p->y1 = y1;
    area_p->x2 = x2;
    area_p->y2 = y2;
}

// x1 stays fixed and only the right edge moves. The - 1 follows from the inclusive edge: x1 = 10
// and w = 5 give x2 = 14, while w = 0 gives x2 = 9, an empty area.
void lv_area_set_width(lv_area_t * area_p, lv_coord_t w) { area_p->x2 = (lv_coord_t)(area_p->x1 + w - 1); }

void lv_area_set_height(lv_area_t * area_p, lv_coord_t h) { area_p->y2 = (lv_coord_t)(area_p->y1 + h - 1); }

// Counts pixels with both edges included, working in 32 bits so that the differences are not cut
// to the coordinate type.
uint32_t lv_area_get_size(const lv_area_t * area_p)
{
    int32_t w = (int32_t)area_p->x2 - area_p->x1 + 1;
    int32_t h = (int32_t)area_p->y2 - area_p->y1 + 1;
    // An inverted or empty area has no pixels; without this test two negative sides would multiply
    // to a positive size.
    if(w <= 0 || h <= 0) return 0;
    return (uint32_t)w * (uint32_t)h;
}

// Each extra is applied on both sides, so the width grows by twice w_extra. Negative extras shrink
// the area and can push x1 past x2, which lv_area_get_size then reports as 0.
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

// Takes the larger of the starts and the smaller of the ends. The result is written even when
// false is returned, and is then inverted on at least one axis: x ranges 0..9 and 10..20 give
// 10..9, whereas 0..9 and 9..20 share column 9.
bool _lv_area_intersect(lv_area_t * res_p, const lv_area_t * a1_p, const lv_area_t * a2_p)
{
    // Building the result in a local lets res_p point to one of the inputs.
    lv_area_t r;
    r.x1 = LV_MAX(a1_p->x1, a2_p->x1);
    r.y1 = LV_MAX(a1_p->y1, a2_p->y1);
    r.x2 = LV_MIN(a1_p->x2, a2_p->x2);
    r.y2 = LV_MIN(a1_p->y2, a2_p->y2);
    *res_p = r;
    return r.x1 <= r.x2 && r.y1 <= r.y2;
}

// Gives the smallest area that encloses both inputs, including any gap between them.
void _lv_area_join(lv_area_t * a_res_p, const lv_area_t * a1_p, const lv_area_t * a2_p)
{
    lv_area_t r;
    r.x1 = LV_MIN(a1_p->x1, a2_p->x1);
    r.y1 = LV_MIN(a1_p->y1, a2_p->y1);
    r.x2 = LV_MAX(a1_p->x2, a2_p->x2);
    r.y2 = LV_MAX(a1_p->y2, a2_p->y2);
    *a_res_p = r;
}

// Tests a point against the rounded corners only; the caller must already know that it lies within
// the rectangle, since points outside can also return true here.
static bool corner_point_in(const lv_area_t * a, const lv_point_t * p, lv_coord_t radius)
{
    int32_t w = lv_area_get_width(a) / 2, h = lv_area_get_height(a) / 2;
    // The radius is capped at half the shorter side so that opposite corner arcs cannot overlap.
    int32_t r = LV_MIN(radius, LV_MIN(w, h));
    if(r <= 0) return true;
    int32_t cx, cy;
    // Picks the centre of the nearest corner circle. A point between the centres on either axis is
    // clear of the corners and needs no distance test.
    if(p->x < a->x1 + r) cx = a->x1 + r;
    else if(p->x > a->x2 - r) cx = a->x2 - r;
    else return true;
    if(p->y < a->y1 + r) cy = a->y1 + r;
    else if(p->y > a->y2 - r) cy = a->y2 - r;
    else return true;
    int32_t dx = p->x - cx, dy = p->y - cy;
    // Comparing squares avoids a root. With an area of 0..99 on both axes and r = 10, point (3,3)
    // gives 49 + 49 = 98 and is inside, while (2,2) gives 128 and is outside.
    return dx * dx + dy * dy <= r * r;
}

bool _lv_area_is_point_on(const lv_area_t * a_p, const lv_point_t * p_p, lv_coord_t radius)
{
    if(p_p->x < a_p->x1 || p_p->x > a_p->x2 || p_p->y < a_p->y1 || p_p->y > a_p->y2) return false;
    if(radius <= 0) return true;
    return corner_point_in(a_p, p_p, radius);
}

// Two areas overlap when neither ends before the other starts on both axes; sharing a single edge
// pixel counts.
bool _lv_area_is_on(const lv_area_t * a1_p, const lv_area_t * a2_p)
{
    return a1_p->x1 <= a2_p->x2 && a1_p->x2 >= a2_p->x1 && a1_p->y1 <= a2_p->y2 && a1_p->y2 >= a2_p->y1;
}

// The radius rounds the holder, not the inner area. A rounded rectangle is convex, so once the
// four corners of the inner area fit, everything between them fits too.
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
    // Only one coordinate changes per step, so p walks round the corners and the other value
    // carries over.
    p.x = ain_p->x2;
    if(!corner_point_in(aholder_p, &p, radius)) return false;
    p.y = ain_p->y2;
    if(!corner_point_in(aholder_p, &p, radius)) return false;
    p.x = ain_p->x1;
    return corner_point_in(aholder_p, &p, radius);
}

bool _lv_area_is_out(const lv_area_t * aout_p, const lv_area_t * aholder_p, lv_coord_t radius)
{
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

// Moves to_align relative to base while keeping its size. The switch yields an offset from the top
// left corner of base, and the position that to_align had before is ignored.
void lv_area_align(const lv_area_t * base, lv_area_t * to_align, lv_align_t align, lv_coord_t ofs_x, lv_coord_t ofs_y)
{
    int32_t bw = lv_area_get_width(base), bh = lv_area_get_height(base);
    int32_t w = lv_area_get_width(to_align), h = lv_area_get_height(to_align);
    int32_t x = 0, y = 0;
    switch(align) {
        // Each size is halved separately: widths 100 and 20 give x = 50 - 10 = 40.
        case LV_ALIGN_CENTER: x = bw / 2 - w / 2; y = bh / 2 - h / 2; break;
        case LV_ALIGN_TOP_LEFT: break;
        case LV_ALIGN_TOP_MID: x = bw / 2 - w / 2; break;
        case LV_ALIGN_TOP_RIGHT: x = bw - w; break;
        case LV_ALIGN_BOTTOM_LEFT: y = bh - h; break;
        case LV_ALIGN_BOTTOM_MID: x = bw / 2 - w / 2; y = bh - h; break;
        case LV_ALIGN_BOTTOM_RIGHT: x = bw - w; y = bh - h; break;
        case LV_ALIGN_LEFT_MID: y = bh / 2 - h / 2; break;
        case LV_ALIGN_RIGHT_MID: x = bw - w; y = bh / 2 - h / 2; break;
        // The OUT cases place the area beyond an edge of base: -h puts its last row just above the
        // top, and bh its first row just below the bottom.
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
        // An unlisted alignment falls back to the top left corner.
        default: break;
    }
    // Turns the offset into the coordinates of base: with base x1 = 10, an offset of 40 and ofs_x
    // = 0, x becomes 50, and a width of 20 ends at x2 = 69.
    x += base->x1 + ofs_x;
    y += base->y1 + ofs_y;
    to_align->x1 = (lv_coord_t)x;
    to_align->y1 = (lv_coord_t)y;
    to_align->x2 = (lv_coord_t)(x + w - 1);
    to_align->y2 = (lv_coord_t)(y + h - 1);
}

} // extern "C"
