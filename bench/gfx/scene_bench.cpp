// Full-screen redraw of each scene (microseconds per redraw).
#include "lvgl.h"
#include "tests/gfx_golden/gfx_scenes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

lv_color_t frame[320 * 480];
lv_disp_draw_buf_t draw_buf;
lv_disp_drv_t drv;

void flush_cb(lv_disp_drv_t * d, const lv_area_t *, lv_color_t *) { lv_disp_flush_ready(d); }

void redraw(benchmark::State & state, const gfxscenes::Scene * scene)
{
    lv_init();
    lv_disp_draw_buf_init(&draw_buf, frame, nullptr, 320 * 480);
    lv_disp_drv_init(&drv);
    drv.hor_res = 320;
    drv.ver_res = 480;
    drv.direct_mode = 1;
    drv.draw_buf = &draw_buf;
    drv.flush_cb = flush_cb;
    lv_disp_t * disp = lv_disp_drv_register(&drv);
    lv_obj_t * scr = lv_scr_act();
    scene->build(scr);
    for(int i = 0; i < 100; i++) { // style transitions and animations end
        lv_tick_inc(10);
        lv_timer_handler();
    }
    lv_refr_now(disp);
    for(auto _ : state) {
        lv_obj_invalidate(scr);
        lv_refr_now(disp);
    }
    lv_deinit();
}

int register_scenes()
{
    for(size_t i = 0; i < gfxscenes::kSceneCount; i++) {
        const gfxscenes::Scene * s = &gfxscenes::kScenes[i];
        benchmark::RegisterBenchmark((std::string("BM_Redraw/") + s->name).c_str(), redraw, s)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}

[[maybe_unused]] const int registered = register_scenes();

} // namespace

BENCHMARK_MAIN();
