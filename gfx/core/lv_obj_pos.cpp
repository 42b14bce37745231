// Positions, sizes, alignment and the layout pass.
#include "lv_obj_pos.h"
#include "lv_obj_style.h"
#include "lv_disp.h"
#include "lv_refr.h"
#include "../misc/lv_mem.h"

#include <string.h>

// Turns position, size and alignment styles into absolute coordinates. The setters store local
// styles, and the layout pass reads them back later. _lv_obj_layout_screen repeats layout_tree
// while something still changes; layout_tree handles children before their parent, sets size and
// then position, and lets a registered callback arrange the children. Moves go through
// lv_obj_move_to, which shifts the whole subtree and marks the screen for another pass. The
// coordinate getters show the state of the last pass, so call lv_obj_update_layout first when
// styles have just changed.
struct layout_dsc_t {
    lv_layout_update_cb_t cb;
    void * user_data;
};

#define LAYOUT_MAX 4
// Slot i belongs to layout id i + 1, which keeps id 0 free to mean no layout.
static layout_dsc_t layouts[LAYOUT_MAX];
static uint32_t layout_cnt;
// Set during a layout pass, so that an event handler asking for an update does not start a second
// pass inside the first.
static bool layout_running;

static lv_coord_t calc_content_width(lv_obj_t * obj);
static lv_coord_t calc_content_height(lv_obj_t * obj);

extern "C" {

// Returns the new id, 1 for the first layout, or 0 when the table is full. This id goes into an
// object's layout style.
uint32_t lv_layout_register(lv_layout_update_cb_t cb, void * user_data)
{
    if(layout_cnt >= LAYOUT_MAX) return 0;
    layouts[layout_cnt].cb = cb;
    layouts[layout_cnt].user_data = user_data;
    return ++layout_cnt;
}

uint32_t _lv_layout_count(void) { return layout_cnt; }

lv_layout_update_cb_t _lv_layout_get(uint32_t id, void ** user_data)
{
    if(id == 0 || id > layout_cnt) return nullptr;
    if(user_data) *user_data = layouts[id - 1].user_data;
    return layouts[id - 1].cb;
}

// Ids handed out earlier stop being valid, and the next registration gets 1 again.
void _lv_layout_deinit(void)
{
    memset(layouts, 0, sizeof(layouts));
    layout_cnt = 0;
    layout_running = false;
}

/* ---------------- setters ---------------- */

void lv_obj_set_pos(lv_obj_t * obj, lv_coord_t x, lv_coord_t y)
{
    lv_obj_set_x(obj, x);
    lv_obj_set_y(obj, y);
}

// Stores x as a local style for selector 0, the main part in the default state. The lookup first
// avoids rewriting an equal value. x may be a percentage, which lv_obj_refr_pos resolves.
void lv_obj_set_x(lv_obj_t * obj, lv_coord_t x)
{
    if(obj == nullptr) return;
    lv_style_value_t v;
    if(lv_obj_get_local_style_prop(obj, LV_STYLE_X, &v, 0) == LV_STYLE_RES_FOUND && v.num == x) return;
    lv_obj_set_style_x(obj, x, 0);
}

void lv_obj_set_y(lv_obj_t * obj, lv_coord_t y)
{
    if(obj == nullptr) return;
    lv_style_value_t v;
    if(lv_obj_get_local_style_prop(obj, LV_STYLE_Y, &v, 0) == LV_STYLE_RES_FOUND && v.num == y) return;
    lv_obj_set_style_y(obj, y, 0);
}

void lv_obj_set_size(lv_obj_t * obj, lv_coord_t w, lv_coord_t h)
{
    lv_obj_set_width(obj, w);
    lv_obj_set_height(obj, h);
}

void lv_obj_set_width(lv_obj_t * obj, lv_coord_t w)
{
    if(obj == nullptr) return;
    lv_style_value_t v;
    if(lv_obj_get_local_style_prop(obj, LV_STYLE_WIDTH, &v, 0) == LV_STYLE_RES_FOUND && v.num == w) return;
    lv_obj_set_style_width(obj, w, 0);
}

void lv_obj_set_height(lv_obj_t * obj, lv_coord_t h)
{
    if(obj == nullptr) return;
    lv_style_value_t v;
    if(lv_obj_get_local_style_prop(obj, LV_STYLE_HEIGHT, &v, 0) == LV_STYLE_RES_FOUND && v.num == h) return;
    lv_obj_set_style_height(obj, h, 0);
}

// Stores the outer width that leaves w for the content: w = 100 with 12 on the left and 8 on the
// right stores 120. The spaces are read now, so a later change of padding does not adjust it. w
// must be in pixels, as the sum would spoil a percentage or LV_SIZE_CONTENT.
void lv_obj_set_content_width(lv_obj_t * obj, lv_coord_t w)
{
    if(obj == nullptr) return;
    lv_coord_t l = lv_obj_get_style_space_left(obj, LV_PART_MAIN);
    lv_coord_t r = lv_obj_get_style_space_right(obj, LV_PART_MAIN);
    lv_obj_set_width(obj, (lv_coord_t)(w + l + r));
}

void lv_obj_set_content_height(lv_obj_t * obj, lv_coord_t h)
{
    if(obj == nullptr) return;
    lv_coord_t t = lv_obj_get_style_space_top(obj, LV_PART_MAIN);
    lv_coord_t b = lv_obj_get_style_space_bottom(obj, LV_PART_MAIN);
    lv_obj_set_height(obj, (lv_coord_t)(h + t + b));
}

void lv_obj_set_layout(lv_obj_t * obj, uint32_t layout)
{
    if(obj == nullptr) return;
    lv_obj_set_style_layout(obj, (uint16_t)layout, 0);
    lv_obj_mark_layout_as_dirty(obj);
}

// True when the parent's layout places the object, so that its own x, y and align are ignored.
// Both the size and position steps and the content size rely on this answer.
bool lv_obj_is_layout_positioned(const lv_obj_t * obj)
{
    if(obj == nullptr) return false;
    if(lv_obj_has_flag_any(obj, LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_IGNORE_LAYOUT | LV_OBJ_FLAG_FLOATING)) return false;
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) return false;
    return lv_obj_get_style_layout(parent, LV_PART_MAIN) != 0;
}

