/* Display driver, displays, screens and layers. */
#ifndef LV_DISP_H
#define LV_DISP_H

#include "../misc/lv_types.h"
#include "../misc/lv_area.h"
#include "../misc/lv_timer.h"
#include "../draw/lv_draw.h"
#include "lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_INV_BUF_SIZE 32

struct _lv_disp_t;
struct _lv_disp_drv_t;
struct _lv_theme_t;

typedef struct _lv_disp_draw_buf_t {
    void * buf1;
    void * buf2;
    void * buf_act;
    uint32_t size; /* in pixels */
    volatile int flushing;      /* 1: flush_cb called, lv_disp_flush_ready not yet */
    volatile int flushing_last; /* the open flush is the last of its refresh */
    volatile uint32_t last_area : 1;
    volatile uint32_t last_part : 1;
} lv_disp_draw_buf_t;

typedef enum {
    LV_DISP_ROT_NONE = 0,
    LV_DISP_ROT_90,
    LV_DISP_ROT_180,
    LV_DISP_ROT_270,
} lv_disp_rot_t;

typedef struct _lv_disp_drv_t {
    lv_coord_t hor_res;
    lv_coord_t ver_res;
    lv_coord_t physical_hor_res;
    lv_coord_t physical_ver_res;
    lv_coord_t offset_x;
    lv_coord_t offset_y;
    lv_disp_draw_buf_t * draw_buf;

    uint32_t direct_mode : 1;  /* draw at the areas' places in a whole-frame buffer */
    uint32_t full_refresh : 1; /* redraw the whole screen on every refresh */
    uint32_t sw_rotate : 1;
    uint32_t antialiasing : 1;
    uint32_t rotated : 2;
    uint32_t screen_transp : 1;
    uint32_t dpi : 10;

    void (*flush_cb)(struct _lv_disp_drv_t * disp_drv, const lv_area_t * area, lv_color_t * color_p);
    void (*rounder_cb)(struct _lv_disp_drv_t * disp_drv, lv_area_t * area);
    void (*set_px_cb)(struct _lv_disp_drv_t * disp_drv, uint8_t * buf, lv_coord_t buf_w, lv_coord_t x, lv_coord_t y,
                      lv_color_t color, lv_opa_t opa);
    void (*clear_cb)(struct _lv_disp_drv_t * disp_drv, uint8_t * buf, uint32_t size);
    void (*monitor_cb)(struct _lv_disp_drv_t * disp_drv, uint32_t time, uint32_t px);
    /* Called while waiting inside lv_refr_now for an open flush; may call lv_disp_flush_ready. */
    void (*wait_cb)(struct _lv_disp_drv_t * disp_drv);
    void (*clean_dcache_cb)(struct _lv_disp_drv_t * disp_drv);
    void (*drv_update_cb)(struct _lv_disp_drv_t * disp_drv);
    void (*render_start_cb)(struct _lv_disp_drv_t * disp_drv);

    lv_color_t color_chroma_key;
    lv_draw_ctx_t * draw_ctx;
    void (*draw_ctx_init)(struct _lv_disp_drv_t * disp_drv, lv_draw_ctx_t * draw_ctx);
    void (*draw_ctx_deinit)(struct _lv_disp_drv_t * disp_drv, lv_draw_ctx_t * draw_ctx);
    size_t draw_ctx_size;
    void * user_data;
} lv_disp_drv_t;

typedef struct _lv_disp_t {
    struct _lv_disp_drv_t * driver;
    lv_timer_t * refr_timer;
    struct _lv_theme_t * theme;
    struct _lv_obj_t ** screens;
    struct _lv_obj_t * act_scr;
    struct _lv_obj_t * prev_scr;
    struct _lv_obj_t * scr_to_load;
    struct _lv_obj_t * top_layer;
    struct _lv_obj_t * sys_layer;
    uint32_t screen_cnt;
    uint8_t draw_prev_over_act : 1;
    uint8_t del_prev : 1;
    uint8_t rendering_in_progress : 1;
    lv_opa_t bg_opa;
    lv_color_t bg_color;
    const void * bg_img;
    lv_area_t inv_areas[LV_INV_BUF_SIZE];
    uint8_t inv_area_joined[LV_INV_BUF_SIZE];
    uint16_t inv_p;
    int32_t inv_en_cnt;
    uint32_t last_activity_time;
    uint16_t refr_next;      /* first area of inv_areas not drawn yet */
    lv_draw_ctx_t draw_ctx_own;
    lv_area_t buf_area_own;
    struct _lv_disp_t * next;
} lv_disp_t;

