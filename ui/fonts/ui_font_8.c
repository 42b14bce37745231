/*******************************************************************************
 * Size: 8 px
 * Bpp: 4
 * Opts: --size 8 --bpp 4 --format lvgl --no-compress --force-fast-kern-format --lv-font-name ui_font_8 --font Roboto-Regular.ttf -r 0x20-0x7E,0xB0-0xB3,0xB5,0xC4,0xD6,0xDC,0xDF,0xE4,0xF6,0xFC,0x2022 --font DejaVuSans.ttf -r 0x1E9E,0x2300 --font fa-solid-900.ttf -r 0xF00C,0xF00D,0xF013,0xF053,0xF054,0xF067,0xF068,0xF077,0xF078,0xF11C,0xF55A,0xF3BE=>0xF8A2
 ******************************************************************************/

#include "lvgl.h"

/*-----------------
 *    BITMAPS
 *----------------*/

/*Store the image of the glyphs*/
static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {
    /* U+0020 " " */

    /* U+0021 "!" */
    0x56, 0x56, 0x55, 0x34, 0x34,

    /* U+0022 "\"" */
    0x77, 0x25, 0x50,

    /* U+0023 "#" */
    0x0, 0x85, 0x21, 0xaa, 0xc6, 0x5, 0x28, 0x4,
    0xc8, 0xc4, 0x9, 0x35, 0x0,

    /* U+0024 "$" */
    0x0, 0x0, 0x0, 0x1b, 0x0, 0x2b, 0x5b, 0x4,
    0x80, 0x50, 0x9, 0xb3, 0x1, 0x1, 0xc0, 0x67,
    0x2c, 0x0, 0x6c, 0x20, 0x0, 0x10, 0x0,

    /* U+0025 "%" */
    0x66, 0x70, 0x20, 0x36, 0x48, 0x10, 0x0, 0x58,
    0x71, 0x2, 0x78, 0x17, 0x3, 0x7, 0x84,

    /* U+0026 "&" */
    0xb, 0x96, 0x0, 0xb6, 0x50, 0x1a, 0xb0, 0x48,
    0x33, 0xc6, 0x3a, 0x9a, 0x80,

    /* U+0027 "'" */
    0x96,

    /* U+0028 "(" */
    0x3, 0x50, 0xa0, 0x46, 0x7, 0x40, 0x64, 0x3,
    0x70, 0x9, 0x0, 0x14,

    /* U+0029 ")" */
    0x70, 0x1, 0x90, 0xa, 0x0, 0x82, 0x8, 0x20,
    0xa0, 0x37, 0x5, 0x0,

    /* U+002A "*" */
    0x8, 0x0, 0x6d, 0x92, 0x37, 0x80, 0x0, 0x0,

    /* U+002B "+" */
    0x1, 0x80, 0x0, 0x1a, 0x0, 0x6a, 0xda, 0x20,
    0x1a, 0x0,

    /* U+002C "," */
    0x82, 0x70,

    /* U+002D "-" */
    0x78, 0x0,

    /* U+002E "." */
    0x44,

    /* U+002F "/" */
    0x0, 0x90, 0x3, 0x60, 0x9, 0x0, 0x18, 0x0,
    0x72, 0x0, 0x40, 0x0,

    /* U+0030 "0" */
    0x1a, 0x97, 0x7, 0x30, 0xb0, 0x82, 0xb, 0x7,
    0x40, 0xb0, 0x1a, 0x97, 0x0,

    /* U+0031 "1" */
    0x18, 0xb1, 0xb, 0x0, 0xb0, 0xb, 0x0, 0xb0,

    /* U+0032 "2" */
    0x3a, 0x98, 0x4, 0x10, 0xb0, 0x0, 0x65, 0x0,
    0x76, 0x0, 0x6c, 0x88, 0x10,

    /* U+0033 "3" */
    0x3a, 0x97, 0x31, 0xb, 0x3, 0xb7, 0x30, 0xb,
    0x3a, 0x98,

    /* U+0034 "4" */
    0x0, 0x98, 0x0, 0x68, 0x80, 0x28, 0x38, 0x9,
    0x9a, 0xc2, 0x0, 0x38, 0x0,

    /* U+0035 "5" */
    0xd, 0xaa, 0x1, 0xc9, 0x60, 0x0, 0xb, 0x12,
    0x30, 0x91, 0xa, 0x98, 0x0,

    /* U+0036 "6" */
    0x7, 0x82, 0x3, 0xc9, 0x50, 0x65, 0xb, 0x6,
    0x50, 0xa0, 0xa, 0x97, 0x0,

    /* U+0037 "7" */
    0x69, 0x9d, 0x10, 0x2, 0x90, 0x0, 0x91, 0x0,
    0x28, 0x0, 0xa, 0x10, 0x0,

    /* U+0038 "8" */
    0x2b, 0x97, 0x5, 0x60, 0xb0, 0x1d, 0xb7, 0x7,
    0x30, 0xb0, 0x3a, 0x99, 0x0,

    /* U+0039 "9" */
    0x3a, 0x95, 0x83, 0xb, 0x19, 0x8d, 0x0, 0x2b,
    0x7, 0xa2,

    /* U+003A ":" */
    0x43, 0x0, 0x0, 0x43,

    /* U+003B ";" */
    0x52, 0x0, 0x0, 0x52, 0x91, 0x0,

    /* U+003C "<" */
    0x2, 0x85, 0x8a, 0x10, 0x7, 0xa3, 0x0, 0x1,

    /* U+003D "=" */
    0x39, 0x97, 0x0, 0x0, 0x39, 0x97,

    /* U+003E ">" */
    0x58, 0x20, 0x1, 0x8a, 0x3a, 0x71, 0x10, 0x0,

    /* U+003F "?" */
    0x5a, 0xb3, 0x20, 0x66, 0x2, 0x90, 0x4, 0x10,
    0x6, 0x10,

    /* U+0040 "@" */
    0x3, 0x9f, 0xf7, 0x1, 0x87, 0x29, 0x26, 0x72,
    0x90, 0x90, 0x77, 0x19, 0x9, 0x8, 0x36, 0x77,
    0x97, 0x40, 0x57, 0x75, 0x0,

    /* U+0041 "A" */
    0x0, 0xe2, 0x0, 0x5, 0x79, 0x0, 0xb, 0xa,
    0x10, 0x3c, 0x9b, 0x70, 0xa1, 0x0, 0xc0,

    /* U+0042 "B" */
    0x5c, 0x9b, 0x15, 0x60, 0x74, 0x5b, 0x9c, 0x15,
    0x60, 0x47, 0x5b, 0x9b, 0x20,

    /* U+0043 "C" */
    0x9, 0x9a, 0x46, 0x60, 0x7, 0x83, 0x0, 0x6,
    0x60, 0x7, 0x9, 0x9a, 0x40,

    /* U+0044 "D" */
    0x5c, 0x99, 0x15, 0x60, 0x39, 0x56, 0x0, 0xb5,
    0x60, 0x39, 0x5b, 0x99, 0x10,

    /* U+0045 "E" */
    0x5c, 0x99, 0x25, 0x60, 0x0, 0x5b, 0x97, 0x5,
    0x60, 0x0, 0x5b, 0x99, 0x20,

    /* U+0046 "F" */
    0x5c, 0x99, 0x15, 0x60, 0x0, 0x5b, 0x97, 0x5,
    0x60, 0x0, 0x56, 0x0, 0x0,

    /* U+0047 "G" */
    0x9, 0x9a, 0x55, 0x60, 0x4, 0x83, 0x19, 0xa5,
    0x60, 0xc, 0x9, 0x99, 0x70,

    /* U+0048 "H" */
    0x56, 0x0, 0xb0, 0x56, 0x0, 0xb0, 0x5b, 0x99,
    0xe0, 0x56, 0x0, 0xb0, 0x56, 0x0, 0xb0,

    /* U+0049 "I" */
    0x47, 0x47, 0x47, 0x47, 0x47,

    /* U+004A "J" */
    0x0, 0xc, 0x0, 0xc, 0x0, 0xc, 0x50, 0xb,
    0x5a, 0xa5,

    /* U+004B "K" */
    0x56, 0x8, 0x50, 0x56, 0x95, 0x0, 0x5d, 0xc0,
    0x0, 0x57, 0x3a, 0x0, 0x56, 0x5, 0x90,

    /* U+004C "L" */
    0x56, 0x0, 0x5, 0x60, 0x0, 0x56, 0x0, 0x5,
    0x60, 0x0, 0x5b, 0x99, 0x0,

    /* U+004D "M" */
    0x5d, 0x0, 0xd, 0x55, 0xc4, 0x4, 0xc5, 0x56,
    0x90, 0x96, 0x55, 0x67, 0x47, 0x65, 0x56, 0x1d,
    0x16, 0x50,

    /* U+004E "N" */
    0x5c, 0x0, 0xb0, 0x5b, 0x80, 0xb0, 0x56, 0x94,
    0xb0, 0x56, 0xb, 0xc0, 0x56, 0x2, 0xf0,

    /* U+004F "O" */
    0x9, 0x9a, 0x40, 0x56, 0x0, 0xc0, 0x83, 0x0,
    0xb0, 0x56, 0x0, 0xc0, 0x9, 0x9a, 0x40,

    /* U+0050 "P" */
    0x5c, 0x9a, 0x45, 0x60, 0x1b, 0x5b, 0x89, 0x35,
    0x60, 0x0, 0x56, 0x0, 0x0,

    /* U+0051 "Q" */
    0x9, 0x9a, 0x30, 0x65, 0x0, 0xb0, 0x83, 0x0,
    0xb0, 0x65, 0x0, 0xb0, 0x9, 0x9c, 0x40, 0x0,
    0x2, 0x80,

    /* U+0052 "R" */
    0x5c, 0x9a, 0x25, 0x60, 0x47, 0x5b, 0x9b, 0x15,
    0x60, 0xb0, 0x56, 0x4, 0x80,

    /* U+0053 "S" */
    0x2a, 0x8a, 0x16, 0x60, 0x23, 0x7, 0x97, 0x5,
    0x10, 0x65, 0x3a, 0x9a, 0x20,

    /* U+0054 "T" */
    0x79, 0xe9, 0x50, 0xc, 0x0, 0x0, 0xc0, 0x0,
    0xc, 0x0, 0x0, 0xc0, 0x0,

    /* U+0055 "U" */
    0x74, 0x1, 0xa7, 0x40, 0x1a, 0x74, 0x1, 0xa6,
    0x50, 0x29, 0x1a, 0x9a, 0x20,

    /* U+0056 "V" */
    0xa2, 0x1, 0xb4, 0x80, 0x65, 0xb, 0xb, 0x0,
    0x68, 0x80, 0x0, 0xe1, 0x0,

    /* U+0057 "W" */
    0xa1, 0xd, 0x10, 0xb5, 0x63, 0xb6, 0x38, 0x1a,
    0x82, 0x97, 0x30, 0xba, 0x9, 0xb0, 0x8, 0x70,
    0x4a, 0x0,

    /* U+0058 "X" */
    0x58, 0x7, 0x60, 0xa6, 0xa0, 0x2, 0xf2, 0x0,
    0xa6, 0xa0, 0x67, 0x7, 0x70,

    /* U+0059 "Y" */
    0x93, 0x6, 0x61, 0xb1, 0xb0, 0x6, 0xd2, 0x0,
    0xc, 0x0, 0x0, 0xc0, 0x0,

    /* U+005A "Z" */
    0x59, 0x9e, 0x40, 0x4, 0x90, 0x2, 0xb0, 0x0,
    0xb1, 0x0, 0x9b, 0x99, 0x40,

    /* U+005B "[" */
    0x59, 0x6, 0x40, 0x64, 0x6, 0x40, 0x64, 0x6,
    0x40, 0x64, 0x5, 0x90,

    /* U+005C "\\" */
    0x91, 0x0, 0x37, 0x0, 0xa, 0x0, 0x5, 0x50,
    0x0, 0xa0, 0x0, 0x40,

    /* U+005D "]" */
    0x86, 0x38, 0x38, 0x38, 0x38, 0x38, 0x38, 0x96,

    /* U+005E "^" */
    0x5, 0x0, 0x1c, 0x60, 0x82, 0xa0,

    /* U+005F "_" */
    0x88, 0x85,

    /* U+0060 "`" */
    0x47,

    /* U+0061 "a" */
    0x3a, 0x96, 0x17, 0x7b, 0x83, 0xb, 0x4b, 0x9b,

    /* U+0062 "b" */
    0x74, 0x0, 0x7, 0xb9, 0x80, 0x74, 0xb, 0x7,
    0x40, 0xa0, 0x7a, 0x98, 0x0,

    /* U+0063 "c" */
    0x2a, 0xa7, 0x82, 0x4, 0x82, 0x3, 0x2a, 0x97,

    /* U+0064 "d" */
    0x0, 0xb, 0x2b, 0x9d, 0x82, 0xb, 0x82, 0xb,
    0x2b, 0x9d,

    /* U+0065 "e" */
    0x19, 0x97, 0x89, 0x8a, 0x94, 0x0, 0x2a, 0x97,

    /* U+0066 "f" */
    0x7, 0x71, 0xa0, 0x7d, 0x41, 0xa0, 0x1a, 0x1,
    0xa0,

    /* U+0067 "g" */
    0x2b, 0x9d, 0x83, 0xb, 0x83, 0xb, 0x2b, 0x9d,
    0x18, 0x97,

    /* U+0068 "h" */
    0x74, 0x0, 0x7a, 0xa8, 0x74, 0xb, 0x74, 0xb,
    0x74, 0xb,

    /* U+0069 "i" */
    0x43, 0x65, 0x65, 0x65, 0x65,

    /* U+006A "j" */
    0x4, 0x30, 0x64, 0x6, 0x40, 0x64, 0x6, 0x42,
    0xb2,

    /* U+006B "k" */
    0x74, 0x0, 0x7, 0x48, 0x60, 0x7b, 0x70, 0x7,
    0x8b, 0x0, 0x74, 0x39, 0x0,

    /* U+006C "l" */
    0x65, 0x65, 0x65, 0x65, 0x65,

    /* U+006D "m" */
    0x7a, 0x8a, 0x8a, 0x37, 0x40, 0xc0, 0x47, 0x74,
    0xb, 0x4, 0x77, 0x40, 0xb0, 0x47,

    /* U+006E "n" */
    0x7a, 0x88, 0x74, 0xb, 0x74, 0xb, 0x74, 0xb,

    /* U+006F "o" */
    0x1a, 0x98, 0x8, 0x20, 0x91, 0x82, 0x9, 0x11,
    0xa9, 0x80,

    /* U+0070 "p" */
    0x7a, 0x88, 0x7, 0x40, 0xa0, 0x74, 0xb, 0x7,
    0xa9, 0x80, 0x74, 0x0, 0x0,

    /* U+0071 "q" */
    0x2b, 0x8d, 0x82, 0xb, 0x82, 0xb, 0x2a, 0x8d,
    0x0, 0xb,

    /* U+0072 "r" */
    0x0, 0x7, 0xb5, 0x74, 0x7, 0x40, 0x74, 0x0,

    /* U+0073 "s" */
    0x3a, 0xa5, 0x49, 0x32, 0x22, 0x69, 0x4a, 0xa6,

    /* U+0074 "t" */
    0x38, 0x9, 0xc2, 0x38, 0x2, 0x80, 0x1b, 0x30,

    /* U+0075 "u" */
    0x74, 0xb, 0x74, 0xb, 0x74, 0xb, 0x3b, 0x9c,

    /* U+0076 "v" */
    0xa1, 0x28, 0x46, 0x82, 0xa, 0xa0, 0x8, 0x60,

    /* U+0077 "w" */
    0xa0, 0x77, 0xa, 0x64, 0x9a, 0x45, 0x1b, 0x77,
    0xa1, 0xc, 0x22, 0xb0,

    /* U+0078 "x" */
    0x75, 0x66, 0xa, 0xa0, 0xa, 0xa0, 0x75, 0x57,

    /* U+0079 "y" */
    0xa1, 0x47, 0x47, 0x91, 0xb, 0x90, 0x8, 0x40,
    0x69, 0x0,

    /* U+007A "z" */
    0x59, 0xc7, 0x2, 0xb0, 0xb, 0x10, 0x8b, 0x86,

    /* U+007B "{" */
    0x0, 0x0, 0x74, 0xb, 0x0, 0xb0, 0x96, 0x0,
    0xb0, 0xb, 0x0, 0x74, 0x0, 0x0,

    /* U+007C "|" */
    0x54, 0x54, 0x54, 0x54, 0x54, 0x54, 0x22,

    /* U+007D "}" */
    0x0, 0x8, 0x30, 0x29, 0x1, 0xa0, 0xa, 0x40,
    0xa0, 0x29, 0x8, 0x30, 0x0, 0x0,

    /* U+007E "~" */
    0x18, 0x70, 0x74, 0x23, 0x95,

    /* U+00B0 "°" */
    0x36, 0x33, 0x73,

    /* U+00B1 "±" */
    0x0, 0x40, 0x1, 0x80, 0x59, 0xc8, 0x1, 0x80,
    0x48, 0x86,

    /* U+00B2 "²" */
    0x79, 0x50, 0x73, 0x7b, 0x50,

    /* U+00B3 "³" */
    0x69, 0x50, 0x95, 0x68, 0x60,

    /* U+00B5 "µ" */
    0x65, 0xb, 0x65, 0xb, 0x65, 0xb, 0x6c, 0x8d,
    0x65, 0x0,

    /* U+00C4 "Ä" */
    0x5, 0x17, 0x0, 0x0, 0x0, 0x0, 0x0, 0xe2,
    0x0, 0x5, 0x79, 0x0, 0xb, 0xa, 0x10, 0x3c,
    0x9b, 0x70, 0xa1, 0x0, 0xc0,

    /* U+00D6 "Ö" */
    0x4, 0x27, 0x0, 0x0, 0x0, 0x0, 0x9, 0x9a,
    0x40, 0x56, 0x0, 0xc0, 0x83, 0x0, 0xb0, 0x56,
    0x0, 0xc0, 0x9, 0x9a, 0x40,

    /* U+00DC "Ü" */
    0x6, 0x17, 0x0, 0x0, 0x0, 0x74, 0x1, 0xa7,
    0x40, 0x1a, 0x74, 0x1, 0xa6, 0x50, 0x29, 0x1a,
    0x9a, 0x20,

    /* U+00DF "ß" */
    0x2b, 0xa4, 0x7, 0x44, 0x60, 0x74, 0x93, 0x7,
    0x40, 0xa3, 0x75, 0x7a, 0x30,

    /* U+00E4 "ä" */
    0x7, 0x25, 0x3a, 0x96, 0x17, 0x7b, 0x83, 0xb,
    0x4b, 0x9b,

    /* U+00F6 "ö" */
    0x7, 0x25, 0x1, 0xa9, 0x80, 0x82, 0x9, 0x18,
    0x20, 0x91, 0x1a, 0x98, 0x0,

    /* U+00FC "ü" */
    0x7, 0x34, 0x74, 0xb, 0x74, 0xb, 0x74, 0xb,
    0x3b, 0x9c,

    /* U+1E9E "ẞ" */
    0x7, 0xbb, 0x50, 0x1b, 0xa, 0xc0, 0x48, 0x67,
    0x0, 0x47, 0x4d, 0x50, 0x47, 0x2, 0xb7, 0x47,
    0x0, 0x2a, 0x47, 0x7a, 0xa3,

    /* U+2022 "•" */
    0x27, 0x5, 0xe0,

    /* U+2300 "⌀" */
    0x0, 0x0, 0x1, 0x98, 0xa5, 0x80, 0x67, 0x68,
    0x85, 0x26, 0x6a, 0x89, 0x0, 0x0, 0x0,

    /* U+F00C "" */
    0x0, 0x0, 0x0, 0x9a, 0x0, 0x0, 0x9, 0xfa,
    0xa9, 0x0, 0x9f, 0xa0, 0xaf, 0x99, 0xfa, 0x0,
    0xa, 0xff, 0xa0, 0x0, 0x0, 0x99, 0x0, 0x0,

    /* U+F00D "" */
    0x63, 0x0, 0x72, 0xcf, 0x4a, 0xf5, 0x1d, 0xff,
    0x60, 0xa, 0xff, 0x30, 0xaf, 0x7d, 0xf3, 0x96,
    0x1, 0xb3,

    /* U+F013 "" */
    0x0, 0xc, 0xc0, 0x0, 0x18, 0x8f, 0xf8, 0x81,
    0x8f, 0xfe, 0xef, 0xf8, 0x2f, 0xe0, 0xe, 0xf2,
    0x2f, 0xe0, 0xe, 0xf2, 0x8f, 0xfe, 0xef, 0xf8,
    0x18, 0x8f, 0xf8, 0x81, 0x0, 0xc, 0xc0, 0x0,

    /* U+F053 "" */
    0x0, 0x6, 0x20, 0x7, 0xf4, 0x7, 0xf5, 0x5,
    0xf5, 0x0, 0x2e, 0xb0, 0x0, 0x2e, 0xb0, 0x0,
    0x2e, 0x60, 0x0, 0x10,

    /* U+F054 "" */
    0x26, 0x0, 0x4, 0xf6, 0x0, 0x5, 0xf6, 0x0,
    0x6, 0xf5, 0x0, 0xbe, 0x20, 0xbe, 0x10, 0x6e,
    0x10, 0x0, 0x10, 0x0,

    /* U+F067 "" */
    0x0, 0x4, 0x0, 0x0, 0x3, 0xf3, 0x0, 0x0,
    0x4f, 0x40, 0x7, 0x8a, 0xfa, 0x87, 0xef, 0xff,
    0xff, 0xe0, 0x4, 0xf4, 0x0, 0x0, 0x4f, 0x40,
    0x0, 0x1, 0xb1, 0x0,

    /* U+F068 "" */
    0x78, 0x88, 0x88, 0x7e, 0xff, 0xff, 0xfe,

    /* U+F077 "" */
    0x0, 0x0, 0x0, 0x0, 0x4, 0xe4, 0x0, 0x4,
    0xfc, 0xf4, 0x4, 0xf8, 0x8, 0xf4, 0xb8, 0x0,
    0x8, 0xb0, 0x0, 0x0, 0x0,

    /* U+F078 "" */
    0x0, 0x0, 0x0, 0xb, 0x80, 0x0, 0x8b, 0x4f,
    0x80, 0x8f, 0x40, 0x4f, 0xcf, 0x40, 0x0, 0x4e,
    0x40, 0x0, 0x0, 0x0, 0x0,

    /* U+F11C "" */
    0xdf, 0xff, 0xff, 0xff, 0xdf, 0x18, 0x81, 0x88,
    0x1f, 0xfe, 0xaa, 0xca, 0xae, 0xff, 0xea, 0xac,
    0xaa, 0xef, 0xf1, 0x80, 0x0, 0x81, 0xfd, 0xff,
    0xff, 0xff, 0xfd,

    /* U+F55A "" */
    0x0, 0xaf, 0xff, 0xff, 0xfc, 0x0, 0xaf, 0xf9,
    0xbc, 0x9f, 0xf0, 0xaf, 0xff, 0xc1, 0x1b, 0xff,
    0xa, 0xff, 0xfc, 0x11, 0xbf, 0xf0, 0xa, 0xff,
    0x9b, 0xc9, 0xff, 0x0, 0xa, 0xff, 0xff, 0xff,
    0xc0,

    /* U+F8A2 "" */
    0x7f, 0xfd, 0x0, 0x3, 0x8d, 0x0, 0x0, 0x6d,
    0x0, 0x0, 0x6d, 0x0, 0x0, 0x6d, 0x0, 0x5,
    0xbe, 0x70, 0x5, 0xff, 0xc0, 0x0, 0x6c, 0x0
};