void lv_obj_set_align(lv_obj_t * obj, lv_align_t align)
{
    if(obj) lv_obj_set_style_align(obj, align, 0);
}

// The alignment stays in force and is worked out anew in each layout pass, with the offsets added
// to it. lv_obj_align_to fixes the place once instead.
void lv_obj_align(lv_obj_t * obj, lv_align_t align, lv_coord_t x_ofs, lv_coord_t y_ofs)
{
    if(obj == nullptr) return;
    lv_obj_set_style_align(obj, align, 0);
    lv_obj_set_pos(obj, x_ofs, y_ofs);
}

// Places the object inside or beside base, or the parent if base is null. The result is stored as
// a plain top left position, so the object does not follow when base moves later.
void lv_obj_align_to(lv_obj_t * obj, const lv_obj_t * base, lv_align_t align, lv_coord_t x_ofs, lv_coord_t y_ofs)
{
    if(obj == nullptr) return;
    // The sums below use real coordinates, so pending sizes and positions must be settled first.
    lv_obj_update_layout(obj);
    if(base == nullptr) base = obj->parent;
    if(base == nullptr) return;
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) return;
    int32_t pleft = lv_obj_get_style_space_left(parent, LV_PART_MAIN);
    int32_t ptop = lv_obj_get_style_space_top(parent, LV_PART_MAIN);
    int32_t bleft = lv_obj_get_style_space_left(base, LV_PART_MAIN);
    int32_t btop = lv_obj_get_style_space_top(base, LV_PART_MAIN);
    int32_t bw = lv_obj_get_width(base), bh = lv_obj_get_height(base);
    int32_t bcw = lv_obj_get_content_width(base), bch = lv_obj_get_content_height(base);
    int32_t w = lv_obj_get_width(obj), h = lv_obj_get_height(obj);
    int32_t x = 0, y = 0;
    if(align == LV_ALIGN_DEFAULT) align = LV_ALIGN_TOP_LEFT;
    // x and y are first relative to base's top left corner. Inner alignments use base's content
    // area, so its padding counts; the OUT ones use its full box. With base 100 wide and the
    // object 40 wide, OUT_BOTTOM_MID gives x = 50 - 20 = 30.
    switch(align) {
        case LV_ALIGN_CENTER: x = bcw / 2 - w / 2 + bleft; y = bch / 2 - h / 2 + btop; break;
        case LV_ALIGN_TOP_LEFT: x = bleft; y = btop; break;
        case LV_ALIGN_TOP_MID: x = bcw / 2 - w / 2 + bleft; y = btop; break;
        case LV_ALIGN_TOP_RIGHT: x = bcw - w + bleft; y = btop; break;
        case LV_ALIGN_BOTTOM_LEFT: x = bleft; y = bch - h + btop; break;
        case LV_ALIGN_BOTTOM_MID: x = bcw / 2 - w / 2 + bleft; y = bch - h + btop; break;
        case LV_ALIGN_BOTTOM_RIGHT: x = bcw - w + bleft; y = bch - h + btop; break;
        case LV_ALIGN_LEFT_MID: x = bleft; y = bch / 2 - h / 2 + btop; break;
        case LV_ALIGN_RIGHT_MID: x = bcw - w + bleft; y = bch / 2 - h / 2 + btop; break;
        case LV_ALIGN_OUT_TOP_LEFT: x = 0; y = -h; break;
        case LV_ALIGN_OUT_TOP_MID: x = bw / 2 - w / 2; y = -h; break;
        case LV_ALIGN_OUT_TOP_RIGHT: x = bw - w; y = -h; break;
        case LV_ALIGN_OUT_BOTTOM_LEFT: x = 0; y = bh; break;
        case LV_ALIGN_OUT_BOTTOM_MID: x = bw / 2 - w / 2; y = bh; break;
        case LV_ALIGN_OUT_BOTTOM_RIGHT: x = bw - w; y = bh; break;
        case LV_ALIGN_OUT_LEFT_TOP: x = -w; y = 0; break;
        case LV_ALIGN_OUT_LEFT_MID: x = -w; y = bh / 2 - h / 2; break;
        case LV_ALIGN_OUT_LEFT_BOTTOM: x = -w; y = bh - h; break;
        case LV_ALIGN_OUT_RIGHT_TOP: x = bw; y = 0; break;
        case LV_ALIGN_OUT_RIGHT_MID: x = bw; y = bh / 2 - h / 2; break;
        case LV_ALIGN_OUT_RIGHT_BOTTOM: x = bw; y = bh - h; break;
        default: break;
    }
    // Changes the origin from base to the parent's content area. With x = 100, x_ofs = 8, base at
    // 50, the parent at 10, a left space of 5 and no scroll this gives 143. The object then lands
    // at 10 + 5 + 143 = 158, leaving 8 pixels after base, which ends at 149.
    x += x_ofs + base->coords.x1 - parent->coords.x1 + lv_obj_get_scroll_left(parent) - pleft;
    y += y_ofs + base->coords.y1 - parent->coords.y1 + lv_obj_get_scroll_top(parent) - ptop;
    // Any other alignment would add its own shift to x and y, which are now measured from the top
    // left.
    lv_obj_set_style_align(obj, LV_ALIGN_TOP_LEFT, 0);
    lv_obj_set_pos(obj, (lv_coord_t)x, (lv_coord_t)y);
}

