// Style records: properties kept in a small pool-allocated array.
#include "lv_style.h"
#include "lv_mem.h"
#include "lv_conf.h"

#include <string.h>

// Stores style properties in compact records and answers questions about property ids. A record
// takes one of three forms: a read-only list marked by a special prop1 value, a single property
// held inline, or a heap array once a second property arrives. The typed setters pack their
// argument into a value and go through lv_style_set_prop, which picks the form; lv_style_get_prop,
// lv_style_remove_prop and lv_style_reset must tell the forms apart in the same way. A style has
// to be zeroed by lv_style_init before other calls, since its fields decide how the value storage
// is read. Custom property ids come from a file-wide table without locking, shared by all styles.
LV_FONT_CUSTOM_DECLARE

#define CUSTOM_PROP_MAX 32

static uint8_t custom_flags[CUSTOM_PROP_MAX];
// Number of slots of custom_flags in use, and also the index of the next free one. Slots at or
// above it are treated as unregistered.
static uint16_t custom_cnt;

extern "C" {

// Forgets every custom property. Ids handed out earlier then look up as 0 flags, and later
// registrations hand out the same ids again from the start. Styles that already hold such ids are
// not touched.
void _lv_style_deinit(void)
{
    memset(custom_flags, 0, sizeof(custom_flags));
    custom_cnt = 0;
}

// Hands out ids in sequence directly after the built-in range: the first call returns
// _LV_STYLE_NUM_BUILT_IN_PROPS, the second that plus 1. The slot index equals the id minus that
// base, which _lv_style_prop_lookup_flags relies on.
lv_style_prop_t lv_style_register_prop(uint8_t flag)
{
    // With all 32 slots taken the result is 0 and nothing is stored, so callers need to check for
    // 0 before using the id.
    if(custom_cnt >= CUSTOM_PROP_MAX) return 0;
    custom_flags[custom_cnt] = flag;
    // The post-increment makes the returned id match the slot just written, while the count moves
    // on to the next one.
    return (lv_style_prop_t)(_LV_STYLE_NUM_BUILT_IN_PROPS + custom_cnt++);
}

// Valid custom ids run from _LV_STYLE_NUM_BUILT_IN_PROPS up to, but not including, that base plus
// this count.
lv_style_prop_t lv_style_get_num_custom_props(void) { return custom_cnt; }

// Tells what a change of the property affects, as a bit mask: inheritance, layout refresh or extra
// drawing area. The setters here do not consult it; they only write the record.
uint8_t _lv_style_prop_lookup_flags(lv_style_prop_t prop)
{
    // The wildcard is resolved before the range check, so it can't be taken for a custom id; it
    // reports the full set of flags.
    if(prop == LV_STYLE_PROP_ANY) return LV_STYLE_PROP_ALL;
    if(prop >= _LV_STYLE_NUM_BUILT_IN_PROPS) {
        uint32_t i = (uint32_t)prop - _LV_STYLE_NUM_BUILT_IN_PROPS;
        // The bound check covers ids that were never registered or were dropped by
        // _lv_style_deinit. With two registered properties, offsets 0 and 1 read the table and
        // offset 2 gives 0.
        return i < custom_cnt ? custom_flags[i] : 0;
    }
    // A new built-in property that influences size, position or inheritance needs its own case
    // here, because an unlisted one silently reports no flags.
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
    // Inherited properties that also influence layout carry both bits, as this one and the font,
    // spacing and alignment cases below do.
    case LV_STYLE_BASE_DIR: return LV_STYLE_PROP_INHERIT | LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_BG_IMG_SRC: return LV_STYLE_PROP_EXT_DRAW;
    // Border width counts as a layout matter, whereas outline width below only asks for extra
    // drawing area.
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
    case LV_STYLE_TRANSFORM_WIDTH: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TRANSFORM_HEIGHT: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TRANSLATE_X: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TRANSLATE_Y: return LV_STYLE_PROP_LAYOUT_REFR;
    case LV_STYLE_TRANSFORM_ZOOM: return LV_STYLE_PROP_EXT_DRAW;
    case LV_STYLE_TRANSFORM_ANGLE: return LV_STYLE_PROP_EXT_DRAW;
    // Reached for built-in properties with none of these effects, for example LV_STYLE_RADIUS or
    // LV_STYLE_BG_COLOR.
    default: return 0;
    }
}

