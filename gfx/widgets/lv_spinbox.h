/* Spin box widget: a one-line text area showing a number stepped up and down. */
#ifndef LV_SPINBOX_H
#define LV_SPINBOX_H

#include "lv_textarea.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_SPINBOX_MAX_DIGIT_COUNT 10

typedef struct {
    lv_textarea_t ta;
    int32_t value;
    int32_t range_max;
    int32_t range_min;
    int32_t step;
    uint16_t digit_count : 4;
    uint16_t dec_point_pos : 4; /* 0: no decimal point */
    uint16_t rollover : 1;
    uint16_t digit_step_dir : 2;
} lv_spinbox_t;

extern const lv_obj_class_t lv_spinbox_class;

/* NULL when the pool is full. Value 0, range -99999..99999, 5 digits, step 1, no roll-over. */
lv_obj_t * lv_spinbox_create(lv_obj_t * parent);
/* Clamped to the range. */
void lv_spinbox_set_value(lv_obj_t * obj, int32_t i);
/* Stepping past an end jumps to the other end (only from the end itself). */
void lv_spinbox_set_rollover(lv_obj_t * obj, bool b);
/* Digits shown (zero padded, at most 10) and the place of the decimal point (0: none);
 * the range is narrowed to what the digits can show. */
void lv_spinbox_set_digit_format(lv_obj_t * obj, uint8_t digit_count, uint8_t separator_position);
void lv_spinbox_set_step(lv_obj_t * obj, uint32_t step);
/* The value is clamped to the new range. */
void lv_spinbox_set_range(lv_obj_t * obj, int32_t range_min, int32_t range_max);
void lv_spinbox_set_cursor_pos(lv_obj_t * obj, uint8_t pos);
void lv_spinbox_set_digit_step_direction(lv_obj_t * obj, lv_dir_t direction);

bool lv_spinbox_get_rollover(lv_obj_t * obj);
int32_t lv_spinbox_get_value(lv_obj_t * obj);
int32_t lv_spinbox_get_step(lv_obj_t * obj);

void lv_spinbox_step_next(lv_obj_t * obj);
void lv_spinbox_step_prev(lv_obj_t * obj);
/* Add / subtract the step, stopping at the range ends. */
void lv_spinbox_increment(lv_obj_t * obj);
void lv_spinbox_decrement(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
