/* Objects: the tree, classes, flags and states. */
#ifndef LV_OBJ_H
#define LV_OBJ_H

#include "../misc/lv_types.h"
#include "../misc/lv_area.h"
#include "../misc/lv_style.h"
#include "lv_event.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares the object that screens are built from, with the masks, class descriptors and calls
   that work on it. An object points up to its parent and down to an array of children; one without
   a parent is a screen, and that root holds the link to the display. Creation takes two steps,
   allocation and then construction. States and parts occupy separate bits of one number, so a
   style selector can be ORed together from both. Layout state is split: layout_inv sits on the
   object that was marked, while scr_layout_inv on its screen tells the layout pass that there is
   work. */
struct _lv_obj_t;
struct _lv_disp_t;

/* States are bits, so an object can be in several at once: checked and pressed together give
   0x0021. DEFAULT is 0, the lack of the other states, so a mask cannot test for it. The low 16
   bits are theirs; the parts start above. */
enum {
    LV_STATE_DEFAULT = 0x0000,
    LV_STATE_CHECKED = 0x0001,
    LV_STATE_FOCUSED = 0x0002,
    LV_STATE_FOCUS_KEY = 0x0004,
    LV_STATE_EDITED = 0x0008,
    LV_STATE_HOVERED = 0x0010,
    LV_STATE_PRESSED = 0x0020,
    LV_STATE_SCROLLED = 0x0040,
    LV_STATE_DISABLED = 0x0080,
    LV_STATE_USER_1 = 0x1000,
    LV_STATE_USER_2 = 0x2000,
    LV_STATE_USER_3 = 0x4000,
    LV_STATE_USER_4 = 0x8000,
    LV_STATE_ANY = 0xFFFF,
};
typedef uint16_t lv_state_t;

/* Parts are numbers, not bits, and sit in bits 16 to 19. KNOB (0x030000) equals SCROLLBAR and
   INDICATOR ORed together, so compare parts for equality and never combine two. Custom parts run
   from 0x080000 to 0x0E0000, since 0x0F0000 is ANY. */
enum {
    LV_PART_MAIN = 0x000000,
    LV_PART_SCROLLBAR = 0x010000,
    LV_PART_INDICATOR = 0x020000,
    LV_PART_KNOB = 0x030000,
    LV_PART_SELECTED = 0x040000,
    LV_PART_ITEMS = 0x050000,
    LV_PART_TICKS = 0x060000,
    LV_PART_CURSOR = 0x070000,
    LV_PART_CUSTOM_FIRST = 0x080000,
    LV_PART_ANY = 0x0F0000,
};
typedef uint32_t lv_part_t;
/* One part ORed with states: a pressed knob is 0x030000 | 0x0020 = 0x030020. A plain 0 means the
   main part in the default state. */
typedef uint32_t lv_style_selector_t;

/* One bit per behaviour, kept in the flags field. Bit 30 is the highest in use; 1L << 31 would
   overflow a signed 32-bit long. */
