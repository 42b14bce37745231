/* Style properties and style records. */
#ifndef LV_STYLE_H
#define LV_STYLE_H

#include "lv_types.h"
#include "lv_area.h"
#include "lv_color.h"
#include "../font/lv_font.h"
#include "lv_style_props.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The largest signed 16-bit number; it is passed through the ordinary radius setter, so code that
   does arithmetic on a radius has to compare with this constant first. */
#define LV_RADIUS_CIRCLE 0x7FFF
#define LV_IMG_ZOOM_NONE 256
#define LV_STYLE_SENTINEL_VALUE 0xAABBCCDD

/* Property flags. */
#define LV_STYLE_PROP_INHERIT (1 << 0)
#define LV_STYLE_PROP_EXT_DRAW (1 << 1)
#define LV_STYLE_PROP_LAYOUT_REFR (1 << 2)
#define LV_STYLE_PROP_PARENT_LAYOUT_REFR (1 << 3)
#define LV_STYLE_PROP_LAYER_REFR (1 << 4)
/* The OR of the five flags above: 1 + 2 + 4 + 8 + 16 = 31 = 0x1F. A sixth flag has to be added
   here too. */
#define LV_STYLE_PROP_ALL (0x1F)

enum {
    LV_BLEND_MODE_NORMAL,
    LV_BLEND_MODE_ADDITIVE,
    LV_BLEND_MODE_SUBTRACTIVE,
    LV_BLEND_MODE_MULTIPLY,
    LV_BLEND_MODE_REPLACE,
};
/* Fields and setters use this one-byte type instead of the enum, whose size the compiler chooses. */
typedef uint8_t lv_blend_mode_t;

/* Bits that can be combined: underline with strikethrough is 0x01 | 0x02 = 0x03. Test with &, not
   with ==. */
enum {
    LV_TEXT_DECOR_NONE = 0x00,
    LV_TEXT_DECOR_UNDERLINE = 0x01,
    LV_TEXT_DECOR_STRIKETHROUGH = 0x02,
};
typedef uint8_t lv_text_decor_t;

/* One bit per side, so bottom and left together are 0x01 | 0x04 = 0x05. FULL is the OR of the four
   sides, 1 + 2 + 4 + 8 = 0x0F; INTERNAL lies outside it and has to be asked for separately. */
enum {
    LV_BORDER_SIDE_NONE = 0x00,
    LV_BORDER_SIDE_BOTTOM = 0x01,
    LV_BORDER_SIDE_TOP = 0x02,
    LV_BORDER_SIDE_LEFT = 0x04,
    LV_BORDER_SIDE_RIGHT = 0x08,
    LV_BORDER_SIDE_FULL = 0x0F,
    LV_BORDER_SIDE_INTERNAL = 0x10,
};
typedef uint8_t lv_border_side_t;

enum {
    LV_GRAD_DIR_NONE = 0x00,
    LV_GRAD_DIR_VER = 0x01,
    LV_GRAD_DIR_HOR = 0x02,
};
typedef uint8_t lv_grad_dir_t;

enum {
    LV_DITHER_NONE,
    LV_DITHER_ORDERED,
    LV_DITHER_ERR_DIFF,
};
typedef uint8_t lv_dither_mode_t;

enum {
    LV_TEXT_ALIGN_AUTO,
    LV_TEXT_ALIGN_LEFT,
    LV_TEXT_ALIGN_CENTER,
    LV_TEXT_ALIGN_RIGHT,
};
typedef uint8_t lv_text_align_t;

/* The values are not contiguous, so they cannot index a small table, and the largest one needs six
   bits. */
enum {
    LV_BASE_DIR_LTR = 0x00,
    LV_BASE_DIR_RTL = 0x01,
    LV_BASE_DIR_AUTO = 0x02,
    LV_BASE_DIR_NEUTRAL = 0x20,
    LV_BASE_DIR_WEAK = 0x21,
};
typedef uint8_t lv_base_dir_t;

typedef struct {
    lv_color_t color;
    uint8_t frac; /* 0..255 along the gradient */
} lv_gradient_stop_t;

/* Sizes the stops array; stops_count may not go above it, since nothing in the record checks the
   index. */
