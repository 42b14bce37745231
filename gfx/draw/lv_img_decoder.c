/* Image source kinds, the decoder chain and the built-in decoder. */
#include "lv_img_decoder.h"
#include "../misc/lv_fs.h"
#include "../misc/lv_mem.h"

#include <string.h>

/* A decoder and its link; the decoder comes first so that its address is the node's. */
typedef struct decoder_node {
    lv_img_decoder_t decoder;
    struct decoder_node * next;
} decoder_node_t;

static decoder_node_t * decoder_head; /* newest first */

/* State of an opened ".bin" file. */
typedef struct {
    lv_fs_file_t f;
} built_in_data_t;

lv_img_src_t lv_img_src_get_type(const void * src)
{
    if(src == NULL) return LV_IMG_SRC_UNKNOWN;
    uint8_t b = *(const uint8_t *)src;
    if(b < 0x20) return LV_IMG_SRC_VARIABLE; /* header byte: 5-bit format, always_zero bits clear */
    if(b <= 0x7F) return LV_IMG_SRC_FILE;
    return LV_IMG_SRC_SYMBOL;
}

uint8_t lv_img_cf_get_px_size(lv_img_cf_t cf)
{
    switch(cf) {
        case LV_IMG_CF_TRUE_COLOR:
        case LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED:
        case LV_IMG_CF_RGB565:
        case LV_IMG_CF_RGB565A8:
            return LV_COLOR_SIZE;
        case LV_IMG_CF_TRUE_COLOR_ALPHA:
            return LV_IMG_PX_SIZE_ALPHA_BYTE << 3;
        case LV_IMG_CF_INDEXED_1BIT:
        case LV_IMG_CF_ALPHA_1BIT:
            return 1;
        case LV_IMG_CF_INDEXED_2BIT:
        case LV_IMG_CF_ALPHA_2BIT:
            return 2;
        case LV_IMG_CF_INDEXED_4BIT:
        case LV_IMG_CF_ALPHA_4BIT:
            return 4;
        case LV_IMG_CF_INDEXED_8BIT:
        case LV_IMG_CF_ALPHA_8BIT:
            return 8;
        case LV_IMG_CF_RGB888:
        case LV_IMG_CF_RGBA5658:
            return 24;
        case LV_IMG_CF_RGBA8888:
        case LV_IMG_CF_RGBX8888:
            return 32;
        default:
            return 0;
    }
}

bool lv_img_cf_is_chroma_keyed(lv_img_cf_t cf)
{
    return cf == LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED || cf == LV_IMG_CF_RAW_CHROMA_KEYED;
}

bool lv_img_cf_has_alpha(lv_img_cf_t cf)
{
    switch(cf) {
        case LV_IMG_CF_TRUE_COLOR_ALPHA:
        case LV_IMG_CF_RAW_ALPHA:
        case LV_IMG_CF_INDEXED_1BIT:
        case LV_IMG_CF_INDEXED_2BIT:
        case LV_IMG_CF_INDEXED_4BIT:
        case LV_IMG_CF_INDEXED_8BIT:
        case LV_IMG_CF_ALPHA_1BIT:
        case LV_IMG_CF_ALPHA_2BIT:
        case LV_IMG_CF_ALPHA_4BIT:
        case LV_IMG_CF_ALPHA_8BIT:
        case LV_IMG_CF_RGBA5658:
        case LV_IMG_CF_RGBA8888:
        case LV_IMG_CF_RGB565A8:
            return true;
        default:
            return false;
    }
}

/* ---- the chain ---- */

lv_img_decoder_t * lv_img_decoder_create(void)
{
    decoder_node_t * node = (decoder_node_t *)lv_mem_alloc(sizeof(decoder_node_t));
    if(node == NULL) return NULL;
    memset(node, 0, sizeof(*node));
    node->next = decoder_head;
    decoder_head = node;
    return &node->decoder;
}

