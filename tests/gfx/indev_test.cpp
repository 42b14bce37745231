// Pointer processing on a live display: event order, timing rules, press lock, focus, gestures.
#include "gfx_test_util.h"

using namespace gfxtest;
using V = std::vector<std::string>;

namespace {

// Drives LVGL's pointer processing with a simulated pointer and checks which events reach which
// object, in what order and at which read. A test creates widgets with button(), which also hooks
// them to the shared log, sets the pointer with press() or release(), and then lets rig.run()
// advance time, because input events arise only when the pointer is read. start() leaves the clock
// just after a read, so a following rig.run(30) ends exactly on the next one and its result can be
// checked at once.
class IndevTest : public GfxTest {
protected:
    // Filled by the callbacks that button() installs. restart() does not empty it, so a test that
    // counts after a restart has to clear older entries itself.
    EventLog log;
    lv_obj_t * scr = nullptr;

    void SetUp() override { start(300, 30); }
    void start(uint16_t lp, uint16_t rep)
    {
        // Taken before the rig starts, because the read period counts from the registration inside
        // rig.start() and settle() then uses up part of it.
        uint32_t registered = lv_tick_get();
        rig.start(true, lp, rep);
        scr = lv_scr_act();
        // With scrolling off, a drag cannot turn into a scroll of the screen, which would keep the
        // gesture detection from running.
        lv_obj_clear_flag(scr, LV_OBJ_FLAG_SCROLLABLE);
        // The first frame may come anywhere within a read period, so the run below fills the
        // period up. With 1 ms elapsed it runs 29 ms more; on an exact multiple of 30 it runs a
        // full 30, so the value stays within 1 to 30.
        rig.settle();
        // Reads come every 30 ms from the registration; continue just after one.
        rig.run(30 - lv_tick_elaps(registered) % 30);
    }
    // Needed to change the long press times, which are fixed when the rig starts. scr is set anew
    // here, so buttons have to be created after this call.
    void restart(uint16_t lp, uint16_t rep)
    {
        rig.stop();
        start(lp, rep);
    }
    // The position is the top left corner and the far edges are inclusive: button(10, 10) covers x
    // 10 to 69 and y 10 to 49, so a press at (30, 30) hits it and one at (120, 30) does not.
    lv_obj_t * button(int x, int y, int w = 60, int h = 40)
    {
        lv_obj_t * b = lv_btn_create(scr);
        lv_obj_set_pos(b, (lv_coord_t)x, (lv_coord_t)y);
        lv_obj_set_size(b, (lv_coord_t)w, (lv_coord_t)h);
        lv_obj_update_layout(b); // the pointer sees coordinates only after a layout pass
        log.watch(b);
        return b;
    }
    // Sets only what the next read will report; nothing is sent until rig.run() reaches that read.
    // release() keeps the point, so the pointer is lifted where it was last placed.
    void press(int x, int y)
    {
        rig.point.x = (lv_coord_t)x;
        rig.point.y = (lv_coord_t)y;
        rig.pressed = true;
    }
    void release() { rig.pressed = false; }
};

} // namespace

TEST_F(IndevTest, ClickEventOrderAndFirstReadTiming)
{
    lv_obj_t * b = button(10, 10);
    lv_obj_update_layout(b);
    press(30, 30);
    rig.run(29);
    EXPECT_TRUE(log.names(b).empty()) << "read before the 30 ms period";
    rig.run(1);
    EXPECT_EQ(log.names(b), (V{"PRESSED", "FOCUSED"}));
    // PRESSING is sent in the same read as PRESSED. It is counted separately because names()
    // leaves it out.
    EXPECT_EQ(log.count(b, LV_EVENT_PRESSING), 1);
    EXPECT_TRUE(lv_obj_has_state(b, LV_STATE_PRESSED));
    release();
    rig.run(30);
    EXPECT_EQ(log.names(b), (V{"PRESSED", "FOCUSED", "RELEASED", "SHORT_CLICKED", "CLICKED"}));
    EXPECT_FALSE(lv_obj_has_state(b, LV_STATE_PRESSED));
}

TEST_F(IndevTest, PressBetweenReadsIsNeverSeen)
{
    lv_obj_t * b = button(10, 10);
    press(30, 30);
    rig.run(10);
    release();
    // The only read in these 50 ms comes at 30, when the pointer has been up for 20 ms, so no
    // press is ever reported.
    rig.run(40);
    EXPECT_TRUE(log.names(b).empty());
}