/* ---------------- getters ---------------- */

void lv_obj_get_coords(const lv_obj_t * obj, lv_area_t * coords)
{
    if(obj && coords) *coords = obj->coords;
}

// Position inside the parent's content area, the reverse of lv_obj_move_to: an object at 35 in a
// parent at 10 with a left space of 5 and no scroll gives 20. A screen answers its absolute
// coordinate.
lv_coord_t lv_obj_get_x(const lv_obj_t * obj)
{
    if(obj == nullptr) return 0;
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) return obj->coords.x1;
    return (lv_coord_t)(obj->coords.x1 - parent->coords.x1 + lv_obj_get_scroll_x(parent) -
                        lv_obj_get_style_space_left(parent, LV_PART_MAIN));
}

// One past the last column: x = 20 and width 10 give 30, while the last pixel is at 29.
lv_coord_t lv_obj_get_x2(const lv_obj_t * obj) { return (lv_coord_t)(lv_obj_get_x(obj) + lv_obj_get_width(obj)); }

lv_coord_t lv_obj_get_y(const lv_obj_t * obj)
{
    if(obj == nullptr) return 0;
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) return obj->coords.y1;
    return (lv_coord_t)(obj->coords.y1 - parent->coords.y1 + lv_obj_get_scroll_y(parent) -
                        lv_obj_get_style_space_top(parent, LV_PART_MAIN));
}