enum {
    LV_OBJ_FLAG_HIDDEN = (1L << 0),
    LV_OBJ_FLAG_CLICKABLE = (1L << 1),
    LV_OBJ_FLAG_CLICK_FOCUSABLE = (1L << 2),
    LV_OBJ_FLAG_CHECKABLE = (1L << 3),
    LV_OBJ_FLAG_SCROLLABLE = (1L << 4),
    LV_OBJ_FLAG_SCROLL_ELASTIC = (1L << 5),
    LV_OBJ_FLAG_SCROLL_MOMENTUM = (1L << 6),
    LV_OBJ_FLAG_SCROLL_ONE = (1L << 7),
    LV_OBJ_FLAG_SCROLL_CHAIN_HOR = (1L << 8),
    LV_OBJ_FLAG_SCROLL_CHAIN_VER = (1L << 9),
    /* Has two bits set (0x300), so a test for either direction needs lv_obj_has_flag_any. */
    LV_OBJ_FLAG_SCROLL_CHAIN = (LV_OBJ_FLAG_SCROLL_CHAIN_HOR | LV_OBJ_FLAG_SCROLL_CHAIN_VER),
    LV_OBJ_FLAG_SCROLL_ON_FOCUS = (1L << 10),
    LV_OBJ_FLAG_SCROLL_WITH_ARROW = (1L << 11),
    LV_OBJ_FLAG_SNAPPABLE = (1L << 12),
    LV_OBJ_FLAG_PRESS_LOCK = (1L << 13),
    LV_OBJ_FLAG_EVENT_BUBBLE = (1L << 14),
    LV_OBJ_FLAG_GESTURE_BUBBLE = (1L << 15),
    LV_OBJ_FLAG_ADV_HITTEST = (1L << 16),
    LV_OBJ_FLAG_IGNORE_LAYOUT = (1L << 17),
    LV_OBJ_FLAG_FLOATING = (1L << 18),
    LV_OBJ_FLAG_OVERFLOW_VISIBLE = (1L << 19),
    LV_OBJ_FLAG_LAYOUT_1 = (1L << 23),
    LV_OBJ_FLAG_LAYOUT_2 = (1L << 24),
    LV_OBJ_FLAG_WIDGET_1 = (1L << 25),
    LV_OBJ_FLAG_WIDGET_2 = (1L << 26),
    LV_OBJ_FLAG_USER_1 = (1L << 27),
    LV_OBJ_FLAG_USER_2 = (1L << 28),
    LV_OBJ_FLAG_USER_3 = (1L << 29),
    LV_OBJ_FLAG_USER_4 = (1L << 30),
};
typedef uint32_t lv_obj_flag_t;

/* INHERIT is 0, so a class descriptor that leaves the field out gets it by zero initialisation.
   The values must stay below 4 to fit the 2-bit field in the class. */
typedef enum {
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_EDITABLE_FALSE,
} _lv_obj_class_editable_t;

typedef enum {
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_FALSE,
} _lv_obj_class_group_def_t;

typedef void (*lv_obj_class_cb_t)(const struct _lv_obj_class_t * class_p, struct _lv_obj_t * obj);

/* Describes a widget type; instances are instance_size bytes that start with lv_obj_t. */
typedef struct _lv_obj_class_t {
    const struct _lv_obj_class_t * base_class;
    void (*constructor_cb)(const struct _lv_obj_class_t * class_p, struct _lv_obj_t * obj);
    void (*destructor_cb)(const struct _lv_obj_class_t * class_p, struct _lv_obj_t * obj);
    void * user_data;
    void (*event_cb)(const struct _lv_obj_class_t * class_p, struct _lv_event_t * e);
    lv_coord_t width_def;
    lv_coord_t height_def;
    uint32_t editable : 2;
    uint32_t group_def : 2;
    /* In bytes; 16 bits limit an instance to 65535. */
    uint32_t instance_size : 16;
} lv_obj_class_t;

/* Ties a style to the part and states it applies to. The highest selector, ANY part with ANY
   state, is 0x0FFFFF and fits the 24 bits. */
typedef struct {
    lv_style_t * style;
    uint32_t selector : 24;
    uint32_t is_local : 1;
    uint32_t is_trans : 1;
} _lv_obj_style_t;

/* These four modes fill the object's 2-bit scrollbar_mode field; a fifth would need a wider one. */
enum {
    LV_SCROLLBAR_MODE_OFF,
    LV_SCROLLBAR_MODE_ON,
    LV_SCROLLBAR_MODE_ACTIVE,
    LV_SCROLLBAR_MODE_AUTO,
};
typedef uint8_t lv_scrollbar_mode_t;

enum {
    LV_SCROLL_SNAP_NONE,
    LV_SCROLL_SNAP_START,
    LV_SCROLL_SNAP_END,
    LV_SCROLL_SNAP_CENTER,
};
typedef uint8_t lv_scroll_snap_t;

typedef enum {
    LV_ANIM_OFF,
    LV_ANIM_ON,
} lv_anim_enable_t;