// Sorts ids into eight groups of 16, using the low nine bits of the id. Id 37 gives 37 >> 4 = 2.
uint8_t _lv_style_get_prop_group(lv_style_prop_t prop)
{
    uint16_t group = (uint16_t)((prop & 0x1FF) >> 4);
    // The last group collects everything from masked id 112 upwards: 144 >> 4 is 9 and becomes 7.
    // Different properties can therefore share a group, so a matching group does not prove that a
    // given property is present.
    if(group > 7) group = 7;
    return (uint8_t)group;
}

// Zeroing gives an empty style with no array. Nothing is freed here, so a style that already owns
// an array has to go through lv_style_reset instead, or the array is lost.
void lv_style_init(lv_style_t * style)
{
    memset(style, 0, sizeof(*style));
}

// prop1 does double duty: it is the id of the inline property, or this marker for a read-only
// list. The mutating functions test it first because v_p then points at memory the style does not
// own.
static bool style_is_const(const lv_style_t * style) { return style->prop1 == _LV_STYLE_PROP_CONST; }

// Returns a style to the empty state and releases its array. Read-only styles are left exactly as
// they are.
void lv_style_reset(lv_style_t * style)
{
    if(style_is_const(style)) return;
    // v_p holds either a pointer or an inline value, so it may be freed only when an array exists.
    // The capacity test also catches arrays that lv_style_remove_prop has shrunk to one entry or
    // none, which the count alone would miss.
    if(style->prop_cnt > 1 || style->prop_cap > 0) lv_mem_free(style->v_p.props);
    lv_style_init(style);
}

// A read-only list has no stored count, so it is empty when the pointer is null or its first entry
// is the terminating id 0.
bool lv_style_is_empty(const lv_style_t * style)
{
    if(style_is_const(style)) return style->v_p.const_props == nullptr || style->v_p.const_props[0].prop == 0;
    return style->prop_cnt == 0;
}

// Gives the value a property has when no style sets it. lv_style_get_prop does not fall back to
// this on its own; it just reports that nothing was found.
lv_style_value_t lv_style_prop_get_default(lv_style_prop_t prop)
{
    lv_style_value_t value;
    // Properties without a case below return this cleared value, so LV_STYLE_WIDTH defaults to 0
    // and pointer properties to null.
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
        // The opacities listed here start fully opaque. LV_STYLE_BG_OPA is not among them and
        // falls to the cleared value 0, so a background stays invisible until its opacity is set.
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
        // An upper limit of LV_COORD_MAX means unrestricted; the cleared 0 would squeeze
        // everything to nothing. The minimum sizes can use 0 and need no case.
        case LV_STYLE_MAX_WIDTH:
        case LV_STYLE_MAX_HEIGHT: value.num = LV_COORD_MAX; break;
        default: break;
    }
    return value;
}

