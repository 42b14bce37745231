// Switch widget: the indicator fills the track, the knob sits left when off and right when checked.
#include "../lvgl.h"

// Draws the switch from the object's checked state alone, keeping no knob position of its own. The
// constructor makes the object checkable, so the base class handles the toggling; the
// value-changed event then only has to request a redraw. The event handler calls the base class
// before its own work, and draw_main paints the indicator first and the knob over it.
#define MY_CLASS &lv_switch_class

static void lv_switch_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_switch_event(const lv_obj_class_t * class_p, lv_event_t * e);

extern "C" {

const lv_obj_class_t lv_switch_class = {
    &lv_obj_class,
    lv_switch_constructor,
    nullptr,
    nullptr,
    lv_switch_event,
    (4 * LV_DPI_DEF) / 10,
    (4 * LV_DPI_DEF) / 17,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_switch_t),
};

lv_obj_t * lv_switch_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

} // extern "C"

static void lv_switch_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    reinterpret_cast<lv_switch_t *>(obj)->anim_state = -1;
    // The knob is not moved by dragging, so the switch takes no part in scrolling its own content.
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_CHECKABLE);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
}

static void draw_main(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);

    // The main part's padding insets the indicator from the object's edges; the knob below is
    // placed from the full coordinates instead.
    lv_area_t indic = obj->coords;
    indic.x1 = (lv_coord_t)(indic.x1 + lv_obj_get_style_pad_left(obj, LV_PART_MAIN));
    indic.x2 = (lv_coord_t)(indic.x2 - lv_obj_get_style_pad_right(obj, LV_PART_MAIN));
    indic.y1 = (lv_coord_t)(indic.y1 + lv_obj_get_style_pad_top(obj, LV_PART_MAIN));
    indic.y2 = (lv_coord_t)(indic.y2 - lv_obj_get_style_pad_bottom(obj, LV_PART_MAIN));
    lv_draw_rect_dsc_t indic_dsc;
    // Defaults have to be in place before the style values of the part are filled in.
    lv_draw_rect_dsc_init(&indic_dsc);
    lv_obj_init_draw_rect_dsc(obj, LV_PART_INDICATOR, &indic_dsc);
    lv_draw_rect(draw_ctx, &indic_dsc, &indic);

    lv_coord_t knob_size = lv_obj_get_height(obj);
    // The knob is as wide as the switch is high and travels over the remaining width. At 52 by 30
    // the travel is 22, so the knob covers offsets 0 to 29 when off and 22 to 51 when on. A switch
    // narrower than it is high gets no travel.
    lv_coord_t travel = (lv_coord_t)LV_MAX(0, lv_obj_get_width(obj) - knob_size);
    bool on = lv_obj_has_state(obj, LV_STATE_CHECKED);
    // In right-to-left layouts the checked side is the left one.
    if(lv_obj_get_style_base_dir(obj, LV_PART_MAIN) == LV_BASE_DIR_RTL) on = !on;
    lv_area_t knob;
    knob.x1 = (lv_coord_t)(obj->coords.x1 + (on ? travel : 0));
    knob.x2 = (lv_coord_t)(knob.x1 + (knob_size > 0 ? knob_size - 1 : 0));
    knob.y1 = obj->coords.y1;
    knob.y2 = obj->coords.y2;
    // Knob padding grows the knob beyond the height of the switch; negative padding makes it
    // smaller than the track.
    knob.x1 = (lv_coord_t)(knob.x1 - lv_obj_get_style_pad_left(obj, LV_PART_KNOB));
    knob.x2 = (lv_coord_t)(knob.x2 + lv_obj_get_style_pad_right(obj, LV_PART_KNOB));
    knob.y1 = (lv_coord_t)(knob.y1 - lv_obj_get_style_pad_top(obj, LV_PART_KNOB));
    knob.y2 = (lv_coord_t)(knob.y2 + lv_obj_get_style_pad_bottom(obj, LV_PART_KNOB));
    lv_draw_rect_dsc_t knob_dsc;
    lv_draw_rect_dsc_init(&knob_dsc);
    lv_obj_init_draw_rect_dsc(obj, LV_PART_KNOB, &knob_dsc);
    lv_draw_rect(draw_ctx, &knob_dsc, &knob);
}

static void lv_switch_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    // The base handler may end with the object deleted, in which case it must not be used any
    // more.
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        // Positive knob padding reaches outside the object, so the largest of the four sides plus
        // 2 spare pixels and the knob's style extras is requested.
        lv_coord_t pads = LV_MAX(LV_MAX(lv_obj_get_style_pad_left(obj, LV_PART_KNOB), lv_obj_get_style_pad_right(obj, LV_PART_KNOB)),
                                 LV_MAX(lv_obj_get_style_pad_top(obj, LV_PART_KNOB), lv_obj_get_style_pad_bottom(obj, LV_PART_KNOB)));
        lv_coord_t s = (lv_coord_t)(pads + 2 + lv_obj_calculate_ext_draw_size(obj, LV_PART_KNOB));
        lv_event_set_ext_draw_size(e, s);
        // A second request for the indicator's own extras, such as a shadow; LVGL keeps the larger
        // of the two, so their order does not matter.
        lv_event_set_ext_draw_size(e, lv_obj_calculate_ext_draw_size(obj, LV_PART_INDICATOR));
    }
    else if(code == LV_EVENT_VALUE_CHANGED) {
        // The knob's place is worked out while drawing, so a redraw is all that is needed to move
        // it.
        lv_obj_invalidate(obj);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        draw_main(e);
    }
}