typedef struct _lv_obj_t {
    const lv_obj_class_t * class_p;
    struct _lv_obj_t * parent;
    /* Array of child_cnt pointers in sibling order, which is also the order in which the layout
       pass visits them. */
    struct _lv_obj_t ** children;
    _lv_obj_style_t * styles;
    lv_event_dsc_t * event_dsc;
    void * user_data;
    /* Absolute position, not relative to the parent, with both corners inside the area: x1 = 10
       and x2 = 59 are 50 wide. When an object moves, the coords of its whole subtree must move
       too. */
    lv_area_t coords;
    lv_obj_flag_t flags;
    lv_state_t state;
    uint16_t child_cnt;
    lv_coord_t ext_draw_size;
    lv_coord_t ext_click_pad;
    lv_point_t scroll;
    /* Eight bits each for this and event_dsc_cnt, so neither can count past 255. */
    uint8_t style_cnt;
    uint8_t event_dsc_cnt;
    uint8_t scrollbar_mode : 2;
    uint8_t scroll_dir : 4;
    uint8_t layout_inv : 1;
    /* Has a meaning on screens: layout passes run while it is set, and a move during a pass raises
       it again. */
    uint8_t scr_layout_inv : 1;
    uint8_t being_deleted : 1;
    uint8_t del_async_pending : 1;
    uint8_t skip_trans : 1;
    /* The parent's layout decides the width (h_layout: the height), so the layout pass keeps the
       current size and does not read the style. */
    uint8_t w_layout : 1;
    uint8_t h_layout : 1;
    struct _lv_disp_t * disp; /* screens only: their display */
} lv_obj_t;

extern const lv_obj_class_t lv_obj_class;

/* A new base object on `parent`; a screen when parent is NULL. NULL when the pool is full. */
lv_obj_t * lv_obj_create(lv_obj_t * parent);

/* Two-step creation of an object of any class: allocate, then construct.
 * create_obj answers NULL when the pool is full; init_obj ignores NULL. */
lv_obj_t * lv_obj_class_create_obj(const lv_obj_class_t * class_p, lv_obj_t * parent);
void lv_obj_class_init_obj(lv_obj_t * obj);
void _lv_obj_destruct(lv_obj_t * obj);
bool lv_obj_is_editable(lv_obj_t * obj);
bool lv_obj_is_group_def(lv_obj_t * obj);

void lv_obj_add_flag(lv_obj_t * obj, lv_obj_flag_t f);
void lv_obj_clear_flag(lv_obj_t * obj, lv_obj_flag_t f);
bool lv_obj_has_flag(const lv_obj_t * obj, lv_obj_flag_t f);
/* True when at least one bit of f is set, while lv_obj_has_flag asks for all of them. */
bool lv_obj_has_flag_any(const lv_obj_t * obj, lv_obj_flag_t f);

void lv_obj_add_state(lv_obj_t * obj, lv_state_t state);
void lv_obj_clear_state(lv_obj_t * obj, lv_state_t state);
lv_state_t lv_obj_get_state(const lv_obj_t * obj);
bool lv_obj_has_state(const lv_obj_t * obj, lv_state_t state);

static inline void lv_obj_set_user_data(lv_obj_t * obj, void * user_data) { obj->user_data = user_data; }
static inline void * lv_obj_get_user_data(lv_obj_t * obj) { return obj->user_data; }

const lv_obj_class_t * lv_obj_get_class(const lv_obj_t * obj);
/* The object is exactly of this class. */
bool lv_obj_check_type(const lv_obj_t * obj, const lv_obj_class_t * class_p);
/* The object is of this class or derived from it. */
bool lv_obj_has_class(const lv_obj_t * obj, const lv_obj_class_t * class_p);
/* The object exists on some display. */
bool lv_obj_is_valid(const lv_obj_t * obj);
void * lv_obj_get_group(const lv_obj_t * obj);
void lv_obj_allocate_spec_attr(lv_obj_t * obj);
lv_coord_t lv_obj_dpx(const lv_obj_t * obj, lv_coord_t n);

/* ---- tree ---- */
typedef enum {
    LV_OBJ_TREE_WALK_NEXT,
    LV_OBJ_TREE_WALK_SKIP_CHILDREN,
    LV_OBJ_TREE_WALK_END,
} lv_obj_tree_walk_res_t;
typedef lv_obj_tree_walk_res_t (*lv_obj_tree_walk_cb_t)(lv_obj_t *, void *);

