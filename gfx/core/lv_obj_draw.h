/* Drawing of objects: descriptors of the parts they draw, filled from their styles. */
#ifndef LV_OBJ_DRAW_H
#define LV_OBJ_DRAW_H

#include "lv_obj.h"
#include "../draw/lv_draw.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Declares the record that describes one part while it is drawn, and the calls that fill draw
   descriptors from an object's styles. lv_obj_draw_dsc_init clears the record and sets its draw
   context; the other fields are for the drawing code to add. lv_obj_draw_part_check_type tells
   whose part it is. */
typedef enum {
    LV_OBJ_DRAW_PART_RECTANGLE,
    LV_OBJ_DRAW_PART_BORDER_POST,
    LV_OBJ_DRAW_PART_SCROLLBAR,
} lv_obj_draw_part_type_t;

typedef struct _lv_obj_draw_part_dsc_t {
    lv_draw_ctx_t * draw_ctx;
    const struct _lv_obj_class_t * class_p;
    /* To be read together with class_p, because each class can number its parts from 0. */
    uint32_t type;
    lv_area_t * draw_area;
    lv_draw_rect_dsc_t * rect_dsc;
    lv_draw_label_dsc_t * label_dsc;
    lv_draw_line_dsc_t * line_dsc;
    lv_draw_img_dsc_t * img_dsc;
    void * arc_dsc;
    const lv_point_t * p1;
    const lv_point_t * p2;
    char * text;
    uint32_t text_length;
    uint32_t part;
    uint32_t id;
    lv_coord_t radius;
    int32_t value;
    const void * sub_part_ptr;
} lv_obj_draw_part_dsc_t;

/* Descriptors filled from an object's styles. */
void lv_obj_draw_dsc_init(lv_obj_draw_part_dsc_t * dsc, lv_draw_ctx_t * draw_ctx);
/* draw_dsc must be initialised already, since its opacity fields are read before they are written. */
void lv_obj_init_draw_rect_dsc(struct _lv_obj_t * obj, uint32_t part, lv_draw_rect_dsc_t * draw_dsc);
void lv_obj_init_draw_label_dsc(struct _lv_obj_t * obj, uint32_t part, lv_draw_label_dsc_t * draw_dsc);
void lv_obj_init_draw_img_dsc(struct _lv_obj_t * obj, uint32_t part, lv_draw_img_dsc_t * draw_dsc);
void lv_obj_init_draw_line_dsc(struct _lv_obj_t * obj, uint32_t part, lv_draw_line_dsc_t * draw_dsc);
bool lv_obj_draw_part_check_type(lv_obj_draw_part_dsc_t * dsc, const struct _lv_obj_class_t * class_p, uint32_t type);

#ifdef __cplusplus
}
#endif

#endif