lv_coord_t lv_obj_get_y2(const lv_obj_t * obj) { return (lv_coord_t)(lv_obj_get_y(obj) + lv_obj_get_height(obj)); }

lv_coord_t lv_obj_get_x_aligned(const lv_obj_t * obj) { return lv_obj_get_style_x(obj, LV_PART_MAIN); }

lv_coord_t lv_obj_get_y_aligned(const lv_obj_t * obj) { return lv_obj_get_style_y(obj, LV_PART_MAIN); }

lv_coord_t lv_obj_get_width(const lv_obj_t * obj) { return obj ? lv_area_get_width(&obj->coords) : 0; }

lv_coord_t lv_obj_get_height(const lv_obj_t * obj) { return obj ? lv_area_get_height(&obj->coords) : 0; }

// Turns negative when the spaces exceed the object: 20 wide with 15 on both sides gives -10.
lv_coord_t lv_obj_get_content_width(const lv_obj_t * obj)
{
    if(obj == nullptr) return 0;
    lv_coord_t l = lv_obj_get_style_space_left(obj, LV_PART_MAIN);
    lv_coord_t r = lv_obj_get_style_space_right(obj, LV_PART_MAIN);
    return (lv_coord_t)(lv_obj_get_width(obj) - l - r);
}

lv_coord_t lv_obj_get_content_height(const lv_obj_t * obj)
{
    if(obj == nullptr) return 0;
    lv_coord_t t = lv_obj_get_style_space_top(obj, LV_PART_MAIN);
    lv_coord_t b = lv_obj_get_style_space_bottom(obj, LV_PART_MAIN);
    return (lv_coord_t)(lv_obj_get_height(obj) - t - b);
}

void lv_obj_get_content_coords(const lv_obj_t * obj, lv_area_t * area)
{
    if(obj == nullptr || area == nullptr) return;
    *area = obj->coords;
    area->x1 = (lv_coord_t)(area->x1 + lv_obj_get_style_space_left(obj, LV_PART_MAIN));
    area->x2 = (lv_coord_t)(area->x2 - lv_obj_get_style_space_right(obj, LV_PART_MAIN));
    area->y1 = (lv_coord_t)(area->y1 + lv_obj_get_style_space_top(obj, LV_PART_MAIN));
    area->y2 = (lv_coord_t)(area->y2 - lv_obj_get_style_space_bottom(obj, LV_PART_MAIN));
}

// Asks the object by event how large its own content is; a handler writes the answer into p, which
// otherwise stays 0. The height getter sends the same event again.
lv_coord_t lv_obj_get_self_width(const lv_obj_t * obj)
{
    lv_point_t p = {0, 0};
    lv_event_send(const_cast<lv_obj_t *>(obj), LV_EVENT_GET_SELF_SIZE, &p);
    return p.x;
}

lv_coord_t lv_obj_get_self_height(const lv_obj_t * obj)
{
    lv_point_t p = {0, 0};
    lv_event_send(const_cast<lv_obj_t *>(obj), LV_EVENT_GET_SELF_SIZE, &p);
    return p.y;
}

// For use when an object's own content has changed. That matters to a size of LV_SIZE_CONTENT;
// with two other sizes nothing is marked and the answer is false.
bool lv_obj_refresh_self_size(lv_obj_t * obj)
{
    if(obj == nullptr) return false;
    lv_coord_t w = lv_obj_get_style_width(obj, LV_PART_MAIN);
    lv_coord_t h = lv_obj_get_style_height(obj, LV_PART_MAIN);
    if(w != LV_SIZE_CONTENT && h != LV_SIZE_CONTENT) return false;
    lv_obj_mark_layout_as_dirty(obj);
    return true;
}

