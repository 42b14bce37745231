// Bar widget: background in the main part, indicator in LV_PART_INDICATOR.
#include "../lvgl.h"

// Stores a bounded value and draws it as a filled stretch of a track. The setters clamp their
// input, keep the start value at or below the current value and invalidate the object; nothing is
// drawn until the draw event arrives. The event handler lets the base class go first, then turns
// the stored values into a pixel area, which it keeps in the object and offers to part-draw
// handlers before painting.
#define MY_CLASS &lv_bar_class

static void lv_bar_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_bar_event(const lv_obj_class_t * class_p, lv_event_t * e);

extern "C" {

// The entries are positional. There is no destructor because the bar allocates nothing beyond its
// instance, and the instance size must be that of lv_bar_t because bar_of casts to it.
const lv_obj_class_t lv_bar_class = {
    &lv_obj_class,
    lv_bar_constructor,
    nullptr,
    nullptr,
    lv_bar_event,
    LV_DPI_DEF * 2,
    LV_DPI_DEF / 10,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_bar_t),
};

lv_obj_t * lv_bar_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

// The cast works because lv_obj_t is the first member of lv_bar_t; dropping const lets getters and
// setters share it.
static inline lv_bar_t * bar_of(const lv_obj_t * obj) { return reinterpret_cast<lv_bar_t *>(const_cast<lv_obj_t *>(obj)); }

void lv_bar_set_value(lv_obj_t * obj, int32_t value, lv_anim_enable_t anim)
{
    LV_UNUSED(anim);
    if(obj == nullptr) return;
    lv_bar_t * bar = bar_of(obj);
    value = LV_CLAMP(bar->min_value, value, bar->max_value);
    // Matters in range mode: with 0..100 and a start of 40, setting 25 stores 40.
    if(value < bar->start_value) value = bar->start_value;
    // Compared after clamping, so asking for 150 on a bar already at its maximum of 100 causes no
    // redraw.
    if(bar->cur_value == value) return;
    bar->cur_value = value;
    lv_obj_invalidate(obj);
}

void lv_bar_set_start_value(lv_obj_t * obj, int32_t start_value, lv_anim_enable_t anim)
{
    LV_UNUSED(anim);
    if(obj == nullptr) return;
    lv_bar_t * bar = bar_of(obj);
    // In the other modes the start value stays pinned to the minimum, so a request is dropped, not
    // remembered.
    if(bar->mode != LV_BAR_MODE_RANGE) return;
    start_value = LV_CLAMP(bar->min_value, start_value, bar->max_value);
    if(start_value > bar->cur_value) start_value = bar->cur_value;
    if(bar->start_value == start_value) return;
    bar->start_value = start_value;
    lv_obj_invalidate(obj);
}

void lv_bar_set_range(lv_obj_t * obj, int32_t min, int32_t max)
{
    if(obj == nullptr) return;
    lv_bar_t * bar = bar_of(obj);
    if(bar->min_value == min && bar->max_value == max) return;
    bar->min_value = min;
    bar->max_value = max;
    // Keeps the start pinned to the new minimum outside range mode, even when the minimum goes
    // down, which the clamp below would not do.
    if(bar->mode != LV_BAR_MODE_RANGE) bar->start_value = min;
    bar->start_value = LV_CLAMP(min, bar->start_value, max);
    bar->cur_value = LV_CLAMP(min, bar->cur_value, max);
    if(bar->cur_value < bar->start_value) bar->cur_value = bar->start_value;
    lv_obj_invalidate(obj);
}

void lv_bar_set_mode(lv_obj_t * obj, lv_bar_mode_t mode)
{
    if(obj == nullptr) return;
    lv_bar_t * bar = bar_of(obj);
    bar->mode = mode;
    // Entering range mode changes no start value, so the indicator begins at the minimum until a
    // start value is set.
    if(mode != LV_BAR_MODE_RANGE) bar->start_value = bar->min_value;
    lv_obj_invalidate(obj);
}

int32_t lv_bar_get_value(const lv_obj_t * obj) { return obj ? bar_of(obj)->cur_value : 0; }

