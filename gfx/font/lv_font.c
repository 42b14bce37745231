/* Glyph queries over a font and its chain of fallback fonts. */
#include "lv_font.h"

/* Bounds the fallback walk so that a cycle of fallbacks cannot hang the renderer. */
#define FALLBACK_DEPTH_MAX 16

/* Finds the glyph for a letter by trying a font's own callbacks and then those of its fallback
   chain, visiting at most 16 fonts. The descriptor query also reports which font answered, so the
   bitmap can then be taken from that same font. The width query is a thin layer over the
   descriptor query. Nothing is cached or allocated here; the descriptor is the caller's storage. */
const uint8_t * lv_font_get_glyph_bitmap(const lv_font_t * font_p, uint32_t letter)
{
    const lv_font_t * f = font_p;
    for(int depth = 0; f != NULL && depth < FALLBACK_DEPTH_MAX; depth++, f = f->fallback) {
        /* The loop header still advances f and depth, so a font without this callback is passed
           over but counts toward the limit. */
        if(f->get_glyph_bitmap == NULL) continue;
        const uint8_t * bmp = f->get_glyph_bitmap(f, letter);
        if(bmp != NULL) return bmp;
    }
    return NULL;
}

bool lv_font_get_glyph_dsc(const lv_font_t * font_p, lv_font_glyph_dsc_t * dsc_out, uint32_t letter,
                           uint32_t letter_next)
{
    if(dsc_out == NULL) return false;
    dsc_out->resolved_font = NULL;
    /* Handled apart because the closing fallback reads font_p->line_height. */
    if(font_p == NULL) {
        dsc_out->adv_w = 0;
        dsc_out->box_w = 0;
        dsc_out->box_h = 0;
        dsc_out->ofs_x = 0;
        dsc_out->ofs_y = 0;
        dsc_out->bpp = 1;
        dsc_out->is_placeholder = 1;
        return false;
    }

    const lv_font_t * placeholder_font = NULL;
    const lv_font_t * f = font_p;
    for(int depth = 0; f != NULL && depth < FALLBACK_DEPTH_MAX; depth++, f = f->fallback) {
        if(f->get_glyph_dsc == NULL) continue;
        /* Cleared before each attempt so that a flag left by the previous font is not mistaken for
           this one's answer. */
        dsc_out->is_placeholder = 0;
        if(f->get_glyph_dsc(f, dsc_out, letter, letter_next)) {
            if(!dsc_out->is_placeholder) {
                dsc_out->resolved_font = f;
                return true;
            }
            /* Only the first placeholder is remembered; the walk goes on because a later font may
               hold the real glyph. */
            if(placeholder_font == NULL) placeholder_font = f;
        }
    }

#if LV_USE_FONT_PLACEHOLDER
    if(placeholder_font != NULL) {
        /* Asked a second time because fonts tried after this one may have overwritten dsc_out. */
        placeholder_font->get_glyph_dsc(placeholder_font, dsc_out, letter, letter_next);
        dsc_out->resolved_font = placeholder_font;
        return true;
    }
#endif

    /* Control characters, the dummy symbol and the zero-width non-joiner take no room. */
    if(letter < 0x20 || letter == 0xf8ff || letter == 0x200c) {
        dsc_out->box_w = 0;
        dsc_out->adv_w = 0;
    }
    else {
#if LV_USE_FONT_PLACEHOLDER
        /* A line height of 20 gives a box 10 wide and an advance of 12. */
        dsc_out->box_w = (uint16_t)(font_p->line_height / 2);
        dsc_out->adv_w = (uint16_t)(dsc_out->box_w + 2);
#else
        dsc_out->box_w = 0;
        dsc_out->adv_w = 0;
#endif
    }
    dsc_out->resolved_font = NULL;
    dsc_out->box_h = (uint16_t)font_p->line_height;
    dsc_out->ofs_x = 0;
    dsc_out->ofs_y = 0;
    dsc_out->bpp = 1;
    dsc_out->is_placeholder = 1;
    return false;
}

uint16_t lv_font_get_glyph_width(const lv_font_t * font, uint32_t letter, uint32_t letter_next)
{
    lv_font_glyph_dsc_t g;
    /* The result can be ignored: with a valid output pointer, adv_w is filled in on failure too. */
    lv_font_get_glyph_dsc(font, &g, letter, letter_next);
    return g.adv_w;
}

const lv_font_t * lv_font_default(void)
{
#ifdef LV_FONT_DEFAULT
    return LV_FONT_DEFAULT;
#else
    return NULL;
#endif
}
