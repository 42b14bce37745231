// Refresh cost: a full page, one button, an empty screen (microseconds per refresh).
#include "lvgl.h"
#include "ui/fonts/fonts.h"

#include <benchmark/benchmark.h>

namespace {

// Direct mode draws at absolute screen positions, so the buffer must cover the whole 320 x 480
// screen.
lv_color_t frame[320 * 480];
lv_disp_draw_buf_t draw_buf;
// LVGL keeps a pointer to the registered driver and its draw buffer, so both have to outlive
// start().
lv_disp_drv_t drv;
lv_disp_t * disp;

// Copies nothing, so only drawing is measured. The ready call is still required, or LVGL would
// wait for the buffer to be released.
void flush_cb(lv_disp_drv_t * d, const lv_area_t *, lv_color_t *) { lv_disp_flush_ready(d); }

void start()
{
    lv_init();
    lv_disp_draw_buf_init(&draw_buf, frame, nullptr, 320 * 480);
    lv_disp_drv_init(&drv);
    drv.hor_res = 320;
    drv.ver_res = 480;
    drv.direct_mode = 1;
    drv.draw_buf = &draw_buf;
    drv.flush_cb = flush_cb;
    disp = lv_disp_drv_register(&drv);
}

// 12 labels in three fonts and 8 rounded theme buttons with shadows and captions.
lv_obj_t * build_page(bool shadows)
{
    lv_obj_t * scr = lv_scr_act();
    const lv_font_t * fonts[3] = {&ui_font_12, &ui_font_16, &ui_font_24};
    for(int i = 0; i < 12; i++) {
        lv_obj_t * l = lv_label_create(scr);
        lv_obj_set_style_text_font(l, fonts[i % 3], 0);
        lv_label_set_text_fmt(l, "Room %d: %.1f C", i + 1, 20.5 + i * 0.1);
        // Two columns and six rows: label 11 lands at x = 10 + 160 = 170 and y = 10 + 5 * 34 =
        // 180, above the buttons that begin at 230.
        lv_obj_set_pos(l, (lv_coord_t)(10 + (i % 2) * 160), (lv_coord_t)(10 + (i / 2) * 34));
    }
    lv_obj_t * first = nullptr;
    for(int i = 0; i < 8; i++) {
        lv_obj_t * b = lv_btn_create(scr);
        // Four columns in two rows: button 7 starts at 238, 350 and, being 68 x 100, ends inside
        // the screen with 8 pixels between columns.
        lv_obj_set_pos(b, (lv_coord_t)(10 + (i % 4) * 76), (lv_coord_t)(230 + (i / 4) * 120));
        lv_obj_set_size(b, 68, 100);
        // A local style takes precedence over the theme, so the two page benchmarks differ only in
        // the shadows.
        if(!shadows) lv_obj_set_style_shadow_width(b, 0, 0);
        lv_obj_t * cap = lv_label_create(b);
        lv_label_set_text(cap, i % 2 ? "On" : "Off");
        lv_obj_center(cap);
        if(i == 0) first = b;
    }
    return first;
}

void full_refresh(benchmark::State & state, bool shadows)
{
    start();
    build_page(shadows);
    // Layout and the first drawing of the new objects happen here, outside the timed loop.
    lv_refr_now(disp);
    // LVGL area corners are inclusive, hence 319 and 479.
    lv_area_t all = {0, 0, 319, 479};
    for(auto _ : state) {
        lv_obj_invalidate_area(lv_scr_act(), &all);
        // Draws at once instead of waiting for the refresh timer, so each iteration holds exactly
        // one refresh.
        lv_refr_now(disp);
    }
    // The benchmark function may be called several times while the iteration count is being found,
    // and each call begins with lv_init again.
    lv_deinit();
}

void BM_FullPage(benchmark::State & state) { full_refresh(state, true); }
void BM_FullPageNoShadows(benchmark::State & state) { full_refresh(state, false); }

void BM_SingleButton(benchmark::State & state)
{
    start();
    lv_obj_t * b = lv_btn_create(lv_scr_act());
    lv_obj_set_pos(b, 100, 200);
    lv_obj_set_size(b, 60, 40);
    lv_obj_t * cap = lv_label_create(b);
    lv_label_set_text(cap, "OK");
    lv_obj_center(cap);
    lv_refr_now(disp);
    for(auto _ : state) {
        // Marks only the button's own area, with the margin its shadow needs, so the rest of the
        // screen is not redrawn.
        lv_obj_invalidate(b);
        lv_refr_now(disp);
    }
    lv_deinit();
}

// Gives the cost of the bare background, a base to compare the page figures with.
void BM_EmptyScreen(benchmark::State & state)
{
    start();
    lv_refr_now(disp);
    lv_area_t all = {0, 0, 319, 479};
    for(auto _ : state) {
        lv_obj_invalidate_area(lv_scr_act(), &all);
        lv_refr_now(disp);
    }
    lv_deinit();
}

} // namespace

BENCHMARK(BM_FullPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullPageNoShadows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SingleButton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
