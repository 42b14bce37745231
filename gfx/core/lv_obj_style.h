/* Styles of objects: added styles, local properties and resolved values. */
#ifndef LV_OBJ_STYLE_H
#define LV_OBJ_STYLE_H

#include "lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Connects style data with objects: writers name a property, a value and a selector, while readers
   name just an object and a part and get the value in effect. A selector packs the state into its
   low 16 bits and the part into the 8 bits above them. Setter prototypes and typed getters are
   generated from the same list, LV_STYLE_BUILTIN_PROPS, so both sets cover the same properties.
   The generated getters go through lv_obj_get_style_prop and pick the matching member of the
   value; the inline helpers further down only combine those getters and setters and keep no state. */
typedef enum {
    _LV_STYLE_STATE_CMP_SAME,
    _LV_STYLE_STATE_CMP_DIFF_REDRAW,
    _LV_STYLE_STATE_CMP_DIFF_DRAW_PAD,
    _LV_STYLE_STATE_CMP_DIFF_LAYOUT,
} _lv_style_state_cmp_t;

/* Adds a style; later styles win over earlier ones of the same state. Silently skipped when the pool is full. */
void lv_obj_add_style(struct _lv_obj_t * obj, lv_style_t * style, lv_style_selector_t selector);
/* style NULL matches every style; selector LV_PART_ANY | LV_STATE_ANY matches every selector. */
void lv_obj_remove_style(struct _lv_obj_t * obj, lv_style_t * style, lv_style_selector_t selector);
static inline void lv_obj_remove_style_all(struct _lv_obj_t * obj)
{
    /* The casts bring both constants to the selector's integer type before they are combined. A
       NULL style together with both ANY values filters nothing out, so local properties go as well
       as added styles. */
    lv_obj_remove_style(obj, NULL, (lv_style_selector_t)LV_PART_ANY | (lv_style_selector_t)LV_STATE_ANY);
}
/* Tells the objects using `style` that it changed (NULL: all styles). */
void lv_obj_report_style_change(lv_style_t * style);
void lv_obj_refresh_style(struct _lv_obj_t * obj, lv_style_selector_t part, lv_style_prop_t prop);
void lv_obj_enable_style_refresh(bool en);
/* The value in effect for the part in the object's current state (inherited or default if unset). */
lv_style_value_t lv_obj_get_style_prop(const struct _lv_obj_t * obj, lv_part_t part, lv_style_prop_t prop);
void lv_obj_set_local_style_prop(struct _lv_obj_t * obj, lv_style_prop_t prop, lv_style_value_t value,
                                 lv_style_selector_t selector);
/* The value comes back through the pointer, while the return value only tells how the lookup went,
   so check the result before using the value. */
lv_style_res_t lv_obj_get_local_style_prop(struct _lv_obj_t * obj, lv_style_prop_t prop, lv_style_value_t * value,
                                           lv_style_selector_t selector);
bool lv_obj_remove_local_style_prop(struct _lv_obj_t * obj, lv_style_prop_t prop, lv_style_selector_t selector);
lv_text_align_t lv_obj_calculate_style_text_align(const struct _lv_obj_t * obj, lv_part_t part, const char * txt);
lv_opa_t lv_obj_get_style_opa_recursive(const struct _lv_obj_t * obj, lv_part_t part);

static inline lv_state_t lv_obj_style_get_selector_state(lv_style_selector_t selector)
{
    /* Keeps the low 16 bits. For selector 0x020001 the state is 0x0001; the part bits must be
       masked off first, as they would not compare equal to a state. */
    return (lv_state_t)(selector & 0xFFFF);
}
static inline lv_part_t lv_obj_style_get_selector_part(lv_style_selector_t selector)
{
    /* The part stays in its place in bits 16 to 23 and is not shifted down: 0x020001 gives
       0x020000, which compares directly with the LV_PART_ constants. */
    return selector & 0xFF0000;
}

/* The list macro passes four arguments for a property, so prop and kind must stay in the parameter
   list although a prototype needs just the name and the type. */
#define LV_OBJ_STYLE_SETTER_DECL(name, prop, type, kind) \
    void lv_obj_set_style_##name(struct _lv_obj_t * obj, type value, lv_style_selector_t selector);
/* Expands to one prototype per built-in property. The macro body brings its own semicolon, so none
   follows here. */
LV_STYLE_BUILTIN_PROPS(LV_OBJ_STYLE_SETTER_DECL)
#undef LV_OBJ_STYLE_SETTER_DECL

static inline void lv_obj_set_style_pad_all(struct _lv_obj_t * obj, lv_coord_t value, lv_style_selector_t selector)
{
    /* The four sides are separate properties, so a later call for one side changes that side and
       leaves the other three as set here. */
    lv_obj_set_style_pad_left(obj, value, selector);
    lv_obj_set_style_pad_right(obj, value, selector);
    lv_obj_set_style_pad_top(obj, value, selector);
    lv_obj_set_style_pad_bottom(obj, value, selector);
}
/* Sets the left and right padding and leaves top and bottom as they are. */
static inline void lv_obj_set_style_pad_hor(struct _lv_obj_t * obj, lv_coord_t value, lv_style_selector_t selector)
{
    lv_obj_set_style_pad_left(obj, value, selector);
    lv_obj_set_style_pad_right(obj, value, selector);
}
static inline void lv_obj_set_style_pad_ver(struct _lv_obj_t * obj, lv_coord_t value, lv_style_selector_t selector)
{
    lv_obj_set_style_pad_top(obj, value, selector);
    lv_obj_set_style_pad_bottom(obj, value, selector);
}
/* Row and column gaps are the spacing between children in a layout, unlike the four side paddings,
   which lie between the object's edge and its content. */
