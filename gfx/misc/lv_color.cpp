// Palette, lightness, HSV conversion and colour filters.
#include "lv_color.h"

extern "C" {

// Turns palette entries and HSV triples into lv_color_t values and shifts the lightness of given
// colours. The three tables are indexed by lv_palette_t, so their rows must follow the order of
// that enum and grow together with it. A palette or level outside the tables gives black instead
// of an out-of-range read. Lightness changes end in a mix with white or black.
static const uint32_t palette_main[] = {0xF44336, 0xE91E63, 0x9C27B0, 0x673AB7, 0x3F51B5, 0x2196F3, 0x03A9F4,
                                        0x00BCD4, 0x009688, 0x4CAF50, 0x8BC34A, 0xCDDC39, 0xFFEB3B, 0xFFC107,
                                        0xFF9800, 0xFF5722, 0x795548, 0x607D8B, 0x9E9E9E};

// Column 0 is level 1; higher levels are lighter.
static const uint32_t palette_light[][5] = {
    {0xEF5350, 0xE57373, 0xEF9A9A, 0xFFCDD2, 0xFFEBEE}, {0xEC407A, 0xF06292, 0xF48FB1, 0xF8BBD0, 0xFCE4EC},
    {0xAB47BC, 0xBA68C8, 0xCE93D8, 0xE1BEE7, 0xF3E5F5}, {0x7E57C2, 0x9575CD, 0xB39DDB, 0xD1C4E9, 0xEDE7F6},
    {0x5C6BC0, 0x7986CB, 0x9FA8DA, 0xC5CAE9, 0xE8EAF6}, {0x42A5F5, 0x64B5F6, 0x90CAF9, 0xBBDEFB, 0xE3F2FD},
    {0x29B6F6, 0x4FC3F7, 0x81D4FA, 0xB3E5FC, 0xE1F5FE}, {0x26C6DA, 0x4DD0E1, 0x80DEEA, 0xB2EBF2, 0xE0F7FA},
    {0x26A69A, 0x4DB6AC, 0x80CBC4, 0xB2DFDB, 0xE0F2F1}, {0x66BB6A, 0x81C784, 0xA5D6A7, 0xC8E6C9, 0xE8F5E9},
    {0x9CCC65, 0xAED581, 0xC5E1A5, 0xDCEDC8, 0xF1F8E9}, {0xD4E157, 0xDCE775, 0xE6EE9C, 0xF0F4C3, 0xF9FBE7},
    {0xFFEE58, 0xFFF176, 0xFFF59D, 0xFFF9C4, 0xFFFDE7}, {0xFFCA28, 0xFFD54F, 0xFFE082, 0xFFECB3, 0xFFF8E1},
    {0xFFA726, 0xFFB74D, 0xFFCC80, 0xFFE0B2, 0xFFF3E0}, {0xFF7043, 0xFF8A65, 0xFFAB91, 0xFFCCBC, 0xFBE9E7},
    {0x8D6E63, 0xA1887F, 0xBCAAA4, 0xD7CCC8, 0xEFEBE9}, {0x78909C, 0x90A4AE, 0xB0BEC5, 0xCFD8DC, 0xECEFF1},
    {0xBDBDBD, 0xE0E0E0, 0xEEEEEE, 0xF5F5F5, 0xFAFAFA},
};

// Column 0 is level 1; higher levels are darker.
static const uint32_t palette_dark[][4] = {
    {0xE53935, 0xD32F2F, 0xC62828, 0xB71C1C}, {0xD81B60, 0xC2185B, 0xAD1457, 0x880E4F},
    {0x8E24AA, 0x7B1FA2, 0x6A1B9A, 0x4A148C}, {0x5E35B1, 0x512DA8, 0x4527A0, 0x311B92},
    {0x3949AB, 0x303F9F, 0x283593, 0x1A237E}, {0x1E88E5, 0x1976D2, 0x1565C0, 0x0D47A1},
    {0x039BE5, 0x0288D1, 0x0277BD, 0x01579B}, {0x00ACC1, 0x0097A7, 0x00838F, 0x006064},
    {0x00897B, 0x00796B, 0x00695C, 0x004D40}, {0x43A047, 0x388E3C, 0x2E7D32, 0x1B5E20},
    {0x7CB342, 0x689F38, 0x558B2F, 0x33691E}, {0xC0CA33, 0xAFB42B, 0x9E9D24, 0x827717},
    {0xFDD835, 0xFBC02D, 0xF9A825, 0xF57F17}, {0xFFB300, 0xFFA000, 0xFF8F00, 0xFF6F00},
    {0xFB8C00, 0xF57C00, 0xEF6C00, 0xE65100}, {0xF4511E, 0xE64A19, 0xD84315, 0xBF360C},
    {0x6D4C41, 0x5D4037, 0x4E342E, 0x3E2723}, {0x546E7A, 0x455A64, 0x37474F, 0x263238},
    {0x757575, 0x616161, 0x424242, 0x212121},
};

lv_color_t lv_palette_main(lv_palette_t p)
{
    // LV_PALETTE_NONE (0xff) is caught here as well.
    if(p >= _LV_PALETTE_LAST) return lv_color_black();
    return lv_color_hex(palette_main[p]);
}

lv_color_t lv_palette_lighten(lv_palette_t p, uint8_t lvl)
{
    if(p >= _LV_PALETTE_LAST || lvl < 1 || lvl > 5) return lv_color_black();
    // Level 3 of LV_PALETTE_RED reads row 0, column 2: 0xEF9A9A.
    return lv_color_hex(palette_light[p][lvl - 1]);
}

lv_color_t lv_palette_darken(lv_palette_t p, uint8_t lvl)
{
    if(p >= _LV_PALETTE_LAST || lvl < 1 || lvl > 4) return lv_color_black();
    return lv_color_hex(palette_dark[p][lvl - 1]);
}

// LV_OPA_50 is the neutral point, and twice the distance from it becomes the mixing strength: ten
// steps below darkens with 20.
lv_color_t lv_color_change_lightness(lv_color_t c, lv_opa_t lvl)
{
    if(lvl == LV_OPA_50) return c;
    if(lvl < LV_OPA_50) return lv_color_darken(c, (lv_opa_t)((LV_OPA_50 - lvl) * 2));
    return lv_color_lighten(c, (lv_opa_t)((lvl - LV_OPA_50) * 2));
}

// Takes h in degrees (0 to 360) and s and v in percent. Pure green (120, 100, 100) scales to h =
// 85, giving region 1 and remainder 252, so r = 3, g = 255, b = 0.
lv_color_t lv_color_hsv_to_rgb(uint16_t h, uint8_t s, uint8_t v)
{
    // 360 * 255 is 91800, which needs more than 16 bits.
    h = (uint16_t)((uint32_t)h * 255 / 360);
    // Percentages must stay within 100: 101 would scale to 257 and wrap to 1.
    s = (uint8_t)((uint16_t)s * 255 / 100);
    v = (uint8_t)((uint16_t)v * 255 / 100);
    uint8_t r, g, b;
    if(s == 0) return lv_color_make(v, v, v);
    // The hue circle is cut into six sectors of 43 steps; the offset inside one, at most 42, times
    // 6 still fits a byte (252).
    uint8_t region = (uint8_t)(h / 43);
    uint8_t remainder = (uint8_t)((h - (region * 43)) * 6);
    uint8_t p = (uint8_t)((v * (255 - s)) >> 8);
    uint8_t q = (uint8_t)((v * (255 - ((s * remainder) >> 8))) >> 8);
    uint8_t t = (uint8_t)((v * (255 - ((s * (255 - remainder)) >> 8))) >> 8);
    switch(region) {
        case 0: r = v; g = t; b = p; break;
        case 1: r = q; g = v; b = p; break;
        case 2: r = p; g = v; b = t; break;
        case 3: r = p; g = q; b = v; break;
        case 4: r = t; g = p; b = v; break;
        default: r = v; g = p; b = q; break;
    }
    return lv_color_make(r, g, b);
}

void lv_color_filter_dsc_init(lv_color_filter_dsc_t * dsc, lv_color_filter_cb_t cb)
{
    // The user data is cleared, so a caller that needs it sets it after this call.
    dsc->filter_cb = cb;
    dsc->user_data = nullptr;
}

} // extern "C"