// Searches the one style given and writes *value only on a match, so after LV_STYLE_RES_NOT_FOUND
// the caller's variable still holds what it held before.
lv_style_res_t lv_style_get_prop(const lv_style_t * style, lv_style_prop_t prop, lv_style_value_t * value)
{
    if(style_is_const(style)) {
        const lv_style_const_prop_t * p = style->v_p.const_props;
        // The list ends at an entry with id 0, so a read-only list must carry that terminator or
        // the scan runs past its end. The test of p covers a null list.
        for(; p && p->prop != 0; p++) {
            if(p->prop == prop) {
                *value = p->value;
                return LV_STYLE_RES_FOUND;
            }
        }
        return LV_STYLE_RES_NOT_FOUND;
    }
    if(style->prop_cnt == 0) return LV_STYLE_RES_NOT_FOUND;
    // Count 1 alone does not prove inline storage: an array reduced to one entry also has count 1,
    // but its capacity is not 0. Both fields must be checked before v_p is read.
    if(style->prop_cnt == 1 && style->prop_cap == 0) {
        if(style->prop1 == prop) {
            *value = style->v_p.value1;
            return LV_STYLE_RES_FOUND;
        }
        return LV_STYLE_RES_NOT_FOUND;
    }
    // Linear scan in insertion order. lv_style_set_prop overwrites existing entries, so an id
    // occurs at most once and the first match is the answer.
    const lv_style_const_prop_t * p = style->v_p.props;
    for(uint32_t i = 0; i < style->prop_cnt; i++) {
        if(p[i].prop == prop) {
            *value = p[i].value;
            return LV_STYLE_RES_FOUND;
        }
    }
    return LV_STYLE_RES_NOT_FOUND;
}

// Adds a property or overwrites its value. It returns nothing, so a refused call, a full style or
// a failed allocation looks the same to the caller as success; lv_style_get_prop can confirm the
// result.
void lv_style_set_prop(lv_style_t * style, lv_style_prop_t prop, lv_style_value_t value)
{
    // Read-only styles and the two reserved ids are ignored. Storing the invalid or wildcard id
    // would create an entry that stands for no real property.
    if(style_is_const(style) || prop == LV_STYLE_PROP_INV || prop == LV_STYLE_PROP_ANY) return;
    if(style->prop_cnt == 0) {
        style->prop1 = prop;
        style->v_p.value1 = value;
        style->prop_cnt = 1;
        style->prop_cap = 0;
        return;
    }
    // The inline property either gets a new value in place, with no allocation, or moves into an
    // array together with the newcomer.
    if(style->prop_cnt == 1 && style->prop_cap == 0) {
        if(style->prop1 == prop) {
            style->v_p.value1 = value;
            return;
        }
        lv_style_const_prop_t * arr = static_cast<lv_style_const_prop_t *>(lv_mem_alloc(4 * sizeof(*arr)));
        // On failure the style has not been modified yet and keeps its inline property; only the
        // new one is dropped.
        if(arr == nullptr) return;
        // The inline value must be copied out before v_p.props is assigned below, because both
        // occupy the same storage and the pointer would overwrite it.
        arr[0].prop = style->prop1;
        arr[0].value = style->v_p.value1;
        arr[1].prop = prop;
        arr[1].value = value;
        style->v_p.props = arr;
        style->prop_cnt = 2;
        style->prop_cap = 4;
        // The old id now lives in arr[0]. Clearing prop1 keeps a stale id out of the field that
        // style_is_const inspects.
        style->prop1 = 0;
        return;
    }
    lv_style_const_prop_t * arr = style->v_p.props;
    // Look for an existing entry first: this keeps ids unique and lets an overwrite succeed even
    // when the array is full.
    for(uint32_t i = 0; i < style->prop_cnt; i++) {
        if(arr[i].prop == prop) {
            arr[i].value = value;
            return;
        }
    }
    // 255 is the upper limit for distinct properties in one style; further ones are dropped, while
    // existing ones can still be overwritten above.
    if(style->prop_cnt == 255) return;
    if(style->prop_cnt >= style->prop_cap) {
        // Capacity doubles from 4 through 8, 16, 32, 64 and 128. The next step would be 256, which
        // the uint8_t cast would turn into 0, the value that marks inline storage, so it is capped
        // at 255.
        uint32_t cap = style->prop_cap * 2u;
        if(cap > 255) cap = 255;
        lv_style_const_prop_t * n =
            static_cast<lv_style_const_prop_t *>(lv_mem_realloc(arr, cap * sizeof(lv_style_const_prop_t)));
        // The style's pointer and capacity are updated only after success, so a failed resize
        // leaves the old array in use with its entries.
        if(n == nullptr) return;
        style->v_p.props = n;
        style->prop_cap = (uint8_t)cap;
        arr = n;
    }
    arr[style->prop_cnt].prop = prop;
    arr[style->prop_cnt].value = value;
    style->prop_cnt++;
}

