/* The font table by size. */
#include "fonts.h"

const uint16_t ui_font_sizes[UI_FONT_COUNT] = {8, 10, 12, 14, 16, 20, 24, 28, 32, 36, 42, 48};

const lv_font_t * const ui_fonts[UI_FONT_COUNT] = {
    &ui_font_8,  &ui_font_10, &ui_font_12, &ui_font_14, &ui_font_16, &ui_font_20,
    &ui_font_24, &ui_font_28, &ui_font_32, &ui_font_36, &ui_font_42, &ui_font_48,
};

uint8_t ui_font_index(uint16_t size)
{
    for(uint8_t i = 0; i < UI_FONT_COUNT; i++) {
        if(ui_font_sizes[i] == size) return i;
    }
    return 0; /* no nearest match: unknown sizes use the smallest font */
}
