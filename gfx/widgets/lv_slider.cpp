// Slider widget: a bar whose knob (two knobs in range mode) the pointer drags.
#include "../lvgl.h"

// Adds knob drawing and dragging on top of the bar, which holds the value, start value, range and
// mode, so most public setters and getters simply forward to it. Each draw derives the knob
// rectangles from the bar's indicator area and stores them, and hit tests and presses then read
// the stored areas. A press chooses the bar value to move by pointing value_to_set at it, pressing
// turns the pointer position into that value, and a release or lost press clears the pointer. The
// event handler lets the base class act first, except for hit tests.
#define MY_CLASS &lv_slider_class

static void lv_slider_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_slider_event(const lv_obj_class_t * class_p, lv_event_t * e);

extern "C" {

const lv_obj_class_t lv_slider_class = {
    &lv_bar_class,
    lv_slider_constructor,
    nullptr,
    nullptr,
    lv_slider_event,
    LV_DPI_DEF * 2,
    LV_DPI_DEF / 10,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_slider_t),
};

lv_obj_t * lv_slider_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

static inline lv_slider_t * slider_of(const lv_obj_t * obj)
{
    // The cast works because the bar is the first member of lv_slider_t and the class entry asks
    // for sizeof(lv_slider_t) bytes per instance. The object's class is not checked, so callers
    // must pass a slider.
    return reinterpret_cast<lv_slider_t *>(const_cast<lv_obj_t *>(obj));
}

void lv_slider_set_value(lv_obj_t * obj, int32_t value, lv_anim_enable_t anim) { lv_bar_set_value(obj, value, anim); }
void lv_slider_set_left_value(lv_obj_t * obj, int32_t value, lv_anim_enable_t anim)
{
    lv_bar_set_start_value(obj, value, anim);
}
void lv_slider_set_range(lv_obj_t * obj, int32_t min, int32_t max) { lv_bar_set_range(obj, min, max); }
// The plain cast is enough because the slider modes are defined from the bar modes; a mode added
// to one enum needs its counterpart in the other.
void lv_slider_set_mode(lv_obj_t * obj, lv_slider_mode_t mode) { lv_bar_set_mode(obj, (lv_bar_mode_t)mode); }
int32_t lv_slider_get_value(const lv_obj_t * obj) { return lv_bar_get_value(obj); }
int32_t lv_slider_get_left_value(const lv_obj_t * obj) { return lv_bar_get_start_value(obj); }
int32_t lv_slider_get_min_value(const lv_obj_t * obj) { return lv_bar_get_min_value(obj); }
int32_t lv_slider_get_max_value(const lv_obj_t * obj) { return lv_bar_get_max_value(obj); }
bool lv_slider_is_dragged(const lv_obj_t * obj) { return obj && slider_of(obj)->dragging; }
lv_slider_mode_t lv_slider_get_mode(lv_obj_t * obj) { return (lv_slider_mode_t)lv_bar_get_mode(obj); }

} // extern "C"

static void lv_slider_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_slider_t * s = slider_of(obj);
    s->value_to_set = nullptr;
    s->dragging = 0;
    s->left_knob_focus = 0;
    // With x2 below x1 the areas are empty, so no point falls on a knob until the first draw has
    // stored real areas.
    lv_area_set(&s->left_knob_area, 0, 0, -1, -1);
    lv_area_set(&s->right_knob_area, 0, 0, -1, -1);
    // Without the scroll chain a drag on the slider is not handed on to a scrollable parent.
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLL_CHAIN);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
    lv_obj_set_ext_click_area(obj, LV_DPX(8));
}

static bool is_hor(const lv_obj_t * obj) { return lv_obj_get_width(obj) >= lv_obj_get_height(obj); }

