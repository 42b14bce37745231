// Memory pool, tick, timers and the init/deinit cycle.
#include "gfx_test_util.h"

#include <cstring>

using namespace gfxtest;

namespace {
// Each test gets a freshly initialised library without a display, so blocks or timers left by one
// test do not reach the next.
struct CoreTest : GfxTest {
    void SetUp() override { lv_init(); }
    void TearDown() override { lv_deinit(); }
};
} // namespace

TEST_F(CoreTest, PoolAllocFreeReallocAndMonitor)
{
    lv_mem_monitor_t m0;
    lv_mem_monitor(&m0);
    EXPECT_EQ(m0.total_size, 122880u);
    void * a = lv_mem_alloc(100);
    void * b = lv_mem_alloc(200);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % 8, 0u);
    memset(a, 0xAB, 100);
    a = lv_mem_realloc(a, 1000); // must move past b, keeping the content
    ASSERT_NE(a, nullptr);
    // Index 99 is the last byte of the old block, so this also catches a copy that stops short.
    EXPECT_EQ(static_cast<uint8_t *>(a)[99], 0xAB);
    lv_mem_monitor_t m1;
    lv_mem_monitor(&m1);
    // Two blocks, not three: the move must have released the old place of a.
    EXPECT_EQ(m1.used_cnt, m0.used_cnt + 2);
    EXPECT_LT(m1.free_size, m0.free_size);
    lv_mem_free(a);
    lv_mem_free(b);
    lv_mem_free(nullptr);
    EXPECT_NE(lv_mem_alloc(0), nullptr) << "zero-size requests get a valid dummy";
    lv_mem_monitor_t m2;
    lv_mem_monitor(&m2);
    // The zero-size request above is never freed, so equal free space also shows that it takes
    // nothing from the pool.
    EXPECT_EQ(m2.free_size, m0.free_size);
    EXPECT_EQ(m2.free_biggest_size, m0.free_biggest_size) << "freed blocks merge back";
    EXPECT_GE(m2.max_used, 1200u);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