/*---------------------
 *  GLYPH DESCRIPTION
 *--------------------*/

static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id = 0 reserved */,
    {.bitmap_index = 0, .adv_w = 32, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 0, .adv_w = 33, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 5, .adv_w = 41, .box_w = 3, .box_h = 2, .ofs_x = 0, .ofs_y = 3},
    {.bitmap_index = 8, .adv_w = 79, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 21, .adv_w = 72, .box_w = 5, .box_h = 9, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 44, .adv_w = 94, .box_w = 6, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 59, .adv_w = 80, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 72, .adv_w = 22, .box_w = 1, .box_h = 2, .ofs_x = 0, .ofs_y = 3},
    {.bitmap_index = 73, .adv_w = 44, .box_w = 3, .box_h = 8, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 85, .adv_w = 45, .box_w = 3, .box_h = 8, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 97, .adv_w = 55, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 1},
    {.bitmap_index = 105, .adv_w = 73, .box_w = 5, .box_h = 4, .ofs_x = 0, .ofs_y = 1},
    {.bitmap_index = 115, .adv_w = 25, .box_w = 2, .box_h = 2, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 117, .adv_w = 35, .box_w = 3, .box_h = 1, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 119, .adv_w = 34, .box_w = 2, .box_h = 1, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 120, .adv_w = 53, .box_w = 4, .box_h = 6, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 132, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 145, .adv_w = 72, .box_w = 3, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 153, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 166, .adv_w = 72, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 176, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 189, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 202, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 215, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 228, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 241, .adv_w = 72, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 251, .adv_w = 31, .box_w = 2, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 255, .adv_w = 27, .box_w = 2, .box_h = 6, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 261, .adv_w = 65, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 269, .adv_w = 70, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 1},
    {.bitmap_index = 275, .adv_w = 67, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 283, .adv_w = 61, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 293, .adv_w = 115, .box_w = 7, .box_h = 6, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 314, .adv_w = 84, .box_w = 6, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 329, .adv_w = 80, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 342, .adv_w = 83, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 355, .adv_w = 84, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 368, .adv_w = 73, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 381, .adv_w = 71, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 394, .adv_w = 87, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 407, .adv_w = 91, .box_w = 6, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 422, .adv_w = 35, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 427, .adv_w = 71, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 437, .adv_w = 80, .box_w = 6, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 452, .adv_w = 69, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 465, .adv_w = 112, .box_w = 7, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 483, .adv_w = 91, .box_w = 6, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 498, .adv_w = 88, .box_w = 6, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 513, .adv_w = 81, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 526, .adv_w = 88, .box_w = 6, .box_h = 6, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 544, .adv_w = 79, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 557, .adv_w = 76, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 570, .adv_w = 76, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 583, .adv_w = 83, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 596, .adv_w = 82, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 609, .adv_w = 114, .box_w = 7, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 627, .adv_w = 80, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 640, .adv_w = 77, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 653, .adv_w = 77, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 666, .adv_w = 34, .box_w = 3, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 678, .adv_w = 53, .box_w = 4, .box_h = 6, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 690, .adv_w = 34, .box_w = 2, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 698, .adv_w = 54, .box_w = 4, .box_h = 3, .ofs_x = 0, .ofs_y = 3},
    {.bitmap_index = 704, .adv_w = 58, .box_w = 4, .box_h = 1, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 706, .adv_w = 40, .box_w = 2, .box_h = 1, .ofs_x = 0, .ofs_y = 5},
    {.bitmap_index = 707, .adv_w = 70, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 715, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 728, .adv_w = 67, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 736, .adv_w = 72, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 746, .adv_w = 68, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 754, .adv_w = 45, .box_w = 3, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 763, .adv_w = 72, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 773, .adv_w = 71, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 783, .adv_w = 31, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 788, .adv_w = 31, .box_w = 3, .box_h = 6, .ofs_x = -1, .ofs_y = -1},
    {.bitmap_index = 797, .adv_w = 65, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 810, .adv_w = 31, .box_w = 2, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 815, .adv_w = 112, .box_w = 7, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 829, .adv_w = 71, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 837, .adv_w = 73, .box_w = 5, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 847, .adv_w = 72, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 860, .adv_w = 73, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 870, .adv_w = 43, .box_w = 3, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 878, .adv_w = 66, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 886, .adv_w = 42, .box_w = 3, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 894, .adv_w = 71, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 902, .adv_w = 62, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 910, .adv_w = 96, .box_w = 6, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 922, .adv_w = 64, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 930, .adv_w = 61, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 940, .adv_w = 64, .box_w = 4, .box_h = 4, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 948, .adv_w = 43, .box_w = 3, .box_h = 9, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 962, .adv_w = 31, .box_w = 2, .box_h = 7, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 969, .adv_w = 43, .box_w = 3, .box_h = 9, .ofs_x = 0, .ofs_y = -2},
    {.bitmap_index = 983, .adv_w = 87, .box_w = 5, .box_h = 2, .ofs_x = 0, .ofs_y = 1},
    {.bitmap_index = 988, .adv_w = 48, .box_w = 3, .box_h = 2, .ofs_x = 0, .ofs_y = 3},
    {.bitmap_index = 991, .adv_w = 68, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1001, .adv_w = 47, .box_w = 3, .box_h = 3, .ofs_x = 0, .ofs_y = 3},
    {.bitmap_index = 1006, .adv_w = 47, .box_w = 3, .box_h = 3, .ofs_x = 0, .ofs_y = 3},
    {.bitmap_index = 1011, .adv_w = 73, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 1021, .adv_w = 84, .box_w = 6, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1042, .adv_w = 88, .box_w = 6, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1063, .adv_w = 83, .box_w = 5, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1081, .adv_w = 76, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1094, .adv_w = 70, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1104, .adv_w = 73, .box_w = 5, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1117, .adv_w = 71, .box_w = 4, .box_h = 5, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1127, .adv_w = 98, .box_w = 6, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1148, .adv_w = 43, .box_w = 3, .box_h = 2, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 1151, .adv_w = 77, .box_w = 5, .box_h = 6, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 1166, .adv_w = 128, .box_w = 8, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1190, .adv_w = 88, .box_w = 6, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1208, .adv_w = 128, .box_w = 8, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 1240, .adv_w = 80, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 1260, .adv_w = 80, .box_w = 5, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 1280, .adv_w = 112, .box_w = 7, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 1308, .adv_w = 112, .box_w = 7, .box_h = 2, .ofs_x = 0, .ofs_y = 2},
    {.bitmap_index = 1315, .adv_w = 112, .box_w = 7, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1336, .adv_w = 112, .box_w = 7, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1357, .adv_w = 144, .box_w = 9, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1384, .adv_w = 160, .box_w = 11, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 1417, .adv_w = 80, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1}
};