// Returns true only if the property was present. Read-only styles always give false.
bool lv_style_remove_prop(lv_style_t * style, lv_style_prop_t prop)
{
    if(style_is_const(style) || style->prop_cnt == 0) return false;
    if(style->prop_cnt == 1 && style->prop_cap == 0) {
        if(style->prop1 != prop) return false;
        // With inline storage there is nothing to free, so zeroing the record is enough.
        lv_style_init(style);
        return true;
    }
    lv_style_const_prop_t * arr = style->v_p.props;
    for(uint32_t i = 0; i < style->prop_cnt; i++) {
        if(arr[i].prop == prop) {
            // Closes the gap and keeps the order. With 4 entries and a match at index 1, the 2
            // entries behind it move down; for the last entry the size is 0. The ranges overlap,
            // hence memmove rather than memcpy.
            memmove(&arr[i], &arr[i + 1], (style->prop_cnt - i - 1) * sizeof(arr[0]));
            // The array and its capacity stay as they are. A style left with one entry is still
            // read through the array and does not return to inline form.
            style->prop_cnt--;
            return true;
        }
    }
    return false;
}

// Fills a transition descriptor from scratch. The props array is kept by pointer and not copied,
// so it has to outlive the descriptor, as does whatever user_data refers to.
void lv_style_transition_dsc_init(lv_style_transition_dsc_t * tr, const lv_style_prop_t props[],
                                  lv_anim_path_cb_t path_cb, uint32_t time, uint32_t delay, void * user_data)
{
    memset(tr, 0, sizeof(*tr));
    tr->props = props;
    tr->path_xcb = path_cb;
    tr->time = time;
    tr->delay = delay;
    tr->user_data = user_data;
}

// Pattern for the typed setters that follow: clear the whole value through its pointer member,
// fill the member that fits the type, and hand it to lv_style_set_prop. The member chosen must be
// the one readers use: num for numbers, enums and booleans, color for colors, ptr for pointers.
void lv_style_set_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    // num can be narrower than a pointer, so the storage is cleared first instead of leaving part
    // of it uninitialized when the value is copied.
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_WIDTH, v);
}

void lv_style_set_min_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_MIN_WIDTH, v);
}

// Without this property the limit defaults to LV_COORD_MAX, so setting it can only tighten the
// maximum.
void lv_style_set_max_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_MAX_WIDTH, v);
}

void lv_style_set_height(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_HEIGHT, v);
}

void lv_style_set_min_height(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_MIN_HEIGHT, v);
}

void lv_style_set_max_height(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_MAX_HEIGHT, v);
}

void lv_style_set_x(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_X, v);
}

void lv_style_set_y(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_Y, v);
}

void lv_style_set_align(lv_style_t * style, lv_align_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_ALIGN, v);
}

void lv_style_set_layout(lv_style_t * style, uint16_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_LAYOUT, v);
}

// Looks up with no flags, so a changed radius calls for neither a layout refresh nor extra drawing
// area.
void lv_style_set_radius(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_RADIUS, v);
}

void lv_style_set_pad_top(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_PAD_TOP, v);
}

void lv_style_set_pad_bottom(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_PAD_BOTTOM, v);
}

void lv_style_set_pad_left(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_PAD_LEFT, v);
}

void lv_style_set_pad_right(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_PAD_RIGHT, v);
}

void lv_style_set_pad_row(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_PAD_ROW, v);
}

void lv_style_set_pad_column(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_PAD_COLUMN, v);
}

