// Styles of objects: the style list, local properties, resolution, refresh and extra draw size.
#include "lv_obj_style.h"
#include "lv_obj_pos.h"
#include "../misc/lv_mem.h"

#include <string.h>

// Resolves style properties for objects and keeps drawing in step when they change. An object's
// style entries form an ordered array, and among entries of equal state the first wins, so order
// decides results. A write goes from a generated setter through lv_obj_set_local_style_prop to
// lv_obj_refresh_style; a read goes through lv_obj_get_style_prop to get_prop_core. This flag is
// shared by the refresh paths: while it is false, lv_obj_refresh_style and
// lv_obj_report_style_change return at once.
static bool style_refr = true;

// Returns null if there is no match and create is false, if the list already has 63 entries, or if
// memory runs out; the entries then stay as they were. Styles made here belong to the object and
// are freed by lv_obj_remove_style.
static lv_style_t * get_local_style(lv_obj_t * obj, lv_style_selector_t selector, bool create)
{
    for(uint32_t i = 0; i < obj->style_cnt; i++) {
        if(obj->styles[i].is_local && obj->styles[i].selector == selector) return obj->styles[i].style;
    }
    if(!create || obj->style_cnt == 63) return nullptr;
    lv_style_t * style = static_cast<lv_style_t *>(lv_mem_alloc(sizeof(lv_style_t)));
    if(style == nullptr) return nullptr;
    _lv_obj_style_t * arr = static_cast<_lv_obj_style_t *>(
        lv_mem_realloc(obj->styles, sizeof(_lv_obj_style_t) * (obj->style_cnt + 1u)));
    if(arr == nullptr) {
        lv_mem_free(style);
        return nullptr;
    }
    obj->styles = arr;
    lv_style_init(style);
    // Local styles go first: they win over added styles.
    memmove(&arr[1], &arr[0], obj->style_cnt * sizeof(_lv_obj_style_t));
    obj->style_cnt++;
    memset(&arr[0], 0, sizeof(arr[0]));
    arr[0].style = style;
    arr[0].selector = selector & 0xFFFFFF;
    arr[0].is_local = 1;
    return style;
}

static bool prop_is_inherited(lv_style_prop_t prop) { return lv_style_prop_has_flag(prop, LV_STYLE_PROP_INHERIT); }

// Goes down the whole subtree, since a grandchild may inherit through a child that sets nothing
// itself. Layout is not marked dirty here.
static void refresh_children_style(lv_obj_t * obj)
{
    for(uint32_t i = 0; i < obj->child_cnt; i++) {
        lv_obj_t * child = obj->children[i];
        lv_obj_invalidate(child);
        lv_event_send(child, LV_EVENT_STYLE_CHANGED, nullptr);
        lv_obj_invalidate(child);
        refresh_children_style(child);
    }
}

// Finds the value for one part in the object's state; false if no style of the object sets it.
static bool get_prop_core(const lv_obj_t * obj, lv_part_t part, lv_style_prop_t prop, lv_style_value_t * v)
{
    lv_state_t state = obj->state;
    lv_state_t state_inv = (lv_state_t)~state;
    int32_t weight = -1;
    lv_style_value_t value_tmp;
    uint8_t group = (uint8_t)(1u << _lv_style_get_prop_group(prop));
    for(uint32_t i = 0; i < obj->style_cnt; i++) {
        const _lv_obj_style_t * os = &obj->styles[i];
        lv_part_t part_act = lv_obj_style_get_selector_part(os->selector);
        if(part_act != part) continue;
        if((os->style->has_group & group) == 0) continue;
        lv_state_t state_act = lv_obj_style_get_selector_state(os->selector);
        if(state_act & state_inv) continue;
        // A higher state value outranks a lower one, and on a tie the earlier entry stays. With
        // state 0x22 and entries for 0x00, 0x02 and 0x20 that set the property, weight goes 0, 2,
        // 32 and the 0x20 value is returned.
        if((int32_t)state_act <= weight) continue;
        if(lv_style_get_prop(os->style, prop, &value_tmp) == LV_STYLE_RES_FOUND) {
            *v = value_tmp;
            // Entries that get this far select a subset of the current state bits, so nothing can
            // outrank an exact match.
            if(state_act == state) return true;
            weight = state_act;
        }
    }
    return weight >= 0;
}