// Percent limits become pixels of ref_width first. The maximum is applied before the minimum, so
// the minimum wins if they conflict: width 100 with max 60 and min 80 becomes 60, then 80.
lv_coord_t lv_clamp_width(lv_coord_t width, lv_coord_t min_width, lv_coord_t max_width, lv_coord_t ref_width)
{
    if(LV_COORD_IS_PCT(min_width)) min_width = (lv_coord_t)((ref_width * LV_COORD_GET_PCT(min_width)) / 100);
    if(LV_COORD_IS_PCT(max_width)) max_width = (lv_coord_t)((ref_width * LV_COORD_GET_PCT(max_width)) / 100);
    if(width > max_width) width = max_width;
    if(width < min_width) width = min_width;
    return width;
}

lv_coord_t lv_clamp_height(lv_coord_t height, lv_coord_t min_height, lv_coord_t max_height, lv_coord_t ref_height)
{
    return lv_clamp_width(height, min_height, max_height, ref_height);
}

/* ---------------- moving ---------------- */

void lv_obj_move_children_by(lv_obj_t * obj, lv_coord_t x_diff, lv_coord_t y_diff, bool ignore_floating)
{
    for(uint32_t i = 0; i < obj->child_cnt; i++) {
        lv_obj_t * child = obj->children[i];
        if(ignore_floating && lv_obj_has_flag(child, LV_OBJ_FLAG_FLOATING)) continue;
        lv_area_move(&child->coords, x_diff, y_diff);
        // Passes false on purpose: a floating object deeper down must still travel with its own
        // parent.
        lv_obj_move_children_by(child, x_diff, y_diff, false);
    }
}

void lv_obj_move_to(lv_obj_t * obj, lv_coord_t x, lv_coord_t y)
{
    lv_obj_t * parent = obj->parent;
    int32_t ax = x, ay = y;
    if(parent) {
        ax += lv_obj_get_style_space_left(parent, LV_PART_MAIN) + parent->coords.x1;
        ay += lv_obj_get_style_space_top(parent, LV_PART_MAIN) + parent->coords.y1;
        if(!lv_obj_has_flag(obj, LV_OBJ_FLAG_FLOATING)) {
            ax -= lv_obj_get_scroll_x(parent);
            ay -= lv_obj_get_scroll_y(parent);
        }
    }
    lv_coord_t dx = (lv_coord_t)(ax - obj->coords.x1);
    lv_coord_t dy = (lv_coord_t)(ay - obj->coords.y1);
    // Helps the layout passes come to rest, as an object already in place does not mark the screen
    // again.
    if(dx == 0 && dy == 0) return;
    // The old area is marked before the move and the new one after it; without this call the old
    // picture would stay on the display.
    lv_obj_invalidate(obj);
    lv_area_move(&obj->coords, dx, dy);
    lv_obj_move_children_by(obj, dx, dy, false);
    if(parent) lv_event_send(parent, LV_EVENT_CHILD_CHANGED, obj);
    lv_obj_invalidate(obj);
    _lv_obj_mark_screen_dirty(obj);
}

