/* Image sources, image headers and the chain of image decoders.
 *
 * Defines lv_img_cf_t, lv_img_header_t, lv_img_dsc_t, lv_img_src_t with
 * lv_img_src_get_type(), and the colour-format helpers lv_img_cf_*.
 * Lifecycle: lv_init calls _lv_img_decoder_init() (forgets all decoders and
 * creates the built-in one) and then lv_bmp_init(); lv_deinit calls
 * _lv_img_decoder_deinit() before the memory pool goes away. Decoders live
 * in the memory pool; the newest decoder is asked first. */
#ifndef LV_IMG_DECODER_H
#define LV_IMG_DECODER_H

#include "../misc/lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Colour formats. */
enum {
    LV_IMG_CF_UNKNOWN = 0,

    LV_IMG_CF_RAW,              /* the file as it is; needs a custom decoder */
    LV_IMG_CF_RAW_ALPHA,        /* the same, with alpha */
    LV_IMG_CF_RAW_CHROMA_KEYED, /* the same, chroma keyed */

    LV_IMG_CF_TRUE_COLOR,              /* lv_color_t pixels */
    LV_IMG_CF_TRUE_COLOR_ALPHA,        /* lv_color_t pixels, each followed by an alpha byte */
    LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED, /* lv_color_t pixels; the chroma-key colour is transparent */

    LV_IMG_CF_INDEXED_1BIT,
    LV_IMG_CF_INDEXED_2BIT,
    LV_IMG_CF_INDEXED_4BIT,
    LV_IMG_CF_INDEXED_8BIT,

    LV_IMG_CF_ALPHA_1BIT,
    LV_IMG_CF_ALPHA_2BIT,
    LV_IMG_CF_ALPHA_4BIT,
    LV_IMG_CF_ALPHA_8BIT,

    LV_IMG_CF_RGB888,
    LV_IMG_CF_RGBA8888,
    LV_IMG_CF_RGBX8888,
    LV_IMG_CF_RGB565,
    LV_IMG_CF_RGBA5658,
    LV_IMG_CF_RGB565A8,

    LV_IMG_CF_RESERVED_15,
    LV_IMG_CF_RESERVED_16,
    LV_IMG_CF_RESERVED_17,
    LV_IMG_CF_RESERVED_18,
    LV_IMG_CF_RESERVED_19,
    LV_IMG_CF_RESERVED_20,
    LV_IMG_CF_RESERVED_21,
    LV_IMG_CF_RESERVED_22,
    LV_IMG_CF_RESERVED_23,

    LV_IMG_CF_USER_ENCODED_0,
    LV_IMG_CF_USER_ENCODED_1,
    LV_IMG_CF_USER_ENCODED_2,
    LV_IMG_CF_USER_ENCODED_3,
    LV_IMG_CF_USER_ENCODED_4,
    LV_IMG_CF_USER_ENCODED_5,
    LV_IMG_CF_USER_ENCODED_6,
    LV_IMG_CF_USER_ENCODED_7,
};
typedef uint8_t lv_img_cf_t;

/* Bytes per pixel of TRUE_COLOR_ALPHA. */
#define LV_IMG_PX_SIZE_ALPHA_BYTE 3

/* Four bytes; the first byte is below 0x20, which tells a descriptor from a path or a symbol. */
typedef struct {
    uint32_t cf : 5;
    uint32_t always_zero : 3;
    uint32_t reserved : 2;
    uint32_t w : 11;
    uint32_t h : 11;
} lv_img_header_t;

/* An image held in memory. */
typedef struct {
    lv_img_header_t header;
    uint32_t data_size;
    const uint8_t * data;
} lv_img_dsc_t;

enum {
    LV_IMG_SRC_VARIABLE, /* a pointer to an lv_img_dsc_t */
    LV_IMG_SRC_FILE,     /* a path such as "P:1.bmp" */
    LV_IMG_SRC_SYMBOL,   /* a symbol text (first byte 0x80 or above) */
    LV_IMG_SRC_UNKNOWN,
};
typedef uint8_t lv_img_src_t;

/* Kind of source by its first byte: below 0x20 a descriptor, printable ASCII a path, 0x80 and above a symbol. */
lv_img_src_t lv_img_src_get_type(const void * src);

