// Objects: tree, flags, styles and their precedence, layout, flex and events.
#include "gfx_test_util.h"

using namespace gfxtest;

namespace {
// Checks the object core through its public calls: trees, style lookup, layout, events and
// screens. The display is started without a pointer, so events come from lv_event_send, a
// hand-built dispatch or the library's own calls. Most tests change objects and read the result
// back at once. Coordinates are read after lv_obj_update_layout has run, and the screen test alone
// looks at pixels, after rig.settle(). The rig starts before each test and stops after it, so
// objects left on a screen do not reach the next test.
class ObjTest : public GfxTest {
protected:
    void SetUp() override { rig.start(false); }
};
} // namespace

TEST_F(ObjTest, TreeOperations)
{
    lv_obj_t * scr = lv_scr_act();
    lv_obj_t * a = lv_obj_create(scr);
    lv_obj_t * b = lv_obj_create(scr);
    lv_obj_t * c = lv_obj_create(a);
    EXPECT_EQ(lv_obj_get_child_cnt(scr), 2u);
    // A negative index counts from the end, so -1 is the child created last; an index past the end
    // gives null.
    EXPECT_EQ(lv_obj_get_child(scr, -1), b);
    EXPECT_EQ(lv_obj_get_child(scr, 5), nullptr);
    EXPECT_EQ(lv_obj_get_parent(c), a);
    EXPECT_EQ(lv_obj_get_screen(c), scr);
    EXPECT_EQ(lv_obj_get_index(b), 1u);
    // Moving b to the front shifts a to index 1 and leaves both under the same parent.
    lv_obj_move_to_index(b, 0);
    EXPECT_EQ(lv_obj_get_child(scr, 0), b);
    lv_obj_set_parent(c, b);
    EXPECT_EQ(lv_obj_get_child_cnt(a), 0u);
    EXPECT_EQ(lv_obj_get_parent(c), b);
    // c is a child of b by now, so hanging b under c would cut both off from the screen in a loop.
    // The call must leave b where it was.
    lv_obj_set_parent(b, c); // a cycle is refused
    EXPECT_EQ(lv_obj_get_parent(b), scr);
    // Deleting b takes its child c along, while a, which gave c away earlier, stays. The stale
    // pointers are only looked up among the live objects here, not followed.
    lv_obj_del(b);
    EXPECT_FALSE(lv_obj_is_valid(b));
    EXPECT_FALSE(lv_obj_is_valid(c));
    EXPECT_TRUE(lv_obj_is_valid(a));
    lv_obj_set_user_data(a, &rig);
    EXPECT_EQ(lv_obj_get_user_data(a), &rig);
    // lv_obj_check_type wants the exact class, while lv_obj_has_class also accepts a base class,
    // which is why a button passes for lv_obj_class below.
    EXPECT_TRUE(lv_obj_check_type(a, &lv_obj_class));
    lv_obj_t * btn = lv_btn_create(scr);
    EXPECT_TRUE(lv_obj_has_class(btn, &lv_obj_class));
    EXPECT_EQ(lv_obj_get_class(btn), &lv_btn_class);
    EXPECT_TRUE(lv_obj_has_flag(btn, LV_OBJ_FLAG_PRESS_LOCK));
    EXPECT_FALSE(lv_obj_has_flag(btn, LV_OBJ_FLAG_SCROLLABLE));
    EXPECT_FALSE(lv_obj_has_flag(lv_label_create(scr), LV_OBJ_FLAG_CLICKABLE));
    // States are bits: with two set and one cleared, exactly the other must remain.
    lv_obj_add_state(btn, LV_STATE_CHECKED | LV_STATE_DISABLED);
    lv_obj_clear_state(btn, LV_STATE_DISABLED);
    EXPECT_EQ(lv_obj_get_state(btn), LV_STATE_CHECKED);
    // lv_obj_clean deletes the children but keeps the screen itself, so its child count can still
    // be asked for. The heap check after it would show damage left by the moves and deletions.
    lv_obj_clean(scr);
    EXPECT_EQ(lv_obj_get_child_cnt(scr), 0u);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

TEST_F(ObjTest, StylePrecedenceStatesAndInheritance)
{
    lv_obj_t * o = lv_obj_create(lv_scr_act());
    // Objects keep a pointer to a shared style and no copy, so both styles must outlive their use
    // by o. Static storage gives that, and lv_style_init sets them up afresh on each run of the
    // test.
    static lv_style_t s1, s2;
    lv_style_init(&s1);
    lv_style_init(&s2);
    lv_style_set_bg_color(&s1, lv_color_hex(0x111111));
    lv_style_set_radius(&s1, 3);
    lv_style_set_bg_color(&s2, lv_color_hex(0x222222));
    lv_obj_add_style(o, &s1, 0);
    lv_obj_add_style(o, &s2, 0);
    EXPECT_EQ(lv_obj_get_style_bg_color(o, 0).full, lv_color_hex(0x222222).full) << "later added style wins";
    // Precedence is settled per property: s2 wins the background but holds no radius, so the
    // search goes on to s1 and finds 3.
    EXPECT_EQ(lv_obj_get_style_radius(o, 0), 3);
    lv_obj_set_style_bg_color(o, lv_color_hex(0x333333), 0);
    EXPECT_EQ(lv_obj_get_style_bg_color(o, 0).full, lv_color_hex(0x333333).full) << "local style wins";
    // A local value bound to PRESSED must stay out of sight until the object has that state; the
    // plain local value 0x333333 answers until then.
    lv_obj_set_style_bg_color(o, lv_color_hex(0x444444), LV_STATE_PRESSED);
    EXPECT_EQ(lv_obj_get_style_bg_color(o, 0).full, lv_color_hex(0x333333).full);
    lv_obj_add_state(o, LV_STATE_PRESSED);
    EXPECT_EQ(lv_obj_get_style_bg_color(o, 0).full, lv_color_hex(0x444444).full);
    lv_obj_add_state(o, LV_STATE_CHECKED); // PRESSED alone still matches PRESSED | CHECKED
    // A selector matches when the object has all of its state bits, so the extra CHECKED bit does
    // not drop the PRESSED value.
    EXPECT_EQ(lv_obj_get_style_bg_color(o, 0).full, lv_color_hex(0x444444).full);
    lv_obj_clear_state(o, LV_STATE_PRESSED | LV_STATE_CHECKED);
    lv_obj_set_style_text_color(o, lv_color_hex(0xFF0000), LV_PART_INDICATOR);
    // A value set on the indicator part must not leak into the main part.
    EXPECT_NE(lv_obj_get_style_text_color(o, LV_PART_MAIN).full, lv_color_hex(0xFF0000).full);
    // Text properties come down from the parent; others do not.
    lv_obj_t * child = lv_label_create(o);
    lv_obj_set_style_text_color(o, lv_color_hex(0x00FF00), 0);
    EXPECT_EQ(lv_obj_get_style_text_color(child, 0).full, lv_color_hex(0x00FF00).full);
    EXPECT_EQ(lv_obj_get_style_text_font(child, 0), &ui_font_16) << "default font";
    EXPECT_EQ(lv_obj_get_style_text_color(o, LV_PART_ITEMS).full, lv_color_hex(0x00FF00).full)
        << "a part without its own value inherits from its object's main part before the parent";
    // The background does not inherit: the label gives its own value and not the 0x333333 of its
    // parent.
    EXPECT_NE(lv_obj_get_style_bg_color(child, 0).full, lv_color_hex(0x333333).full);
    // Removing everything falls back to the defaults.
    lv_obj_remove_style_all(o);
    // The theme's styles and the local ones are gone too, so these are the library's built-in
    // property defaults.
    EXPECT_EQ(lv_obj_get_style_radius(o, 0), 0);
    EXPECT_EQ(lv_obj_get_style_bg_opa(o, 0), LV_OPA_TRANSP);
    EXPECT_EQ(lv_obj_get_style_border_side(o, 0), LV_BORDER_SIDE_FULL);
    // A changed shared style is seen by its objects after the report.
    lv_obj_add_style(o, &s1, 0);
    lv_style_set_radius(&s1, 9);
    // The style was edited behind the object's back. The report makes the objects using it refresh
    // what they derived from it.
    lv_obj_report_style_change(&s1);
    EXPECT_EQ(lv_obj_get_style_radius(o, 0), 9);
    // So is a property of a kind the style did not hold before, and one removed again.
    lv_style_set_text_letter_space(&s1, 4);
    lv_style_set_shadow_width(&s1, 6);
    lv_obj_report_style_change(&s1);
    EXPECT_EQ(lv_obj_get_style_text_letter_space(o, 0), 4);
    EXPECT_EQ(lv_obj_get_style_shadow_width(o, 0), 6);
    lv_style_remove_prop(&s1, LV_STYLE_SHADOW_WIDTH);
    lv_obj_report_style_change(&s1);
    // With the property removed from the only style that held it, the lookup ends at the default
    // 0, while the radius of 9 in the same style stays.
    EXPECT_EQ(lv_obj_get_style_shadow_width(o, 0), 0);
    EXPECT_EQ(lv_obj_get_style_radius(o, 0), 9);
    // The object goes first because it still points to s1; resetting a style frees its property
    // storage.
    lv_obj_del(o);
    lv_style_reset(&s1);
    lv_style_reset(&s2);
    EXPECT_TRUE(lv_style_is_empty(&s1));
}

TEST_F(ObjTest, PositionSizeAndAlignment)
{
    lv_obj_t * scr = lv_scr_act();
    lv_obj_t * box = lv_obj_create(scr);
    // Without the theme's padding and border, the children are placed from the outer edge of the
    // box and the sums below stay simple.
    lv_obj_remove_style_all(box);
    lv_obj_set_size(box, 200, 100);
    lv_obj_set_pos(box, 10, 20);
    lv_obj_t * c = lv_obj_create(box);
    lv_obj_remove_style_all(c);
    lv_obj_set_size(c, 20, 10);
    lv_obj_align(c, LV_ALIGN_BOTTOM_RIGHT, -5, -5);
    lv_obj_t * p = lv_obj_create(box);
    lv_obj_remove_style_all(p);
    // Percentages refer to the parent's content size: half of 200 is 100 and a quarter of 100 is
    // 25. The function and the macro form must agree.
    lv_obj_set_size(p, lv_pct(50), LV_PCT(25));
    lv_obj_t * mid = lv_obj_create(scr);
    lv_obj_remove_style_all(mid);
    lv_obj_set_size(mid, 40, 40);
    lv_obj_center(mid);
    // Sizes and positions are worked out lazily, so this must come before the reads. One call on
    // box lays out its whole screen, which is why mid, a sibling, can be checked as well.
    lv_obj_update_layout(box);
    EXPECT_EQ(lv_obj_get_x(box), 10);
    EXPECT_EQ(box->coords.y1, 20);
    EXPECT_EQ(c->coords.x1, 10 + 200 - 20 - 5);
    // Coordinates are inclusive, hence the 1 taken off: the box covers y 20 to 119, and 5 pixels
    // up from its last row is 114.
    EXPECT_EQ(c->coords.y2, 20 + 100 - 1 - 5);
    EXPECT_EQ(lv_obj_get_width(p), 100);
    EXPECT_EQ(lv_obj_get_height(p), 25);
    // Centred on the 320 x 480 screen: (320 - 40) / 2 = 140 and (480 - 40) / 2 = 220.
    EXPECT_EQ(mid->coords.x1, 140);
    EXPECT_EQ(mid->coords.y1, 220);
    lv_obj_t * l = lv_label_create(scr);
    // The place is computed from where the box is now, so the box needs its layout done first. Its
    // last row is 119, the next is 120, and the offset of 4 gives 124.
    lv_obj_align_to(l, box, LV_ALIGN_OUT_BOTTOM_LEFT, 0, 4);
    lv_obj_update_layout(l);
    EXPECT_EQ(l->coords.x1, 10);
    EXPECT_EQ(l->coords.y1, 124);
    // A button sized by its content: its label plus the theme's padding.
    lv_obj_t * btn = lv_btn_create(scr);
    lv_obj_t * bl = lv_label_create(btn);
    lv_label_set_text(bl, "OK");
    lv_obj_center(bl);
    lv_obj_update_layout(btn);
    EXPECT_EQ(lv_obj_get_width(btn),
              lv_obj_get_width(bl) + lv_obj_get_style_pad_left(btn, 0) + lv_obj_get_style_pad_right(btn, 0));
    EXPECT_EQ(lv_obj_get_height(btn), 19 + lv_obj_get_style_pad_top(btn, 0) + lv_obj_get_style_pad_bottom(btn, 0));
    EXPECT_EQ(bl->coords.x1, btn->coords.x1 + lv_obj_get_style_pad_left(btn, 0));
}

TEST_F(ObjTest, FlexRowWithGrowAndColumnWithGap)
{
    lv_obj_t * row = lv_obj_create(lv_scr_act());
    lv_obj_remove_style_all(row);
    lv_obj_set_size(row, 300, 50);
    lv_obj_set_style_pad_column(row, 10, 0);
    lv_obj_set_flex_flow(row, LV_FLEX_FLOW_ROW);
    lv_obj_set_flex_align(row, LV_FLEX_ALIGN_START, LV_FLEX_ALIGN_CENTER, LV_FLEX_ALIGN_START);
    lv_obj_t * items[3];
    for(auto & it : items) {
        it = lv_obj_create(row);
        lv_obj_remove_style_all(it);
        lv_obj_set_size(it, 40, 20);
    }
    // The growing item takes what the fixed items and the gaps leave: 300 - 2 * 40 - 2 * 10 = 200.
    // It starts at 40 + 10 = 50 and ends at 249, so the last item covers 260 to 299.
    lv_obj_set_flex_grow(items[1], 1);
    lv_obj_update_layout(row);
    EXPECT_EQ(items[0]->coords.x1, 0);
    EXPECT_EQ(items[1]->coords.x1, 50);
    EXPECT_EQ(lv_obj_get_width(items[1]), 300 - 40 - 40 - 20);
    EXPECT_EQ(items[2]->coords.x2, 299);
    // Across the row, (50 - 20) / 2 = 15 pixels are left above each item of normal height.
    EXPECT_EQ(items[0]->coords.y1, 15) << "centred across";

    lv_obj_t * col = lv_obj_create(lv_scr_act());
    lv_obj_remove_style_all(col);
    lv_obj_set_pos(col, 0, 100);
    // The height follows the children and the width is fixed, so the children's 100 percent has a
    // definite size to refer to.
    lv_obj_set_size(col, 100, LV_SIZE_CONTENT);
    lv_obj_set_flex_flow(col, LV_FLEX_FLOW_COLUMN);
    lv_obj_set_style_pad_row(col, 5, 0);
    for(int i = 0; i < 3; i++) {
        lv_obj_t * it = lv_obj_create(col);
        lv_obj_remove_style_all(it);
        lv_obj_set_size(it, lv_pct(100), 30);
    }
    lv_obj_update_layout(col);
    EXPECT_EQ(lv_obj_get_height(col), 3 * 30 + 2 * 5);
    // Two items and two gaps lie above the third: 2 * (30 + 5) = 70 below the column's top at 100.
    EXPECT_EQ(lv_obj_get_child(col, 2)->coords.y1, 100 + 70);
    EXPECT_EQ(lv_obj_get_width(lv_obj_get_child(col, 0)), 100);
    // A hidden child leaves the flow together with its gap, so the height falls from 100 to 65 and
    // not to 70.
    lv_obj_add_flag(lv_obj_get_child(col, 0), LV_OBJ_FLAG_HIDDEN);
    lv_obj_update_layout(col);
    EXPECT_EQ(lv_obj_get_height(col), 2 * 30 + 5);
}

TEST_F(ObjTest, EventsBubbleFilterAndCarryUserData)
{
    lv_obj_t * parent = lv_obj_create(lv_scr_act());
    lv_obj_t * child = lv_obj_create(parent);
    EventLog log;
    log.watch(parent);
    // The callback is a plain function pointer and cannot capture, so the counter is static and is
    // cleared here for repeated runs.
    static int hits;
    hits = 0;
    // Each registration adds its own weight, so the sum tells which ones ran: 1 for the click
    // filter, 10 for the catch-all, 11 for both.
    auto cb = [](lv_event_t * e) { hits += *static_cast<int *>(lv_event_get_user_data(e)); };
    static int one = 1, ten = 10;
    lv_obj_add_event_cb(child, cb, LV_EVENT_CLICKED, &one);
    lv_obj_add_event_cb(child, cb, LV_EVENT_ALL, &ten);
    lv_event_send(child, LV_EVENT_CLICKED, nullptr);
    EXPECT_EQ(hits, 11);
    EXPECT_EQ(log.count(parent, LV_EVENT_CLICKED), 0) << "no bubbling by default";
    lv_obj_add_flag(child, LV_OBJ_FLAG_EVENT_BUBBLE);
    lv_event_send(child, LV_EVENT_CLICKED, nullptr);
    EXPECT_EQ(log.count(parent, LV_EVENT_CLICKED), 1);
    // Both registrations share one callback, and a single call removes just the first match, the
    // click filter. Two clicks gave 22 and the press adds the remaining 10.
    EXPECT_TRUE(lv_obj_remove_event_cb(child, cb));
    lv_event_send(child, LV_EVENT_PRESSED, nullptr);
    EXPECT_EQ(hits, 32) << "only the catch-all remains";
    EXPECT_EQ(lv_event_send(nullptr, LV_EVENT_CLICKED, nullptr), LV_RES_OK);

    // A caller-built event: its user data reaches each callback as registered.
    static void * seen_ud;
    static lv_obj_t * seen_target;
    lv_obj_t * t = lv_obj_create(lv_scr_act());
    lv_obj_add_event_cb(t,
                        [](lv_event_t * e) {
                            seen_ud = lv_event_get_user_data(e);
                            seen_target = lv_event_get_current_target(e);
                        },
                        LV_EVENT_RELEASED, &ten);
    lv_event_t e;
    // Fields not set below must be zero, because the dispatcher reads more of the event than its
    // target and code.
    memset(&e, 0, sizeof(e));
    e.target = t;
    e.current_target = t;
    e.code = LV_EVENT_RELEASED;
    // This value must not show up in the callback: the dispatcher puts in the pointer given at
    // registration, so &ten is seen and not &one.
    e.user_data = &one;
    EXPECT_EQ(_lv_event_dispatch(&e), LV_RES_OK);
    EXPECT_EQ(seen_ud, &ten);
    EXPECT_EQ(seen_target, t);
}

TEST_F(ObjTest, DeletionInsideItsOwnEventAndAsync)
{
    lv_obj_t * o = lv_obj_create(lv_scr_act());
    lv_obj_t * kid = lv_label_create(o);
    static int after;
    after = 0;
    // The callback destroys the object whose event is being sent. The sender has to notice, stop
    // before the second callback and answer LV_RES_INV, which tells its caller not to touch the
    // object again.
    lv_obj_add_event_cb(o, [](lv_event_t * e) { lv_obj_del(lv_event_get_current_target(e)); }, LV_EVENT_CLICKED,
                        nullptr);
    lv_obj_add_event_cb(o, [](lv_event_t *) { after++; }, LV_EVENT_CLICKED, nullptr);
    EXPECT_EQ(lv_event_send(o, LV_EVENT_CLICKED, nullptr), LV_RES_INV);
    EXPECT_EQ(after, 0) << "callbacks after the deletion do not run";
    EXPECT_FALSE(lv_obj_is_valid(o));
    EXPECT_FALSE(lv_obj_is_valid(kid));

    lv_obj_t * a = lv_obj_create(lv_scr_act());
    lv_obj_del_async(a);
    lv_obj_del_async(a); // a second request is ignored
    // The request only queues the deletion, so the object stays usable until the timer handler
    // runs.
    EXPECT_TRUE(lv_obj_is_valid(a));
    lv_timer_handler();
    EXPECT_FALSE(lv_obj_is_valid(a));
    // Deleted before the async deletion comes: nothing happens twice.
    lv_obj_t * b = lv_obj_create(lv_scr_act());
    lv_obj_del_async(b);
    lv_obj_del(b);
    // The queued request for b must do no harm now that b is gone; a second free would upset the
    // heap check below.
    lv_timer_handler();
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}

TEST_F(ObjTest, ScreenLoadSendsItsEventsAndLayers)
{
    lv_obj_t * old_scr = lv_scr_act();
    // An object without a parent is a screen of its own, and it is not shown until it is loaded.
    lv_obj_t * scr = lv_obj_create(nullptr);
    EventLog a, b;
    a.watch(old_scr);
    b.watch(scr);
    // This load has no animation, so both screens have had their start and end events by the time
    // it returns.
    lv_scr_load(scr);
    EXPECT_EQ(lv_scr_act(), scr);
    EXPECT_EQ(a.count(old_scr, LV_EVENT_SCREEN_UNLOAD_START), 1);
    EXPECT_EQ(a.count(old_scr, LV_EVENT_SCREEN_UNLOADED), 1);
    EXPECT_EQ(b.count(scr, LV_EVENT_SCREEN_LOAD_START), 1);
    EXPECT_EQ(b.count(scr, LV_EVENT_SCREEN_LOADED), 1);
    EXPECT_NE(lv_layer_top(), nullptr);
    EXPECT_NE(lv_layer_sys(), nullptr);
    // The top layer covers the screen; if it were clickable it would take presses meant for the
    // objects beneath.
    EXPECT_FALSE(lv_obj_has_flag(lv_layer_top(), LV_OBJ_FLAG_CLICKABLE));
    // Objects on the top layer are drawn over the screen.
    lv_obj_t * top = lv_obj_create(lv_layer_top());
    lv_obj_remove_style_all(top);
    lv_obj_set_style_bg_opa(top, LV_OPA_COVER, 0);
    lv_obj_set_style_bg_color(top, lv_color_hex(0xFF0000), 0);
    lv_obj_set_size(top, 10, 10);
    rig.settle();
    // Pure red in RGB565, read inside the 10 x 10 square at the origin.
    EXPECT_EQ(rig.px16(5, 5), 0xF800);
    // The old screen goes back on before scr is deleted, so that the display is not left with a
    // deleted active screen.
    lv_disp_load_scr(old_scr);
    lv_obj_del(scr);
    EXPECT_EQ(lv_scr_act(), old_scr);
}
