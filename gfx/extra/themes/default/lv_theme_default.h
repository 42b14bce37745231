/* The default theme. */
#ifndef LV_THEME_DEFAULT_H
#define LV_THEME_DEFAULT_H

#include "../../../core/lv_theme.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The default theme (light or dark); one instance, re-initialised by each call. */
lv_theme_t * lv_theme_default_init(struct _lv_disp_t * disp, lv_color_t color_primary, lv_color_t color_secondary,
                                   bool dark, const lv_font_t * font);
lv_theme_t * lv_theme_default_get(void);
bool lv_theme_default_is_inited(void);
void _lv_theme_default_deinit(void);

#ifdef __cplusplus
}
#endif

#endif