// Inherited as well as layout-relevant, according to the flags of LV_STYLE_BASE_DIR.
void lv_style_set_base_dir(lv_style_t * style, lv_base_dir_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BASE_DIR, v);
}

// A bool is stored as 0 or 1 in num, as in the other on/off setters.
void lv_style_set_clip_corner(lv_style_t * style, bool value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_CLIP_CORNER, v);
}

void lv_style_set_bg_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_BG_COLOR, v);
}

// Needed for a visible background: setting only a color leaves the opacity at its default of 0.
void lv_style_set_bg_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_OPA, v);
}

void lv_style_set_bg_grad_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_BG_GRAD_COLOR, v);
}

void lv_style_set_bg_grad_dir(lv_style_t * style, lv_grad_dir_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_GRAD_DIR, v);
}

void lv_style_set_bg_main_stop(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_MAIN_STOP, v);
}

// Defaults to 255 when unset, while the main stop defaults to 0.
void lv_style_set_bg_grad_stop(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_GRAD_STOP, v);
}

// Only the pointer is stored, so the gradient descriptor must stay valid and in place for as long
// as the style may be read.
void lv_style_set_bg_grad(lv_style_t * style, const lv_grad_dsc_t * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_BG_GRAD, v);
}

void lv_style_set_bg_dither_mode(lv_style_t * style, lv_dither_mode_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_DITHER_MODE, v);
}

// The image source is likewise referenced and not copied; a buffer on the caller's stack would
// dangle after return.
void lv_style_set_bg_img_src(lv_style_t * style, const void * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_BG_IMG_SRC, v);
}

void lv_style_set_bg_img_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_IMG_OPA, v);
}

void lv_style_set_bg_img_recolor(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_BG_IMG_RECOLOR, v);
}

void lv_style_set_bg_img_recolor_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_IMG_RECOLOR_OPA, v);
}

void lv_style_set_bg_img_tiled(lv_style_t * style, bool value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BG_IMG_TILED, v);
}

void lv_style_set_border_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_BORDER_COLOR, v);
}

void lv_style_set_border_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BORDER_OPA, v);
}

void lv_style_set_border_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BORDER_WIDTH, v);
}

// Unset, this is LV_BORDER_SIDE_FULL, so the property is needed only to leave sides out.
void lv_style_set_border_side(lv_style_t * style, lv_border_side_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BORDER_SIDE, v);
}

void lv_style_set_border_post(lv_style_t * style, bool value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BORDER_POST, v);
}

// Flagged for extra drawing area and not for layout, unlike the border width.
void lv_style_set_outline_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_OUTLINE_WIDTH, v);
}

void lv_style_set_outline_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_OUTLINE_COLOR, v);
}

void lv_style_set_outline_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_OUTLINE_OPA, v);
}

void lv_style_set_outline_pad(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_OUTLINE_PAD, v);
}

void lv_style_set_shadow_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_SHADOW_WIDTH, v);
}

void lv_style_set_shadow_ofs_x(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_SHADOW_OFS_X, v);
}

void lv_style_set_shadow_ofs_y(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_SHADOW_OFS_Y, v);
}

void lv_style_set_shadow_spread(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_SHADOW_SPREAD, v);
}

void lv_style_set_shadow_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_SHADOW_COLOR, v);
}

void lv_style_set_shadow_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_SHADOW_OPA, v);
}

void lv_style_set_img_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_IMG_OPA, v);
}

void lv_style_set_img_recolor(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_IMG_RECOLOR, v);
}

// Defaults to 0, unlike the image opacity, so a recolor has no visible effect until this is set
// too.
void lv_style_set_img_recolor_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_IMG_RECOLOR_OPA, v);
}

void lv_style_set_line_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_LINE_WIDTH, v);
}

void lv_style_set_line_dash_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_LINE_DASH_WIDTH, v);
}

void lv_style_set_line_dash_gap(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_LINE_DASH_GAP, v);
}

void lv_style_set_line_rounded(lv_style_t * style, bool value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_LINE_ROUNDED, v);
}

