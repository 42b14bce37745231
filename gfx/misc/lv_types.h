/* Basic types shared by the whole graphics layer. */
#ifndef LV_TYPES_H
#define LV_TYPES_H

#include <stdint.h>
#include <stdbool.h>
#include <stddef.h>

#include "lv_conf.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Gives the graphics layer its version numbers, coordinates, colours and opacity levels as plain
   types, macros and inline helpers that share no state. A coordinate holds either pixels or a
   tagged size such as a percentage in one 16-bit number, so its kind must be tested before it is
   used as a length. Colours are packed RGB565, and the helpers convert, blend and rate them. */
#define LV_VERSION_MAJOR 8
#define LV_VERSION_MINOR 3
#define LV_VERSION_PATCH 11

#define LV_UNUSED(x) ((void)(x))
#define LV_ATTRIBUTE_FAST_MEM
#define LV_ATTRIBUTE_LARGE_CONST
#define LV_ATTRIBUTE_MEM_ALIGN
#define LV_ATTRIBUTE_IMG_UI_IMG

/* Result of an operation that may invalidate its object. */
typedef uint8_t lv_res_t;
enum {
    /* After this result the object may be gone, so an event handler returns without touching it
       again. */
    LV_RES_INV = 0, /* object deleted / action failed */
    LV_RES_OK = 1,
};

typedef uintptr_t lv_uintptr_t;

/* ---- coordinates ---- */
typedef int16_t lv_coord_t;

/* 8191, which leaves bits 13 and 14 free to tag the kind of value. */
#define LV_COORD_MAX ((lv_coord_t)((uint32_t)((uint32_t)1 << 13) - 1))
#define LV_COORD_MIN (-LV_COORD_MAX)
#define _LV_COORD_TYPE_SHIFT (13U)
#define _LV_COORD_TYPE_MASK (3 << _LV_COORD_TYPE_SHIFT)
#define _LV_COORD_TYPE_SPEC (1 << _LV_COORD_TYPE_SHIFT)
#define _LV_COORD_PLAIN(x) ((x) & ~_LV_COORD_TYPE_MASK)
#define LV_COORD_SET_SPEC(x) ((x) | _LV_COORD_TYPE_SPEC)
#define LV_COORD_IS_SPEC(x) ((((x) & _LV_COORD_TYPE_MASK) == _LV_COORD_TYPE_SPEC) ? true : false)
/* Negative pixels within the range have both tag bits set by two's complement (-1 is 0xFFFF), so
   both set or both clear means pixels, and bit 13 alone marks a special value. */
#define LV_COORD_IS_PX(x) ((((x) & _LV_COORD_TYPE_MASK) == 0) || (((x) & _LV_COORD_TYPE_MASK) == _LV_COORD_TYPE_MASK))
#define LV_COORD_IS_PCT(x) ((LV_COORD_IS_SPEC(x) && _LV_COORD_PLAIN(x) <= 2000) ? true : false)
#define LV_COORD_GET_PCT(x) (_LV_COORD_PLAIN(x) > 1000 ? 1000 - _LV_COORD_PLAIN(x) : _LV_COORD_PLAIN(x))
/* Negative percentages are stored above 1000: -20 becomes 1020 plus the tag, and LV_COORD_GET_PCT
   turns it back with 1000 - 1020 = -20. */
#define LV_PCT(x) (x < 0 ? LV_COORD_SET_SPEC(1000 - (x)) : LV_COORD_SET_SPEC(x))
/* 2001 lies just past the percentage limit of 2000, so LV_COORD_IS_PCT rejects it. */
#define LV_SIZE_CONTENT LV_COORD_SET_SPEC(2001)

typedef struct {
    lv_coord_t x;
    lv_coord_t y;
} lv_point_t;

typedef struct {
    lv_coord_t x1;
    lv_coord_t y1;
    lv_coord_t x2;
    lv_coord_t y2;
} lv_area_t;

/* ---- colours: RGB565, no byte swap ---- */
#ifndef LV_COLOR_DEPTH
#define LV_COLOR_DEPTH 16
#endif
#ifndef LV_COLOR_16_SWAP
#define LV_COLOR_16_SWAP 0
#endif

typedef union {
    struct {
        uint16_t blue : 5;
        uint16_t green : 6;
        uint16_t red : 5;
    } ch;
    uint16_t full;
} lv_color_t;

typedef lv_color_t lv_color16_t;

typedef union {
    struct {
        uint8_t blue;
        uint8_t green;
        uint8_t red;
        uint8_t alpha;
    } ch;
    uint32_t full;
} lv_color32_t;