typedef enum {
    LV_SCR_LOAD_ANIM_NONE,
    LV_SCR_LOAD_ANIM_OVER_LEFT,
    LV_SCR_LOAD_ANIM_OVER_RIGHT,
    LV_SCR_LOAD_ANIM_OVER_TOP,
    LV_SCR_LOAD_ANIM_OVER_BOTTOM,
    LV_SCR_LOAD_ANIM_MOVE_LEFT,
    LV_SCR_LOAD_ANIM_MOVE_RIGHT,
    LV_SCR_LOAD_ANIM_MOVE_TOP,
    LV_SCR_LOAD_ANIM_MOVE_BOTTOM,
    LV_SCR_LOAD_ANIM_FADE_IN,
    LV_SCR_LOAD_ANIM_FADE_ON = LV_SCR_LOAD_ANIM_FADE_IN,
    LV_SCR_LOAD_ANIM_FADE_OUT,
    LV_SCR_LOAD_ANIM_OUT_LEFT,
    LV_SCR_LOAD_ANIM_OUT_RIGHT,
    LV_SCR_LOAD_ANIM_OUT_TOP,
    LV_SCR_LOAD_ANIM_OUT_BOTTOM,
} lv_scr_load_anim_t;

void lv_disp_drv_init(lv_disp_drv_t * driver);
/* size_in_px_cnt: pixels of each buffer. */
void lv_disp_draw_buf_init(lv_disp_draw_buf_t * draw_buf, void * buf1, void * buf2, uint32_t size_in_px_cnt);
/* Creates the display with its screen, layers, default theme and refresh timer; NULL when the pool is full. */
lv_disp_t * lv_disp_drv_register(lv_disp_drv_t * driver);
void lv_disp_drv_update(lv_disp_t * disp, lv_disp_drv_t * new_drv);
void lv_disp_remove(lv_disp_t * disp);
void lv_disp_set_default(lv_disp_t * disp);
lv_disp_t * lv_disp_get_default(void);
lv_coord_t lv_disp_get_hor_res(lv_disp_t * disp);
lv_coord_t lv_disp_get_ver_res(lv_disp_t * disp);
lv_coord_t lv_disp_get_physical_hor_res(lv_disp_t * disp);
lv_coord_t lv_disp_get_physical_ver_res(lv_disp_t * disp);
bool lv_disp_get_antialiasing(lv_disp_t * disp);
lv_coord_t lv_disp_get_dpi(const lv_disp_t * disp);
/* Ends the open flush: drawing may go on. */
void lv_disp_flush_ready(lv_disp_drv_t * disp_drv);
bool lv_disp_flush_is_last(lv_disp_drv_t * disp_drv);
lv_disp_t * lv_disp_get_next(lv_disp_t * disp);
lv_disp_draw_buf_t * lv_disp_get_draw_buf(lv_disp_t * disp);

lv_obj_t * lv_disp_get_scr_act(lv_disp_t * disp);
lv_obj_t * lv_disp_get_scr_prev(lv_disp_t * disp);
void lv_disp_load_scr(lv_obj_t * scr);
lv_obj_t * lv_disp_get_layer_top(lv_disp_t * disp);
lv_obj_t * lv_disp_get_layer_sys(lv_disp_t * disp);
void lv_disp_set_theme(lv_disp_t * disp, struct _lv_theme_t * th);
struct _lv_theme_t * lv_disp_get_theme(lv_disp_t * disp);
void lv_disp_set_bg_color(lv_disp_t * disp, lv_color_t color);
void lv_disp_set_bg_image(lv_disp_t * disp, const void * img_src);
void lv_disp_set_bg_opa(lv_disp_t * disp, lv_opa_t opa);
/* Loads the screen at once (animations are not played); auto_del deletes the old screen. */
void lv_scr_load_anim(lv_obj_t * scr, lv_scr_load_anim_t anim_type, uint32_t time, uint32_t delay, bool auto_del);
uint32_t lv_disp_get_inactive_time(const lv_disp_t * disp);
void lv_disp_trig_activity(lv_disp_t * disp);
void lv_disp_clean_dcache(lv_disp_t * disp);
void lv_disp_enable_invalidation(lv_disp_t * disp, bool en);
bool lv_disp_is_invalidation_enabled(lv_disp_t * disp);
lv_timer_t * _lv_disp_get_refr_timer(lv_disp_t * disp);
lv_coord_t lv_disp_dpx(const lv_disp_t * disp, lv_coord_t n);
/* Walks every display, returning true if obj is one of their objects. */
bool _lv_disp_obj_exists(const lv_obj_t * obj);
/* Appends a display to the list of displays / takes it out. */
void _lv_disp_link(lv_disp_t * disp);
void _lv_disp_unlink(lv_disp_t * disp);
/* Forgets every display (their memory goes with the pool). */
void _lv_disp_deinit_all(void);

static inline lv_obj_t * lv_scr_act(void) { return lv_disp_get_scr_act(lv_disp_get_default()); }
static inline lv_obj_t * lv_layer_top(void) { return lv_disp_get_layer_top(lv_disp_get_default()); }
static inline lv_obj_t * lv_layer_sys(void) { return lv_disp_get_layer_sys(lv_disp_get_default()); }
static inline void lv_scr_load(lv_obj_t * scr) { lv_disp_load_scr(scr); }

#define _LV_DPX_CALC(dpi, n) ((n) == 0 ? 0 : LV_MAX((((dpi) * (n) + 80) / 160), 1))
#define LV_DPX(n) _LV_DPX_CALC(lv_disp_get_dpi(NULL), n)

#ifdef __cplusplus
}
#endif

#endif
