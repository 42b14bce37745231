// Flex layout: items in tracks along a main axis, with grow, placement and wrapping.
#include "lv_flex.h"
#include "../../../core/lv_obj_pos.h"
#include "../../../core/lv_obj_style.h"

extern "C" {

uint16_t LV_LAYOUT_FLEX;
lv_style_prop_t LV_STYLE_FLEX_FLOW;
lv_style_prop_t LV_STYLE_FLEX_MAIN_PLACE;
lv_style_prop_t LV_STYLE_FLEX_CROSS_PLACE;
lv_style_prop_t LV_STYLE_FLEX_TRACK_PLACE;
lv_style_prop_t LV_STYLE_FLEX_GROW;

}

namespace {

struct Track {
    int32_t fix_main; // sizes of the fixed items and the gaps
    int32_t cross;    // biggest cross size
    int32_t grow_sum;
    uint32_t first;   // index in the item order
    uint32_t count;
};

inline bool is_item(const lv_obj_t * o)
{
    return !lv_obj_has_flag_any(o, LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_IGNORE_LAYOUT | LV_OBJ_FLAG_FLOATING);
}

inline int32_t main_size(const lv_obj_t * o, bool row) { return row ? lv_obj_get_width(o) : lv_obj_get_height(o); }
inline int32_t cross_size(const lv_obj_t * o, bool row) { return row ? lv_obj_get_height(o) : lv_obj_get_width(o); }

void place_content(lv_flex_align_t place, int32_t free, uint32_t n, int32_t * start, int32_t * gap)
{
    *start = 0;
    if(n == 0) return;
    switch(place) {
        case LV_FLEX_ALIGN_END: *start = free; break;
        case LV_FLEX_ALIGN_CENTER: *start = free / 2; break;
        case LV_FLEX_ALIGN_SPACE_EVENLY:
            *gap += free / (int32_t)(n + 1);
            *start = free / (int32_t)(n + 1);
            break;
        case LV_FLEX_ALIGN_SPACE_AROUND:
            *gap += free / (int32_t)n;
            *start = free / (int32_t)n / 2;
            break;
        case LV_FLEX_ALIGN_SPACE_BETWEEN:
            if(n > 1) *gap += free / (int32_t)(n - 1);
            break;
        default: break;
    }
}

lv_obj_t * item_at(lv_obj_t * cont, uint32_t idx, bool rev)
{
    uint32_t cnt = cont->child_cnt;
    return cont->children[rev ? cnt - 1 - idx : idx];
}

void set_main_size(lv_obj_t * item, bool row, int32_t size)
{
    if(size < 0) size = 0;
    if(main_size(item, row) == size) return;
    lv_area_t ori = item->coords;
    lv_obj_invalidate(item);
    if(row) item->coords.x2 = (lv_coord_t)(item->coords.x1 + size - 1);
    else item->coords.y2 = (lv_coord_t)(item->coords.y1 + size - 1);
    lv_event_send(item, LV_EVENT_SIZE_CHANGED, &ori);
    lv_obj_invalidate(item);
    _lv_obj_mark_screen_dirty(item);
}

void flex_update(lv_obj_t * cont, void * user_data)
{
    LV_UNUSED(user_data);
    lv_flex_flow_t flow = lv_obj_get_style_flex_flow(cont, LV_PART_MAIN);
    bool row = (flow & _LV_FLEX_COLUMN) == 0;
    bool wrap = (flow & _LV_FLEX_WRAP) != 0;
    bool rev = (flow & _LV_FLEX_REVERSE) != 0;
    lv_flex_align_t main_place = lv_obj_get_style_flex_main_place(cont, LV_PART_MAIN);
    lv_flex_align_t cross_place = lv_obj_get_style_flex_cross_place(cont, LV_PART_MAIN);
    lv_flex_align_t track_place = lv_obj_get_style_flex_track_place(cont, LV_PART_MAIN);

    bool main_content = row ? (lv_obj_get_style_width(cont, LV_PART_MAIN) == LV_SIZE_CONTENT && !cont->w_layout)
                            : (lv_obj_get_style_height(cont, LV_PART_MAIN) == LV_SIZE_CONTENT && !cont->h_layout);
    bool cross_content = row ? (lv_obj_get_style_height(cont, LV_PART_MAIN) == LV_SIZE_CONTENT && !cont->h_layout)
                             : (lv_obj_get_style_width(cont, LV_PART_MAIN) == LV_SIZE_CONTENT && !cont->w_layout);
    int32_t max_main = row ? lv_obj_get_content_width(cont) : lv_obj_get_content_height(cont);
    int32_t avail_cross = row ? lv_obj_get_content_height(cont) : lv_obj_get_content_width(cont);
    if(main_content) max_main = LV_COORD_MAX;
    int32_t item_gap = row ? lv_obj_get_style_pad_column(cont, LV_PART_MAIN) : lv_obj_get_style_pad_row(cont, LV_PART_MAIN);
    int32_t track_gap = row ? lv_obj_get_style_pad_row(cont, LV_PART_MAIN) : lv_obj_get_style_pad_column(cont, LV_PART_MAIN);

    // Tracks are found twice (sizes, then placing) so that no memory is needed.
    uint32_t cnt = cont->child_cnt;
    uint32_t track_cnt = 0;
    int32_t total_cross = 0;
    for(int phase = 0; phase < 2; phase++) {
        int32_t cross_pos = 0, track_extra_gap = track_gap;
        if(phase == 1) {
            int32_t free_cross = cross_content ? 0 : avail_cross - total_cross;
            place_content(track_place, free_cross, track_cnt, &cross_pos, &track_extra_gap);
        }
        uint32_t idx = 0;
        uint32_t tracks = 0;
        while(idx < cnt) {
            Track t = {0, 0, 0, idx, 0};
            // Collect one track.
            while(idx < cnt) {
                lv_obj_t * item = item_at(cont, idx, rev);
                if(!is_item(item)) {
                    idx++;
                    continue;
                }
                uint8_t grow = lv_obj_get_style_flex_grow(item, LV_PART_MAIN);
                int32_t sz = grow ? 0 : main_size(item, row);
                int32_t add = sz + (t.count ? item_gap : 0);
                if(wrap && t.count > 0 && t.fix_main + add > max_main) break;
                t.fix_main += add;
                t.grow_sum += grow;
                int32_t cs = cross_size(item, row);
                if(cs > t.cross) t.cross = cs;
                t.count++;
                idx++;
            }
            if(t.count == 0) break;
            // A single unwrapped track spans the whole cross size of the container.
            if(!wrap && !cross_content && t.cross < avail_cross) t.cross = avail_cross;
            tracks++;
            if(phase == 0) {
                total_cross += t.cross + (tracks > 1 ? track_gap : 0);
                continue;
            }
            int32_t free = max_main == LV_COORD_MAX ? 0 : max_main - t.fix_main;
            int32_t grow_left = free > 0 ? free : 0;
            int32_t grow_sum_left = t.grow_sum;
            int32_t gap = item_gap, main_pos = 0;
            if(t.grow_sum == 0) place_content(main_place, free, t.count, &main_pos, &gap);
            for(uint32_t j = t.first; j < idx; j++) {
                lv_obj_t * item = item_at(cont, j, rev);
                if(!is_item(item)) continue;
                uint8_t grow = lv_obj_get_style_flex_grow(item, LV_PART_MAIN);
                if(row) {
                    item->w_layout = grow ? 1 : 0;
                    item->h_layout = 0;
                }
                else {
                    item->h_layout = grow ? 1 : 0;
                    item->w_layout = 0;
                }
                if(grow) {
                    int32_t sz = grow_sum_left > 0 ? grow_left * grow / grow_sum_left : 0;
                    grow_left -= sz;
                    grow_sum_left -= grow;
                    set_main_size(item, row, sz);
                }
                int32_t cs = cross_size(item, row);
                int32_t cofs = 0;
                if(cross_place == LV_FLEX_ALIGN_CENTER) cofs = (t.cross - cs) / 2;
                else if(cross_place == LV_FLEX_ALIGN_END) cofs = t.cross - cs;
                int32_t tx = lv_obj_get_style_translate_x(item, LV_PART_MAIN);
                int32_t ty = lv_obj_get_style_translate_y(item, LV_PART_MAIN);
                int32_t x = row ? main_pos : cross_pos + cofs;
                int32_t y = row ? cross_pos + cofs : main_pos;
                lv_obj_move_to(item, (lv_coord_t)(x + tx), (lv_coord_t)(y + ty));
                main_pos += main_size(item, row) + gap;
            }
            cross_pos += t.cross + track_extra_gap;
        }
        if(phase == 0) track_cnt = tracks;
    }
}

} // namespace

