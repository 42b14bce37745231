/* Label widget. */
#ifndef LV_LABEL_H
#define LV_LABEL_H

#include <stdarg.h>
#include "../core/lv_obj.h"
#include "../misc/lv_timer.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_LABEL_WAIT_CHAR_COUNT 3
#define LV_LABEL_DOT_NUM 3
#define LV_LABEL_POS_LAST 0xFFFF
#define LV_LABEL_TEXT_SELECTION_OFF LV_DRAW_LABEL_NO_TXT_SEL

enum {
    LV_LABEL_LONG_WRAP,            /* wrap lines; height follows the text */
    LV_LABEL_LONG_DOT,             /* end with "..." where the text does not fit */
    LV_LABEL_LONG_SCROLL,          /* scroll back and forth */
    LV_LABEL_LONG_SCROLL_CIRCULAR, /* scroll round */
    LV_LABEL_LONG_CLIP,            /* cut what does not fit */
};
typedef uint8_t lv_label_long_mode_t;

typedef struct {
    lv_obj_t obj;
    char * text;
    uint32_t dot_end;     /* byte where "..." starts (LV_LABEL_DOT_END_INV: none) */
    lv_point_t offset;    /* scroll offset of the text */
    lv_point_t txt_size;  /* size of the laid-out text */
    lv_timer_t * scroll_timer;
    uint32_t scroll_start;
    lv_label_long_mode_t long_mode : 3;
    uint8_t static_txt : 1;
    uint8_t recolor : 1;
    uint8_t expand : 1;
} lv_label_t;

#define LV_LABEL_DOT_END_INV 0xFFFFFFFF

extern const lv_obj_class_t lv_label_class;

/* NULL when the pool is full. A new label shows "Text". */
lv_obj_t * lv_label_create(lv_obj_t * parent);
/* Copies the text (NULL: refresh the current text). */
void lv_label_set_text(lv_obj_t * obj, const char * text);
void lv_label_set_text_fmt(lv_obj_t * obj, const char * fmt, ...) __attribute__((format(printf, 2, 3)));
/* Keeps the pointer: the text must stay valid while the label shows it. */
void lv_label_set_text_static(lv_obj_t * obj, const char * text);
void lv_label_set_long_mode(lv_obj_t * obj, lv_label_long_mode_t long_mode);
void lv_label_set_recolor(lv_obj_t * obj, bool en);
void lv_label_set_text_sel_start(lv_obj_t * obj, uint32_t index);
void lv_label_set_text_sel_end(lv_obj_t * obj, uint32_t index);
char * lv_label_get_text(const lv_obj_t * obj);
lv_label_long_mode_t lv_label_get_long_mode(const lv_obj_t * obj);
bool lv_label_get_recolor(const lv_obj_t * obj);
void lv_label_get_letter_pos(const lv_obj_t * obj, uint32_t char_id, lv_point_t * pos);
uint32_t lv_label_get_letter_on(const lv_obj_t * obj, lv_point_t * pos_in);
bool lv_label_is_char_under_pos(const lv_obj_t * obj, lv_point_t * pos);
uint32_t lv_label_get_text_selection_start(const lv_obj_t * obj);
uint32_t lv_label_get_text_selection_end(const lv_obj_t * obj);
/* pos in characters; LV_LABEL_POS_LAST appends. */
void lv_label_ins_text(lv_obj_t * obj, uint32_t pos, const char * txt);
void lv_label_cut_text(lv_obj_t * obj, uint32_t pos, uint32_t cnt);

void _lv_label_scroll_stop(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