/*---------------------
 *  CHARACTER MAPPING
 *--------------------*/

static const uint16_t unicode_list_1[] = {
    0x0, 0x1, 0x2, 0x3, 0x5, 0x14, 0x26, 0x2c,
    0x2f, 0x34, 0x46, 0x4c, 0x1dee, 0x1f72, 0x2250, 0xef5c,
    0xef5d, 0xef63, 0xefa3, 0xefa4, 0xefb7, 0xefb8, 0xefc7, 0xefc8,
    0xf06c, 0xf4aa, 0xf7f2
};

/*Collect the unicode lists and glyph_id offsets*/
static const lv_font_fmt_txt_cmap_t cmaps[] =
{
    {
        .range_start = 32, .range_length = 95, .glyph_id_start = 1,
        .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY
    },
    {
        .range_start = 176, .range_length = 63475, .glyph_id_start = 96,
        .unicode_list = unicode_list_1, .glyph_id_ofs_list = NULL, .list_length = 27, .type = LV_FONT_FMT_TXT_CMAP_SPARSE_TINY
    }
};

/*-----------------
 *    KERNING
 *----------------*/

/*Map glyph_ids to kern left classes*/
static const uint8_t kern_left_class_mapping[] =
{
    0, 1, 0, 2, 0, 0, 0, 0,
    2, 3, 0, 0, 0, 4, 0, 4,
    5, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 6, 7, 8, 9, 10, 11,
    0, 12, 12, 13, 14, 15, 12, 12,
    9, 16, 17, 18, 0, 19, 13, 20,
    21, 22, 23, 24, 25, 0, 0, 0,
    0, 0, 26, 27, 28, 0, 29, 30,
    0, 31, 0, 0, 32, 0, 31, 31,
    33, 27, 0, 34, 0, 35, 0, 36,
    37, 38, 36, 39, 40, 0, 0, 0,
    0, 0, 0, 0, 0, 6, 9, 13,
    0, 26, 33, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0
};

