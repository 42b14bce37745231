/* Button widget. */
#ifndef LV_BTN_H
#define LV_BTN_H

#include "../core/lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    lv_obj_t obj;
} lv_btn_t;

extern const lv_obj_class_t lv_btn_class;

/* NULL when the pool is full. */
lv_obj_t * lv_btn_create(lv_obj_t * parent);

#ifdef __cplusplus
}
#endif

#endif
