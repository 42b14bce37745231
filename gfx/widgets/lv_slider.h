/* Slider widget: a bar with a knob that the pointer drags. */
#ifndef LV_SLIDER_H
#define LV_SLIDER_H

#include "lv_bar.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    LV_SLIDER_MODE_NORMAL = LV_BAR_MODE_NORMAL,
    LV_SLIDER_MODE_SYMMETRICAL = LV_BAR_MODE_SYMMETRICAL,
    LV_SLIDER_MODE_RANGE = LV_BAR_MODE_RANGE, /* two knobs: the left value and the value */
};
typedef uint8_t lv_slider_mode_t;

typedef enum {
    LV_SLIDER_DRAW_PART_KNOB,      /* the knob of the value */
    LV_SLIDER_DRAW_PART_KNOB_LEFT, /* the knob of the left value (range mode) */
} lv_slider_draw_part_type_t;

typedef struct {
    lv_bar_t bar;
    lv_area_t left_knob_area;
    lv_area_t right_knob_area;
    int32_t * value_to_set; /* the value the pointer moves while dragging */
    uint8_t dragging : 1;
    uint8_t left_knob_focus : 1;
} lv_slider_t;

extern const lv_obj_class_t lv_slider_class;

/* Range 0 .. 100, value 0. NULL when the pool is full. */
lv_obj_t * lv_slider_create(lv_obj_t * parent);
void lv_slider_set_value(lv_obj_t * obj, int32_t value, lv_anim_enable_t anim);
void lv_slider_set_left_value(lv_obj_t * obj, int32_t value, lv_anim_enable_t anim);
void lv_slider_set_range(lv_obj_t * obj, int32_t min, int32_t max);
void lv_slider_set_mode(lv_obj_t * obj, lv_slider_mode_t mode);
int32_t lv_slider_get_value(const lv_obj_t * obj);
int32_t lv_slider_get_left_value(const lv_obj_t * obj);
int32_t lv_slider_get_min_value(const lv_obj_t * obj);
int32_t lv_slider_get_max_value(const lv_obj_t * obj);
/* A pointer is dragging the knob. */
bool lv_slider_is_dragged(const lv_obj_t * obj);
lv_slider_mode_t lv_slider_get_mode(lv_obj_t * slider);

#ifdef __cplusplus
}
#endif

#endif