TEST_F(IndevTest, LongPressIsStrictAndSuppressesShortClick)
{
    lv_obj_t * b = button(10, 10);
    press(30, 30);
    rig.run(30); // pressed at t0
    rig.run(300); // read at +300: not yet
    EXPECT_EQ(log.count(b, LV_EVENT_LONG_PRESSED), 0);
    // The time has to exceed the limit, not just reach it. Reads fall on multiples of 30 ms, so a
    // limit of 300 is first exceeded at +330.
    rig.run(30); // +330
    EXPECT_EQ(log.count(b, LV_EVENT_LONG_PRESSED), 1);
    release();
    rig.run(30);
    EXPECT_EQ(log.count(b, LV_EVENT_SHORT_CLICKED), 0);
    // A long press takes away SHORT_CLICKED only; CLICKED still follows the release.
    EXPECT_EQ(log.count(b, LV_EVENT_CLICKED), 1);
}

TEST_F(IndevTest, LongPressRepeatIntervals)
{
    struct Case {
        uint16_t repeat;
        int expected_gap;
    };
    // The repeat time must also be exceeded, and only reads can notice it. With 30, the read at
    // +30 is merely equal and +60 fires; with 100, +90 is too early and +120 fires.
    for(Case c : {Case{30, 60}, Case{100, 120}}) {
        restart(300, c.repeat);
        log.clear();
        lv_obj_t * b = button(10, 10);
        press(30, 30);
        std::vector<uint32_t> times;
        // 40 reads cover 1200 ms. The long press comes 11 reads after the press, which leaves 28
        // reads for repeats: 14 of them at a gap of 60 ms, 7 at 120 ms.
        for(int i = 0; i < 40; i++) {
            size_t before = log.events.size();
            rig.run(30);
            for(size_t k = before; k < log.events.size(); k++) {
                // The first LONG_PRESSED is recorded too, so the gap from it to the first repeat
                // is checked like the later ones. rig.run(30) ends on the read, so the tick taken
                // here is the time of the event.
                if(log.events[k].second == LV_EVENT_LONG_PRESSED || log.events[k].second == LV_EVENT_LONG_PRESSED_REPEAT)
                    times.push_back(lv_tick_get());
            }
        }
        (void)b;
        ASSERT_GE(times.size(), 3u) << "repeat " << c.repeat;
        for(size_t k = 1; k < times.size(); k++) EXPECT_EQ((int)(times[k] - times[k - 1]), c.expected_gap) << "repeat " << c.repeat;
        release();
        rig.run(30);
    }
}

TEST_F(IndevTest, ZeroLongPressTime)
{
    // A limit of 0 is still compared strictly: at the read that sees the press 0 ms have passed,
    // which is not more than 0, and at the next one 30 ms have.
    restart(0, 30);
    lv_obj_t * b = button(10, 10);
    // Seen by one read only: a short click.
    press(30, 30);
    rig.run(30);
    release();
    rig.run(30);
    EXPECT_EQ(log.count(b, LV_EVENT_LONG_PRESSED), 0);
    EXPECT_EQ(log.count(b, LV_EVENT_SHORT_CLICKED), 1);
    // Held for two reads: long press on the second.
    log.clear();
    press(30, 30);
    rig.run(30);
    EXPECT_EQ(log.count(b, LV_EVENT_LONG_PRESSED), 0);
    rig.run(30);
    EXPECT_EQ(log.count(b, LV_EVENT_LONG_PRESSED), 1);
    release();
    rig.run(30);
}

TEST_F(IndevTest, PressLockKeepsTheClickWhenReleasedOutside)
{
    lv_obj_t * a = button(10, 10);
    lv_obj_t * b = button(100, 10);
    press(30, 30);
    rig.run(30);
    // The slide is 90 px and so also makes a gesture, but that bubbles to the screen, which this
    // log does not watch. It is therefore missing from the names expected for a.
    press(120, 30); // slide onto b
    rig.run(30);
    release();
    rig.run(30);
    EXPECT_EQ(log.names(a), (V{"PRESSED", "FOCUSED", "RELEASED", "SHORT_CLICKED", "CLICKED"}));
    EXPECT_TRUE(log.names(b).empty());
}

TEST_F(IndevTest, WithoutPressLockTheObjectUnderTheFingerTakesOver)
{
    lv_obj_t * a = button(10, 10);
    lv_obj_t * b = button(100, 10);
    // Buttons carry this flag by default. Without it the object is looked up again while the
    // pointer is held, so the click goes to b although the press began on a.
    lv_obj_clear_flag(a, LV_OBJ_FLAG_PRESS_LOCK);
    press(30, 30);
    rig.run(30);
    press(120, 30);
    rig.run(30);
    release();
    rig.run(30);
    EXPECT_EQ(log.names(a), (V{"PRESSED", "FOCUSED", "PRESS_LOST", "DEFOCUSED"}));
    EXPECT_EQ(log.names(b), (V{"PRESSED", "FOCUSED", "RELEASED", "SHORT_CLICKED", "CLICKED"}));
}

