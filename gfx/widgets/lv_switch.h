/* Switch widget: a checkable track with a knob on the off or on side. */
#ifndef LV_SWITCH_H
#define LV_SWITCH_H

#include "../core/lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    lv_obj_t obj;
    int32_t anim_state; /* unused: the knob moves at once */
} lv_switch_t;

extern const lv_obj_class_t lv_switch_class;

/* Toggles LV_STATE_CHECKED on release, sending LV_EVENT_VALUE_CHANGED. NULL when the pool is full. */
lv_obj_t * lv_switch_create(lv_obj_t * parent);

#ifdef __cplusplus
}
#endif

#endif