// Centres the knob on its point along the track and adds the knob's padding.
static void position_knob(lv_obj_t * obj, lv_area_t * a, lv_coord_t knob_size, bool hor)
{
    // Only the coordinate along the track is read from the area; the rest is overwritten. With x1
    // = 100 and a knob size of 10 the knob spans 95 to 104, and a knob padding of 6 on both sides
    // widens that to 89 to 110.
    if(hor) {
        a->x1 = (lv_coord_t)(a->x1 - (knob_size >> 1));
        a->x2 = (lv_coord_t)(a->x1 + knob_size - 1);
        a->y1 = obj->coords.y1;
        a->y2 = obj->coords.y2;
    }
    else {
        a->y1 = (lv_coord_t)(a->y1 - (knob_size >> 1));
        a->y2 = (lv_coord_t)(a->y1 + knob_size - 1);
        a->x1 = obj->coords.x1;
        a->x2 = obj->coords.x2;
    }
    lv_coord_t tw = lv_obj_get_style_transform_width(obj, LV_PART_KNOB);
    lv_coord_t th = lv_obj_get_style_transform_height(obj, LV_PART_KNOB);
    a->x1 = (lv_coord_t)(a->x1 - lv_obj_get_style_pad_left(obj, LV_PART_KNOB) - tw);
    a->x2 = (lv_coord_t)(a->x2 + lv_obj_get_style_pad_right(obj, LV_PART_KNOB) + tw);
    a->y1 = (lv_coord_t)(a->y1 - lv_obj_get_style_pad_top(obj, LV_PART_KNOB) - th);
    a->y2 = (lv_coord_t)(a->y2 + lv_obj_get_style_pad_bottom(obj, LV_PART_KNOB) + th);
}

static void draw_one_knob(lv_obj_t * obj, lv_draw_ctx_t * draw_ctx, lv_draw_rect_dsc_t * dsc, lv_area_t * area,
                          uint32_t type, uint32_t id)
{
    lv_obj_draw_part_dsc_t part;
    lv_obj_draw_dsc_init(&part, draw_ctx);
    part.class_p = MY_CLASS;
    part.type = type;
    part.part = LV_PART_KNOB;
    part.id = id;
    part.rect_dsc = dsc;
    // This is the stored knob area itself, not a copy, so a change made by an event handler also
    // changes where later presses find the knob.
    part.draw_area = area;
    // Any other result may mean that a handler deleted the object, so neither the drawing nor the
    // end event may follow.
    if(lv_event_send(obj, LV_EVENT_DRAW_PART_BEGIN, &part) != LV_RES_OK) return;
    lv_draw_rect(draw_ctx, dsc, area);
    lv_event_send(obj, LV_EVENT_DRAW_PART_END, &part);
}

static void draw_knob(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_slider_t * s = slider_of(obj);
    lv_bar_t * bar = &s->bar;
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    bool hor = is_hor(obj);
    bool rtl = lv_obj_get_style_base_dir(obj, LV_PART_MAIN) == LV_BASE_DIR_RTL;
    // Symmetrical drawing needs a range with zero strictly inside it. For -50 to 50 a value of -20
    // sits at the start end of the indicator, while a range of 0 to 100 is treated like the normal
    // mode.
    bool sym = bar->mode == LV_BAR_MODE_SYMMETRICAL && bar->min_value < 0 && bar->max_value > 0;
    bool at_start = sym && bar->cur_value < 0; // the value sits at the start end of the indicator
    lv_coord_t knob_size;
    lv_area_t a;
    if(hor) {
        knob_size = lv_obj_get_height(obj);
        // Right-to-left swaps the ends: a normal value is at x2, at x1 when mirrored, and a
        // negative symmetrical value is the reverse of both.
        a.x1 = (at_start != rtl) ? bar->indic_area.x1 : bar->indic_area.x2;
    }
    else {
        knob_size = lv_obj_get_width(obj);
        a.y1 = at_start ? (lv_coord_t)(bar->indic_area.y2 + 1) : bar->indic_area.y1;
    }
    position_knob(obj, &a, knob_size, hor);
    s->right_knob_area = a;

    lv_draw_rect_dsc_t dsc;
    lv_draw_rect_dsc_init(&dsc);
    lv_obj_init_draw_rect_dsc(obj, LV_PART_KNOB, &dsc);
    if(bar->mode != LV_BAR_MODE_RANGE) {
        draw_one_knob(obj, draw_ctx, &dsc, &s->right_knob_area, LV_SLIDER_DRAW_PART_KNOB, 0);
        return;
    }
    // The descriptor may be changed by the part events: the second knob starts from a fresh copy.
    lv_draw_rect_dsc_t dsc_left = dsc;
    draw_one_knob(obj, draw_ctx, &dsc, &s->right_knob_area, LV_SLIDER_DRAW_PART_KNOB, 0);
    // Handlers of the first knob's events may have deleted the object, and both s and bar point
    // into it.
    if(!lv_obj_is_valid(obj)) return;
    // The left value is at the opposite end of the indicator from the value. Only this coordinate
    // needs resetting, since position_knob rebuilds the others.
    if(hor) a.x1 = rtl ? bar->indic_area.x2 : bar->indic_area.x1;
    else a.y1 = (lv_coord_t)(bar->indic_area.y2 + 1);
    position_knob(obj, &a, knob_size, hor);
    s->left_knob_area = a;
    draw_one_knob(obj, draw_ctx, &dsc_left, &s->left_knob_area, LV_SLIDER_DRAW_PART_KNOB_LEFT, 1);
}

