// Refresh on a live display: first frame, flush handshake, area joining, direct mode.
#include "gfx_test_util.h"

using namespace gfxtest;

namespace {

// Counts flushes and reads the frame to see what a refresh draws. Tests usually let rig.settle()
// draw the first frame and empty the flush list, then change something, refresh and compare. In
// direct mode a flush reports the whole screen, so it is the number of flushes that tells how many
// areas were drawn, and a marker colour from fill_frame shows which pixels were left alone.
// rig.auto_ready decides whether a flush is answered inside its callback or stays open.
const lv_area_t kScreen = {0, 0, kW - 1, kH - 1};

bool same(const lv_area_t & a, const lv_area_t & b) { return _lv_area_is_equal(&a, &b); }

// A borderless, shadowless, opaque rectangle.
lv_obj_t * plain_rect(lv_obj_t * parent, int x, int y, int w, int h, uint32_t color)
{
    lv_obj_t * o = lv_obj_create(parent);
    lv_obj_remove_style_all(o);
    lv_obj_set_style_bg_opa(o, LV_OPA_COVER, 0);
    lv_obj_set_style_bg_color(o, lv_color_hex(color), 0);
    lv_obj_set_pos(o, (lv_coord_t)x, (lv_coord_t)y);
    lv_obj_set_size(o, (lv_coord_t)w, (lv_coord_t)h);
    return o;
}

class RefreshTest : public GfxTest {
protected:
    void SetUp() override { rig.start(false); }
    // Invalidates the areas in order and counts the flushes of the next refresh.
    size_t flushes_for(const std::vector<lv_area_t> & areas)
    {
        // Starts with no area pending and an empty list, so the cases of a table do not affect
        // each other.
        rig.settle();
        for(const auto & a : areas) lv_obj_invalidate_area(lv_scr_act(), &a);
        lv_refr_now(rig.disp);
        size_t n = rig.flushes.size();
        rig.flushes.clear();
        return n;
    }
};

} // namespace

TEST_F(RefreshTest, FirstFrameAtTheFirstTimerRunAfterRegistration)
{
    EXPECT_TRUE(rig.flushes.empty());
    lv_timer_handler(); // no tick has passed
    ASSERT_EQ(rig.flushes.size(), 1u);
    EXPECT_TRUE(same(rig.flushes[0], kScreen));
    EXPECT_EQ(rig.px16(0, 0), 0xF7BE);
    EXPECT_EQ(rig.px16(kW - 1, kH - 1), 0xF7BE);
    // Nothing changed: nothing is flushed again.
    rig.run(200);
    EXPECT_EQ(rig.flushes.size(), 1u);
}

TEST_F(RefreshTest, TimerHandlerAnswersTheDelayToTheNextTimer)
{
    rig.settle();
    uint32_t d = lv_timer_handler();
    // The refresh timer is due again within its own period, so the answer cannot be longer than
    // that.
    EXPECT_LE(d, (uint32_t)LV_DISP_DEF_REFR_PERIOD);
    lv_obj_invalidate(lv_scr_act());
    d = lv_timer_handler();
    EXPECT_LE(d, (uint32_t)LV_DISP_DEF_REFR_PERIOD);
}

TEST_F(RefreshTest, AreaJoiningRules)
{
    struct Case {
        const char * name;
        std::vector<lv_area_t> areas;
        size_t flushes;
    };
    // Two overlapping areas join when their bounding box has fewer pixels than the two together.
    // Squares offset by 50 need 150 * 150 = 22500 against 20000 and stay apart; offset by 10 they
    // need 110 * 110 = 12100 and join. Areas that merely touch do not overlap, and one beyond the
    // screen is clipped to nothing.
    std::vector<Case> cases = {
        {"squares offset by (50, 50)", {{0, 0, 99, 99}, {50, 50, 149, 149}}, 2},
        {"crossing bars", {{0, 100, 299, 119}, {140, 0, 159, 299}}, 2},
        {"mostly overlapping", {{0, 0, 99, 99}, {10, 10, 109, 109}}, 1},
        {"edge to edge, no shared pixel", {{0, 0, 99, 99}, {100, 0, 199, 99}}, 2},
        {"one inside the other", {{0, 0, 99, 99}, {10, 10, 20, 20}}, 1},
        {"off screen", {{400, 600, 500, 700}}, 0},
    };
    for(const auto & c : cases) EXPECT_EQ(flushes_for(c.areas), c.flushes) << c.name;
}

