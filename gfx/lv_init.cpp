// Start and end of the graphics layer.
#include "lvgl.h"
#include "core/lv_refr.h"
#include "extra/themes/default/lv_theme_default.h"

// Guards one start and one end of the layer, so repeated calls do nothing and a start after an end
// works again. Memory comes up first and goes down last, because the other modules are started and
// ended between those two steps.
static bool lv_initialized;

extern "C" {

void lv_init(void)
{
    if(lv_initialized) return;
    lv_mem_init();
    _lv_timer_core_init();
    _lv_fs_init();
    _lv_refr_init();
    _lv_img_decoder_init();
    _lv_draw_init();
    lv_flex_init();
#if LV_USE_BMP
    lv_bmp_init();
#endif
    lv_initialized = true;
}

void lv_deinit(void)
{
    if(!lv_initialized) return;
    _lv_img_decoder_deinit();
    _lv_fs_deinit();
    _lv_draw_deinit();
    _lv_theme_default_deinit();
    _lv_disp_deinit_all();
    _lv_indev_deinit();
    _lv_event_deinit();
    _lv_flex_deinit();
    _lv_layout_deinit();
    _lv_style_deinit();
    _lv_timer_core_init();
    lv_mem_deinit();
    lv_initialized = false;
}

bool lv_is_initialized(void) { return lv_initialized; }

} // extern "C"