void lv_img_decoder_delete(lv_img_decoder_t * decoder)
{
    for(decoder_node_t ** link = &decoder_head; *link != NULL; link = &(*link)->next) {
        if(&(*link)->decoder == decoder) {
            decoder_node_t * node = *link;
            *link = node->next;
            lv_mem_free(node);
            return;
        }
    }
}

void lv_img_decoder_set_info_cb(lv_img_decoder_t * decoder, lv_img_decoder_info_f_t info_cb)
{
    if(decoder) decoder->info_cb = info_cb;
}

void lv_img_decoder_set_open_cb(lv_img_decoder_t * decoder, lv_img_decoder_open_f_t open_cb)
{
    if(decoder) decoder->open_cb = open_cb;
}

void lv_img_decoder_set_read_line_cb(lv_img_decoder_t * decoder, lv_img_decoder_read_line_f_t read_line_cb)
{
    if(decoder) decoder->read_line_cb = read_line_cb;
}

void lv_img_decoder_set_close_cb(lv_img_decoder_t * decoder, lv_img_decoder_close_f_t close_cb)
{
    if(decoder) decoder->close_cb = close_cb;
}

void _lv_img_decoder_init(void)
{
    /* The pool may have been reset since the last init: forget the old nodes without freeing them. */
    decoder_head = NULL;
    lv_img_decoder_t * d = lv_img_decoder_create();
    if(d == NULL) return;
    lv_img_decoder_set_info_cb(d, lv_img_decoder_built_in_info);
    lv_img_decoder_set_open_cb(d, lv_img_decoder_built_in_open);
    lv_img_decoder_set_read_line_cb(d, lv_img_decoder_built_in_read_line);
    lv_img_decoder_set_close_cb(d, lv_img_decoder_built_in_close);
}

void _lv_img_decoder_deinit(void)
{
    while(decoder_head != NULL) {
        decoder_node_t * node = decoder_head;
        decoder_head = node->next;
        lv_mem_free(node);
    }
}

/* A variable source must point at pixel data. */
static bool src_usable(const void * src, lv_img_src_t type)
{
    if(src == NULL) return false;
    if(type == LV_IMG_SRC_VARIABLE && ((const lv_img_dsc_t *)src)->data == NULL) return false;
    return type != LV_IMG_SRC_UNKNOWN;
}

lv_res_t lv_img_decoder_get_info(const void * src, lv_img_header_t * header)
{
    if(header == NULL) return LV_RES_INV;
    memset(header, 0, sizeof(*header));
    if(!src_usable(src, lv_img_src_get_type(src))) return LV_RES_INV;

    for(decoder_node_t * n = decoder_head; n != NULL; n = n->next) {
        if(n->decoder.info_cb == NULL) continue;
        if(n->decoder.info_cb(&n->decoder, src, header) == LV_RES_OK) return LV_RES_OK;
        memset(header, 0, sizeof(*header));
    }
    return LV_RES_INV;
}

lv_res_t lv_img_decoder_open(lv_img_decoder_dsc_t * dsc, const void * src, lv_color_t color, int32_t frame_id)
{
    if(dsc == NULL) return LV_RES_INV;
    memset(dsc, 0, sizeof(*dsc));
    lv_img_src_t src_type = lv_img_src_get_type(src);
    if(!src_usable(src, src_type)) return LV_RES_INV;

    dsc->color = color;
    dsc->src_type = src_type;
    dsc->frame_id = frame_id;
    if(src_type == LV_IMG_SRC_FILE) {
        /* Keep a copy of the path: the caller's may not outlive the opened image. */
        size_t len = strlen((const char *)src);
        char * copy = (char *)lv_mem_alloc(len + 1);
        if(copy == NULL) return LV_RES_INV;
        memcpy(copy, src, len + 1);
        dsc->src = copy;
    }
    else {
        dsc->src = src;
    }

    const char * error_msg = NULL;
    for(decoder_node_t * n = decoder_head; n != NULL; n = n->next) {
        lv_img_decoder_t * d = &n->decoder;
        if(d->info_cb == NULL || d->open_cb == NULL) continue;
        if(d->info_cb(d, src, &dsc->header) != LV_RES_OK) {
            memset(&dsc->header, 0, sizeof(dsc->header));
            continue;
        }
        dsc->decoder = d;
        if(d->open_cb(d, dsc) == LV_RES_OK) return LV_RES_OK;

        if(dsc->error_msg) error_msg = dsc->error_msg;
        dsc->decoder = NULL;
        memset(&dsc->header, 0, sizeof(dsc->header));
        dsc->error_msg = NULL;
        dsc->img_data = NULL;
        dsc->user_data = NULL;
        dsc->time_to_open = 0;
    }

    if(src_type == LV_IMG_SRC_FILE) lv_mem_free((void *)dsc->src);
    dsc->src = NULL;
    dsc->error_msg = error_msg;
    return LV_RES_INV;
}