void lv_style_set_line_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_LINE_COLOR, v);
}

void lv_style_set_line_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_LINE_OPA, v);
}

void lv_style_set_arc_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_ARC_WIDTH, v);
}

void lv_style_set_arc_rounded(lv_style_t * style, bool value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_ARC_ROUNDED, v);
}

void lv_style_set_arc_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_ARC_COLOR, v);
}

void lv_style_set_arc_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_ARC_OPA, v);
}

void lv_style_set_arc_img_src(lv_style_t * style, const void * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_ARC_IMG_SRC, v);
}

// Inherited but without the layout flag, since a color does not change the size of text.
void lv_style_set_text_color(lv_style_t * style, lv_color_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.color = value;
    lv_style_set_prop(style, LV_STYLE_TEXT_COLOR, v);
}

void lv_style_set_text_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TEXT_OPA, v);
}

// The font is held by pointer and must outlive the style. Its flags combine inheritance with a
// layout refresh, because glyph sizes alter the text's extent.
void lv_style_set_text_font(lv_style_t * style, const lv_font_t * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_TEXT_FONT, v);
}

void lv_style_set_text_letter_space(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TEXT_LETTER_SPACE, v);
}

void lv_style_set_text_line_space(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TEXT_LINE_SPACE, v);
}

void lv_style_set_text_decor(lv_style_t * style, lv_text_decor_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TEXT_DECOR, v);
}

void lv_style_set_text_align(lv_style_t * style, lv_text_align_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TEXT_ALIGN, v);
}

void lv_style_set_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_OPA, v);
}

void lv_style_set_color_filter_dsc(lv_style_t * style, const lv_color_filter_dsc_t * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_COLOR_FILTER_DSC, v);
}

void lv_style_set_color_filter_opa(lv_style_t * style, lv_opa_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_COLOR_FILTER_OPA, v);
}

void lv_style_set_anim(lv_style_t * style, const void * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_ANIM, v);
}

// The unsigned time goes into the signed num. Values up to 2147483647 keep their numeric value
// there; larger ones would read back as negative.
void lv_style_set_anim_time(lv_style_t * style, uint32_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_ANIM_TIME, v);
}

void lv_style_set_anim_speed(lv_style_t * style, uint32_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_ANIM_SPEED, v);
}

// Stores a pointer to the descriptor, typically one filled by lv_style_transition_dsc_init. A
// later change to that descriptor is seen through the style, and it must not be destroyed while
// the style refers to it.
void lv_style_set_transition(lv_style_t * style, const lv_style_transition_dsc_t * value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.ptr = value;
    lv_style_set_prop(style, LV_STYLE_TRANSITION, v);
}

void lv_style_set_blend_mode(lv_style_t * style, lv_blend_mode_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_BLEND_MODE, v);
}

// Transform sizes carry the extra-drawing flag, whereas the translate setters below carry the
// layout flag.
void lv_style_set_transform_width(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSFORM_WIDTH, v);
}

void lv_style_set_transform_height(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSFORM_HEIGHT, v);
}

void lv_style_set_translate_x(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSLATE_X, v);
}

void lv_style_set_translate_y(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSLATE_Y, v);
}

// The neutral value is LV_IMG_ZOOM_NONE, which is also the default; 0 is not neutral here, unlike
// for the angle.
void lv_style_set_transform_zoom(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSFORM_ZOOM, v);
}

void lv_style_set_transform_angle(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSFORM_ANGLE, v);
}

// The pivot has no case in the flag table, so changing it alone reports 0 flags, in contrast to
// zoom and angle.
void lv_style_set_transform_pivot_x(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSFORM_PIVOT_X, v);
}

void lv_style_set_transform_pivot_y(lv_style_t * style, lv_coord_t value)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    v.num = (int32_t)value;
    lv_style_set_prop(style, LV_STYLE_TRANSFORM_PIVOT_Y, v);
}

} // extern "C"
