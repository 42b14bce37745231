// Style records: properties kept in a small pool-allocated array.
#include "lv_style.h"
#include "lv_mem.h"
#include "lv_conf.h"

#include <string.h>

// Stores style properties as id and value pairs and answers lookups on them. A style takes one of
// several forms: empty, a single property held in the record itself, a pool array that grows by
// doubling, or a constant list that setters leave alone. prop1, prop_cnt and prop_cap tell the
// forms apart, so the functions test for the constant form first and then for the single one. The
// typed setters generated at the end all go through lv_style_set_prop. Apart from the styles, a
// small table keeps the flags of custom properties registered at run time.
LV_FONT_CUSTOM_DECLARE

#define CUSTOM_PROP_MAX 32

static uint8_t custom_flags[CUSTOM_PROP_MAX];
// Number of custom ids handed out, and the index of the next free entry in custom_flags.
static uint16_t custom_cnt;

extern "C" {

// Ids registered earlier lose their flags, and numbering starts again from the first custom id.
void _lv_style_deinit(void)
{
    memset(custom_flags, 0, sizeof(custom_flags));
    custom_cnt = 0;
}

// Ids follow the built-in ones in order of registration: the first is
// _LV_STYLE_NUM_BUILT_IN_PROPS, the second one more. Returns 0 once all 32 entries are taken.
lv_style_prop_t lv_style_register_prop(uint8_t flag)
{
    if(custom_cnt >= CUSTOM_PROP_MAX) return 0;
    custom_flags[custom_cnt] = flag;
    return (lv_style_prop_t)(_LV_STYLE_NUM_BUILT_IN_PROPS + custom_cnt++);
}

lv_style_prop_t lv_style_get_num_custom_props(void) { return custom_cnt; }

uint8_t _lv_style_prop_lookup_flags(lv_style_prop_t prop)
{
    if(prop == LV_STYLE_PROP_ANY) return LV_STYLE_PROP_ALL;
    if(prop >= _LV_STYLE_NUM_BUILT_IN_PROPS) {
        uint32_t i = (uint32_t)prop - _LV_STYLE_NUM_BUILT_IN_PROPS;
        // An id in the custom range that was not registered has no flags.
        return i < custom_cnt ? custom_flags[i] : 0;
    }
    // Flags are combined where several apply, as for the text font, which is inherited and also
    // affects layout. A built-in property without a case here gets 0, so a new one that needs a
    // flag has to be added.
    switch(prop) {
    case LV_STYLE_WIDTH: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_MIN_WIDTH: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_MAX_WIDTH: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_HEIGHT: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_MIN_HEIGHT: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_MAX_HEIGHT: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_X: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_Y: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_ALIGN: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_LAYOUT: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_PAD_TOP: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_PAD_BOTTOM: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_PAD_LEFT: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_PAD_RIGHT: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_PAD_ROW: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_PAD_COLUMN: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_BASE_DIR: return LV_STYLE_PROP_INHERIT | LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_BG_IMG_SRC: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_BORDER_WIDTH: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_OUTLINE_WIDTH: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_OUTLINE_OPA: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_OUTLINE_PAD: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_SHADOW_WIDTH: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_SHADOW_OFS_X: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_SHADOW_OFS_Y: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_SHADOW_SPREAD: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_SHADOW_OPA: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_LINE_WIDTH: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_ARC_WIDTH: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TEXT_COLOR: return LV_STYLE_PROP_INHERIT;
    case LV_STYLE_TEXT_OPA: return LV_STYLE_PROP_INHERIT;
    case LV_STYLE_TEXT_FONT: return LV_STYLE_PROP_INHERIT | LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TEXT_LETTER_SPACE: return LV_STYLE_PROP_INHERIT | LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TEXT_LINE_SPACE: return LV_STYLE_PROP_INHERIT | LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TEXT_DECOR: return LV_STYLE_PROP_INHERIT;
    case LV_STYLE_TEXT_ALIGN: return LV_STYLE_PROP_INHERIT | LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_OPA: return LV_STYLE_PROP_INHERIT;
    case LV_STYLE_COLOR_FILTER_DSC: return LV_STYLE_PROP_INHERIT;
    case LV_STYLE_COLOR_FILTER_OPA: return LV_STYLE_PROP_INHERIT;
    case LV_STYLE_TRANSFORM_WIDTH: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TRANSFORM_HEIGHT: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TRANSLATE_X: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TRANSLATE_Y: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TRANSFORM_ZOOM: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TRANSFORM_ANGLE: return LV_STYLE_PROP_EXT_DRAW;
    default: return 0;
    }
}

// Sixteen neighbouring ids share a group, and everything from group 7 up is folded into 7 so that
// the result fits a bit of the 8-bit has_group. Id 0x25 is in group 2; id 0x95 would be 9 and
// becomes 7.
uint8_t _lv_style_get_prop_group(lv_style_prop_t prop)
{
    uint16_t group = (uint16_t)((prop & 0x1FF) >> 4);
    if(group > 7) group = 7;
    return (uint8_t)group;
}

// Overwrites the record without freeing an array it may own; use lv_style_reset for a style
// already in use.
void lv_style_init(lv_style_t * style)
{
    memset(style, 0, sizeof(*style));
}

static bool style_is_const(const lv_style_t * style) { return style->prop1 == _LV_STYLE_PROP_CONST; }

void lv_style_reset(lv_style_t * style)
{
    if(style_is_const(style)) return;
    // In the single form v_p carries a value and not an array, so it must not be freed. A capacity
    // above 0 marks an array even when removals have left one property or none.
    if(style->prop_cnt > 1 || style->prop_cap > 0) lv_mem_free(style->v_p.props);
    lv_style_init(style);
}

bool lv_style_is_empty(const lv_style_t * style)
{
    // A constant list ends at an entry whose prop is 0, so a list starting with one is empty, as
    // is a null list.
    if(style_is_const(style)) return style->v_p.const_props == nullptr || style->v_p.const_props[0].prop == 0;
    return style->prop_cnt == 0;
}

lv_style_value_t lv_style_prop_get_default(lv_style_prop_t prop)
{
    lv_style_value_t value;
    // Properties not listed below default to null or zero.
    value.ptr = nullptr;
    switch(prop) {
        case LV_STYLE_TRANSFORM_ZOOM: value.num = LV_IMG_ZOOM_NONE; break;
        case LV_STYLE_BG_COLOR: value.color = lv_color_white(); break;
        case LV_STYLE_BG_GRAD_COLOR:
        case LV_STYLE_BORDER_COLOR:
        case LV_STYLE_SHADOW_COLOR:
        case LV_STYLE_OUTLINE_COLOR:
        case LV_STYLE_ARC_COLOR:
        case LV_STYLE_LINE_COLOR:
        case LV_STYLE_TEXT_COLOR:
        case LV_STYLE_IMG_RECOLOR: value.color = lv_color_black(); break;
        case LV_STYLE_OPA:
        case LV_STYLE_BORDER_OPA:
        case LV_STYLE_TEXT_OPA:
        case LV_STYLE_IMG_OPA:
        case LV_STYLE_BG_IMG_OPA:
        case LV_STYLE_OUTLINE_OPA:
        case LV_STYLE_SHADOW_OPA:
        case LV_STYLE_LINE_OPA:
        case LV_STYLE_ARC_OPA: value.num = LV_OPA_COVER; break;
        case LV_STYLE_BG_GRAD_STOP: value.num = 255; break;
        case LV_STYLE_BORDER_SIDE: value.num = LV_BORDER_SIDE_FULL; break;
        case LV_STYLE_TEXT_FONT: value.ptr = LV_FONT_DEFAULT; break;
        // The largest coordinate stands for no limit.
        case LV_STYLE_MAX_WIDTH:
        case LV_STYLE_MAX_HEIGHT: value.num = LV_COORD_MAX; break;
        default: break;
    }
    return value;
}

// Looks in whichever form the style has. value is left untouched when the property is missing, so
// the result has to be checked first.
lv_style_res_t lv_style_get_prop(const lv_style_t * style, lv_style_prop_t prop, lv_style_value_t * value)
{
    if(style_is_const(style)) {
        const lv_style_const_prop_t * p = style->v_p.const_props;
        for(; p && p->prop != 0; p++) {
            if(p->prop == prop) {
                *value = p->value;
                return LV_STYLE_RES_FOUND;
            }
        }
        return LV_STYLE_RES_NOT_FOUND;
    }
    if(style->prop_cnt == 0) return LV_STYLE_RES_NOT_FOUND;
    // The capacity matters here: an array reduced to one property also has a count of 1, but its
    // data is not in prop1.
    if(style->prop_cnt == 1 && style->prop_cap == 0) {
        if(style->prop1 == prop) {
            *value = style->v_p.value1;
            return LV_STYLE_RES_FOUND;
        }
        return LV_STYLE_RES_NOT_FOUND;
    }
    const lv_style_const_prop_t * p = style->v_p.props;
    for(uint32_t i = 0; i < style->prop_cnt; i++) {
        if(p[i].prop == prop) {
            *value = p[i].value;
            return LV_STYLE_RES_FOUND;
        }
    }
    return LV_STYLE_RES_NOT_FOUND;
}

// Replaces the value if the property exists and adds it otherwise. Constant styles and the two
// reserved ids are ignored, and a failed allocation drops the new property without any report to
// the caller.
void lv_style_set_prop(lv_style_t * style, lv_style_prop_t prop, lv_style_value_t value)
{
    if(style_is_const(style) || prop == LV_STYLE_PROP_INV || prop == LV_STYLE_PROP_ANY) return;
    // Lookups skip styles without a property of the group; the bit stays when one is removed.
    style->has_group = (uint8_t)(style->has_group | (1u << _lv_style_get_prop_group(prop)));
    // The first property needs no allocation; it stays in the record until a second, different one
    // arrives.
    if(style->prop_cnt == 0) {
        style->prop1 = prop;
        style->v_p.value1 = value;
        style->prop_cnt = 1;
        style->prop_cap = 0;
        return;
    }
    if(style->prop_cnt == 1 && style->prop_cap == 0) {
        if(style->prop1 == prop) {
            style->v_p.value1 = value;
            return;
        }
        // The second property moves both into an array with room for four. The old value is copied
        // out before v_p.props is set.
        lv_style_const_prop_t * arr = static_cast<lv_style_const_prop_t *>(lv_mem_alloc(4 * sizeof(*arr)));
        if(arr == nullptr) return;
        arr[0].prop = style->prop1;
        arr[0].value = style->v_p.value1;
        arr[1].prop = prop;
        arr[1].value = value;
        style->v_p.props = arr;
        style->prop_cnt = 2;
        style->prop_cap = 4;
        style->prop1 = 0;
        return;
    }
    lv_style_const_prop_t * arr = style->v_p.props;
    for(uint32_t i = 0; i < style->prop_cnt; i++) {
        if(arr[i].prop == prop) {
            arr[i].value = value;
            return;
        }
    }
    // The count is limited to 255, the most an 8-bit capacity can describe.
    if(style->prop_cnt == 255) return;
    if(style->prop_cnt >= style->prop_cap) {
        // Capacity goes 4, 8, 16 up to 128; the next doubling to 256 is cut to 255.
        uint32_t cap = style->prop_cap * 2u;
        if(cap > 255) cap = 255;
        lv_style_const_prop_t * n =
            static_cast<lv_style_const_prop_t *>(lv_mem_realloc(arr, cap * sizeof(lv_style_const_prop_t)));
        // The style still points to its old array, which lv_mem_realloc leaves valid on failure.
        if(n == nullptr) return;
        // The array may have moved, so both the style and arr have to take the new address before
        // the append.
        style->v_p.props = n;
        style->prop_cap = (uint8_t)cap;
        arr = n;
    }
    arr[style->prop_cnt].prop = prop;
    arr[style->prop_cnt].value = value;
    style->prop_cnt++;
}

// Returns whether the property was present. In the array form the capacity is kept for later
// additions.
bool lv_style_remove_prop(lv_style_t * style, lv_style_prop_t prop)
{
    if(style_is_const(style) || style->prop_cnt == 0) return false;
    if(style->prop_cnt == 1 && style->prop_cap == 0) {
        if(style->prop1 != prop) return false;
        lv_style_init(style);
        return true;
    }
    lv_style_const_prop_t * arr = style->v_p.props;
    for(uint32_t i = 0; i < style->prop_cnt; i++) {
        if(arr[i].prop == prop) {
            // Closes the gap and keeps the order; the ranges overlap, which memmove allows.
            // Removing index 1 of 4 moves two entries.
            memmove(&arr[i], &arr[i + 1], (style->prop_cnt - i - 1) * sizeof(arr[0]));
            style->prop_cnt--;
            return true;
        }
    }
    return false;
}

void lv_style_transition_dsc_init(lv_style_transition_dsc_t * tr, const lv_style_prop_t props[],
                                  lv_anim_path_cb_t path_cb, uint32_t time, uint32_t delay, void * user_data)
{
    memset(tr, 0, sizeof(*tr));
    // Keeps the pointer and does not copy the list, so props has to stay valid as long as the
    // descriptor is used.
    tr->props = props;
    tr->path_xcb = path_cb;
    tr->time = time;
    tr->delay = delay;
    tr->user_data = user_data;
}

// Builds one typed setter for each entry of LV_STYLE_BUILTIN_PROPS; kind selects the macro that
// writes the matching member. v.ptr is cleared first so that a narrower member does not leave
// undefined bytes beside it.
#define LV_STYLE_SETTER_DEF(name, prop, type, kind)                                                   \
    void lv_style_set_##name(lv_style_t * style, type value)                                          \
    {                                                                                                 \
        lv_style_value_t v;                                                                           \
        v.ptr = nullptr;                                                                              \
        LV_STYLE_VALUE_SET_##kind(v, value);                                                          \
        lv_style_set_prop(style, prop, v);                                                            \
    }
LV_STYLE_BUILTIN_PROPS(LV_STYLE_SETTER_DEF)
#undef LV_STYLE_SETTER_DEF

} // extern "C"