lv_res_t lv_img_decoder_read_line(lv_img_decoder_dsc_t * dsc, lv_coord_t x, lv_coord_t y, lv_coord_t len,
                                  uint8_t * buf)
{
    if(dsc == NULL || dsc->decoder == NULL || buf == NULL) return LV_RES_INV;
    if(dsc->decoder->read_line_cb == NULL) return LV_RES_INV;
    return dsc->decoder->read_line_cb(dsc->decoder, dsc, x, y, len, buf);
}

void lv_img_decoder_close(lv_img_decoder_dsc_t * dsc)
{
    if(dsc == NULL || dsc->decoder == NULL) return;
    if(dsc->decoder->close_cb) dsc->decoder->close_cb(dsc->decoder, dsc);
    if(dsc->src_type == LV_IMG_SRC_FILE && dsc->src != NULL) lv_mem_free((void *)dsc->src);
    dsc->src = NULL;
    dsc->decoder = NULL;
    dsc->user_data = NULL;
    dsc->img_data = NULL;
}

/* ---- the built-in decoder ---- */

static bool built_in_var_cf(uint32_t cf)
{
    return cf == LV_IMG_CF_TRUE_COLOR || cf == LV_IMG_CF_TRUE_COLOR_ALPHA || cf == LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED ||
           cf == LV_IMG_CF_ALPHA_8BIT;
}

static bool built_in_file_cf(uint32_t cf)
{
    return cf == LV_IMG_CF_TRUE_COLOR || cf == LV_IMG_CF_TRUE_COLOR_ALPHA || cf == LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED;
}

static bool is_bin_path(const void * src)
{
    return strcmp(lv_fs_get_ext((const char *)src), "bin") == 0;
}

lv_res_t lv_img_decoder_built_in_info(lv_img_decoder_t * decoder, const void * src, lv_img_header_t * header)
{
    LV_UNUSED(decoder);
    lv_img_src_t type = lv_img_src_get_type(src);
    if(type == LV_IMG_SRC_VARIABLE) {
        const lv_img_dsc_t * img = (const lv_img_dsc_t *)src;
        if(img->data == NULL || !built_in_var_cf(img->header.cf)) return LV_RES_INV;
        /* The pixels must fit in the data the descriptor claims. */
        uint64_t bits = (uint64_t)img->header.w * img->header.h * lv_img_cf_get_px_size(img->header.cf);
        if((bits + 7) / 8 > img->data_size) return LV_RES_INV;
        header->cf = img->header.cf;
        header->w = img->header.w;
        header->h = img->header.h;
        header->always_zero = 0;
        return LV_RES_OK;
    }
    if(type == LV_IMG_SRC_FILE) {
        if(!is_bin_path(src)) return LV_RES_INV;
        lv_fs_file_t f;
        if(lv_fs_open(&f, (const char *)src, LV_FS_MODE_RD) != LV_FS_RES_OK) return LV_RES_INV;
        lv_img_header_t h;
        uint32_t rn = 0;
        lv_fs_res_t res = lv_fs_read(&f, &h, sizeof(h), &rn);
        lv_fs_close(&f);
        if(res != LV_FS_RES_OK || rn != sizeof(h)) return LV_RES_INV;
        if(h.always_zero != 0 || !built_in_file_cf(h.cf)) return LV_RES_INV;
        *header = h;
        return LV_RES_OK;
    }
    if(type == LV_IMG_SRC_SYMBOL) {
        /* A symbol's size depends on the font, unknown here. */
        header->w = 1;
        header->h = 1;
        header->cf = LV_IMG_CF_ALPHA_1BIT;
        header->always_zero = 0;
        return LV_RES_OK;
    }
    return LV_RES_INV;
}