TEST_F(IndevTest, FocusMovesAfterTheNewPressAndSkipsNonFocusable)
{
    lv_obj_t * a = button(10, 10);
    lv_obj_t * b = button(100, 10);
    lv_obj_t * c = button(200, 10);
    // A press on c still reaches it, but leaves the focus with b. That is why the expected
    // sequence ends at c:PRESSED, with no DEFOCUSED for b.
    lv_obj_clear_flag(c, LV_OBJ_FLAG_CLICK_FOCUSABLE);
    for(lv_obj_t * o : {a, b, c}) {
        press(lv_obj_get_x(o) + 10, 30);
        rig.run(30);
        release();
        rig.run(30);
    }
    // b's PRESSED comes before a's DEFOCUSED.
    std::vector<std::string> seq;
    // One log holds the events of all three buttons in the order they were sent, which shows the
    // order between objects that names(b) alone would hide.
    for(auto & ev : log.events) {
        if(ev.second == LV_EVENT_PRESSED || ev.second == LV_EVENT_FOCUSED || ev.second == LV_EVENT_DEFOCUSED)
            seq.push_back(std::string(ev.first == a ? "a:" : ev.first == b ? "b:" : "c:") + event_name(ev.second));
    }
    EXPECT_EQ(seq, (V{"a:PRESSED", "a:FOCUSED", "b:PRESSED", "a:DEFOCUSED", "b:FOCUSED", "c:PRESSED"}));
    EXPECT_TRUE(lv_obj_has_state(b, LV_STATE_FOCUSED));
    EXPECT_FALSE(lv_obj_has_state(c, LV_STATE_FOCUSED));
}

TEST_F(IndevTest, CheckableTogglesOnReleaseWithValueChangedFirst)
{
    lv_obj_t * b = button(10, 10);
    lv_obj_add_flag(b, LV_OBJ_FLAG_CHECKABLE);
    press(30, 30);
    rig.run(30);
    release();
    rig.run(30);
    // The object toggles itself while handling RELEASED, before the callbacks added to it see that
    // event. A callback for RELEASED therefore already finds the new checked state.
    EXPECT_EQ(log.names(b), (V{"PRESSED", "FOCUSED", "VALUE_CHANGED", "RELEASED", "SHORT_CLICKED", "CLICKED"}));
    EXPECT_TRUE(lv_obj_has_state(b, LV_STATE_CHECKED));
}

namespace {
// The steps between neighbouring points matter as much as the total, since each point is one read
// and its distance to the previous one is that read's movement.
struct GestureCase {
    const char * name;
    std::vector<lv_point_t> path; // one point per read while pressed
    lv_dir_t dir;                 // LV_DIR_NONE: no gesture
};
} // namespace

TEST_F(IndevTest, GestureThresholds)
{
    // The movement summed over the reads must exceed 50 px: three steps of 17 give 51 and count,
    // two of 25 give 50 and do not. The horizontal sum must be larger than the vertical one to
    // count as left or right, so 60 against 60 is vertical. In the slow case the 2 px step
    // discards the 30 px before it, and the last 30 px are not enough although the finger moved 62
    // px.
    std::vector<GestureCase> cases = {
        {"51 px left", {{200, 200}, {183, 200}, {166, 200}, {149, 200}}, LV_DIR_LEFT},
        {"exactly 50 px", {{200, 200}, {225, 200}, {250, 200}}, LV_DIR_NONE},
        {"down", {{100, 100}, {100, 130}, {100, 160}}, LV_DIR_BOTTOM},
        {"tie counts as vertical", {{100, 100}, {130, 70}, {160, 40}}, LV_DIR_TOP},
        {"slow read restarts the sum", {{100, 100}, {130, 100}, {132, 100}, {162, 100}}, LV_DIR_NONE},
        {"right", {{10, 300}, {40, 300}, {70, 300}}, LV_DIR_RIGHT},
    };
    for(const auto & c : cases) {
        restart(300, 30);
        int gestures = 0;
        // A lambda that captures nothing can be passed as a C callback, so the counter has to
        // travel as user data.
        lv_obj_add_event_cb(scr, [](lv_event_t * e) { ++*static_cast<int *>(lv_event_get_user_data(e)); },
                            LV_EVENT_GESTURE, &gestures);
        lv_dir_t seen = LV_DIR_NONE;
        for(auto p : c.path) {
            press(p.x, p.y);
            rig.run(30);
            // Keeps the direction of the first gesture along the path. The extra movement after
            // the loop is not recorded here.
            if(gestures && seen == LV_DIR_NONE) seen = lv_indev_get_gesture_dir(rig.indev);
        }
        // More movement in the same press gives no second gesture.
        press(c.path.back().x - 100, c.path.back().y);
        rig.run(30);
        release();
        rig.run(30);
        EXPECT_EQ(seen, c.dir) << c.name;
        // At most one, not none, for the cases without a direction: after the slow path the extra
        // 100 px to the left can be the first gesture of that press.
        EXPECT_LE(gestures, 1) << c.name;
        if(c.dir != LV_DIR_NONE) {
            EXPECT_EQ(gestures, 1) << c.name;
        }
    }
}