void lv_obj_refr_pos(lv_obj_t * obj)
{
    // A layout callback has the say over such objects; moving them here would fight with it in
    // each pass.
    if(obj == nullptr || lv_obj_is_layout_positioned(obj)) return;
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) return; // screens keep the display area
    int32_t x = lv_obj_get_style_x(obj, LV_PART_MAIN);
    int32_t y = lv_obj_get_style_y(obj, LV_PART_MAIN);
    int32_t pw = lv_obj_get_content_width(parent);
    int32_t ph = lv_obj_get_content_height(parent);
    // Percentages of x and y refer to the parent's content area, those of the translation below to
    // the object's own size.
    if(LV_COORD_IS_PCT(x)) x = (pw * LV_COORD_GET_PCT(x)) / 100;
    if(LV_COORD_IS_PCT(y)) y = (ph * LV_COORD_GET_PCT(y)) / 100;
    int32_t tr_x = lv_obj_get_style_translate_x(obj, LV_PART_MAIN);
    int32_t tr_y = lv_obj_get_style_translate_y(obj, LV_PART_MAIN);
    int32_t w = lv_obj_get_width(obj), h = lv_obj_get_height(obj);
    if(LV_COORD_IS_PCT(tr_x)) tr_x = (w * LV_COORD_GET_PCT(tr_x)) / 100;
    if(LV_COORD_IS_PCT(tr_y)) tr_y = (h * LV_COORD_GET_PCT(tr_y)) / 100;
    x += tr_x;
    y += tr_y;
    // Default and top left need no shift. In a content area 200 wide, an object 50 wide is shifted
    // by 100 - 25 = 75 to the middle or by 150 to the right. The offset is already in x, so a
    // negative one moves a right aligned object inwards.
    switch(lv_obj_get_style_align(obj, LV_PART_MAIN)) {
        case LV_ALIGN_TOP_MID: x += pw / 2 - w / 2; break;
        case LV_ALIGN_TOP_RIGHT: x += pw - w; break;
        case LV_ALIGN_LEFT_MID: y += ph / 2 - h / 2; break;
        case LV_ALIGN_BOTTOM_LEFT: y += ph - h; break;
        case LV_ALIGN_BOTTOM_MID: x += pw / 2 - w / 2; y += ph - h; break;
        case LV_ALIGN_BOTTOM_RIGHT: x += pw - w; y += ph - h; break;
        case LV_ALIGN_RIGHT_MID: x += pw - w; y += ph / 2 - h / 2; break;
        case LV_ALIGN_CENTER: x += pw / 2 - w / 2; y += ph / 2 - h / 2; break;
        default: break;
    }
    lv_obj_move_to(obj, (lv_coord_t)x, (lv_coord_t)y);
}

/* ---------------- the layout pass ---------------- */

static bool refr_size(lv_obj_t * obj)
{
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) return false;
    // The two marks may remain from an earlier layout; once no layout places the object, its own
    // size styles count again.
    if(lv_obj_get_style_layout(parent, LV_PART_MAIN) == 0 || !lv_obj_is_layout_positioned(obj)) {
        obj->w_layout = 0;
        obj->h_layout = 0;
    }
    if(obj->w_layout && obj->h_layout) return false;

    int32_t w, h;
    if(obj->w_layout) {
        w = lv_obj_get_width(obj);
    }
    else {
        w = lv_obj_get_style_width(obj, LV_PART_MAIN);
        lv_coord_t parent_w = lv_obj_get_content_width(parent);
        if(w == LV_SIZE_CONTENT) {
            w = calc_content_width(obj);
        }
        else if(LV_COORD_IS_PCT(w)) {
            // Parent and child would each wait for the other's size here, a percentage of a width
            // that follows its content. The child falls back to its own left and right space.
            if(parent->w_layout == 0 && lv_obj_get_style_width(parent, LV_PART_MAIN) == LV_SIZE_CONTENT) {
                w = lv_obj_get_style_space_left(obj, LV_PART_MAIN) + lv_obj_get_style_space_right(obj, LV_PART_MAIN);
            }
            else {
                w = (LV_COORD_GET_PCT(w) * parent_w) / 100;
            }
        }
        w = lv_clamp_width((lv_coord_t)w, lv_obj_get_style_min_width(obj, LV_PART_MAIN),
                           lv_obj_get_style_max_width(obj, LV_PART_MAIN), parent_w);
    }
    if(obj->h_layout) {
        h = lv_obj_get_height(obj);
    }
    else {
        h = lv_obj_get_style_height(obj, LV_PART_MAIN);
        lv_coord_t parent_h = lv_obj_get_content_height(parent);
        if(h == LV_SIZE_CONTENT) {
            h = calc_content_height(obj);
        }
        else if(LV_COORD_IS_PCT(h)) {
            if(parent->h_layout == 0 && lv_obj_get_style_height(parent, LV_PART_MAIN) == LV_SIZE_CONTENT) {
                h = lv_obj_get_style_space_top(obj, LV_PART_MAIN) + lv_obj_get_style_space_bottom(obj, LV_PART_MAIN);
            }
            else {
                h = (LV_COORD_GET_PCT(h) * parent_h) / 100;
            }
        }
        h = lv_clamp_height((lv_coord_t)h, lv_obj_get_style_min_height(obj, LV_PART_MAIN),
                            lv_obj_get_style_max_height(obj, LV_PART_MAIN), parent_h);
    }
    if(w < 0) w = 0;
    if(h < 0) h = 0;
    // An unchanged size sends no events and asks for no redraw.
    if(lv_obj_get_width(obj) == w && lv_obj_get_height(obj) == h) return false;

    lv_obj_invalidate(obj);
    lv_area_t ori = obj->coords;
    // The top left corner stays in place. The last pixel belongs to the area, hence - 1: x1 = 10
    // and w = 50 give x2 = 59, and w = 0 gives 9.
    obj->coords.x2 = (lv_coord_t)(obj->coords.x1 + w - 1);
    obj->coords.y2 = (lv_coord_t)(obj->coords.y1 + h - 1);
    // Sent after the change: handlers find the new size in the object and get the old area as
    // parameter.
    lv_event_send(obj, LV_EVENT_SIZE_CHANGED, &ori);
    lv_event_send(parent, LV_EVENT_CHILD_CHANGED, obj);
    // Must come before the second invalidate, which grows the area by this size.
    lv_obj_refresh_ext_draw_size(obj);
    lv_obj_invalidate(obj);
    return true;
}