/*Map glyph_ids to kern right classes*/
static const uint8_t kern_right_class_mapping[] =
{
    0, 1, 0, 2, 0, 0, 0, 3,
    2, 0, 4, 5, 0, 6, 7, 6,
    8, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    9, 0, 10, 0, 11, 0, 0, 0,
    11, 0, 0, 12, 0, 0, 0, 0,
    11, 0, 11, 0, 13, 14, 15, 16,
    17, 18, 19, 20, 0, 0, 21, 0,
    0, 0, 22, 0, 23, 23, 23, 24,
    23, 0, 0, 0, 0, 0, 25, 25,
    26, 25, 23, 27, 28, 29, 30, 31,
    32, 33, 31, 34, 0, 0, 35, 0,
    0, 0, 0, 0, 0, 10, 11, 15,
    0, 22, 26, 30, 0, 36, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0
};

/*Kern values between classes*/
static const int8_t kern_class_values[] =
{
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -2, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -7, 0, 0,
    0, 0, 0, 0, 0, -7, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -3, -4, 0, -1, -4, 0, -5,
    0, 0, 0, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 1,
    1, 0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -11, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, -14,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -7, 0, 0,
    0, 0, 0, 0, -4, 0, -1, 0,
    0, -8, -1, -5, -4, 0, -6, 0,
    0, 0, 0, 0, 0, -1, 0, 0,
    -1, -1, -3, -2, 0, 1, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -2, 0, -1,
    0, 0, -3, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, -2,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -2, 0, 0, 0, 0, 0, 0,
    -1, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, -1, 0,
    0, 0, 0, 0, 0, -6, 0, 0,
    0, -1, 0, 0, 0, -2, 0, -1,
    0, -1, -3, -1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 0, 0, 0, 0, 0, 0,
    0, 0, -1, -1, 0, -1, 0, 0,
    0, -1, -2, -1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -15, 0, 0,
    0, -11, 0, -16, 0, 1, 0, 0,
    0, 0, 0, 0, 0, -2, -1, 0,
    0, -1, -2, 0, 0, -1, -1, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 1, 0, 0,
    0, -2, 0, 0, 0, 1, -2, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, -4, 0, 0, 0, -2, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, -2, 0, -1, -2, 0, 0,
    0, -1, -2, -4, 0, 0, 0, 0,
    0, -21, 0, 0, 0, 0, 0, 0,
    0, 1, -4, 0, 0, -17, -3, -11,
    -9, 0, -15, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -3, -8, -6,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -20, 0, 0, 0, -9, 0, -12,
    0, 0, 0, 0, 0, -2, 0, -2,
    0, -1, -1, 0, 0, -1, 0, 0,
    1, 0, 1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -3, 0, -2,
    -1, 0, -2, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -5, 0, -1, 0, 0, -3, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    -2, 0, 0, 0, 0, -14, -14, 0,
    0, -5, -2, -15, -1, 1, 0, 1,
    1, 0, 1, 0, 0, -7, -6, 0,
    -7, -6, -5, -7, 0, -6, -4, -4,
    -5, -4, 0, 0, 0, 0, 0, 1,
    0, -14, -2, 0, 0, -5, -1, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    1, -3, -3, 0, 0, -3, -2, 0,
    0, -2, -1, 0, 0, 0, 1, 0,
    0, 0, 0, 1, 0, -8, -4, 0,
    0, -3, 0, 0, 0, 1, 0, 0,
    0, 0, 0, 0, 1, -2, -2, 0,
    0, -2, -1, 0, 0, -1, 0, 0,
    0, 0, 1, 0, 0, 0, 0, 0,
    0, 0, -3, 0, 0, 0, -2, 0,
    0, 0, 0, 1, 0, 0, 0, 0,
    0, 0, -2, 0, 0, -1, 0, 0,
    0, -1, -2, 0, 0, 0, 0, 0,
    0, 0, -2, 1, -3, -13, -3, 0,
    0, -6, -2, -6, -1, 1, -6, 1,
    1, 1, 1, 0, 1, -5, -4, -1,
    -2, -4, -2, -4, -1, -2, -1, 0,
    -1, -2, 1, -3, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 1, -2, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, -1, 0, 0, -1, 0, 0,
    0, -1, -2, -2, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, -1, 0, 0, -1, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -4, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, -1, 0, 0, 0, 0, 0,
    0, -2, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, -1, 0,
    -1, -1, 0, 0, 0, -1, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, -1, 0,
    0, 0, 0, 0, 0, 1, 0, 1,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, -1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 1, 0,
    0, -6, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, -1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -8, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, -1, 0,
    -1, -1, 0, 0, 0, 1, 0, 0,
    0, -8, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -2, -1, 1, 0, -1, 0, 0,
    3, 0, 1, 1, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 1, 0, 0,
    0, -7, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, -1, -1, 1, 0, -1, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, -8, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, -1, 0, 0, -1, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, -1, 0,
    0, -1, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, -1,
    0, 0, -1, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0
};