lv_res_t lv_img_decoder_built_in_open(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc)
{
    LV_UNUSED(decoder);
    if(dsc->src_type == LV_IMG_SRC_VARIABLE) {
        if(!built_in_var_cf(dsc->header.cf)) return LV_RES_INV;
        /* Uncompressed images in memory are used as they are. */
        dsc->img_data = ((const lv_img_dsc_t *)dsc->src)->data;
        return LV_RES_OK;
    }
    if(dsc->src_type == LV_IMG_SRC_FILE) {
        if(!is_bin_path(dsc->src) || !built_in_file_cf(dsc->header.cf)) return LV_RES_INV;
        built_in_data_t * data = (built_in_data_t *)lv_mem_alloc(sizeof(built_in_data_t));
        if(data == NULL) return LV_RES_INV;
        if(lv_fs_open(&data->f, (const char *)dsc->src, LV_FS_MODE_RD) != LV_FS_RES_OK) {
            lv_mem_free(data);
            return LV_RES_INV;
        }
        dsc->user_data = data;
        dsc->img_data = NULL; /* read line by line */
        return LV_RES_OK;
    }
    /* Symbols are drawn as text, not decoded. */
    return LV_RES_INV;
}

lv_res_t lv_img_decoder_built_in_read_line(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc, lv_coord_t x,
                                           lv_coord_t y, lv_coord_t len, uint8_t * buf)
{
    LV_UNUSED(decoder);
    if(x < 0 || y < 0 || len <= 0 || (uint32_t)x + (uint32_t)len > dsc->header.w || (uint32_t)y >= dsc->header.h) {
        return LV_RES_INV;
    }
    uint32_t px_size = lv_img_cf_get_px_size(dsc->header.cf);
    if(px_size % 8 != 0) return LV_RES_INV; /* packed sub-byte formats are not decoded here */
    uint32_t px_bytes = px_size / 8;
    uint32_t offset = ((uint32_t)y * dsc->header.w + (uint32_t)x) * px_bytes;
    uint32_t n = (uint32_t)len * px_bytes;

    if(dsc->src_type == LV_IMG_SRC_VARIABLE) {
        const lv_img_dsc_t * img = (const lv_img_dsc_t *)dsc->src;
        if(img->data == NULL || offset + n > img->data_size) return LV_RES_INV;
        memcpy(buf, img->data + offset, n);
        return LV_RES_OK;
    }
    if(dsc->src_type == LV_IMG_SRC_FILE && dsc->user_data != NULL) {
        built_in_data_t * data = (built_in_data_t *)dsc->user_data;
        uint32_t rn = 0;
        if(lv_fs_seek(&data->f, offset + (uint32_t)sizeof(lv_img_header_t), LV_FS_SEEK_SET) != LV_FS_RES_OK) {
            return LV_RES_INV;
        }
        if(lv_fs_read(&data->f, buf, n, &rn) != LV_FS_RES_OK || rn != n) return LV_RES_INV;
        return LV_RES_OK;
    }
    return LV_RES_INV;
}

void lv_img_decoder_built_in_close(lv_img_decoder_t * decoder, lv_img_decoder_dsc_t * dsc)
{
    LV_UNUSED(decoder);
    built_in_data_t * data = (built_in_data_t *)dsc->user_data;
    if(data == NULL) return;
    lv_fs_close(&data->f);
    lv_mem_free(data);
    dsc->user_data = NULL;
}