#define LV_GRADIENT_MAX_STOPS_N 2
typedef struct {
    lv_gradient_stop_t stops[LV_GRADIENT_MAX_STOPS_N];
    uint8_t stops_count;
    /* Three bits hold 0..7, enough for the present directions and dither modes, which end at 2. An
       enumerator above 7 would lose its high bits here without an error. */
    lv_grad_dir_t dir : 3;
    lv_dither_mode_t dither : 3;
} lv_grad_dsc_t;

/* The union carries no tag: the property id decides which member is valid, as given by the last
   column of LV_STYLE_BUILTIN_PROPS. Read the member that was written; where pointers are wider
   than 32 bits, setting num does not define all bytes of ptr. */
typedef union {
    int32_t num;
    const void * ptr;
    lv_color_t color;
} lv_style_value_t;

/* Ids are 16 bits wide. Id 0 is reserved as invalid, which lets lv_style_register_prop return it
   for failure. The numbering has gaps, for example 12 to 15 and 24 to 31, so not every number
   below the last id names a property. */
typedef uint16_t lv_style_prop_t;
enum {
    LV_STYLE_PROP_INV = 0,
    LV_STYLE_WIDTH = 1,
    LV_STYLE_MIN_WIDTH = 2,
    LV_STYLE_MAX_WIDTH = 3,
    LV_STYLE_HEIGHT = 4,
    LV_STYLE_MIN_HEIGHT = 5,
    LV_STYLE_MAX_HEIGHT = 6,
    LV_STYLE_X = 7,
    LV_STYLE_Y = 8,
    LV_STYLE_ALIGN = 9,
    LV_STYLE_LAYOUT = 10,
    LV_STYLE_RADIUS = 11,
    LV_STYLE_PAD_TOP = 16,
    LV_STYLE_PAD_BOTTOM = 17,
    LV_STYLE_PAD_LEFT = 18,
    LV_STYLE_PAD_RIGHT = 19,
    LV_STYLE_PAD_ROW = 20,
    LV_STYLE_PAD_COLUMN = 21,
    LV_STYLE_BASE_DIR = 22,
    LV_STYLE_CLIP_CORNER = 23,
    LV_STYLE_BG_COLOR = 32,
    LV_STYLE_BG_OPA = 33,
    LV_STYLE_BG_GRAD_COLOR = 34,
    LV_STYLE_BG_GRAD_DIR = 35,
    LV_STYLE_BG_MAIN_STOP = 36,
    LV_STYLE_BG_GRAD_STOP = 37,
    LV_STYLE_BG_GRAD = 38,
    LV_STYLE_BG_DITHER_MODE = 39,
    LV_STYLE_BG_IMG_SRC = 40,
    LV_STYLE_BG_IMG_OPA = 41,
    LV_STYLE_BG_IMG_RECOLOR = 42,
    LV_STYLE_BG_IMG_RECOLOR_OPA = 43,
    LV_STYLE_BG_IMG_TILED = 44,
    LV_STYLE_BORDER_COLOR = 48,
    LV_STYLE_BORDER_OPA = 49,
    LV_STYLE_BORDER_WIDTH = 50,
    LV_STYLE_BORDER_SIDE = 51,
    LV_STYLE_BORDER_POST = 52,
    LV_STYLE_OUTLINE_WIDTH = 53,
    LV_STYLE_OUTLINE_COLOR = 54,
    LV_STYLE_OUTLINE_OPA = 55,
    LV_STYLE_OUTLINE_PAD = 56,
    LV_STYLE_SHADOW_WIDTH = 64,
    LV_STYLE_SHADOW_OFS_X = 65,
    LV_STYLE_SHADOW_OFS_Y = 66,
    LV_STYLE_SHADOW_SPREAD = 67,
    LV_STYLE_SHADOW_COLOR = 68,
    LV_STYLE_SHADOW_OPA = 69,
    LV_STYLE_IMG_OPA = 70,
    LV_STYLE_IMG_RECOLOR = 71,
    LV_STYLE_IMG_RECOLOR_OPA = 72,
    LV_STYLE_LINE_WIDTH = 73,
    LV_STYLE_LINE_DASH_WIDTH = 74,
    LV_STYLE_LINE_DASH_GAP = 75,
    LV_STYLE_LINE_ROUNDED = 76,
    LV_STYLE_LINE_COLOR = 77,
    LV_STYLE_LINE_OPA = 78,
    LV_STYLE_ARC_WIDTH = 80,
    LV_STYLE_ARC_ROUNDED = 81,
    LV_STYLE_ARC_COLOR = 82,
    LV_STYLE_ARC_OPA = 83,
    LV_STYLE_ARC_IMG_SRC = 84,
    LV_STYLE_TEXT_COLOR = 85,
    LV_STYLE_TEXT_OPA = 86,
    LV_STYLE_TEXT_FONT = 87,
    LV_STYLE_TEXT_LETTER_SPACE = 88,
    LV_STYLE_TEXT_LINE_SPACE = 89,
    LV_STYLE_TEXT_DECOR = 90,
    LV_STYLE_TEXT_ALIGN = 91,
    LV_STYLE_OPA = 96,
    LV_STYLE_COLOR_FILTER_DSC = 97,
    LV_STYLE_COLOR_FILTER_OPA = 98,
    LV_STYLE_ANIM = 99,
    LV_STYLE_ANIM_TIME = 100,
    LV_STYLE_ANIM_SPEED = 101,
    LV_STYLE_TRANSITION = 102,
    LV_STYLE_BLEND_MODE = 103,
    LV_STYLE_TRANSFORM_WIDTH = 104,
    LV_STYLE_TRANSFORM_HEIGHT = 105,
    LV_STYLE_TRANSLATE_X = 106,
    LV_STYLE_TRANSLATE_Y = 107,
    LV_STYLE_TRANSFORM_ZOOM = 108,
    LV_STYLE_TRANSFORM_ANGLE = 109,
    LV_STYLE_TRANSFORM_PIVOT_X = 110,
    LV_STYLE_TRANSFORM_PIVOT_Y = 111,