/*Collect the kern class' data in one place*/
static const lv_font_fmt_txt_kern_classes_t kern_classes =
{
    .class_pair_values   = kern_class_values,
    .left_class_mapping  = kern_left_class_mapping,
    .right_class_mapping = kern_right_class_mapping,
    .left_class_cnt      = 40,
    .right_class_cnt     = 36,
};

/*--------------------
 *  ALL CUSTOM DATA
 *--------------------*/

/*Store all the custom data of the font*/
static  lv_font_fmt_txt_glyph_cache_t cache;

/* Ties the tables together for LVGL's text-font functions: a code point goes through cmaps to a
   glyph id, which picks the entry in glyph_dsc and, through it, the bytes in glyph_bitmap.
   cmap_num must match the length of cmaps. At 4 bits per pixel "!" with its 2 x 5 box takes 40
   bits, so the next glyph starts at byte 5. The degree sign, 176, is entry 0 of the second range
   and becomes glyph 96. kern_classes = 1 selects the class table, 40 x 36 values; a kern_scale of
   16 leaves them unscaled. The cache is the one writable part. */
static const lv_font_fmt_txt_dsc_t font_dsc = {
    .glyph_bitmap = glyph_bitmap,
    .glyph_dsc = glyph_dsc,
    .cmaps = cmaps,
    .kern_dsc = &kern_classes,
    .kern_scale = 16,
    .cmap_num = 2,
    .bpp = 4,
    .kern_classes = 1,
    .bitmap_format = 0,
    .cache = &cache
};

/*-----------------
 *  PUBLIC FONT
 *----------------*/

/*Initialize a public general font descriptor*/
const lv_font_t ui_font_8 = {
    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,    /*Function pointer to get glyph's data*/
    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,    /*Function pointer to get glyph's bitmap*/
    .line_height = 9,          /*The maximum line height required by the font*/
    .base_line = 2,             /*Baseline measured from the bottom of the line*/
    .subpx = LV_FONT_SUBPX_NONE,
    .underline_position = -1,
    .underline_thickness = 0,
    .dsc = &font_dsc,          /*The custom font data. Will be accessed by `get_glyph_bitmap/dsc` */
    .fallback = NULL,
    .user_data = NULL,
};

