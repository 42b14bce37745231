/* Software drawing into the RGB565 frame. */
#ifndef LV_DRAW_H
#define LV_DRAW_H

#include "../misc/lv_types.h"
#include "../misc/lv_area.h"
#include "../misc/lv_style.h"
#include "../misc/lv_txt.h"
#include "../font/lv_font.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _lv_draw_ctx_t {
    void * buf;                 /* the frame: lv_color_t pixels of buf_area */
    const lv_area_t * buf_area; /* area of buf in screen coordinates */
    const lv_area_t * clip_area;
    void * user_data;
} lv_draw_ctx_t;

typedef struct {
    lv_coord_t radius;
    lv_blend_mode_t blend_mode;

    lv_color_t bg_color;
    lv_color_t bg_grad_color;
    lv_grad_dir_t bg_grad_dir;
    uint8_t bg_main_color_stop;
    uint8_t bg_grad_color_stop;
    lv_opa_t bg_opa;

    const void * bg_img_src;
    const void * bg_img_symbol_font;
    lv_color_t bg_img_recolor;
    lv_opa_t bg_img_opa;
    lv_opa_t bg_img_recolor_opa;
    uint8_t bg_img_tiled;

    lv_color_t border_color;
    lv_coord_t border_width;
    lv_opa_t border_opa;
    uint8_t border_post : 1;
    lv_border_side_t border_side : 5;

    lv_color_t outline_color;
    lv_coord_t outline_width;
    lv_coord_t outline_pad;
    lv_opa_t outline_opa;

    lv_color_t shadow_color;
    lv_coord_t shadow_width;
    lv_coord_t shadow_ofs_x;
    lv_coord_t shadow_ofs_y;
    lv_coord_t shadow_spread;
    lv_opa_t shadow_opa;
} lv_draw_rect_dsc_t;


#define LV_DRAW_LABEL_NO_TXT_SEL (0xFFFF)

typedef struct {
    const lv_font_t * font;
    uint32_t sel_start;
    uint32_t sel_end;
    lv_color_t color;
    lv_color_t sel_color;
    lv_color_t sel_bg_color;
    lv_coord_t line_space;
    lv_coord_t letter_space;
    lv_coord_t ofs_x;
    lv_coord_t ofs_y;
    lv_opa_t opa;
    lv_base_dir_t bidi_dir;
    lv_text_align_t align;
    lv_text_flag_t flag;
    lv_text_decor_t decor : 3;
    lv_blend_mode_t blend_mode : 3;
} lv_draw_label_dsc_t;

typedef struct {
    int16_t angle;
    uint16_t zoom;
    lv_point_t pivot;
    lv_color_t recolor;
    lv_opa_t recolor_opa;
    lv_opa_t opa;
    lv_blend_mode_t blend_mode : 4;
    int32_t frame_id;
    uint8_t antialias : 1;
} lv_draw_img_dsc_t;

typedef struct {
    lv_color_t color;
    lv_coord_t width;
    lv_coord_t dash_width;
    lv_coord_t dash_gap;
    lv_opa_t opa;
    lv_blend_mode_t blend_mode : 2;
    uint8_t round_start : 1;
    uint8_t round_end : 1;
    uint8_t raw_end : 1;
} lv_draw_line_dsc_t;


void lv_draw_rect_dsc_init(lv_draw_rect_dsc_t * dsc);
void lv_draw_label_dsc_init(lv_draw_label_dsc_t * dsc);
void lv_draw_img_dsc_init(lv_draw_img_dsc_t * dsc);
void lv_draw_line_dsc_init(lv_draw_line_dsc_t * dsc);

/* Shadow, background, border and outline of a (rounded) rectangle, clipped to draw_ctx->clip_area. */
void lv_draw_rect(lv_draw_ctx_t * draw_ctx, const lv_draw_rect_dsc_t * dsc, const lv_area_t * coords);
/* Text laid out inside coords (wrapped at its width). hint is unused and may be NULL. */
void lv_draw_label(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_area_t * coords,
                   const char * txt, void * hint);
void lv_draw_letter(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_point_t * pos_p,
                    uint32_t letter);
/* An image source (file path or lv_img_dsc_t) through the decoders, its top-left corner at coords. */
void lv_draw_img(lv_draw_ctx_t * draw_ctx, const lv_draw_img_dsc_t * dsc, const lv_area_t * coords, const void * src);
/* Horizontal and vertical lines only; others are drawn as their bounding box. */
void lv_draw_line(lv_draw_ctx_t * draw_ctx, const lv_draw_line_dsc_t * dsc, const lv_point_t * point1,
                  const lv_point_t * point2);
/* Fills the area with a colour at an opacity (no rounding). */
void lv_draw_fill(lv_draw_ctx_t * draw_ctx, const lv_area_t * area, lv_color_t color, lv_opa_t opa);

/* Sets the display draw scratch (one mask line) up for a width. */
bool _lv_draw_scratch_reserve(lv_coord_t width);
/* Text drawing with an optional cut and suffix (used for "..." of labels). */
void _lv_draw_label_ex(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_area_t * coords,
                       const char * txt, uint32_t txt_len, const char * suffix);
void _lv_draw_init(void);
void _lv_draw_deinit(void);
/* While set, fills are also cut by this rounded shape (at most two at a time; pops pair with pushes). */
void _lv_draw_sw_round_clip_push(const lv_area_t * area, lv_coord_t radius);
void _lv_draw_sw_round_clip_pop(void);

#ifdef __cplusplus
}
#endif

#endif