extern "C" {

// Stores the pointer without copying the style, so the style has to outlive its entry. A full list
// or failed reallocation leaves the object unchanged.
void lv_obj_add_style(lv_obj_t * obj, lv_style_t * style, lv_style_selector_t selector)
{
    if(obj == nullptr || style == nullptr || obj->style_cnt == 63) return;
    _lv_obj_style_t * arr = static_cast<_lv_obj_style_t *>(
        lv_mem_realloc(obj->styles, sizeof(_lv_obj_style_t) * (obj->style_cnt + 1u)));
    if(arr == nullptr) return;
    obj->styles = arr;
    // After the local and transition styles, before the earlier added ones.
    uint32_t i;
    for(i = 0; i < obj->style_cnt; i++) {
        if(!arr[i].is_trans && !arr[i].is_local) break;
    }
    // The newest added style wins ties with older ones: adding B to a list of local, A gives
    // local, B, A.
    memmove(&arr[i + 1], &arr[i], (obj->style_cnt - i) * sizeof(_lv_obj_style_t));
    obj->style_cnt++;
    memset(&arr[i], 0, sizeof(arr[i]));
    arr[i].style = style;
    arr[i].selector = selector & 0xFFFFFF;
    lv_obj_refresh_style(obj, selector, LV_STYLE_PROP_ANY);
}

// LV_STATE_ANY, LV_PART_ANY and a null style act as wildcards. Added styles are merely unlinked,
// while local and transition styles are reset and freed, because the object owns them.
void lv_obj_remove_style(lv_obj_t * obj, lv_style_t * style, lv_style_selector_t selector)
{
    if(obj == nullptr) return;
    lv_state_t state = lv_obj_style_get_selector_state(selector);
    lv_part_t part = lv_obj_style_get_selector_part(selector);
    lv_style_prop_t prop = LV_STYLE_PROP_ANY;
    // Dropping a style without properties changes no resolved value, so the refresh at the end is
    // skipped.
    if(style && style->prop_cnt == 0) prop = LV_STYLE_PROP_INV;
    bool deleted = false;
    uint32_t i = 0;
    while(i < obj->style_cnt) {
        lv_state_t state_act = lv_obj_style_get_selector_state(obj->styles[i].selector);
        lv_part_t part_act = lv_obj_style_get_selector_part(obj->styles[i].selector);
        if((state != LV_STATE_ANY && state_act != state) || (part != LV_PART_ANY && part_act != part) ||
           (style != nullptr && style != obj->styles[i].style)) {
            i++;
            continue;
        }
        if(obj->styles[i].is_local || obj->styles[i].is_trans) {
            lv_style_reset(obj->styles[i].style);
            lv_mem_free(obj->styles[i].style);
            obj->styles[i].style = nullptr;
        }
        // The next entry slides into slot i, so i must not advance here.
        memmove(&obj->styles[i], &obj->styles[i + 1], (obj->style_cnt - i - 1) * sizeof(_lv_obj_style_t));
        obj->style_cnt--;
        deleted = true;
    }
    if(obj->style_cnt == 0 && obj->styles) {
        lv_mem_free(obj->styles);
        obj->styles = nullptr;
    }
    if(deleted && prop != LV_STYLE_PROP_INV) lv_obj_refresh_style(obj, part, prop);
}

static lv_obj_tree_walk_res_t report_cb(lv_obj_t * obj, void * user_data)
{
    lv_style_t * style = static_cast<lv_style_t *>(user_data);
    for(uint32_t i = 0; i < obj->style_cnt; i++) {
        if(style == nullptr || obj->styles[i].style == style) {
            lv_obj_refresh_style(obj, LV_PART_ANY, LV_STYLE_PROP_ANY);
            break;
        }
    }
    return LV_OBJ_TREE_WALK_NEXT;
}

void lv_obj_report_style_change(lv_style_t * style)
{
    if(!style_refr) return;
    lv_obj_tree_walk(nullptr, report_cb, style);
}

// Invalidates before and after the update so that both the old and the new extent are repainted.
// The property's flags decide whether layout and extra draw size are redone; inherited properties
// and LV_STYLE_PROP_ANY also reach the descendants.
void lv_obj_refresh_style(lv_obj_t * obj, lv_style_selector_t selector, lv_style_prop_t prop)
{
    LV_UNUSED(selector);
    if(obj == nullptr || !style_refr) return;
    lv_obj_invalidate(obj);
    uint8_t flags = _lv_style_prop_lookup_flags(prop);
    if(flags & (LV_STYLE_PROP_LAYOUT_REFR | LV_STYLE_PROP_PARENT_LAYOUT_REFR)) {
        lv_obj_mark_layout_as_dirty(obj);
        if(obj->parent) lv_obj_mark_layout_as_dirty(obj->parent);
    }
    if(flags & LV_STYLE_PROP_EXT_DRAW) lv_obj_refresh_ext_draw_size(obj);
    lv_event_send(obj, LV_EVENT_STYLE_CHANGED, nullptr);
    lv_obj_invalidate(obj);
    if(prop == LV_STYLE_PROP_ANY || prop_is_inherited(prop)) refresh_children_style(obj);
}

// Refreshes skipped while this is off are not queued; after turning it on again,
// lv_obj_report_style_change can catch up.
void lv_obj_enable_style_refresh(bool en) { style_refr = en; }

// Tries the part itself, then, for inherited properties, the object's main part and the main part
// of its ancestors. Next comes the class default for width and height, and last the property's
// general default, which is also what a null obj gets.
lv_style_value_t lv_obj_get_style_prop(const lv_obj_t * obj, lv_part_t part, lv_style_prop_t prop)
{
    lv_style_value_t v;
    v.ptr = nullptr;
    bool inherit = prop_is_inherited(prop);
    const lv_obj_t * o = obj;
    lv_part_t p = part;
    while(o) {
        if(get_prop_core(o, p, prop, &v)) return v;
        if(!inherit) break;
        // An inherited value comes from the object's own main part first, then
        // from the main part of its parents.
        if(p != LV_PART_MAIN) {
            p = LV_PART_MAIN;
            continue;
        }
        o = o->parent;
    }
    // A class with a default size of 0 defers to its base class; if the chain runs out, the size
    // is 0.
    if(obj && part == LV_PART_MAIN && (prop == LV_STYLE_WIDTH || prop == LV_STYLE_HEIGHT)) {
        const lv_obj_class_t * cls = obj->class_p;
        while(cls) {
            if(prop == LV_STYLE_WIDTH ? cls->width_def != 0 : cls->height_def != 0) break;
            cls = cls->base_class;
        }
        v.ptr = nullptr;
        v.num = cls ? (prop == LV_STYLE_WIDTH ? cls->width_def : cls->height_def) : 0;
        return v;
    }
    return lv_style_prop_get_default(prop);
}

void lv_obj_set_local_style_prop(lv_obj_t * obj, lv_style_prop_t prop, lv_style_value_t value,
                                 lv_style_selector_t selector)
{
    if(obj == nullptr) return;
    lv_style_t * style = get_local_style(obj, selector, true);
    if(style == nullptr) return;
    lv_style_set_prop(style, prop, value);
    lv_obj_refresh_style(obj, selector, prop);
}

lv_style_res_t lv_obj_get_local_style_prop(lv_obj_t * obj, lv_style_prop_t prop, lv_style_value_t * value,
                                           lv_style_selector_t selector)
{
    if(obj == nullptr) return LV_STYLE_RES_NOT_FOUND;
    lv_style_t * style = get_local_style(obj, selector, false);
    if(style == nullptr) return LV_STYLE_RES_NOT_FOUND;
    return lv_style_get_prop(style, prop, value);
}

bool lv_obj_remove_local_style_prop(lv_obj_t * obj, lv_style_prop_t prop, lv_style_selector_t selector)
{
    if(obj == nullptr) return false;
    uint32_t i;
    for(i = 0; i < obj->style_cnt; i++) {
        if(obj->styles[i].is_local && obj->styles[i].selector == (selector & 0xFFFFFF)) break;
    }
    if(i == obj->style_cnt) return false;
    bool res = lv_style_remove_prop(obj->styles[i].style, prop);
    if(res) lv_obj_refresh_style(obj, selector, prop);
    return res;
}

lv_text_align_t lv_obj_calculate_style_text_align(const lv_obj_t * obj, lv_part_t part, const char * txt)
{
    LV_UNUSED(txt);
    lv_text_align_t align = lv_obj_get_style_text_align(obj, part);
    if(align == LV_TEXT_ALIGN_AUTO) align = LV_TEXT_ALIGN_LEFT;
    return align;
}

lv_opa_t lv_obj_get_style_opa_recursive(const lv_obj_t * obj, lv_part_t part)
{
    // Every level's opacity (its own, or the nearest ancestor's, opacity being inherited)
    // multiplies in, from the object up. The levels' own values are found in one walk up;
    // a tree deeper than the buffer takes the slower way.
    constexpr int kMaxDepth = 24;
    int16_t own[kMaxDepth]; // the level's own opacity, -1: none
    int depth = 0;
    lv_part_t p = part;
    for(const lv_obj_t * o = obj; o; o = o->parent, p = LV_PART_MAIN) {
        if(depth == kMaxDepth) {
            // A 25th level does not fit; -1 makes the multiplying loop call lv_obj_get_style_opa
            // at each level instead.
            depth = -1;
            break;
        }
        lv_style_value_t v;
        bool found = get_prop_core(o, p, LV_STYLE_OPA, &v) ||
                     (p != LV_PART_MAIN && get_prop_core(o, LV_PART_MAIN, LV_STYLE_OPA, &v));
        own[depth++] = found ? (int16_t)v.num : (int16_t)-1;
    }
    lv_opa_t level[kMaxDepth];
    if(depth >= 0) {
        lv_opa_t inherited = LV_OPA_COVER;
        // Runs from the root down, so a level without a value takes its nearest ancestor's. Own
        // values of -1, 128, -1 from the object up give levels of 128, 128, 255.
        for(int i = depth - 1; i >= 0; i--) {
            if(own[i] >= 0) inherited = (lv_opa_t)own[i];
            level[i] = inherited;
        }
    }
    uint32_t opa_final = LV_OPA_COVER;
    p = part;
    int i = 0;
    for(; obj; obj = obj->parent, p = LV_PART_MAIN, i++) {
        lv_opa_t o = depth >= 0 ? level[i] : lv_obj_get_style_opa(obj, p);
        if(o <= LV_OPA_MIN) return LV_OPA_TRANSP;
        // With those levels, 255 * 128 >> 8 is 127, then 127 * 128 >> 8 is 63. The opaque root is
        // skipped, as the shift would otherwise lose a little more.
        if(o < LV_OPA_MAX) opa_final = (opa_final * o) >> 8;
    }
    if(opa_final <= LV_OPA_MIN) return LV_OPA_TRANSP;
    if(opa_final >= LV_OPA_MAX) return LV_OPA_COVER;
    return (lv_opa_t)opa_final;
}

// Style lookups read obj->state, not new_state, so the new state must already be stored when this
// runs.
void _lv_obj_state_changed(lv_obj_t * obj, lv_state_t prev_state, lv_state_t new_state)
{
    // Only styles selecting a state that differs between the two can change anything.
    lv_state_t diff = (lv_state_t)(prev_state ^ new_state);
    bool affected = false;
    for(uint32_t i = 0; i < obj->style_cnt && !affected; i++) {
        if(lv_obj_style_get_selector_state(obj->styles[i].selector) & diff) affected = true;
    }
    lv_obj_invalidate(obj);
    if(!affected) return;
    lv_obj_refresh_ext_draw_size(obj);
    lv_obj_mark_layout_as_dirty(obj);
    lv_event_send(obj, LV_EVENT_STYLE_CHANGED, nullptr);
    refresh_children_style(obj);
    lv_obj_invalidate(obj);
}

/* ---------------- extra draw size ---------------- */

lv_coord_t lv_obj_calculate_ext_draw_size(lv_obj_t * obj, uint32_t part)
{
    // Measures how far drawing reaches beyond the box. A shadow of width 20, spread 3 and offsets
    // 4 and -6 needs 20 / 2 + 1 + 3 + 6 = 20; an outline of width 2 and pad 3 needs 5, so 20 is
    // kept.
    int32_t s = 0;
    int32_t sh_width = lv_obj_get_style_shadow_width(obj, part);
    if(sh_width) {
        lv_opa_t sh_opa = lv_obj_get_style_shadow_opa(obj, part);
        if(sh_opa > LV_OPA_MIN) {
            sh_width = sh_width / 2 + 1;
            sh_width += lv_obj_get_style_shadow_spread(obj, part);
            int32_t ox = lv_obj_get_style_shadow_ofs_x(obj, part);
            int32_t oy = lv_obj_get_style_shadow_ofs_y(obj, part);
            sh_width += LV_MAX(LV_ABS(ox), LV_ABS(oy));
            s = LV_MAX(s, sh_width);
        }
    }
    int32_t outline_width = lv_obj_get_style_outline_width(obj, part);
    if(outline_width) {
        lv_opa_t outline_opa = lv_obj_get_style_outline_opa(obj, part);
        if(outline_opa > LV_OPA_MIN) {
            int32_t outline_pad = lv_obj_get_style_outline_pad(obj, part);
            s = LV_MAX(s, outline_pad + outline_width);
        }
    }
    int32_t w = lv_obj_get_style_transform_width(obj, part);
    int32_t h = lv_obj_get_style_transform_height(obj, part);
    int32_t wh = LV_MAX(w, h);
    // Transform growth moves the box edge itself outward, so it is added rather than compared: a
    // growth of 4 turns 20 into 24. Shrinking is ignored.
    if(wh > 0) s += wh;
    return (lv_coord_t)LV_CLAMP(0, s, LV_COORD_MAX);
}

void lv_obj_refresh_ext_draw_size(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_coord_t s_old = obj->ext_draw_size;
    lv_coord_t s_new = 0;
    lv_event_send(obj, LV_EVENT_REFR_EXT_DRAW_SIZE, &s_new);
    // The old size is still stored here, so this covers the area being given up; the call after
    // the write covers the new one.
    if(s_new != s_old) lv_obj_invalidate(obj);
    obj->ext_draw_size = s_new;
    if(s_new != s_old) lv_obj_invalidate(obj);
}

// Generates one setter per property. Clearing the pointer first keeps the value defined before the
// kind macro fills in its member.
#define LV_OBJ_STYLE_SETTER_DEF(name, prop, type, kind)                                               \
    void lv_obj_set_style_##name(lv_obj_t * obj, type value, lv_style_selector_t selector)           \
    {                                                                                                 \
        lv_style_value_t v;                                                                           \
        v.ptr = nullptr;                                                                              \
        LV_STYLE_VALUE_SET_##kind(v, value);                                                          \
        lv_obj_set_local_style_prop(obj, prop, v, selector);                                          \
    }
LV_STYLE_BUILTIN_PROPS(LV_OBJ_STYLE_SETTER_DEF)
#undef LV_OBJ_STYLE_SETTER_DEF

} // extern "C"
