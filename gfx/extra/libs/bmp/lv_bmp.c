/* BMP decoder: 16-bit RGB565 files read line by line through lv_fs. */
#include "lv_bmp.h"
#include "../../../misc/lv_fs.h"
#include "../../../misc/lv_mem.h"

#include <string.h>

/* Registers callbacks that let the image decoder draw a BMP file without loading it whole. The
   info callback opens the file just long enough to read its dimensions. The open callback checks
   the header against the file's length, then keeps the file open in a heap-allocated bmp_dsc_t
   held in dsc->user_data. The line callback uses that state to turn image coordinates into a file
   position, and the close callback closes the file and frees the memory. */
#define BMP_HEADER_SIZE 54
#define BMP_DIM_MAX 2047 /* widest and highest image lv_img_header_t can hold */

typedef struct {
    lv_fs_file_t f;
    uint32_t px_offset;      /* file offset of the bottom row */
    uint32_t px_width;
    uint32_t px_height;
    uint32_t bpp;
    uint32_t row_size_bytes; /* rows are padded to 4 bytes */
} bmp_dsc_t;

static uint32_t rd_u32(const uint8_t * p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

static uint16_t rd_u16(const uint8_t * p)
{
    return (uint16_t)(p[0] | (p[1] << 8));
}

/* The type test comes first because src is a path only for file sources. The extension must match
   in case, so "a.BMP" is refused. */
static bool is_bmp_path(const void * src)
{
    return lv_img_src_get_type(src) == LV_IMG_SRC_FILE && strcmp(lv_fs_get_ext((const char *)src), "bmp") == 0;
}

/* Reads the 54 header bytes from the start of an open file. */
static bool read_header(lv_fs_file_t * f, uint8_t * header)
{
    uint32_t rn = 0;
    return lv_fs_read(f, header, BMP_HEADER_SIZE, &rn) == LV_FS_RES_OK && rn == BMP_HEADER_SIZE;
}

/* Width and height as signed 32-bit fields; bottom-up images have both positive. */
static bool dims_ok(const uint8_t * header)
{
    int32_t w = (int32_t)rd_u32(header + 18);
    int32_t h = (int32_t)rd_u32(header + 22);
    return w > 0 && h > 0 && w <= BMP_DIM_MAX && h <= BMP_DIM_MAX;
}

static lv_res_t decoder_info(lv_img_decoder_t * decoder, const void * src, lv_img_header_t * header)
{
    LV_UNUSED(decoder);
    if(!is_bmp_path(src)) return LV_RES_INV;

    lv_fs_file_t f;
    if(lv_fs_open(&f, (const char *)src, LV_FS_MODE_RD) != LV_FS_RES_OK) return LV_RES_INV;
    uint8_t h[BMP_HEADER_SIZE];
    bool ok = read_header(&f, h);
    lv_fs_close(&f);
    if(!ok || !dims_ok(h)) return LV_RES_INV;

    header->w = rd_u32(h + 18);
    header->h = rd_u32(h + 22);
    header->always_zero = 0;
    header->cf = LV_IMG_CF_TRUE_COLOR;
    return LV_RES_OK;
}

/* Size of an open file, found by seeking to its end; the position is left there. */
static bool file_size(lv_fs_file_t * f, uint32_t * size)
{
    return lv_fs_seek(f, 0, LV_FS_SEEK_END) == LV_FS_RES_OK && lv_fs_tell(f, size) == LV_FS_RES_OK;
}

static lv_res_t decoder_open(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc)
{
    LV_UNUSED(decoder);
    if(dsc->src_type != LV_IMG_SRC_FILE || !is_bmp_path(dsc->src)) return LV_RES_INV;

    /* Filled on the stack first, so a failed check only has to close the file; heap memory is
       requested last. */
    bmp_dsc_t b;
    memset(&b, 0, sizeof(b));
    if(lv_fs_open(&b.f, (const char *)dsc->src, LV_FS_MODE_RD) != LV_FS_RES_OK) return LV_RES_INV;

    uint8_t h[BMP_HEADER_SIZE];
    if(!read_header(&b.f, h) || h[0] != 0x42 || h[1] != 0x4D || !dims_ok(h)) {
        lv_fs_close(&b.f);
        return LV_RES_INV;
    }
    b.px_offset = rd_u32(h + 10);
    b.px_width = rd_u32(h + 18);
    b.px_height = rd_u32(h + 22);
    b.bpp = rd_u16(h + 28);
    /* Pixel words are handed on without depth conversion, so the file must have the build's own
       depth. */
    if(b.bpp != LV_COLOR_DEPTH) {
        dsc->error_msg = "Color depth mismatch";
        lv_fs_close(&b.f);
        return LV_RES_INV;
    }
    /* Bits are rounded up to whole 32-bit words: 3 pixels of 16 bits give (48 + 31) / 32 = 2
       words, or 8 bytes, of which 2 are padding. */
    b.row_size_bytes = ((b.bpp * b.px_width + 31) / 32) * 4;

    /* Every pixel the header promises must lie inside the file. */
    uint32_t size = 0;
    /* The last stored row counts without its padding: offset 54, width 3 and height 2 need 54 + 8
       + 6 = 68 bytes. The sum is 64-bit so that a huge offset can't wrap, and dims_ok has made
       px_height at least 1. */
    uint64_t need = (uint64_t)b.px_offset + (uint64_t)b.row_size_bytes * (b.px_height - 1) +
                    (uint64_t)b.px_width * (b.bpp / 8);
    if(!file_size(&b.f, &size) || need > size) {
        lv_fs_close(&b.f);
        return LV_RES_INV;
    }

    bmp_dsc_t * state = (bmp_dsc_t *)lv_mem_alloc(sizeof(bmp_dsc_t));
    if(state == NULL) {
        lv_fs_close(&b.f);
        return LV_RES_INV;
    }
    memcpy(state, &b, sizeof(b));
    dsc->user_data = state;
    dsc->img_data = NULL; /* read line by line */
    return LV_RES_OK;
}

static lv_res_t decoder_read_line(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc, lv_coord_t x, lv_coord_t y,
                                  lv_coord_t len, uint8_t * buf)
{
    LV_UNUSED(decoder);
    bmp_dsc_t * b = (bmp_dsc_t *)dsc->user_data;
    if(b == NULL || x < 0 || y < 0 || len <= 0) return LV_RES_INV;
    if((uint32_t)x + (uint32_t)len > b->px_width || (uint32_t)y >= b->px_height) return LV_RES_INV;

    uint32_t row = b->px_height - 1 - (uint32_t)y; /* rows are stored bottom-up */
    /* Can't wrap in 32 bits, since decoder_open found the end of the last pixel within the file
       size. For height 4, y = 0 reads stored row 3. */
    uint32_t pos = b->px_offset + b->row_size_bytes * row + (uint32_t)x * 2;
    uint32_t n = (uint32_t)len * 2;
    uint32_t rn = 0;
    if(lv_fs_seek(&b->f, pos, LV_FS_SEEK_SET) != LV_FS_RES_OK) return LV_RES_INV;
    if(lv_fs_read(&b->f, buf, n, &rn) != LV_FS_RES_OK || rn != n) return LV_RES_INV;

    /* Little-endian RGB565 words to lv_color_t. */
    for(uint32_t i = 0; i < (uint32_t)len; i++) {
        /* Each pixel is built from its own two bytes before they are overwritten, so buf is
           converted in place; memcpy puts no alignment demand on it. */
        lv_color_t c;
        c.full = rd_u16(buf + 2 * i);
        memcpy(buf + 2 * i, &c, sizeof(c));
    }
    return LV_RES_OK;
}

static void decoder_close(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc)
{
    LV_UNUSED(decoder);
    bmp_dsc_t * b = (bmp_dsc_t *)dsc->user_data;
    if(b == NULL) return;
    lv_fs_close(&b->f);
    lv_mem_free(b);
    /* Makes a second close return early and a later line read fail instead of using freed memory. */
    dsc->user_data = NULL;
}

void lv_bmp_init(void)
{
    lv_img_decoder_t * dec = lv_img_decoder_create();
    if(dec == NULL) return;
    lv_img_decoder_set_info_cb(dec, decoder_info);
    lv_img_decoder_set_open_cb(dec, decoder_open);
    lv_img_decoder_set_read_line_cb(dec, decoder_read_line);
    lv_img_decoder_set_close_cb(dec, decoder_close);
}
