/* Text area widget: editable text with a cursor, placeholder, password mode and limits. */
#ifndef LV_TEXTAREA_H
#define LV_TEXTAREA_H

#include "../core/lv_obj.h"
#include "../misc/lv_timer.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_TEXTAREA_CURSOR_LAST (0x7FFF)
#ifndef LV_PART_TEXTAREA_PLACEHOLDER
#define LV_PART_TEXTAREA_PLACEHOLDER LV_PART_CUSTOM_FIRST
#endif

typedef struct {
    lv_obj_t obj;
    lv_obj_t * label;             /* child label holding the shown text */
    char * placeholder_txt;
    char * pwd_tmp;               /* the real text in password mode */
    char * pwd_bullet;            /* NULL: U+2022 if the font has it, else "*" */
    const char * accepted_chars;  /* kept by pointer */
    uint32_t max_length;          /* 0: no limit */
    uint16_t pwd_show_time;       /* ms a typed character stays readable */
    struct {
        lv_coord_t valid_x;
        uint32_t pos;             /* in characters */
        lv_area_t area;           /* relative to the label */
        uint32_t txt_byte_pos;
        uint8_t show : 1;         /* blink phase */
        uint8_t click_pos : 1;    /* a press moves the cursor */
    } cursor;
    uint8_t pwd_mode : 1;
    uint8_t one_line : 1;
    lv_timer_t * blink_timer;
    lv_timer_t * pwd_timer;
} lv_textarea_t;

extern const lv_obj_class_t lv_textarea_class;

/* NULL when the pool is full. Empty text, multi-line, cursor at 0. */
lv_obj_t * lv_textarea_create(lv_obj_t * parent);

/* c is a character as packed by _lv_txt_unicode_to_encoded (ASCII as is). Refused when
 * the maximum length is reached, when not accepted, or a line break in one-line mode. */
void lv_textarea_add_char(lv_obj_t * obj, uint32_t c);
/* Inserts at the cursor; with a limit or an accepted list character by character. */
void lv_textarea_add_text(lv_obj_t * obj, const char * txt);
/* Deletes the character before the cursor. */
void lv_textarea_del_char(lv_obj_t * obj);
/* Deletes the character after the cursor. */
void lv_textarea_del_char_forward(lv_obj_t * obj);

/* Replaces the text (cut to the maximum length and filtered by the accepted characters). */
void lv_textarea_set_text(lv_obj_t * obj, const char * txt);
void lv_textarea_set_placeholder_text(lv_obj_t * obj, const char * txt);
/* pos in characters; negative counts from the end; LV_TEXTAREA_CURSOR_LAST: the end. */
void lv_textarea_set_cursor_pos(lv_obj_t * obj, int32_t pos);
void lv_textarea_set_cursor_click_pos(lv_obj_t * obj, bool en);
void lv_textarea_set_password_mode(lv_obj_t * obj, bool en);
void lv_textarea_set_password_bullet(lv_obj_t * obj, const char * bullet);
/* One line: content-high and never wrapping; line breaks are refused. */
void lv_textarea_set_one_line(lv_obj_t * obj, bool en);
/* Kept by pointer; NULL accepts everything. */
void lv_textarea_set_accepted_chars(lv_obj_t * obj, const char * list);
void lv_textarea_set_max_length(lv_obj_t * obj, uint32_t num);
/* Inside LV_EVENT_INSERT: the text to insert instead ("" drops it). */
void lv_textarea_set_insert_replace(lv_obj_t * obj, const char * txt);
void lv_textarea_set_text_selection(lv_obj_t * obj, bool en);
void lv_textarea_set_password_show_time(lv_obj_t * obj, uint16_t time);

/* The real text, also in password mode. */
const char * lv_textarea_get_text(const lv_obj_t * obj);
const char * lv_textarea_get_placeholder_text(lv_obj_t * obj);
lv_obj_t * lv_textarea_get_label(const lv_obj_t * obj);
uint32_t lv_textarea_get_cursor_pos(const lv_obj_t * obj);
bool lv_textarea_get_cursor_click_pos(lv_obj_t * obj);
bool lv_textarea_get_password_mode(const lv_obj_t * obj);
const char * lv_textarea_get_password_bullet(lv_obj_t * obj);
bool lv_textarea_get_one_line(const lv_obj_t * obj);
const char * lv_textarea_get_accepted_chars(lv_obj_t * obj);
uint32_t lv_textarea_get_max_length(lv_obj_t * obj);
bool lv_textarea_text_is_selected(const lv_obj_t * obj);
bool lv_textarea_get_text_selection(lv_obj_t * obj);
uint16_t lv_textarea_get_password_show_time(lv_obj_t * obj);

void lv_textarea_clear_selection(lv_obj_t * obj);
void lv_textarea_cursor_right(lv_obj_t * obj);
void lv_textarea_cursor_left(lv_obj_t * obj);
void lv_textarea_cursor_down(lv_obj_t * obj);
void lv_textarea_cursor_up(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