typedef uint8_t lv_opa_t;
enum {
    LV_OPA_TRANSP = 0,
    LV_OPA_0 = 0,
    LV_OPA_10 = 25,
    LV_OPA_20 = 51,
    LV_OPA_30 = 76,
    LV_OPA_40 = 102,
    LV_OPA_50 = 127,
    LV_OPA_60 = 153,
    LV_OPA_70 = 178,
    LV_OPA_80 = 204,
    LV_OPA_90 = 229,
    LV_OPA_100 = 255,
    LV_OPA_COVER = 255,
};
#define LV_OPA_MIN 2
#define LV_OPA_MAX 253

#define LV_COLOR_SIZE 16
#define LV_COLOR_MAKE(r8, g8, b8) {{(uint8_t)(((b8) >> 3) & 0x1FU), (uint8_t)(((g8) >> 2) & 0x3FU), (uint8_t)(((r8) >> 3) & 0x1FU)}}

/* 8-bit channels to RGB565 by truncation. */
static inline lv_color_t lv_color_make(uint8_t r, uint8_t g, uint8_t b)
{
    lv_color_t c;
    c.full = (uint16_t)(((uint16_t)(r >> 3) << 11) | ((uint16_t)(g >> 2) << 5) | (uint16_t)(b >> 3));
    return c;
}

static inline lv_color_t lv_color_hex(uint32_t c)
{
    return lv_color_make((uint8_t)((c >> 16) & 0xFF), (uint8_t)((c >> 8) & 0xFF), (uint8_t)(c & 0xFF));
}

static inline lv_color_t lv_color_hex3(uint32_t c)
{
    /* Doubles each 4-bit digit: 0xF80 gives the channels 0xFF, 0x88 and 0x00. */
    return lv_color_make((uint8_t)(((c >> 4) & 0xF0) | ((c >> 8) & 0xF)), (uint8_t)((c & 0xF0) | ((c & 0xF0) >> 4)),
                         (uint8_t)((c & 0xF) | ((c & 0xF) << 4)));
}

static inline lv_color_t lv_color_white(void)
{
    lv_color_t c;
    c.full = 0xFFFF;
    return c;
}

static inline lv_color_t lv_color_black(void)
{
    lv_color_t c;
    c.full = 0x0000;
    return c;
}

static inline uint16_t lv_color_to16(lv_color_t c) { return c.full; }

static inline uint32_t lv_color_to32(lv_color_t c)
{
    /* 5/6-bit channels scaled to 8 bits the way the library does it. */
    lv_color32_t r;
    /* Full scale stays full scale: 31 * 263 + 7 = 8160, and 8160 >> 5 = 255. */
    r.ch.red = (uint8_t)((c.ch.red * 263 + 7) >> 5);
    r.ch.green = (uint8_t)((c.ch.green * 259 + 3) >> 6);
    r.ch.blue = (uint8_t)((c.ch.blue * 263 + 7) >> 5);
    r.ch.alpha = 0xFF;
    return r.full;
}

#define LV_COLOR_GET_R(c) ((c).ch.red)
#define LV_COLOR_GET_G(c) ((c).ch.green)
#define LV_COLOR_GET_B(c) ((c).ch.blue)
#define LV_COLOR_SET_R(c, v) ((c).ch.red = (uint8_t)((v) & 0x1FU))
#define LV_COLOR_SET_G(c, v) ((c).ch.green = (uint8_t)((v) & 0x3FU))
#define LV_COLOR_SET_B(c, v) ((c).ch.blue = (uint8_t)((v) & 0x1FU))

/* Mix two colours: mix 255 gives c1, 0 gives c2 (5-bit weight, rounds down). */
static inline lv_color_t lv_color_mix(lv_color_t c1, lv_color_t c2, uint8_t mix)
{
    /* Rounds 0..255 to a weight of 0..32, so 252 and above give all of c1, and 3 and below all of
       c2. */
    uint32_t m = ((uint32_t)mix + 4) >> 3;
    /* Moves green to the upper half so each channel has empty bits above it; one multiplication
       then blends all three, and the final mask drops what spills over. */
    uint32_t bg = ((uint32_t)c2.full | ((uint32_t)c2.full << 16)) & 0x7E0F81FU;
    uint32_t fg = ((uint32_t)c1.full | ((uint32_t)c1.full << 16)) & 0x7E0F81FU;
    uint32_t res = ((((fg - bg) * m) >> 5) + bg) & 0x7E0F81FU;
    lv_color_t r;
    r.full = (uint16_t)((res >> 16) | res);
    return r;
}

static inline uint8_t lv_color_brightness(lv_color_t c)
{
    uint32_t r = (uint32_t)(c.ch.red << 3), g = (uint32_t)(c.ch.green << 2), b = (uint32_t)(c.ch.blue << 3);
    /* The weights add up to 256; the low bits lost in RGB565 make white come out as 250, not 255. */
    return (uint8_t)((r * 77 + g * 151 + b * 28) >> 8);
}

#ifdef __cplusplus
}
#endif

#endif