TEST_F(RefreshTest, ThirtyTwoAreasFlushEachAThirtyThirdRedrawsTheScreen)
{
    std::vector<lv_area_t> areas;
    for(int i = 0; i < 32; i++) {
        // Squares of 10 pixels on a 40 pixel grid, eight to a row, so none overlap and none can
        // join. For i = 9, the square starts at (40, 40).
        lv_coord_t x = (lv_coord_t)((i % 8) * 40), y = (lv_coord_t)((i / 8) * 40);
        areas.push_back({x, y, (lv_coord_t)(x + 9), (lv_coord_t)(y + 9)});
    }
    EXPECT_EQ(flushes_for(areas), 32u);

    // With a 33rd the whole screen is drawn once: a pixel far from all areas is repainted.
    areas.push_back({300, 400, 309, 409});
    rig.settle();
    // Paints a marker over the frame. (200, 300) lies below the grid, which ends at y 129, and
    // outside the 33rd square, so it can only lose the marker to a full redraw.
    rig.fill_frame(0x1234);
    for(const auto & a : areas) lv_obj_invalidate_area(lv_scr_act(), &a);
    lv_refr_now(rig.disp);
    EXPECT_EQ(rig.flushes.size(), 1u);
    EXPECT_EQ(rig.px16(200, 300), 0xF7BE);
}

TEST_F(RefreshTest, DirectModeFlushesTheWholeScreenButDrawsOnlyTheArea)
{
    lv_obj_t * r = plain_rect(lv_scr_act(), 10, 10, 20, 20, 0xFF0000);
    rig.settle();
    rig.fill_frame(0x1234);
    // Changing the colour invalidates the rectangle, with no call needed here.
    lv_obj_set_style_bg_color(r, lv_color_hex(0x0000FF), 0);
    lv_refr_now(rig.disp);
    ASSERT_EQ(rig.flushes.size(), 1u);
    EXPECT_TRUE(same(rig.flushes[0], kScreen));
    EXPECT_EQ(rig.px16(15, 15), 0x001F);
    EXPECT_EQ(rig.px16(100, 100), 0x1234) << "outside the invalidated area nothing is drawn";
}

TEST_F(RefreshTest, ButtonsEdgeToEdgeJoinThroughTheirShadows)
{
    lv_obj_t * a = lv_btn_create(lv_scr_act());
    lv_obj_t * b = lv_btn_create(lv_scr_act());
    lv_obj_set_pos(a, 20, 20);
    lv_obj_set_pos(b, 80, 20);
    lv_obj_set_size(a, 60, 40);
    lv_obj_set_size(b, 60, 40);
    rig.settle();
    EXPECT_EQ(a->ext_draw_size, 4) << "half the shadow width, one more and the y offset";
    // Each invalid area grows by 4 on every side: x 16 to 83 and 76 to 143, both 48 high. They
    // overlap now, and the bounding box of 128 * 48 = 6144 pixels is smaller than 2 * 68 * 48 =
    // 6528, so they join.
    lv_obj_invalidate(a);
    lv_obj_invalidate(b);
    lv_refr_now(rig.disp);
    EXPECT_EQ(rig.flushes.size(), 1u);
}

