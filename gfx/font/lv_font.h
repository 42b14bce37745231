/* Fonts: the generic font record and the glyph queries the renderer uses.
 *
 * Renderer use: lv_font_get_glyph_dsc() walks the font and its fallbacks and
 * names the font that holds the glyph in dsc.resolved_font; fetch the bitmap
 * with lv_font_get_glyph_bitmap(dsc.resolved_font, letter). Called with the
 * original font, lv_font_get_glyph_bitmap() walks the fallbacks as well.
 * No init or deinit: fonts are constant data; the only state is each
 * built-in-format font's one-entry lookup cache (see lv_font_fmt_txt.h).
 * LV_FONT_CUSTOM_DECLARE from the configuration is expanded here. */
#ifndef LV_FONT_H
#define LV_FONT_H

#include "../misc/lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Drawn as an empty box of half the line height when a glyph is missing. */
#ifndef LV_USE_FONT_PLACEHOLDER
#define LV_USE_FONT_PLACEHOLDER 1
#endif

struct _lv_font_t;

/* Metrics of one glyph, in whole pixels. */
typedef struct {
    const struct _lv_font_t * resolved_font; /* font that holds the glyph (NULL if none) */
    uint16_t adv_w;                          /* pen advance, kerning applied */
    uint16_t box_w;                          /* bitmap width */
    uint16_t box_h;                          /* bitmap height */
    int16_t ofs_x;                           /* bitmap left edge from the pen */
    int16_t ofs_y;                           /* bitmap bottom edge from the base line */
    uint8_t bpp : 4;                         /* bits per pixel: 1, 2, 4 or 8 */
    uint8_t is_placeholder : 1;              /* glyph missing: box only, no bitmap */
} lv_font_glyph_dsc_t;

enum {
    LV_FONT_SUBPX_NONE,
    LV_FONT_SUBPX_HOR,
    LV_FONT_SUBPX_VER,
    LV_FONT_SUBPX_BOTH,
};
typedef uint8_t lv_font_subpx_t;

typedef struct _lv_font_t {
    /* Fills the descriptor of `letter` (kerned against `letter_next`); false if absent. */
    bool (*get_glyph_dsc)(const struct _lv_font_t *, lv_font_glyph_dsc_t *, uint32_t letter, uint32_t letter_next);
    /* Bitmap of `letter`, or NULL if absent. */
    const uint8_t * (*get_glyph_bitmap)(const struct _lv_font_t *, uint32_t letter);

    lv_coord_t line_height;      /* the highest line height any glyph needs */
    lv_coord_t base_line;        /* base line measured from the bottom of the line */
    uint8_t subpx : 2;           /* lv_font_subpx_t */
    int8_t underline_position;   /* distance of the underline from the base line (< 0: below) */
    int8_t underline_thickness;  /* underline thickness in pixels */
    const void * dsc;            /* format-specific data */
    const struct _lv_font_t * fallback; /* asked for glyphs this font lacks */
    void * user_data;
} lv_font_t;

/* Bitmap of `letter` in `font_p` or, if it lacks the glyph, in its fallbacks; NULL if none has it. */
const uint8_t * lv_font_get_glyph_bitmap(const lv_font_t * font_p, uint32_t letter);

/* Descriptor of `letter` from `font_p` or its fallbacks; sets dsc_out->resolved_font.
 * When no font has it, returns false and leaves a placeholder descriptor. */
bool lv_font_get_glyph_dsc(const lv_font_t * font_p, lv_font_glyph_dsc_t * dsc_out, uint32_t letter,
                           uint32_t letter_next);

/* Advance width of `letter` followed by `letter_next`, in pixels. */
uint16_t lv_font_get_glyph_width(const lv_font_t * font, uint32_t letter, uint32_t letter_next);

static inline lv_coord_t lv_font_get_line_height(const lv_font_t * font_p)
{
    return font_p->line_height;
}

#define LV_FONT_DECLARE(font_name) extern const lv_font_t font_name;

/* The configuration's own fonts (the default font among them). */
#ifdef LV_FONT_CUSTOM_DECLARE
LV_FONT_CUSTOM_DECLARE
#endif

/* LV_FONT_DEFAULT, or NULL when the configuration names none. */
const lv_font_t * lv_font_default(void);

#ifdef __cplusplus
}
#endif

#endif
