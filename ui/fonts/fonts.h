/* The twelve user-interface fonts, 8 to 48 pixels, in the built-in text-font
 * format (4 bpp, plain bitmaps, class kerning); ui_font_16 is the default font.
 * Constant data: nothing to initialise. */
#ifndef UI_FONTS_FONTS_H
#define UI_FONTS_FONTS_H

#include "lvgl.h"

#ifdef __cplusplus
extern "C" {
#endif

#define UI_FONT_COUNT 12

LV_FONT_DECLARE(ui_font_8)
LV_FONT_DECLARE(ui_font_10)
LV_FONT_DECLARE(ui_font_12)
LV_FONT_DECLARE(ui_font_14)
LV_FONT_DECLARE(ui_font_16)
LV_FONT_DECLARE(ui_font_20)
LV_FONT_DECLARE(ui_font_24)
LV_FONT_DECLARE(ui_font_28)
LV_FONT_DECLARE(ui_font_32)
LV_FONT_DECLARE(ui_font_36)
LV_FONT_DECLARE(ui_font_42)
LV_FONT_DECLARE(ui_font_48)

/* Nominal sizes in pixels: 8, 10, 12, 14, 16, 20, 24, 28, 32, 36, 42, 48. */
extern const uint16_t ui_font_sizes[UI_FONT_COUNT];
/* The fonts in the order of ui_font_sizes. */
extern const lv_font_t * const ui_fonts[UI_FONT_COUNT];

/* Index of `size` in ui_font_sizes; a size not in the table gives 0 (the 8-pixel font). */
uint8_t ui_font_index(uint16_t size);

#ifdef __cplusplus
}
#endif

#endif
