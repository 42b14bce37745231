/* Colour helpers: palette and colour filters. */
#ifndef LV_COLOR_H
#define LV_COLOR_H

#include "lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Names the palette entries and declares the operations that turn them, HSV values and lightness
   levels into colours. The enum values are row numbers for the colour tables, so their order
   matters. Lightening and darkening are plain mixes with white and black, and a filter descriptor
   carries a callback together with its user data. */
typedef enum {
    LV_PALETTE_RED,
    LV_PALETTE_PINK,
    LV_PALETTE_PURPLE,
    LV_PALETTE_DEEP_PURPLE,
    LV_PALETTE_INDIGO,
    LV_PALETTE_BLUE,
    LV_PALETTE_LIGHT_BLUE,
    LV_PALETTE_CYAN,
    LV_PALETTE_TEAL,
    LV_PALETTE_GREEN,
    LV_PALETTE_LIGHT_GREEN,
    LV_PALETTE_LIME,
    LV_PALETTE_YELLOW,
    LV_PALETTE_AMBER,
    LV_PALETTE_ORANGE,
    LV_PALETTE_DEEP_ORANGE,
    LV_PALETTE_BROWN,
    LV_PALETTE_BLUE_GREY,
    LV_PALETTE_GREY,
    /* Number of real entries and the upper bound for table lookups. */
    _LV_PALETTE_LAST,
    /* Lies above the bound, so the palette functions answer it with black. */
    LV_PALETTE_NONE = 0xff,
} lv_palette_t;

lv_color_t lv_palette_main(lv_palette_t p);
/* lvl 1..5 */
lv_color_t lv_palette_lighten(lv_palette_t p, uint8_t lvl);
/* lvl 1..4 */
lv_color_t lv_palette_darken(lv_palette_t p, uint8_t lvl);

/* lvl is the share of white in the mix. */
static inline lv_color_t lv_color_lighten(lv_color_t c, lv_opa_t lvl) { return lv_color_mix(lv_color_white(), c, lvl); }
static inline lv_color_t lv_color_darken(lv_color_t c, lv_opa_t lvl) { return lv_color_mix(lv_color_black(), c, lvl); }
lv_color_t lv_color_change_lightness(lv_color_t c, lv_opa_t lvl);

typedef struct {
    /* Degrees, 0 to 360; s and v are percentages. */
    uint16_t h;
    uint8_t s;
    uint8_t v;
} lv_color_hsv_t;
lv_color_t lv_color_hsv_to_rgb(uint16_t h, uint8_t s, uint8_t v);

/* Declared ahead because the callback type takes a pointer to the struct that holds it. */
struct _lv_color_filter_dsc_t;
typedef lv_color_t (*lv_color_filter_cb_t)(const struct _lv_color_filter_dsc_t *, lv_color_t, lv_opa_t);
typedef struct _lv_color_filter_dsc_t {
    lv_color_filter_cb_t filter_cb;
    void * user_data;
} lv_color_filter_dsc_t;

void lv_color_filter_dsc_init(lv_color_filter_dsc_t * dsc, lv_color_filter_cb_t cb);

#ifdef __cplusplus
}
#endif

#endif
