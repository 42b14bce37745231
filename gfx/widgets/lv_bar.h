/* Bar widget: a value between a minimum and a maximum shown by an indicator. */
#ifndef LV_BAR_H
#define LV_BAR_H

#include "../core/lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    LV_BAR_MODE_NORMAL,
    LV_BAR_MODE_SYMMETRICAL, /* the indicator grows from zero when the range spans it */
    LV_BAR_MODE_RANGE,       /* the indicator runs from the start value to the value */
};
typedef uint8_t lv_bar_mode_t;

typedef enum {
    LV_BAR_DRAW_PART_INDICATOR,
} lv_bar_draw_part_type_t;

typedef struct {
    lv_obj_t obj;
    int32_t cur_value;
    int32_t min_value;
    int32_t max_value;
    int32_t start_value;
    lv_area_t indic_area; /* where the indicator was last drawn */
    lv_bar_mode_t mode : 2;
} lv_bar_t;

extern const lv_obj_class_t lv_bar_class;

/* Range 0 .. 100, value 0. NULL when the pool is full. */
lv_obj_t * lv_bar_create(lv_obj_t * parent);
/* Clamped to the range (and, in range mode, to at least the start value); set at once. */
void lv_bar_set_value(lv_obj_t * obj, int32_t value, lv_anim_enable_t anim);
/* Range mode only; clamped to the range and to at most the value. */
void lv_bar_set_start_value(lv_obj_t * obj, int32_t start_value, lv_anim_enable_t anim);
/* The value and start value are clamped into the new range. */
void lv_bar_set_range(lv_obj_t * obj, int32_t min, int32_t max);
void lv_bar_set_mode(lv_obj_t * obj, lv_bar_mode_t mode);
int32_t lv_bar_get_value(const lv_obj_t * obj);
/* The minimum outside range mode. */
int32_t lv_bar_get_start_value(const lv_obj_t * obj);
int32_t lv_bar_get_min_value(const lv_obj_t * obj);
int32_t lv_bar_get_max_value(const lv_obj_t * obj);
lv_bar_mode_t lv_bar_get_mode(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