static inline void lv_obj_set_style_pad_gap(struct _lv_obj_t * obj, lv_coord_t value, lv_style_selector_t selector)
{
    lv_obj_set_style_pad_row(obj, value, selector);
    lv_obj_set_style_pad_column(obj, value, selector);
}
/* One value serves both axes, so a value in pixels gives a square. */
static inline void lv_obj_set_style_size(struct _lv_obj_t * obj, lv_coord_t value, lv_style_selector_t selector)
{
    lv_obj_set_style_width(obj, value, selector);
    lv_obj_set_style_height(obj, value, selector);
}

/* The kind argument is pasted into the accessor's name, so the value is read through the member
   that fits the property (number, colour or pointer). A wrong kind in the list would read another
   member of the value. */
#define LV_OBJ_STYLE_GETTER(name, prop, type, kind)                                                   \
    static inline type lv_obj_get_style_##name(const struct _lv_obj_t * obj, uint32_t part)          \
    {                                                                                                 \
        lv_style_value_t v = lv_obj_get_style_prop(obj, part, prop);                                  \
        return LV_STYLE_VALUE_GET_##kind(type, v);                                                    \
    }
/* The getters must be generated before the helpers below, which call several of them by name. */
LV_STYLE_BUILTIN_PROPS(LV_OBJ_STYLE_GETTER)
#undef LV_OBJ_STYLE_GETTER

static inline lv_coord_t lv_obj_get_style_space_left(const struct _lv_obj_t * obj, uint32_t part)
{
    /* Space between the object's left edge and its content. With a padding of 10 and a border of 2
       the result is 12 if the border has a left side, otherwise 10. */
    lv_coord_t padding = lv_obj_get_style_pad_left(obj, part);
    lv_coord_t border_width = lv_obj_get_style_border_width(obj, part);
    lv_border_side_t border_side = lv_obj_get_style_border_side(obj, part);
    /* border_side is a bit mask, hence the bit test instead of a comparison. The sum is computed
       as int and cast back to the coordinate type. */
    return (border_side & LV_BORDER_SIDE_LEFT) ? (lv_coord_t)(padding + border_width) : padding;
}
/* The border width is one value for the four sides; only the padding and the tested side bit
   differ between this function and its three siblings. */
static inline lv_coord_t lv_obj_get_style_space_right(const struct _lv_obj_t * obj, uint32_t part)
{
    lv_coord_t padding = lv_obj_get_style_pad_right(obj, part);
    lv_coord_t border_width = lv_obj_get_style_border_width(obj, part);
    lv_border_side_t border_side = lv_obj_get_style_border_side(obj, part);
    return (border_side & LV_BORDER_SIDE_RIGHT) ? (lv_coord_t)(padding + border_width) : padding;
}
static inline lv_coord_t lv_obj_get_style_space_top(const struct _lv_obj_t * obj, uint32_t part)
{
    lv_coord_t padding = lv_obj_get_style_pad_top(obj, part);
    lv_coord_t border_width = lv_obj_get_style_border_width(obj, part);
    lv_border_side_t border_side = lv_obj_get_style_border_side(obj, part);
    return (border_side & LV_BORDER_SIDE_TOP) ? (lv_coord_t)(padding + border_width) : padding;
}
static inline lv_coord_t lv_obj_get_style_space_bottom(const struct _lv_obj_t * obj, uint32_t part)
{
    lv_coord_t padding = lv_obj_get_style_pad_bottom(obj, part);
    lv_coord_t border_width = lv_obj_get_style_border_width(obj, part);
    lv_border_side_t border_side = lv_obj_get_style_border_side(obj, part);
    return (border_side & LV_BORDER_SIDE_BOTTOM) ? (lv_coord_t)(padding + border_width) : padding;
}
/* Replaces a zoom of 0 by 1, so that callers can divide by the result; other values pass through,
   for example 256 stays 256. */
static inline lv_coord_t lv_obj_get_style_transform_zoom_safe(const struct _lv_obj_t * obj, uint32_t part)
{
    int16_t zoom = lv_obj_get_style_transform_zoom(obj, part);
    return zoom != 0 ? zoom : 1;
}

/* Extra room a part needs around the object for shadow, outline and transforms. */
lv_coord_t lv_obj_calculate_ext_draw_size(struct _lv_obj_t * obj, uint32_t part);
void lv_obj_refresh_ext_draw_size(struct _lv_obj_t * obj);
/* Style change of a state: redraw, extra draw size and layout as needed. */
void _lv_obj_state_changed(struct _lv_obj_t * obj, lv_state_t prev_state, lv_state_t new_state);

#ifdef __cplusplus
}
#endif

#endif
