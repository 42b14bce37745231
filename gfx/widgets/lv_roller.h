/* Roller widget: a column of options with the selected one in the middle band. */
#ifndef LV_ROLLER_H
#define LV_ROLLER_H

#include "../core/lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    LV_ROLLER_MODE_NORMAL,
    LV_ROLLER_MODE_INFINITE, /* accepted, behaves as normal */
};
typedef uint8_t lv_roller_mode_t;

typedef struct {
    lv_obj_t obj;
    char * options;          /* own copy, options separated by '\n' */
    uint16_t option_cnt;
    uint16_t sel_opt_id;
    uint16_t sel_opt_id_ori; /* selection when the press began */
    lv_coord_t drag_ofs;     /* vertical offset of the options while dragged */
    lv_coord_t press_y;
    lv_roller_mode_t mode : 1;
    uint32_t moved : 1;
} lv_roller_t;

extern const lv_obj_class_t lv_roller_class;

/* Options "Option 1" ... "Option 5". NULL when the pool is full. */
lv_obj_t * lv_roller_create(lv_obj_t * parent);
/* Copies the options and selects the first. */
void lv_roller_set_options(lv_obj_t * obj, const char * options, lv_roller_mode_t mode);
/* Past the end selects the last option; set at once. */
void lv_roller_set_selected(lv_obj_t * obj, uint16_t sel_opt, lv_anim_enable_t anim);
/* Height for row_cnt rows. */
void lv_roller_set_visible_row_count(lv_obj_t * obj, uint8_t row_cnt);
uint16_t lv_roller_get_selected(const lv_obj_t * obj);
/* Copies the selected option (at most buf_size - 1 bytes; buf_size 0: no limit). */
void lv_roller_get_selected_str(const lv_obj_t * obj, char * buf, uint32_t buf_size);
const char * lv_roller_get_options(const lv_obj_t * obj);
uint16_t lv_roller_get_option_cnt(const lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