TEST_F(IndevTest, GestureOffAButtonBubblesToTheScreen)
{
    lv_obj_t * b = button(100, 100);
    EventLog scr_log;
    scr_log.watch(scr);
    press(110, 110);
    rig.run(30);
    // The button ends at y 139, so the finger has left it, but the press lock keeps it as the
    // target and the gesture starts from there.
    press(110, 180);
    rig.run(30);
    EXPECT_EQ(scr_log.count(scr, LV_EVENT_GESTURE), 1);
    EXPECT_EQ(lv_indev_get_gesture_dir(rig.indev), LV_DIR_BOTTOM);
    lv_point_t p;
    lv_indev_get_point(rig.indev, &p);
    EXPECT_EQ(p.y, 180);
    // With the bubble flag cleared the button keeps its gestures to itself (none reach the screen).
    release();
    // The press has to end first, since a press gives no second gesture.
    rig.run(30);
    lv_obj_clear_flag(b, LV_OBJ_FLAG_GESTURE_BUBBLE);
    scr_log.clear();
    press(110, 110);
    rig.run(30);
    press(110, 180);
    rig.run(30);
    EXPECT_EQ(scr_log.count(scr, LV_EVENT_GESTURE), 0);
    // This log was not cleared in between, so a count of 1 also shows that the button got no
    // gesture event while the bubble flag was set.
    EXPECT_EQ(log.count(b, LV_EVENT_GESTURE), 1);
    release();
    rig.run(30);
}

TEST_F(IndevTest, DriverUpdateRestartsTimingAndDropsThePress)
{
    lv_obj_t * b = button(10, 10);
    press(30, 30);
    rig.run(30);
    // Without a press in progress the zero counts at the end would prove nothing.
    ASSERT_EQ(log.count(b, LV_EVENT_PRESSED), 1);
    rig.run(10);
    // Called 10 ms into a read period. The period starts over, so the next read comes 30 ms from
    // here instead of 20.
    lv_indev_drv_update(rig.indev, &rig.indev_drv);
    release();
    rig.run(29);
    rig.run(1); // first read of the new timing: the press was dropped, no click
    EXPECT_EQ(log.count(b, LV_EVENT_RELEASED), 0);
    EXPECT_EQ(log.count(b, LV_EVENT_CLICKED), 0);
}

TEST_F(IndevTest, DeletingThePressedObjectResetsThePointer)
{
    lv_obj_t * a = button(10, 10);
    lv_obj_t * under = button(0, 0, 200, 200);
    // Created after a, it would lie on top and take the press itself.
    lv_obj_move_background(under);
    lv_obj_add_event_cb(a, [](lv_event_t * e) { lv_obj_del(lv_event_get_target(e)); }, LV_EVENT_PRESSED, nullptr);
    press(30, 30);
    rig.run(30);
    // The pointer is dangling by now and is only compared, not followed.
    EXPECT_FALSE(lv_obj_is_valid(a));
    // The deletion ends the processing of this read; the search for a new target waits for the
    // next one.
    EXPECT_EQ(log.count(under, LV_EVENT_PRESSED), 0);
    rig.run(30); // still held: a new press on what is now under the finger
    EXPECT_EQ(log.count(under, LV_EVENT_PRESSED), 1);
    release();
    rig.run(30);
    EXPECT_EQ(log.count(under, LV_EVENT_CLICKED), 1);
}

TEST_F(IndevTest, DeletingTheScreenInsideAClickIsSafe)
{
    lv_obj_t * other = lv_obj_create(nullptr);
    lv_obj_t * b = button(10, 10);
    lv_obj_add_event_cb(b,
                        [](lv_event_t * e) {
                            lv_obj_t * next = static_cast<lv_obj_t *>(lv_event_get_user_data(e));
                            lv_obj_t * old = lv_scr_act();
                            // The new screen is loaded before the old one is deleted, so the
                            // display is not left without an active screen. The old screen takes
                            // the clicked button with it while its event is still being handled.
                            lv_scr_load(next);
                            lv_obj_del(old);
                        },
                        LV_EVENT_CLICKED, other);
    press(30, 30);
    rig.run(30);
    release();
    // Two reads: the first sends the click, the second checks that the pointer no longer refers to
    // the deleted button.
    rig.run(60);
    EXPECT_EQ(lv_scr_act(), other);
    EXPECT_FALSE(lv_obj_is_valid(b));
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}