static lv_coord_t area_mid_x(const lv_area_t * a) { return (lv_coord_t)(a->x1 + (a->x2 - a->x1) / 2); }
static lv_coord_t area_mid_y(const lv_area_t * a) { return (lv_coord_t)(a->y1 + (a->y2 - a->y1) / 2); }

static void pressed(lv_obj_t * obj, lv_indev_t * indev)
{
    lv_slider_t * s = slider_of(obj);
    // Outside range mode, or without an input device, the press moves the main value. In range
    // mode the right knob is tested first and therefore wins where the two overlap.
    s->dragging = 1;
    s->value_to_set = &s->bar.cur_value;
    s->left_knob_focus = 0;
    if(s->bar.mode != LV_BAR_MODE_RANGE || indev == nullptr) return;
    lv_point_t p;
    lv_indev_get_point(indev, &p);
    // The knob under the point, else the nearer one.
    if(_lv_area_is_point_on(&s->right_knob_area, &p, 0)) return;
    if(_lv_area_is_point_on(&s->left_knob_area, &p, 0)) {
        s->value_to_set = &s->bar.start_value;
        return;
    }
    bool hor = is_hor(obj);
    int32_t d_right = hor ? LV_ABS(area_mid_x(&s->right_knob_area) - p.x) : LV_ABS(area_mid_y(&s->right_knob_area) - p.y);
    int32_t d_left = hor ? LV_ABS(area_mid_x(&s->left_knob_area) - p.x) : LV_ABS(area_mid_y(&s->left_knob_area) - p.y);
    // The strict comparison gives a tie to the right knob.
    if(d_left < d_right) s->value_to_set = &s->bar.start_value;
}

static lv_res_t pressing(lv_obj_t * obj, lv_indev_t * indev)
{
    lv_slider_t * s = slider_of(obj);
    if(s->value_to_set == nullptr || indev == nullptr) return LV_RES_OK;
    lv_point_t p;
    lv_indev_get_point(indev, &p);
    // The subtraction is done in 64 bits because a range from a large negative to a large positive
    // value does not fit in 32.
    int64_t range = (int64_t)s->bar.max_value - s->bar.min_value;
    int64_t v;
    if(is_hor(obj)) {
        lv_coord_t bg_left = lv_obj_get_style_pad_left(obj, LV_PART_MAIN);
        lv_coord_t bg_right = lv_obj_get_style_pad_right(obj, LV_PART_MAIN);
        int64_t len = lv_obj_get_width(obj) - bg_left - bg_right;
        // Padding can use up the whole width; this also keeps the division below from dividing by
        // zero.
        if(len <= 0) return LV_RES_OK;
        if(lv_obj_get_style_base_dir(obj, LV_PART_MAIN) == LV_BASE_DIR_RTL) v = obj->coords.x2 - bg_right - p.x;
        else v = p.x - (obj->coords.x1 + bg_left);
        // Adding half the length rounds to the nearest step. With a length of 100, a range of 50
        // and the pointer 33 pixels in, (1650 + 50) / 100 gives 17.
        v = (v * range + len / 2) / len;
    }
    else {
        lv_coord_t bg_top = lv_obj_get_style_pad_top(obj, LV_PART_MAIN);
        lv_coord_t bg_bottom = lv_obj_get_style_pad_bottom(obj, LV_PART_MAIN);
        int64_t len = lv_obj_get_height(obj) - bg_top - bg_bottom;
        if(len <= 0) return LV_RES_OK;
        // Screen y grows downwards, so the distance is measured from the bottom edge and the value
        // rises towards the top.
        v = obj->coords.y2 - bg_bottom - p.y;
        v = (v * range + len / 2) / len;
    }
    v += s->bar.min_value;
    int32_t lo = s->bar.min_value, hi = s->bar.max_value;
    // Each value is limited by the other one, so two knobs can meet but not cross.
    if(s->value_to_set == &s->bar.cur_value) lo = s->bar.start_value;
    else hi = s->bar.cur_value;
    if(v < lo) v = lo;
    if(v > hi) v = hi;
    // Small pointer movements that give the same value cause no redraw and no event.
    if(*s->value_to_set == (int32_t)v) return LV_RES_OK;
    *s->value_to_set = (int32_t)v;
    lv_obj_invalidate(obj);
    return lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
}