TEST_F(CoreTest, PoolFullAnswersNullAndRecovers)
{
    EXPECT_EQ(lv_mem_alloc(200000), nullptr);
    std::vector<void *> blocks;
    for(;;) {
        void * p = lv_mem_alloc(1000);
        if(p == nullptr) break;
        blocks.push_back(p);
    }
    EXPECT_GT(blocks.size(), 100u);
    // A failed realloc must leave the old block valid, for blocks[0] is freed below like the
    // others.
    EXPECT_EQ(lv_mem_realloc(blocks[0], 100000), nullptr);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
    // Freeing every second block leaves holes that cannot merge, each with a used neighbour
    // between. A request for 900 bytes therefore has to fit into a single hole of about 1000.
    for(size_t i = 0; i < blocks.size(); i += 2) lv_mem_free(blocks[i]);
    EXPECT_NE(lv_mem_alloc(900), nullptr) << "a freed hole is found again";
    for(size_t i = 1; i < blocks.size(); i += 2) lv_mem_free(blocks[i]);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

TEST(Tick, ElapsedIsWrapSafe)
{
    uint32_t now = lv_tick_get();
    // Brings the tick to 0xFFFFFFFA. Adding 20 wraps it to 14, and the unsigned difference 14 -
    // 0xFFFFFFFA is 20 again.
    lv_tick_inc(0xFFFFFFFFu - now - 5); // just before the wrap
    uint32_t before = lv_tick_get();
    lv_tick_inc(20);
    EXPECT_LT(lv_tick_get(), before);
    EXPECT_EQ(lv_tick_elaps(before), 20u);
}

TEST_F(CoreTest, TimersRunAtTheirPeriodAndObeyControls)
{
    // Static, because a lambda with captures could not become a plain callback pointer; the index
    // travels in user_data. The memset clears counts from an earlier run of the test in the same
    // process.
    static int runs[3];
    memset(runs, 0, sizeof(runs));
    auto cb = [](lv_timer_t * t) { runs[reinterpret_cast<intptr_t>(t->user_data)]++; };
    lv_timer_t * t0 = lv_timer_create(cb, 50, reinterpret_cast<void *>(0));
    lv_timer_t * t1 = lv_timer_create(cb, 20, reinterpret_cast<void *>(1));
    lv_timer_t * t2 = lv_timer_create(cb, 10, reinterpret_cast<void *>(2));
    lv_timer_set_repeat_count(t2, 3);
    (void)t2;
    EXPECT_LE(lv_timer_handler(), 10u);
    for(int i = 1; i <= 100; i++) {
        lv_tick_inc(1);
        uint32_t d = lv_timer_handler();
        // The 10 ms timer runs at 10, 20 and 30 and is then deleted by the library, so from step
        // 30 on the 20 ms timer sets the limit and t2 must no longer be used.
        EXPECT_LE(d, i < 30 ? 10u : 20u) << "never longer than the shortest period, at " << i;
    }
    EXPECT_EQ(runs[0], 2);
    EXPECT_EQ(runs[1], 5);
    EXPECT_EQ(runs[2], 3) << "deleted after its repeat count";
    lv_timer_pause(t1);
    lv_tick_inc(100);
    lv_timer_handler();
    EXPECT_EQ(runs[1], 5);
    // 100 ms have passed since its last run, so the resumed timer is due at once. t0 ran only once
    // for the same 100 ms, although two of its periods went by: missed periods are not made up.
    lv_timer_resume(t1);
    lv_timer_ready(t0);
    lv_timer_handler();
    EXPECT_EQ(runs[1], 6);
    EXPECT_EQ(runs[0], 4) << "one run after the pause, one more when made ready";
    lv_timer_set_period(t0, 1000);
    lv_tick_inc(999);
    EXPECT_LE(lv_timer_handler(), 20u);
    lv_timer_del(t0);
    lv_timer_del(t1);
    EXPECT_EQ(lv_timer_handler(), (uint32_t)LV_NO_TIMER_READY);
}

TEST_F(CoreTest, TimerMayDeleteItselfAndOthers)
{
    static lv_timer_t * other;
    static int other_runs;
    other_runs = 0;
    other = lv_timer_create([](lv_timer_t *) { other_runs++; }, 10, nullptr);
    // Both timers fall due together, so the expected count of 0 needs this later one to run first.
    // It removes its neighbour and then itself while the handler is still walking the list.
    lv_timer_create(
        [](lv_timer_t * t) {
            lv_timer_del(other);
            lv_timer_del(t);
        },
        10, nullptr);
    lv_tick_inc(10);
    lv_timer_handler();
    // A second pass would stumble over a timer that was deleted but left linked.
    lv_tick_inc(10);
    lv_timer_handler();
    EXPECT_EQ(other_runs, 0);
    EXPECT_EQ(lv_timer_get_next(nullptr), nullptr);
}

TEST(InitCycle, DeinitResetsEverythingAndInitRunsAgain)
{
    for(int round = 0; round < 3; round++) {
        Rig rig;
        rig.start();
        EXPECT_TRUE(lv_is_initialized());
        lv_mem_monitor_t m;
        lv_mem_monitor(&m);
        uint32_t used_after_start = m.total_size - m.free_size;
        // The objects are left in place so that the shutdown has to free them.
        for(int i = 0; i < 20; i++) lv_label_create(lv_btn_create(lv_scr_act()));
        rig.settle();
        rig.run(100);
        // start() zeroes the frame, so this colour proves that the screen was really drawn in this
        // round.
        EXPECT_EQ(rig.px16(5, 470), 0xF7BE);
        rig.stop();
        EXPECT_FALSE(lv_is_initialized());
        EXPECT_EQ(lv_disp_get_default(), nullptr);
        EXPECT_EQ(lv_indev_get_next(nullptr), nullptr);
        EXPECT_EQ(lv_timer_get_next(nullptr), nullptr);
        // A fresh start uses the same memory as the first one.
        lv_init();
        lv_mem_monitor(&m);
        // At most 2879 of the 122880 bytes may be in use after a bare init, so anything kept from
        // the round before would show.
        EXPECT_GT(m.free_size, 120000u);
        lv_deinit();
        (void)used_after_start;
    }
}

TEST(InitCycle, ObjectCreationUntilThePoolIsFull)
{
    Rig rig;
    rig.start();
    lv_obj_t * scr = lv_scr_act();
    uint32_t made = 0;
    for(;;) {
        lv_obj_t * b = lv_btn_create(scr);
        if(b == nullptr) break;
        lv_obj_t * l = lv_label_create(b);
        // Running out here leaves a button without a label on the screen, which must still be a
        // valid child.
        if(l == nullptr) break;
        made++;
        ASSERT_LT(made, 10000u);
    }
    EXPECT_GT(made, 50u);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
    // Everything that exists is linked in: every child is valid, every object still drawable.
    for(uint32_t i = 0; i < lv_obj_get_child_cnt(scr); i++) EXPECT_TRUE(lv_obj_is_valid(lv_obj_get_child(scr, (int32_t)i)));
    EXPECT_EQ(lv_obj_create(scr), nullptr);
    lv_obj_set_style_bg_color(lv_obj_get_child(scr, 0), lv_color_hex(0xFF0000), 0); // may fail quietly
    // Drawing has to cope with a pool that has no room left for another object.
    rig.settle();
    rig.run(60);
    lv_obj_clean(scr);
    EXPECT_EQ(lv_obj_get_child_cnt(scr), 0u);
    EXPECT_NE(lv_btn_create(scr), nullptr) << "room again after the clean";
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
    rig.stop();
}