extern "C" {

void lv_flex_init(void)
{
    LV_LAYOUT_FLEX = (uint16_t)lv_layout_register(flex_update, nullptr);
    LV_STYLE_FLEX_FLOW = lv_style_register_prop(LV_STYLE_PROP_LAYOUT_REFR);
    LV_STYLE_FLEX_MAIN_PLACE = lv_style_register_prop(LV_STYLE_PROP_LAYOUT_REFR);
    LV_STYLE_FLEX_CROSS_PLACE = lv_style_register_prop(LV_STYLE_PROP_LAYOUT_REFR);
    LV_STYLE_FLEX_TRACK_PLACE = lv_style_register_prop(LV_STYLE_PROP_LAYOUT_REFR);
    LV_STYLE_FLEX_GROW = lv_style_register_prop(LV_STYLE_PROP_LAYOUT_REFR);
}

void _lv_flex_deinit(void)
{
    LV_LAYOUT_FLEX = 0;
    LV_STYLE_FLEX_FLOW = LV_STYLE_FLEX_MAIN_PLACE = LV_STYLE_FLEX_CROSS_PLACE = LV_STYLE_FLEX_TRACK_PLACE =
        LV_STYLE_FLEX_GROW = 0;
}

void lv_obj_set_flex_flow(lv_obj_t * obj, lv_flex_flow_t flow)
{
    lv_obj_set_style_flex_flow(obj, flow, 0);
    lv_obj_set_style_layout(obj, LV_LAYOUT_FLEX, 0);
}

void lv_obj_set_flex_align(lv_obj_t * obj, lv_flex_align_t main_place, lv_flex_align_t cross_place,
                           lv_flex_align_t track_cross_place)
{
    lv_obj_set_style_flex_main_place(obj, main_place, 0);
    lv_obj_set_style_flex_cross_place(obj, cross_place, 0);
    lv_obj_set_style_flex_track_place(obj, track_cross_place, 0);
    lv_obj_set_style_layout(obj, LV_LAYOUT_FLEX, 0);
}

void lv_obj_set_flex_grow(lv_obj_t * obj, uint8_t grow)
{
    lv_obj_set_style_flex_grow(obj, grow, 0);
    if(obj && obj->parent) lv_obj_mark_layout_as_dirty(obj->parent);
}

static void set_num(lv_style_t * style, lv_style_prop_t prop, int32_t v)
{
    lv_style_value_t val;
    val.ptr = nullptr;
    val.num = v;
    lv_style_set_prop(style, prop, val);
}

static void set_obj_num(lv_obj_t * obj, lv_style_prop_t prop, int32_t v, lv_style_selector_t sel)
{
    lv_style_value_t val;
    val.ptr = nullptr;
    val.num = v;
    lv_obj_set_local_style_prop(obj, prop, val, sel);
}

void lv_style_set_flex_flow(lv_style_t * style, lv_flex_flow_t value) { set_num(style, LV_STYLE_FLEX_FLOW, value); }
void lv_style_set_flex_main_place(lv_style_t * style, lv_flex_align_t value)
{
    set_num(style, LV_STYLE_FLEX_MAIN_PLACE, value);
}
void lv_style_set_flex_cross_place(lv_style_t * style, lv_flex_align_t value)
{
    set_num(style, LV_STYLE_FLEX_CROSS_PLACE, value);
}
void lv_style_set_flex_track_place(lv_style_t * style, lv_flex_align_t value)
{
    set_num(style, LV_STYLE_FLEX_TRACK_PLACE, value);
}
void lv_style_set_flex_grow(lv_style_t * style, uint8_t value) { set_num(style, LV_STYLE_FLEX_GROW, value); }

void lv_obj_set_style_flex_flow(lv_obj_t * obj, lv_flex_flow_t value, lv_style_selector_t selector)
{
    set_obj_num(obj, LV_STYLE_FLEX_FLOW, value, selector);
}
void lv_obj_set_style_flex_main_place(lv_obj_t * obj, lv_flex_align_t value, lv_style_selector_t selector)
{
    set_obj_num(obj, LV_STYLE_FLEX_MAIN_PLACE, value, selector);
}
void lv_obj_set_style_flex_cross_place(lv_obj_t * obj, lv_flex_align_t value, lv_style_selector_t selector)
{
    set_obj_num(obj, LV_STYLE_FLEX_CROSS_PLACE, value, selector);
}
void lv_obj_set_style_flex_track_place(lv_obj_t * obj, lv_flex_align_t value, lv_style_selector_t selector)
{
    set_obj_num(obj, LV_STYLE_FLEX_TRACK_PLACE, value, selector);
}
void lv_obj_set_style_flex_grow(lv_obj_t * obj, uint8_t value, lv_style_selector_t selector)
{
    set_obj_num(obj, LV_STYLE_FLEX_GROW, value, selector);
}

} // extern "C"