int32_t lv_bar_get_start_value(const lv_obj_t * obj)
{
    if(obj == nullptr) return 0;
    const lv_bar_t * bar = bar_of(obj);
    return bar->mode == LV_BAR_MODE_RANGE ? bar->start_value : bar->min_value;
}

int32_t lv_bar_get_min_value(const lv_obj_t * obj) { return obj ? bar_of(obj)->min_value : 0; }
int32_t lv_bar_get_max_value(const lv_obj_t * obj) { return obj ? bar_of(obj)->max_value : 0; }
lv_bar_mode_t lv_bar_get_mode(lv_obj_t * obj) { return obj ? bar_of(obj)->mode : (lv_bar_mode_t)LV_BAR_MODE_NORMAL; }

} // extern "C"

static void lv_bar_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_bar_t * bar = bar_of(obj);
    bar->min_value = 0;
    bar->max_value = 100;
    bar->start_value = 0;
    bar->cur_value = 0;
    bar->mode = LV_BAR_MODE_NORMAL;
    // Corners are inclusive, so 0..-1 has zero width and height: an empty area until the first
    // draw.
    lv_area_set(&bar->indic_area, 0, 0, -1, -1);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_CHECKABLE);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
}

// Position of value along a track of len pixels; an empty range maps every value to 0.
static lv_coord_t track_pos(int32_t value, int32_t min, int32_t max, lv_coord_t len)
{
    // 64 bits keep both the difference and the product below from overflowing with extreme 32-bit
    // limits.
    int64_t range = (int64_t)max - min;
    if(range <= 0 || len <= 0) return 0;
    // Rounds down: 25 in 0..100 on a track of 198 pixels gives 4950 / 100 = 49.
    int64_t p = ((int64_t)value - min) * len / range;
    return (lv_coord_t)LV_CLAMP(0, p, len);
}