// One pass over the tree, children first; true when some coordinate changed.
static bool layout_tree(lv_obj_t * obj)
{
    bool changed = false;
    for(uint32_t i = 0; i < obj->child_cnt; i++) {
        if(layout_tree(obj->children[i])) changed = true;
    }
    obj->layout_inv = 0;
    lv_area_t before = obj->coords;
    // Size before position, since middle and right alignment need the final width.
    refr_size(obj);
    lv_obj_refr_pos(obj);
    if(obj->child_cnt > 0) {
        void * ud = nullptr;
        lv_layout_update_cb_t cb = _lv_layout_get(lv_obj_get_style_layout(obj, LV_PART_MAIN), &ud);
        if(cb) cb(obj, ud);
    }
    // Covers this object alone; a child that the callback moves with lv_obj_move_to marks the
    // screen itself.
    if(!_lv_area_is_equal(&before, &obj->coords)) changed = true;
    return changed;
}

void _lv_obj_layout_screen(lv_obj_t * scr)
{
    // The running flag is shared, so a request for a different screen is also ignored during a
    // pass.
    if(scr == nullptr || layout_running) return;
    layout_running = true;
    // Sizes that follow content and aligned children settle within a few passes.
    for(int pass = 0; pass < 8 && scr->scr_layout_inv; pass++) {
        // Cleared before the pass, so that a move or event handler during it can ask for another
        // round.
        scr->scr_layout_inv = 0;
        bool changed = layout_tree(scr);
        // Children are placed before their parent gets its new size, so a centred child of a
        // parent that grew is right in the next pass at the earliest.
        if(changed) scr->scr_layout_inv = 1;
    }
    // Drops the mark even if things still shift after eight passes, so that sizes chasing each
    // other cannot keep the loop busy.
    scr->scr_layout_inv = 0;
    layout_running = false;
}

void lv_obj_update_layout(const lv_obj_t * obj)
{
    _lv_obj_layout_screen(lv_obj_get_screen(obj));
}

void lv_obj_set_ext_click_area(lv_obj_t * obj, lv_coord_t size)
{
    if(obj) obj->ext_click_pad = size;
}

void lv_obj_get_click_area(const lv_obj_t * obj, lv_area_t * area)
{
    *area = obj->coords;
    lv_area_increase(area, obj->ext_click_pad, obj->ext_click_pad);
}

