/* Text measuring, line breaking and UTF-8. */
#ifndef LV_TXT_H
#define LV_TXT_H

#include <stdarg.h>
#include "lv_types.h"
#include "lv_area.h"
#include "../font/lv_font.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    LV_TEXT_FLAG_NONE = 0x00,
    LV_TEXT_FLAG_RECOLOR = 0x01,
    LV_TEXT_FLAG_EXPAND = 0x02,
    LV_TEXT_FLAG_FIT = 0x04,
};
typedef uint8_t lv_text_flag_t;

#define LV_TXT_ENC_UTF8 1
#define LV_TXT_ENC_ASCII 2
#define LV_TXT_LINE_BREAK_LONG_LEN 0
#define _LV_TXT_COLOR_CMD "#"
#define LV_TXT_ENC_UTF8_BULLET "\xE2\x80\xA2"

/* Size of the text broken into lines at max_width (LV_COORD_MAX: no wrapping). */
void lv_txt_get_size(lv_point_t * size_res, const char * text, const lv_font_t * font, lv_coord_t letter_space,
                     lv_coord_t line_space, lv_coord_t max_width, lv_text_flag_t flag);
/* Bytes of the next line (up to and including its line break). */
uint32_t _lv_txt_get_next_line(const char * txt, const lv_font_t * font, lv_coord_t letter_space,
                               lv_coord_t max_width, lv_coord_t * used_width, lv_text_flag_t flag);
/* Width of the first `length` bytes, without a trailing letter space. */
lv_coord_t lv_txt_get_width(const char * txt, uint32_t length, const lv_font_t * font, lv_coord_t letter_space,
                            lv_text_flag_t flag);
/* Inserts into a string that has room for it. */
void _lv_txt_ins(char * txt_buf, uint32_t pos, const char * ins_txt);
void _lv_txt_cut(char * txt, uint32_t pos, uint32_t len);
/* Formats into a new pool string (NULL when the pool is full). */
char * _lv_txt_set_text_vfmt(const char * fmt, va_list ap);

uint8_t _lv_txt_encoded_size(const char * str);
uint32_t _lv_txt_unicode_to_encoded(uint32_t letter_uni);
uint32_t _lv_txt_encoded_conv_wc(uint32_t c);
/* Decodes the letter at *i and moves *i past it (i may be NULL). */
uint32_t _lv_txt_encoded_next(const char * txt, uint32_t * i);
uint32_t _lv_txt_encoded_prev(const char * txt, uint32_t * i_start);
uint32_t _lv_txt_encoded_get_byte_id(const char * txt, uint32_t utf8_id);
uint32_t _lv_txt_encoded_get_char_id(const char * txt, uint32_t byte_id);
uint32_t _lv_txt_get_encoded_length(const char * txt);

#ifdef __cplusplus
}
#endif

#endif