/* Deletes the object and its children; safe inside the object's own events. */
void lv_obj_del(lv_obj_t * obj);
/* Deletes every child. */
void lv_obj_clean(lv_obj_t * obj);
void lv_obj_del_delayed(lv_obj_t * obj, uint32_t delay_ms);
/* Deletes at the next lv_timer_handler call. */
void lv_obj_del_async(lv_obj_t * obj);
void lv_obj_set_parent(lv_obj_t * obj, lv_obj_t * parent);
void lv_obj_swap(lv_obj_t * obj1, lv_obj_t * obj2);
void lv_obj_move_to_index(lv_obj_t * obj, int32_t index);
lv_obj_t * lv_obj_get_screen(const lv_obj_t * obj);
struct _lv_disp_t * lv_obj_get_disp(const lv_obj_t * obj);
lv_obj_t * lv_obj_get_parent(const lv_obj_t * obj);
/* id < 0 counts from the end. NULL when out of range. */
lv_obj_t * lv_obj_get_child(const lv_obj_t * obj, int32_t id);
uint32_t lv_obj_get_child_cnt(const lv_obj_t * obj);
/* Index among the siblings, 0xFFFFFFFF for a screen. */
uint32_t lv_obj_get_index(const lv_obj_t * obj);
void lv_obj_tree_walk(lv_obj_t * start_obj, lv_obj_tree_walk_cb_t cb, void * user_data);

static inline void lv_obj_move_foreground(lv_obj_t * obj)
{
    lv_obj_t * parent = lv_obj_get_parent(obj);
    /* Later siblings are drawn over earlier ones, so the front is the last index: 3 for a parent
       with 4 children. A screen has no siblings and is left alone. */
    if(parent) lv_obj_move_to_index(obj, (int32_t)lv_obj_get_child_cnt(parent) - 1);
}
static inline void lv_obj_move_background(lv_obj_t * obj) { lv_obj_move_to_index(obj, 0); }

/* ---- scrolling: only the settings are kept; content does not scroll ---- */
void lv_obj_set_scrollbar_mode(lv_obj_t * obj, lv_scrollbar_mode_t mode);
void lv_obj_set_scroll_dir(lv_obj_t * obj, lv_dir_t dir);
void lv_obj_set_scroll_snap_x(lv_obj_t * obj, lv_scroll_snap_t align);
void lv_obj_set_scroll_snap_y(lv_obj_t * obj, lv_scroll_snap_t align);
lv_scrollbar_mode_t lv_obj_get_scrollbar_mode(const lv_obj_t * obj);
lv_dir_t lv_obj_get_scroll_dir(const lv_obj_t * obj);
/* lv_obj_move_to subtracts this when it places a child that is not floating, and lv_obj_get_x adds
   it back. */
lv_coord_t lv_obj_get_scroll_x(const lv_obj_t * obj);
lv_coord_t lv_obj_get_scroll_y(const lv_obj_t * obj);
lv_coord_t lv_obj_get_scroll_top(lv_obj_t * obj);
lv_coord_t lv_obj_get_scroll_bottom(lv_obj_t * obj);
lv_coord_t lv_obj_get_scroll_left(lv_obj_t * obj);
lv_coord_t lv_obj_get_scroll_right(lv_obj_t * obj);
void lv_obj_scroll_by(lv_obj_t * obj, lv_coord_t x, lv_coord_t y, lv_anim_enable_t anim_en);
void lv_obj_scroll_to(lv_obj_t * obj, lv_coord_t x, lv_coord_t y, lv_anim_enable_t anim_en);
void lv_obj_scroll_to_x(lv_obj_t * obj, lv_coord_t x, lv_anim_enable_t anim_en);
void lv_obj_scroll_to_y(lv_obj_t * obj, lv_coord_t y, lv_anim_enable_t anim_en);
void lv_obj_scroll_to_view(lv_obj_t * obj, lv_anim_enable_t anim_en);
void lv_obj_scroll_to_view_recursive(lv_obj_t * obj, lv_anim_enable_t anim_en);
bool lv_obj_is_scrolling(const lv_obj_t * obj);
void lv_obj_update_snap(lv_obj_t * obj, lv_anim_enable_t anim_en);
void lv_obj_readjust_scroll(lv_obj_t * obj, lv_anim_enable_t anim_en);


/* Room the object draws outside its coordinates (shadow, outline, transforms). */
lv_coord_t _lv_obj_get_ext_draw_size(const struct _lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