bool lv_obj_hit_test(lv_obj_t * obj, const lv_point_t * point)
{
    if(!lv_obj_has_flag(obj, LV_OBJ_FLAG_CLICKABLE)) return false;
    if(lv_obj_has_state(obj, LV_STATE_DISABLED)) return false;
    lv_area_t a;
    lv_obj_get_click_area(obj, &a);
    if(!_lv_area_is_point_on(&a, point, 0)) return false;
    if(lv_obj_has_flag(obj, LV_OBJ_FLAG_ADV_HITTEST)) {
        lv_hit_test_info_t info;
        info.point = point;
        // Starts as a hit, so the whole click area counts unless a handler sets res to false.
        info.res = true;
        lv_event_send(obj, LV_EVENT_HIT_TEST, &info);
        return info.res;
    }
    return true;
}

} // extern "C"

/* ---------------- content size ---------------- */

static lv_coord_t calc_content_width(lv_obj_t * obj)
{
    int32_t pad_left = lv_obj_get_style_space_left(obj, LV_PART_MAIN);
    int32_t pad_right = lv_obj_get_style_space_right(obj, LV_PART_MAIN);
    int32_t self_w = lv_obj_get_self_width(obj) + pad_left + pad_right;
    // Low enough that without counted children the object's own size decides.
    int32_t child_res = LV_COORD_MIN;
    for(uint32_t i = 0; i < obj->child_cnt; i++) {
        lv_obj_t * child = obj->children[i];
        if(lv_obj_has_flag_any(child, LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_FLOATING)) continue;
        int32_t ext;
        lv_align_t align = lv_obj_get_style_align(child, LV_PART_MAIN);
        // Children tied to the left keep their place when the width changes, so their right edge
        // counts: x2 = 59 in an object at 10 with a right space of 5 gives 59 - 10 + 1 + 5 = 55.
        if(lv_obj_is_layout_positioned(child) || align == LV_ALIGN_DEFAULT || align == LV_ALIGN_TOP_LEFT ||
           align == LV_ALIGN_BOTTOM_LEFT || align == LV_ALIGN_LEFT_MID) {
            ext = child->coords.x2 - obj->coords.x1 + 1 + pad_right;
        }
        else if(lv_obj_get_style_x(child, LV_PART_MAIN) == 0) {
            // A centred or right aligned child shifts with the width being computed, so its
            // position is of no use; with no x offset its own width plus the spaces is enough.
            ext = lv_obj_get_width(child) + pad_left + pad_right;
        }
        else {
            continue;
        }
        if(ext > child_res) child_res = ext;
    }
    int32_t res = LV_MAX(child_res, self_w);
    // The sums are 32 bits wide and are limited before narrowing, so a large value is cut and does
    // not wrap.
    return (lv_coord_t)LV_CLAMP(0, res, LV_COORD_MAX);
}

static lv_coord_t calc_content_height(lv_obj_t * obj)
{
    int32_t pad_top = lv_obj_get_style_space_top(obj, LV_PART_MAIN);
    int32_t pad_bottom = lv_obj_get_style_space_bottom(obj, LV_PART_MAIN);
    int32_t self_h = lv_obj_get_self_height(obj) + pad_top + pad_bottom;
    int32_t child_res = LV_COORD_MIN;
    for(uint32_t i = 0; i < obj->child_cnt; i++) {
        lv_obj_t * child = obj->children[i];
        if(lv_obj_has_flag_any(child, LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_FLOATING)) continue;
        int32_t ext;
        lv_align_t align = lv_obj_get_style_align(child, LV_PART_MAIN);
        // The same rule turned by 90 degrees: children tied to the top count by their bottom edge,
        // and middle or bottom aligned ones by their height if y is 0.
        if(lv_obj_is_layout_positioned(child) || align == LV_ALIGN_DEFAULT || align == LV_ALIGN_TOP_LEFT ||
           align == LV_ALIGN_TOP_RIGHT || align == LV_ALIGN_TOP_MID) {
            ext = child->coords.y2 - obj->coords.y1 + 1 + pad_bottom;
        }
        else if(lv_obj_get_style_y(child, LV_PART_MAIN) == 0) {
            ext = lv_obj_get_height(child) + pad_top + pad_bottom;
        }
        else {
            continue;
        }
        if(ext > child_res) child_res = ext;
    }
    int32_t res = LV_MAX(child_res, self_h);
    return (lv_coord_t)LV_CLAMP(0, res, LV_COORD_MAX);
}