    /* Has to follow the highest id above; a property added as 112 without changing this would fall
       outside the built-in range. */
    _LV_STYLE_LAST_BUILT_IN_PROP = 111,
    /* 111 + 1 = 112 is the size of a table indexed by id, not the number of properties, because id
       0 and the gaps are counted as well. */
    _LV_STYLE_NUM_BUILT_IN_PROPS = _LV_STYLE_LAST_BUILT_IN_PROP + 1,
    /* Shares its value with _LV_STYLE_PROP_CONST. The first is used as a property id, the second
       as a mark in lv_style_t.prop1, so 0xFFFF can never serve as the id of a real property. */
    LV_STYLE_PROP_ANY = 0xFFFF,
    _LV_STYLE_PROP_CONST = 0xFFFF,
};

/* Compare with LV_STYLE_RES_FOUND instead of testing for nonzero, because LV_STYLE_RES_INHERIT is
   nonzero too. */
typedef enum {
    LV_STYLE_RES_NOT_FOUND,
    LV_STYLE_RES_FOUND,
    LV_STYLE_RES_INHERIT,
} lv_style_res_t;

/* Declared without a body so that the callback type below needs no animation header. */
struct _lv_anim_t;
typedef int32_t (*lv_anim_path_cb_t)(const struct _lv_anim_t *);

/* Accepted for compatibility; state changes apply at once. */
typedef struct {
    const lv_style_prop_t * props;
    void * user_data;
    lv_anim_path_cb_t path_xcb;
    uint32_t time;
    uint32_t delay;
} lv_style_transition_dsc_t;

/* The element type of both the pool-allocated and the constant property arrays, so the two can be
   searched alike. */
typedef struct {
    lv_style_prop_t prop;
    lv_style_value_t value;
} lv_style_const_prop_t;

/* A style: one inline property, a pool-allocated property array, or constant data. */
typedef struct {
    /* The three members share the same bytes, so check prop1 for _LV_STYLE_PROP_CONST before
       touching any of them. When an inline property has to move into an array, value1 must be read
       out before props is stored, or the pointer overwrites it. */
    union {
        lv_style_value_t value1;
        lv_style_const_prop_t * props;
        const lv_style_const_prop_t * const_props;
    } v_p;
    uint16_t prop1; /* the inline property, or _LV_STYLE_PROP_CONST */
    uint8_t has_group;
    /* Eight bits limit a property array to 255 entries. */
    uint8_t prop_cnt;
    uint8_t prop_cap; /* allocated slots of v_p.props */
} lv_style_t;