/* Bits per pixel of a colour format (0 if unknown). */
uint8_t lv_img_cf_get_px_size(lv_img_cf_t cf);
bool lv_img_cf_is_chroma_keyed(lv_img_cf_t cf);
bool lv_img_cf_has_alpha(lv_img_cf_t cf);

struct _lv_img_decoder_t;
struct _lv_img_decoder_dsc_t;

typedef lv_res_t (*lv_img_decoder_info_f_t)(struct _lv_img_decoder_t * decoder, const void * src,
                                            lv_img_header_t * header);
typedef lv_res_t (*lv_img_decoder_open_f_t)(struct _lv_img_decoder_t * decoder, struct _lv_img_decoder_dsc_t * dsc);
typedef lv_res_t (*lv_img_decoder_read_line_f_t)(struct _lv_img_decoder_t * decoder,
                                                 struct _lv_img_decoder_dsc_t * dsc, lv_coord_t x, lv_coord_t y,
                                                 lv_coord_t len, uint8_t * buf);
typedef void (*lv_img_decoder_close_f_t)(struct _lv_img_decoder_t * decoder, struct _lv_img_decoder_dsc_t * dsc);

typedef struct _lv_img_decoder_t {
    lv_img_decoder_info_f_t info_cb;
    lv_img_decoder_open_f_t open_cb;
    lv_img_decoder_read_line_f_t read_line_cb;
    lv_img_decoder_close_f_t close_cb;
    void * user_data;
} lv_img_decoder_t;

/* An opened image. */
typedef struct _lv_img_decoder_dsc_t {
    lv_img_decoder_t * decoder; /* the decoder that opened it */
    const void * src;           /* the source; for files a copy of the path owned by the descriptor */
    lv_color_t color;           /* colour for alpha-only images */
    int32_t frame_id;
    lv_img_src_t src_type;
    lv_img_header_t header;
    const uint8_t * img_data;   /* the whole decoded image, or NULL: read it line by line */
    uint32_t time_to_open;
    const char * error_msg;     /* set by a decoder that refused the image */
    void * user_data;           /* the decoder's state */
} lv_img_decoder_dsc_t;

void _lv_img_decoder_init(void);
void _lv_img_decoder_deinit(void);

/* Header of an image from the first decoder that knows it; LV_RES_INV if none does. */
lv_res_t lv_img_decoder_get_info(const void * src, lv_img_header_t * header);
/* Opens an image with the first decoder whose info and open both succeed. */
lv_res_t lv_img_decoder_open(lv_img_decoder_dsc_t * dsc, const void * src, lv_color_t color, int32_t frame_id);
/* Decodes `len` pixels of row y from column x into buf (TRUE_COLOR: len * 2 bytes). */
lv_res_t lv_img_decoder_read_line(lv_img_decoder_dsc_t * dsc, lv_coord_t x, lv_coord_t y, lv_coord_t len,
                                  uint8_t * buf);
/* Releases an opened image; a second close does nothing. */
void lv_img_decoder_close(lv_img_decoder_dsc_t * dsc);

/* A new decoder without callbacks, asked before all older ones; NULL when out of memory. */
lv_img_decoder_t * lv_img_decoder_create(void);
void lv_img_decoder_delete(lv_img_decoder_t * decoder);
void lv_img_decoder_set_info_cb(lv_img_decoder_t * decoder, lv_img_decoder_info_f_t info_cb);
void lv_img_decoder_set_open_cb(lv_img_decoder_t * decoder, lv_img_decoder_open_f_t open_cb);
void lv_img_decoder_set_read_line_cb(lv_img_decoder_t * decoder, lv_img_decoder_read_line_f_t read_line_cb);
void lv_img_decoder_set_close_cb(lv_img_decoder_t * decoder, lv_img_decoder_close_f_t close_cb);

/* The built-in decoder: lv_img_dsc_t variables in the true-colour formats and ALPHA_8BIT
 * (img_data points at the pixels), ".bin" files of a 4-byte header and true-colour
 * pixels (read line by line), and symbols (info only). */
lv_res_t lv_img_decoder_built_in_info(lv_img_decoder_t * decoder, const void * src, lv_img_header_t * header);
lv_res_t lv_img_decoder_built_in_open(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc);
lv_res_t lv_img_decoder_built_in_read_line(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc, lv_coord_t x,
                                           lv_coord_t y, lv_coord_t len, uint8_t * buf);
void lv_img_decoder_built_in_close(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc);

#ifdef __cplusplus
}
#endif

#endif
