/* Flex layout. */
#ifndef LV_FLEX_H
#define LV_FLEX_H

#include "../../../core/lv_obj.h"
#include "../../../core/lv_obj_style.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares the flex layout's flow and alignment values, the ids of its style properties, and the
   functions that write and read them. A container's flow and placements and a child's grow share
   are all kept as style values. The setters write them under the property ids, and the inline
   getters read them back under the same ids. Those ids are variables filled at run time, so
   lv_flex_init has to run before they are used. */
#define _LV_FLEX_COLUMN (1 << 0)
#define _LV_FLEX_WRAP (1 << 2)
#define _LV_FLEX_REVERSE (1 << 3)

typedef enum {
    LV_FLEX_ALIGN_START,
    LV_FLEX_ALIGN_END,
    LV_FLEX_ALIGN_CENTER,
    LV_FLEX_ALIGN_SPACE_EVENLY,
    LV_FLEX_ALIGN_SPACE_AROUND,
    LV_FLEX_ALIGN_SPACE_BETWEEN,
} lv_flex_align_t;

/* Flows are bit sets: COLUMN_WRAP_REVERSE is 1 | 4 | 8 = 13. ROW is 0 and has no bit of its own,
   so a row is recognised by the column bit being clear. */
typedef enum {
    LV_FLEX_FLOW_ROW = 0x00,
    LV_FLEX_FLOW_COLUMN = _LV_FLEX_COLUMN,
    LV_FLEX_FLOW_ROW_WRAP = LV_FLEX_FLOW_ROW | _LV_FLEX_WRAP,
    LV_FLEX_FLOW_ROW_REVERSE = LV_FLEX_FLOW_ROW | _LV_FLEX_REVERSE,
    LV_FLEX_FLOW_ROW_WRAP_REVERSE = LV_FLEX_FLOW_ROW | _LV_FLEX_WRAP | _LV_FLEX_REVERSE,
    LV_FLEX_FLOW_COLUMN_WRAP = LV_FLEX_FLOW_COLUMN | _LV_FLEX_WRAP,
    LV_FLEX_FLOW_COLUMN_REVERSE = LV_FLEX_FLOW_COLUMN | _LV_FLEX_REVERSE,
    LV_FLEX_FLOW_COLUMN_WRAP_REVERSE = LV_FLEX_FLOW_COLUMN | _LV_FLEX_WRAP | _LV_FLEX_REVERSE,
} lv_flex_flow_t;

/* Layout id and property ids, assigned by lv_flex_init (run by lv_init). */
extern uint16_t LV_LAYOUT_FLEX;
extern lv_style_prop_t LV_STYLE_FLEX_FLOW;
extern lv_style_prop_t LV_STYLE_FLEX_MAIN_PLACE;
extern lv_style_prop_t LV_STYLE_FLEX_CROSS_PLACE;
extern lv_style_prop_t LV_STYLE_FLEX_TRACK_PLACE;
extern lv_style_prop_t LV_STYLE_FLEX_GROW;

void lv_flex_init(void);
void lv_obj_set_flex_flow(lv_obj_t * obj, lv_flex_flow_t flow);
/* main_place spreads the items along the flow direction, cross_place sets them within their track,
   and track_cross_place spreads the tracks themselves. */
void lv_obj_set_flex_align(lv_obj_t * obj, lv_flex_align_t main_place, lv_flex_align_t cross_place,
                           lv_flex_align_t track_cross_place);
/* Share of the free space along the main axis; 0: keep the own size. */
void lv_obj_set_flex_grow(lv_obj_t * obj, uint8_t grow);

void lv_style_set_flex_flow(lv_style_t * style, lv_flex_flow_t value);
void lv_style_set_flex_main_place(lv_style_t * style, lv_flex_align_t value);
void lv_style_set_flex_cross_place(lv_style_t * style, lv_flex_align_t value);
void lv_style_set_flex_track_place(lv_style_t * style, lv_flex_align_t value);
void lv_style_set_flex_grow(lv_style_t * style, uint8_t value);
/* These set a local style on one object, limited by the selector to a part and state, while the
   lv_style_set_ calls above fill a style that several objects can share. */
void lv_obj_set_style_flex_flow(lv_obj_t * obj, lv_flex_flow_t value, lv_style_selector_t selector);
void lv_obj_set_style_flex_main_place(lv_obj_t * obj, lv_flex_align_t value, lv_style_selector_t selector);
void lv_obj_set_style_flex_cross_place(lv_obj_t * obj, lv_flex_align_t value, lv_style_selector_t selector);
void lv_obj_set_style_flex_track_place(lv_obj_t * obj, lv_flex_align_t value, lv_style_selector_t selector);
void lv_obj_set_style_flex_grow(lv_obj_t * obj, uint8_t value, lv_style_selector_t selector);

static inline lv_flex_flow_t lv_obj_get_style_flex_flow(const lv_obj_t * obj, uint32_t part)
{
    return (lv_flex_flow_t)lv_obj_get_style_prop(obj, part, LV_STYLE_FLEX_FLOW).num;
}
static inline lv_flex_align_t lv_obj_get_style_flex_main_place(const lv_obj_t * obj, uint32_t part)
{
    return (lv_flex_align_t)lv_obj_get_style_prop(obj, part, LV_STYLE_FLEX_MAIN_PLACE).num;
}
static inline lv_flex_align_t lv_obj_get_style_flex_cross_place(const lv_obj_t * obj, uint32_t part)
{
    return (lv_flex_align_t)lv_obj_get_style_prop(obj, part, LV_STYLE_FLEX_CROSS_PLACE).num;
}
static inline lv_flex_align_t lv_obj_get_style_flex_track_place(const lv_obj_t * obj, uint32_t part)
{
    return (lv_flex_align_t)lv_obj_get_style_prop(obj, part, LV_STYLE_FLEX_TRACK_PLACE).num;
}
/* The cast keeps the low 8 bits of the stored number, which loses nothing for grow values written
   through the uint8_t setters. */
static inline uint8_t lv_obj_get_style_flex_grow(const lv_obj_t * obj, uint32_t part)
{
    return (uint8_t)lv_obj_get_style_prop(obj, part, LV_STYLE_FLEX_GROW).num;
}

void _lv_flex_deinit(void);

#ifdef __cplusplus
}
#endif

#endif