static void draw_indic(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_bar_t * bar = bar_of(obj);
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);

    lv_area_t bar_coords = obj->coords;
    lv_coord_t tw = lv_obj_get_style_transform_width(obj, LV_PART_MAIN);
    lv_coord_t th = lv_obj_get_style_transform_height(obj, LV_PART_MAIN);
    lv_area_increase(&bar_coords, tw, th);
    lv_coord_t w = lv_area_get_width(&bar_coords), h = lv_area_get_height(&bar_coords);
    // A square bar counts as horizontal.
    bool hor = w >= h;
    bool rtl = lv_obj_get_style_base_dir(obj, LV_PART_MAIN) == LV_BASE_DIR_RTL;

    lv_area_t ia = bar_coords;
    ia.x1 = (lv_coord_t)(ia.x1 + lv_obj_get_style_pad_left(obj, LV_PART_MAIN));
    ia.x2 = (lv_coord_t)(ia.x2 - lv_obj_get_style_pad_right(obj, LV_PART_MAIN));
    ia.y1 = (lv_coord_t)(ia.y1 + lv_obj_get_style_pad_top(obj, LV_PART_MAIN));
    ia.y2 = (lv_coord_t)(ia.y2 - lv_obj_get_style_pad_bottom(obj, LV_PART_MAIN));
    lv_coord_t len = hor ? lv_area_get_width(&ia) : lv_area_get_height(&ia);
    // Copied before the area is narrowed to the value, since the rounding clip needs the whole
    // track.
    const lv_area_t full_range = ia;

    int32_t from = bar->mode == LV_BAR_MODE_RANGE ? bar->start_value : bar->min_value;
    int32_t to = bar->cur_value;
    // Orders the ends around zero: with -50..50 and a value of -20 on 200 pixels, the indicator
    // runs from 60 to 100.
    if(bar->mode == LV_BAR_MODE_SYMMETRICAL && bar->min_value < 0 && bar->max_value > 0) {
        from = 0;
        if(to < 0) {
            from = to;
            to = 0;
        }
    }
    lv_coord_t p1 = track_pos(from, bar->min_value, bar->max_value, len);
    lv_coord_t p2 = track_pos(to, bar->min_value, bar->max_value, len);
    if(hor) {
        // A horizontal indicator takes in the value's own column too: one pixel past its share
        // at the far end (drawing keeps it inside the bar).
        lv_coord_t x0 = ia.x1;
        if(rtl) {
            // The right edge has to move first because the left edge is measured from it.
            ia.x2 = (lv_coord_t)(ia.x2 - p1);
            ia.x1 = (lv_coord_t)(ia.x2 - (p2 - p1));
        }
        else {
            ia.x1 = (lv_coord_t)(x0 + p1);
            ia.x2 = (lv_coord_t)(x0 + p2);
        }
    }
    else {
        // Vertical bars fill from the bottom. With y0 = 99, p1 = 0 and p2 = 30 the rows are
        // 70..99, exactly 30 of them.
        lv_coord_t y0 = ia.y2;
        ia.y2 = (lv_coord_t)(y0 - p1);
        ia.y1 = (lv_coord_t)(y0 - p2 + 1);
    }
    bar->indic_area = ia;

    lv_draw_rect_dsc_t dsc;
    lv_draw_rect_dsc_init(&dsc);
    lv_obj_init_draw_rect_dsc(obj, LV_PART_INDICATOR, &dsc);
    lv_obj_draw_part_dsc_t part;
    lv_obj_draw_dsc_init(&part, draw_ctx);
    part.class_p = MY_CLASS;
    part.type = LV_BAR_DRAW_PART_INDICATOR;
    part.part = LV_PART_INDICATOR;
    part.rect_dsc = &dsc;
    part.draw_area = &bar->indic_area;
    // Handlers get pointers to the descriptor and the stored area, so their changes count in
    // everything below. If the object was deleted, bar must not be read again.
    if(lv_event_send(obj, LV_EVENT_DRAW_PART_BEGIN, &part) != LV_RES_OK) return;
    // An indicator of one pixel or none is not drawn, but its part events still come.
    lv_coord_t ilen = hor ? lv_area_get_width(&bar->indic_area) : lv_area_get_height(&bar->indic_area);
    lv_area_t clip;
    if(ilen > 1 && lv_area_get_width(&bar->indic_area) > 0 && lv_area_get_height(&bar->indic_area) > 0 &&
       _lv_area_intersect(&clip, draw_ctx->clip_area, &bar_coords)) {
        // The indicator is cut by the background's rounded shape and by its own at full range.
        _lv_draw_sw_round_clip_push(&bar_coords, lv_obj_get_style_radius(obj, LV_PART_MAIN));
        // Takes the radius as styled, so this has to come before the radius is reduced for a short
        // indicator.
        _lv_draw_sw_round_clip_push(&full_range, dsc.radius);
        // Keep the rounding within the indicator's short side.
        lv_coord_t short_side = LV_MIN(lv_area_get_width(&bar->indic_area), lv_area_get_height(&bar->indic_area));
        if(dsc.radius > short_side / 2) dsc.radius = (lv_coord_t)(short_side / 2);
        const lv_area_t * clip_ori = draw_ctx->clip_area;
        // The clip lives on this stack frame, so the former pointer is put back before returning,
        // and each pushed rounding is popped.
        draw_ctx->clip_area = &clip;
        lv_draw_rect(draw_ctx, &dsc, &bar->indic_area);
        draw_ctx->clip_area = clip_ori;
        _lv_draw_sw_round_clip_pop();
        _lv_draw_sw_round_clip_pop();
    }
    lv_event_send(obj, LV_EVENT_DRAW_PART_END, &part);
}

static void lv_bar_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        lv_event_set_ext_draw_size(e, lv_obj_calculate_ext_draw_size(obj, LV_PART_INDICATOR));
        // Negative padding lets the indicator stick out of the background.
        lv_coord_t pad = LV_MIN(LV_MIN(lv_obj_get_style_pad_left(obj, LV_PART_MAIN), lv_obj_get_style_pad_right(obj, LV_PART_MAIN)),
                                LV_MIN(lv_obj_get_style_pad_top(obj, LV_PART_MAIN), lv_obj_get_style_pad_bottom(obj, LV_PART_MAIN)));
        if(pad < 0) lv_event_set_ext_draw_size(e, (lv_coord_t)-pad);
    }
    else if(code == LV_EVENT_PRESSED || code == LV_EVENT_RELEASED) {
        lv_obj_invalidate(obj);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        // The base class has already handled this event, so the indicator goes on top of what it
        // drew.
        draw_indic(e);
    }
}