/* Apart from const_props the initializers are positional: prop1, has_group 0xFF, prop_cnt 0,
   prop_cap 0. Reordering the fields of lv_style_t breaks this. Only the address of prop_array is
   stored, so the array has to live as long as the style, and a count of 0 says nothing about its
   length. */
#define LV_STYLE_CONST_INIT(var_name, prop_array) \
    const lv_style_t var_name = {{.const_props = prop_array}, _LV_STYLE_PROP_CONST, 0xFF, 0, 0}

void lv_style_init(lv_style_t * style);
/* Frees the property array and empties the style. */
void lv_style_reset(lv_style_t * style);
bool lv_style_is_empty(const lv_style_t * style);
/* Registers a new property id (flags as LV_STYLE_PROP_*); 0 when none is left. */
lv_style_prop_t lv_style_register_prop(uint8_t flag);
lv_style_prop_t lv_style_get_num_custom_props(void);
bool lv_style_remove_prop(lv_style_t * style, lv_style_prop_t prop);
void lv_style_set_prop(lv_style_t * style, lv_style_prop_t prop, lv_style_value_t value);
lv_style_res_t lv_style_get_prop(const lv_style_t * style, lv_style_prop_t prop, lv_style_value_t * value);
lv_style_value_t lv_style_prop_get_default(lv_style_prop_t prop);
uint8_t _lv_style_get_prop_group(lv_style_prop_t prop);
uint8_t _lv_style_prop_lookup_flags(lv_style_prop_t prop);
/* True if at least one of the given bits is set: asking for 0x05 on a property whose flags are
   0x04 gives true. */
static inline bool lv_style_prop_has_flag(lv_style_prop_t prop, uint8_t flag)
{
    return (_lv_style_prop_lookup_flags(prop) & flag) != 0;
}
void _lv_style_deinit(void);

void lv_style_transition_dsc_init(lv_style_transition_dsc_t * tr, const lv_style_prop_t props[],
                                  lv_anim_path_cb_t path_cb, uint32_t time, uint32_t delay, void * user_data);

/* Turns each list entry into a prototype; the width entry becomes void
   lv_style_set_width(lv_style_t * style, lv_coord_t value). The prop and kind columns are not
   needed for a declaration. The expansion has to stand after the types above, since the list names
   lv_grad_dsc_t, lv_style_transition_dsc_t and others. */
#define LV_STYLE_SETTER_DECL(name, prop, type, kind) void lv_style_set_##name(lv_style_t * style, type value);
LV_STYLE_BUILTIN_PROPS(LV_STYLE_SETTER_DECL)
#undef LV_STYLE_SETTER_DECL

static inline void lv_style_set_size(lv_style_t * style, lv_coord_t value)
{
    /* The shorthands below store ordinary separate properties: a size of 10 sets both
       LV_STYLE_WIDTH and LV_STYLE_HEIGHT to 10. A later call for one of them changes that one
       alone. */
    lv_style_set_width(style, value);
    lv_style_set_height(style, value);
}
static inline void lv_style_set_pad_all(lv_style_t * style, lv_coord_t value)
{
    lv_style_set_pad_left(style, value);
    lv_style_set_pad_right(style, value);
    lv_style_set_pad_top(style, value);
    lv_style_set_pad_bottom(style, value);
}
static inline void lv_style_set_pad_hor(lv_style_t * style, lv_coord_t value)
{
    lv_style_set_pad_left(style, value);
    lv_style_set_pad_right(style, value);
}
static inline void lv_style_set_pad_ver(lv_style_t * style, lv_coord_t value)
{
    lv_style_set_pad_top(style, value);
    lv_style_set_pad_bottom(style, value);
}
static inline void lv_style_set_pad_gap(lv_style_t * style, lv_coord_t value)
{
    /* Sets the row and column properties and leaves the four side paddings as they are. */
    lv_style_set_pad_row(style, value);
    lv_style_set_pad_column(style, value);
}

#ifdef __cplusplus
}
#endif

#endif