TEST_F(RefreshTest, NothingIsDrawnWhileAFlushIsOpen)
{
    lv_obj_t * r1 = plain_rect(lv_scr_act(), 0, 0, 50, 50, 0xFF0000);
    lv_obj_t * r2 = plain_rect(lv_scr_act(), 200, 300, 50, 50, 0xFF0000);
    rig.settle();
    // From here the callback leaves its flush unanswered, and the single draw buffer counts as
    // busy.
    rig.auto_ready = false;
    lv_obj_set_style_bg_color(r1, lv_color_hex(0x0000FF), 0);
    lv_obj_set_style_bg_color(r2, lv_color_hex(0x0000FF), 0);
    rig.run(30);
    ASSERT_EQ(rig.flushes.size(), 1u) << "the second area waits for the first flush";
    EXPECT_EQ(rig.px16(25, 25), 0x001F);
    EXPECT_EQ(rig.px16(225, 325), 0xF800);
    EXPECT_TRUE(lv_disp_get_draw_buf(rig.disp)->flushing);
    // Idle timer runs return normally and draw nothing.
    lv_obj_set_style_bg_color(r1, lv_color_hex(0x00FF00), 0);
    // The handler must return instead of waiting for the answer, or this loop would hang.
    for(int i = 0; i < 5; i++) EXPECT_LE(lv_timer_handler(), 30u);
    rig.run(100);
    EXPECT_EQ(rig.flushes.size(), 1u);
    EXPECT_EQ(rig.px16(25, 25), 0x001F);
    EXPECT_EQ(rig.px16(225, 325), 0xF800);
    // Answer the flush: the waiting areas are drawn, one flush each.
    rig.auto_ready = true;
    // Releases the open flush. auto_ready is set first, since the next flush would otherwise stay
    // open too.
    lv_disp_flush_ready(&rig.disp_drv);
    rig.run(30);
    // One flush from before, one for r2 and one for r1, which was changed again while waiting and
    // now comes out green.
    EXPECT_EQ(rig.flushes.size(), 3u);
    EXPECT_EQ(rig.px16(225, 325), 0x001F);
    EXPECT_EQ(rig.px16(25, 25), 0x07E0);
}

TEST_F(RefreshTest, AnsweringInsideTheCallbackDrawsEveryAreaInOneRefresh)
{
    lv_obj_t * r1 = plain_rect(lv_scr_act(), 0, 0, 50, 50, 0xFF0000);
    lv_obj_t * r2 = plain_rect(lv_scr_act(), 200, 300, 50, 50, 0xFF0000);
    rig.settle();
    lv_obj_set_style_bg_color(r1, lv_color_hex(0x0000FF), 0);
    lv_obj_set_style_bg_color(r2, lv_color_hex(0x0000FF), 0);
    lv_refr_now(rig.disp);
    EXPECT_EQ(rig.flushes.size(), 2u);
    EXPECT_EQ(rig.px16(225, 325), 0x001F);
    EXPECT_TRUE(lv_disp_flush_is_last(&rig.disp_drv) || !lv_disp_get_draw_buf(rig.disp)->flushing);
}

TEST_F(RefreshTest, HiddenAndOffScreenObjectsInvalidateNothing)
{
    lv_obj_t * r = plain_rect(lv_scr_act(), 10, 10, 20, 20, 0xFF0000);
    lv_obj_t * other_scr = lv_obj_create(nullptr);
    lv_obj_t * off = plain_rect(other_scr, 10, 10, 20, 20, 0xFF0000);
    rig.settle();
    lv_obj_add_flag(r, LV_OBJ_FLAG_HIDDEN);
    lv_refr_now(rig.disp);
    // Hiding invalidates the place the object covered, so the background is drawn there once.
    EXPECT_EQ(rig.flushes.size(), 1u);
    EXPECT_EQ(rig.px16(15, 15), 0xF7BE);
    rig.flushes.clear();
    lv_obj_invalidate(r);
    // This object is visible but its screen is not loaded, so the change must not reach the
    // display.
    lv_obj_set_style_bg_color(off, lv_color_hex(0x00FF00), 0);
    lv_refr_now(rig.disp);
    EXPECT_TRUE(rig.flushes.empty());
}
