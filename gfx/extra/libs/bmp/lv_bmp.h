/* BMP decoder for file sources ending in ".bmp": 16-bit RGB565 pixels, rows
 * bottom-up and padded to 4 bytes, read line by line through lv_fs.
 *
 * Lifecycle: lv_init calls lv_bmp_init() after _lv_img_decoder_init(); the
 * decoder is released with the others by _lv_img_decoder_deinit(). */
#ifndef LV_BMP_H
#define LV_BMP_H

#include "../../../draw/lv_img_decoder.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Creates and registers the BMP decoder. */
void lv_bmp_init(void);

#ifdef __cplusplus
}
#endif

#endif
