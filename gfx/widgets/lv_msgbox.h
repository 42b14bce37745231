/* Message box widget: title, close button, text and a row of buttons, optionally modal. */
#ifndef LV_MSGBOX_H
#define LV_MSGBOX_H

#include "../core/lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Set on a box that made its own backdrop: closing deletes the backdrop too. */
#define LV_MSGBOX_FLAG_AUTO_PARENT LV_OBJ_FLAG_WIDGET_1

typedef struct {
    lv_obj_t obj;
    lv_obj_t * title;
    lv_obj_t * close_btn;
    lv_obj_t * content;
    lv_obj_t * text;
    lv_obj_t * btns;
} lv_msgbox_t;

extern const lv_obj_class_t lv_msgbox_class;
extern const lv_obj_class_t lv_msgbox_content_class;
extern const lv_obj_class_t lv_msgbox_backdrop_class;

/* parent NULL: a modal box on a full-screen backdrop of the top layer. title, txt and
 * btn_txts may be NULL; btn_txts is a button-matrix map kept by pointer ("" ends it).
 * NULL when the pool is full (nothing is left behind). */
lv_obj_t * lv_msgbox_create(lv_obj_t * parent, const char * title, const char * txt, const char * btn_txts[],
                            bool add_close_btn);
lv_obj_t * lv_msgbox_get_title(lv_obj_t * obj);
lv_obj_t * lv_msgbox_get_close_btn(lv_obj_t * obj);
lv_obj_t * lv_msgbox_get_text(lv_obj_t * obj);
lv_obj_t * lv_msgbox_get_content(lv_obj_t * obj);
lv_obj_t * lv_msgbox_get_btns(lv_obj_t * obj);
/* Index of the pressed (or last pressed) button, LV_BTNMATRIX_BTN_NONE if none. */
uint16_t lv_msgbox_get_active_btn(lv_obj_t * obj);
/* Text of that button, NULL if none. */
const char * lv_msgbox_get_active_btn_text(lv_obj_t * obj);
/* Deletes the box, with its backdrop if it made one. */
void lv_msgbox_close(lv_obj_t * obj);
/* The same at the next lv_timer_handler call. */
void lv_msgbox_close_async(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
