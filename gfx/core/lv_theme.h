/* Themes. */
#ifndef LV_THEME_H
#define LV_THEME_H

#include "lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Defines a theme as an apply callback, a link to a parent theme and a set of colours and fonts,
   and declares the calls that apply a theme or read from it. */
struct _lv_theme_t;
struct _lv_disp_t;

/* The first argument is the theme whose callback runs: for a parent in the chain that is the
   parent, not the theme set on the display. */
typedef void (*lv_theme_apply_cb_t)(struct _lv_theme_t *, lv_obj_t *);

typedef struct _lv_theme_t {
    lv_theme_apply_cb_t apply_cb;
    /* Applied before this theme; null ends the chain. */
    struct _lv_theme_t * parent;
    void * user_data;
    struct _lv_disp_t * disp;
    lv_color_t color_primary;
    lv_color_t color_secondary;
    const lv_font_t * font_small;
    const lv_font_t * font_normal;
    const lv_font_t * font_large;
    uint32_t flags;
} lv_theme_t;

lv_theme_t * lv_theme_get_from_obj(lv_obj_t * obj);
/* Applies the theme of the object's display (parents first). */
void lv_theme_apply(lv_obj_t * obj);
void lv_theme_set_parent(lv_theme_t * new_theme, lv_theme_t * parent);
void lv_theme_set_apply_cb(lv_theme_t * theme, lv_theme_apply_cb_t apply_cb);
const lv_font_t * lv_theme_get_font_small(lv_obj_t * obj);
const lv_font_t * lv_theme_get_font_normal(lv_obj_t * obj);
const lv_font_t * lv_theme_get_font_large(lv_obj_t * obj);
lv_color_t lv_theme_get_color_primary(lv_obj_t * obj);
lv_color_t lv_theme_get_color_secondary(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
