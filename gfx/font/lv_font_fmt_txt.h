/* The built-in text-font format: glyph table, character maps, kerning.
 *
 * Fonts in this format are constant data (as a font converter emits them);
 * each may own a one-entry cache of its last lookup, the only mutable state.
 * _lv_font_clean_up_fmt_txt() exists for API parity and has nothing to free. */
#ifndef LV_FONT_FMT_TXT_H
#define LV_FONT_FMT_TXT_H

#include "lv_font.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One glyph: bitmap start in glyph_bitmap, advance in 1/16 pixel, box and offsets in pixels. */
typedef struct {
    uint32_t bitmap_index : 20;
    uint32_t adv_w : 12;
    uint8_t box_w;
    uint8_t box_h;
    int8_t ofs_x;
    int8_t ofs_y;
} lv_font_fmt_txt_glyph_dsc_t;

/* Character map types. */
enum {
    LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,  /* range; glyph id = start + glyph_id_ofs_list[rcp] (uint8_t) */
    LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,   /* listed code points; glyph id = start + glyph_id_ofs_list[i] (uint16_t) */
    LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,  /* range; glyph id = start + rcp */
    LV_FONT_FMT_TXT_CMAP_SPARSE_TINY,   /* listed code points; glyph id = start + i */
};
typedef uint8_t lv_font_fmt_txt_cmap_type_t;

/* Maps code points range_start .. range_start + range_length - 1 to glyph ids.
 * Sparse maps list the mapped code points as ascending offsets from range_start. */
typedef struct {
    uint32_t range_start;
    uint16_t range_length;
    uint16_t glyph_id_start;
    const uint16_t * unicode_list;
    const void * glyph_id_ofs_list;
    uint16_t list_length;
    lv_font_fmt_txt_cmap_type_t type;
} lv_font_fmt_txt_cmap_t;

/* Kerning by glyph pairs, sorted by left then right glyph id.
 * glyph_ids: uint8_t pairs (glyph_ids_size 0) or uint16_t pairs (glyph_ids_size 1). */
typedef struct {
    const void * glyph_ids;
    const int8_t * values;
    uint32_t pair_cnt : 30;
    uint32_t glyph_ids_size : 2;
} lv_font_fmt_txt_kern_pair_t;

/* Kerning by classes: each glyph id has a left and a right class (0: none);
 * class_pair_values[(left - 1) * right_class_cnt + (right - 1)]. */
typedef struct {
    const int8_t * class_pair_values;
    const uint8_t * left_class_mapping;
    const uint8_t * right_class_mapping;
    uint8_t left_class_cnt;
    uint8_t right_class_cnt;
} lv_font_fmt_txt_kern_classes_t;

/* Bitmap formats; only plain bitmaps are supported. */
enum {
    LV_FONT_FMT_TXT_PLAIN = 0,
    LV_FONT_FMT_TXT_COMPRESSED = 1,
    LV_FONT_FMT_TXT_COMPRESSED_NO_PREFILTER = 1,
};
typedef uint8_t lv_font_fmt_txt_bitmap_format_t;

/* The last letter looked up and its glyph id (0: not in the font). */
typedef struct {
    uint32_t last_letter;
    uint32_t last_glyph_id;
} lv_font_fmt_txt_glyph_cache_t;

typedef struct {
    const uint8_t * glyph_bitmap;                 /* all glyph bitmaps, row-major, rows packed */
    const lv_font_fmt_txt_glyph_dsc_t * glyph_dsc; /* indexed by glyph id; entry 0 is reserved */
    const lv_font_fmt_txt_cmap_t * cmaps;
    const void * kern_dsc;                        /* pairs or classes by kern_classes, or NULL */
    uint16_t kern_scale;                          /* kerning values * kern_scale / 16, in 1/16 pixel */
    uint16_t cmap_num : 9;
    uint16_t bpp : 4;
    uint16_t kern_classes : 1;                    /* 1: kern_dsc is lv_font_fmt_txt_kern_classes_t */
    uint16_t bitmap_format : 2;                   /* lv_font_fmt_txt_bitmap_format_t */
    lv_font_fmt_txt_glyph_cache_t * cache;        /* optional */
} lv_font_fmt_txt_dsc_t;

/* get_glyph_bitmap callback: the glyph's plain bitmap, or NULL (absent, or compressed). */
const uint8_t * lv_font_get_bitmap_fmt_txt(const lv_font_t * font, uint32_t unicode_letter);

/* get_glyph_dsc callback; '\t' is a space twice as wide. */
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t * font, lv_font_glyph_dsc_t * dsc_out, uint32_t unicode_letter,
                                   uint32_t unicode_letter_next);

void _lv_font_clean_up_fmt_txt(void);

#ifdef __cplusplus
}
#endif

#endif