static void lv_slider_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    lv_slider_t * s = slider_of(obj);
    // With advanced hit testing only the knobs take presses.
    if(code == LV_EVENT_HIT_TEST) {
        lv_hit_test_info_t * info = static_cast<lv_hit_test_info_t *>(lv_event_get_param(e));
        // Uses the areas stored by the last draw; the left one counts only in range mode, as it is
        // not updated in the others.
        info->res = _lv_area_is_point_on(&s->right_knob_area, info->point, 0);
        if(!info->res && s->bar.mode == LV_BAR_MODE_RANGE) info->res = _lv_area_is_point_on(&s->left_knob_area, info->point, 0);
        return;
    }
    // The base handler runs first, so the knob is drawn over what it drew. A result other than OK
    // means the object may be gone and must not be touched.
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_indev_t * indev = lv_indev_get_act();
    if(code == LV_EVENT_PRESSED) {
        pressed(obj, indev);
        lv_obj_invalidate(obj);
    }
    else if(code == LV_EVENT_PRESSING) {
        // The value-changed event sent in here may delete the object, so nothing after this call
        // may use it.
        pressing(obj, indev);
    }
    else if(code == LV_EVENT_RELEASED || code == LV_EVENT_PRESS_LOST) {
        s->dragging = 0;
        s->value_to_set = nullptr;
        lv_obj_invalidate(obj);
    }
    else if(code == LV_EVENT_SIZE_CHANGED) {
        // The extra draw size depends on the knob size, which follows the object's width and
        // height.
        lv_obj_refresh_ext_draw_size(obj);
    }
    else if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        lv_coord_t tw = lv_obj_get_style_transform_width(obj, LV_PART_KNOB);
        lv_coord_t th = lv_obj_get_style_transform_height(obj, LV_PART_KNOB);
        // The knob reaches half the shorter side past its point. A 200 by 10 slider gives 5, a
        // zoom of 256 leaves that unchanged, and a largest padding of 6 plus the 2 spare pixels
        // makes 13 before the style extras.
        int32_t knob = LV_MIN(lv_obj_get_width(obj) + 2 * tw, lv_obj_get_height(obj) + 2 * th) >> 1;
        knob = knob * lv_obj_get_style_transform_zoom(obj, LV_PART_KNOB) >> 8;
        lv_coord_t pads = LV_MAX(LV_MAX(lv_obj_get_style_pad_left(obj, LV_PART_KNOB), lv_obj_get_style_pad_right(obj, LV_PART_KNOB)),
                                 LV_MAX(lv_obj_get_style_pad_top(obj, LV_PART_KNOB), lv_obj_get_style_pad_bottom(obj, LV_PART_KNOB)));
        knob += pads + 2 + lv_obj_calculate_ext_draw_size(obj, LV_PART_KNOB);
        lv_event_set_ext_draw_size(e, (lv_coord_t)LV_CLAMP(0, knob, LV_COORD_MAX));
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        draw_knob(e);
    }
}
