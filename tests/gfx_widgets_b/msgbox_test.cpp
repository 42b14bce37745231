// Message box: modal backdrop, parts, buttons, closing (also from inside its own events), theme.
#include "widget_fixture.h"

#include <cstring>
#include <string>

using namespace gfxtest;

namespace {

class MsgboxTest : public WidgetTest {};

const char * kBtns[] = {"OK", "Cancel", ""};

// Absolute screen positions, ready to pass to the pointer and pixel helpers. They are valid only
// after a layout update.
lv_coord_t center_x(lv_obj_t * o) { return (lv_coord_t)((o->coords.x1 + o->coords.x2) / 2); }
lv_coord_t center_y(lv_obj_t * o) { return (lv_coord_t)((o->coords.y1 + o->coords.y2) / 2); }

} // namespace

TEST_F(MsgboxTest, ModalBoxSitsOnABackdropOfTheTopLayer)
{
    lv_obj_t * top = lv_layer_top();
    // Without a parent the box is modal: it gets a backdrop on the top layer and becomes that
    // backdrop's child.
    lv_obj_t * mb = lv_msgbox_create(nullptr, "Title", "Some text", kBtns, true);
    ASSERT_NE(mb, nullptr);
    lv_obj_t * backdrop = lv_obj_get_parent(mb);
    EXPECT_EQ(lv_obj_get_parent(backdrop), top);
    EXPECT_TRUE(lv_obj_check_type(backdrop, &lv_msgbox_backdrop_class));
    EXPECT_TRUE(lv_obj_check_type(mb, &lv_msgbox_class));
    EXPECT_TRUE(lv_obj_has_flag(mb, LV_MSGBOX_FLAG_AUTO_PARENT));
    lv_obj_center(mb);
    // Positions and sizes below are read directly from the objects, so the layout has to be
    // brought up to date first.
    lv_obj_update_layout(mb);
    EXPECT_EQ(lv_obj_get_width(backdrop), kW);
    EXPECT_EQ(lv_obj_get_height(backdrop), kH);
    EXPECT_EQ(lv_obj_get_width(mb), 2 * LV_DPI_DEF);

    // Parts in flex order: title, close button, content (with the text), buttons.
    lv_obj_t * title = lv_msgbox_get_title(mb);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(lv_label_get_text(title), "Title");
    EXPECT_EQ(lv_label_get_long_mode(title), LV_LABEL_LONG_SCROLL_CIRCULAR);
    // Child indexes follow the order of creation, which is also the order in which the flex layout
    // places the parts.
    EXPECT_EQ(lv_obj_get_child(mb, 0), title);
    EXPECT_EQ(lv_obj_get_child(mb, 1), lv_msgbox_get_close_btn(mb));
    EXPECT_EQ(lv_obj_get_child(mb, 2), lv_msgbox_get_content(mb));
    EXPECT_EQ(lv_obj_get_parent(lv_msgbox_get_text(mb)), lv_msgbox_get_content(mb));
    EXPECT_STREQ(lv_label_get_text(lv_msgbox_get_text(mb)), "Some text");
    EXPECT_EQ(lv_obj_get_child(mb, 3), lv_msgbox_get_btns(mb));
    EXPECT_STREQ(lv_btnmatrix_get_btn_text(lv_msgbox_get_btns(mb), 1), "Cancel");
    lv_obj_t * close = lv_msgbox_get_close_btn(mb);
    EXPECT_EQ(lv_obj_get_width(close), lv_obj_get_height(close));
    EXPECT_EQ(lv_obj_get_width(close), lv_font_get_line_height(&ui_font_16) + LV_DPX(10));
    EXPECT_GT(close->coords.x1, title->coords.x1 + 100) << "the title pushes the close button to the right";
    EXPECT_EQ(close->coords.y1 >= mb->coords.y1, true);

    // The theme: a white card on a half-transparent grey backdrop.
    draw();
    EXPECT_EQ(rig.px16(center_x(mb), mb->coords.y1 + 4), 0xFFFF);
    // (5, 5) is outside the box, so it shows the screen's 0xF7BE through the backdrop. Only a
    // darker result is required, not an exact blend.
    uint16_t veil = rig.px16(5, 5);
    EXPECT_NE(veil, 0xF7BE);
    EXPECT_LT(lv_color_brightness(lv_color_t{.full = veil}), lv_color_brightness(lv_color_t{.full = 0xF7BE}));

    // The auto-parent flag checked above tells the close call to delete the backdrop, and the box
    // goes as its child.
    lv_msgbox_close(mb);
    EXPECT_EQ(lv_obj_get_child_cnt(top), 0u) << "the backdrop goes with the box";
    draw();
    EXPECT_EQ(rig.px16(5, 5), 0xF7BE);
}

TEST_F(MsgboxTest, OptionalPartsAndOwnParent)
{
    // With a parent given there is no backdrop. The parts that were not asked for are not created
    // and their getters give null, but the content area exists even when it has no text.
    lv_obj_t * mb = lv_msgbox_create(scr, nullptr, nullptr, nullptr, false);
    ASSERT_NE(mb, nullptr);
    EXPECT_EQ(lv_obj_get_parent(mb), scr);
    EXPECT_FALSE(lv_obj_has_flag(mb, LV_MSGBOX_FLAG_AUTO_PARENT));
    EXPECT_EQ(lv_msgbox_get_title(mb), nullptr);
    EXPECT_EQ(lv_msgbox_get_close_btn(mb), nullptr);
    EXPECT_EQ(lv_msgbox_get_text(mb), nullptr);
    EXPECT_EQ(lv_msgbox_get_btns(mb), nullptr);
    EXPECT_NE(lv_msgbox_get_content(mb), nullptr);
    EXPECT_EQ(lv_msgbox_get_active_btn(mb), LV_BTNMATRIX_BTN_NONE);
    EXPECT_EQ(lv_msgbox_get_active_btn_text(mb), nullptr);

    // A close button alone still gets an (empty) title to push it right.
    lv_obj_t * mb2 = lv_msgbox_create(scr, "", "", nullptr, true);
    ASSERT_NE(lv_msgbox_get_title(mb2), nullptr);
    EXPECT_STREQ(lv_label_get_text(lv_msgbox_get_title(mb2)), "");
    EXPECT_EQ(lv_msgbox_get_text(mb2), nullptr);

    uint32_t before = lv_obj_get_child_cnt(scr);
    lv_msgbox_close(mb);
    EXPECT_EQ(lv_obj_get_child_cnt(scr), before - 1) << "only the box goes";
    // The asynchronous close only schedules the deletion. The child count stays the same until the
    // timer handler runs, which lets an event callback close its own box.
    lv_msgbox_close_async(mb2);
    EXPECT_EQ(lv_obj_get_child_cnt(scr), before - 1);
    lv_timer_handler();
    EXPECT_EQ(lv_obj_get_child_cnt(scr), before - 2);
    lv_msgbox_close(nullptr);
}

TEST_F(MsgboxTest, ButtonsReportOnReleaseAndBubbleToTheBox)
{
    lv_obj_t * mb = lv_msgbox_create(nullptr, "Q", nullptr, kBtns, false);
    lv_obj_center(mb);
    lv_obj_update_layout(mb);
    lv_obj_t * btns = lv_msgbox_get_btns(mb);
    // Reporting on release follows from the click-trigger bit; without it VALUE_CHANGED would
    // already come with the press.
    EXPECT_TRUE(lv_btnmatrix_has_btn_ctrl(btns, 0, LV_BTNMATRIX_CTRL_CLICK_TRIG | LV_BTNMATRIX_CTRL_NO_REPEAT));
    EXPECT_EQ(lv_obj_get_width(btns), 2 * (2 * LV_DPI_DEF / 3));
    // The log watches the box and not the buttons, so a VALUE_CHANGED can only be counted here if
    // it bubbles up from the button matrix.
    log.watch(mb);
    auto * area = reinterpret_cast<lv_btnmatrix_t *>(btns)->button_areas;
    // Button areas are relative to the matrix, so its own position is added to reach the centre of
    // "Cancel" on the screen.
    int x = btns->coords.x1 + (area[1].x1 + area[1].x2) / 2, y = btns->coords.y1 + (area[1].y1 + area[1].y2) / 2;
    press(x, y);
    EXPECT_EQ(log.count(mb, LV_EVENT_VALUE_CHANGED), 0);
    release();
    EXPECT_EQ(log.count(mb, LV_EVENT_VALUE_CHANGED), 1) << "bubbled from the buttons";
    EXPECT_EQ(lv_msgbox_get_active_btn(mb), 1);
    EXPECT_STREQ(lv_msgbox_get_active_btn_text(mb), "Cancel");
}

TEST_F(MsgboxTest, CloseButtonClosesTheBox)
{
    lv_obj_t * mb = lv_msgbox_create(nullptr, "Title", "txt", nullptr, true);
    lv_obj_center(mb);
    lv_obj_update_layout(mb);
    lv_obj_t * close = lv_msgbox_get_close_btn(mb);
    // The click area reaches LV_DPX(10) beyond the button.
    click(close->coords.x2 + LV_DPX(10) - 1, center_y(close));
    EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
    // Refreshes once more after the deletion, so drawing must not depend on the removed objects.
    draw();
}

// A keypad dialog built the way the device does it: the box and its backdrop from the
// message-box classes, a one-line text area and a keypad whose keys edit it.
namespace {

// Row breaks take no index, so the digits 1 to 9 are buttons 0 to 8, backspace is 9, "0" is 10 and
// new line is 11.
const char * kKeys[] = {"1", "2", "3", "\n", "4", "5", "6", "\n", "7", "8", "9", "\n",
                        LV_SYMBOL_BACKSPACE, "0", LV_SYMBOL_NEW_LINE, ""};

// Shared between the test and ready_cb, so it must outlive the widgets. When the dialog is deleted
// only box is reset; ta and pad are then gone as well and must not be used.
struct Dialog {
    lv_obj_t * box = nullptr;
    lv_obj_t * ta = nullptr;
    lv_obj_t * pad = nullptr;
    int ready = 0;
};

// Turns a key of the keypad into an edit of the text area, which comes in as user data. The
// new-line key sends READY, and its handler runs before the send returns and may delete both
// widgets, so nothing here touches them afterwards.
void key_cb(lv_event_t * e)
{
    lv_obj_t * pad = lv_event_get_target(e);
    lv_obj_t * ta = static_cast<lv_obj_t *>(lv_event_get_user_data(e));
    const char * key = lv_btnmatrix_get_btn_text(pad, lv_btnmatrix_get_selected_btn(pad));
    // With no button selected the text lookup gives null, which strcmp must not receive.
    if(key == nullptr) return;
    if(strcmp(key, LV_SYMBOL_BACKSPACE) == 0) lv_textarea_del_char(ta);
    else if(strcmp(key, LV_SYMBOL_NEW_LINE) == 0) lv_event_send(ta, LV_EVENT_READY, nullptr);
    else lv_textarea_add_text(ta, key);
}

// Counts each READY, but closes the dialog only when the text is exactly "42".
void ready_cb(lv_event_t * e)
{
    Dialog * d = static_cast<Dialog *>(lv_event_get_user_data(e));
    d->ready++;
    if(strcmp(lv_textarea_get_text(d->ta), "42") == 0) {
        // The parent of the box is the backdrop, so this removes the whole dialog, including the
        // text area and the keypad whose event is still being handled.
        lv_obj_del(lv_obj_get_parent(d->box)); // closes from inside the keypad's press
        d->box = nullptr;
    }
}

} // namespace

TEST_F(MsgboxTest, KeypadDialogFromTheMessageBoxClasses)
{
    Dialog d;
    lv_obj_t * backdrop = lv_obj_class_create_obj(&lv_msgbox_backdrop_class, lv_layer_top());
    // Creating from a class takes two steps: the first allocates the object, and this one applies
    // the theme and runs the constructors. It has to come before the object is used.
    lv_obj_class_init_obj(backdrop);
    lv_obj_clear_flag(backdrop, LV_OBJ_FLAG_IGNORE_LAYOUT);
    lv_obj_set_size(backdrop, LV_PCT(100), LV_PCT(100));
    d.box = lv_obj_class_create_obj(&lv_msgbox_class, backdrop);
    lv_obj_class_init_obj(d.box);
    lv_obj_set_width(d.box, 300);
    // Two children 270 wide cannot share a row of a box 300 wide, so wrapping puts the keypad
    // below the text area.
    lv_obj_set_flex_flow(d.box, LV_FLEX_FLOW_ROW_WRAP);
    lv_obj_clear_flag(d.box, LV_OBJ_FLAG_SCROLLABLE);
    d.ta = lv_textarea_create(d.box);
    lv_textarea_set_one_line(d.ta, true);
    lv_textarea_set_max_length(d.ta, 3);
    lv_obj_set_width(d.ta, 270);
    lv_obj_add_event_cb(d.ta, ready_cb, LV_EVENT_READY, &d);
    lv_obj_add_state(d.ta, LV_STATE_FOCUSED);
    d.pad = lv_btnmatrix_create(d.box);
    lv_obj_set_size(d.pad, 270, 200);
    // The text area's pointer is handed over by value here, so the text area has to be created
    // before this callback is added.
    lv_obj_add_event_cb(d.pad, key_cb, LV_EVENT_VALUE_CHANGED, d.ta);
    // A click on the keypad would otherwise take the focus, and the text area would lose the
    // focused state set above.
    lv_obj_clear_flag(d.pad, LV_OBJ_FLAG_CLICK_FOCUSABLE);
    lv_btnmatrix_set_map(d.pad, kKeys);
    lv_obj_center(d.box);
    lv_obj_update_layout(d.box);
    draw();

    // The theme styles the box as a message box and the keypad with the message-box buttons.
    EXPECT_EQ(rig.px16(center_x(d.box), d.box->coords.y1 + 4), 0xFFFF);
    // Taken after the map is set, since setting a map with another button count replaces this
    // array. It is valid only while the keypad exists.
    auto * ar = reinterpret_cast<lv_btnmatrix_t *>(d.pad)->button_areas;
    // Gives the screen position of a key: centred across, but only 4 pixels below its top edge, so
    // that colour samples miss the text.
    auto key_at = [&](int i, int & x, int & y) {
        x = d.pad->coords.x1 + (ar[i].x1 + ar[i].x2) / 2;
        y = d.pad->coords.y1 + ar[i].y1 + 4;
    };
    int x, y;
    key_at(0, x, y);
    EXPECT_EQ(rig.px16(x, y), 0xE71C) << "keypad item";
    EXPECT_EQ(rig.px16(d.pad->coords.x1 + 1, center_y(d.pad)), 0xFFFF) << "keypad background shows the box";
    EXPECT_GE(d.pad->coords.y1, d.ta->coords.y2) << "flex rows: text area, then keypad";

    auto tap = [&](int i) {
        int kx, ky;
        key_at(i, kx, ky);
        click(kx, ky + 10);
    };
    tap(3);  // 4
    tap(1);  // 2
    tap(0);  // 1
    EXPECT_STREQ(lv_textarea_get_text(d.ta), "421");
    tap(2);  // 3: refused by the maximum length
    EXPECT_STREQ(lv_textarea_get_text(d.ta), "421");
    EXPECT_TRUE(lv_obj_has_state(d.ta, LV_STATE_FOCUSED)) << "the keypad never takes the focus";
    tap(9);  // backspace
    EXPECT_STREQ(lv_textarea_get_text(d.ta), "42");
    // The text is "42" at this point, so READY leads to the deletion. The keypad has no
    // click-trigger bit, so this happens on the press, and the release that follows finds its
    // target gone.
    tap(11); // new line: ready, and the handler deletes the dialog during the press
    EXPECT_EQ(d.ready, 1);
    EXPECT_EQ(d.box, nullptr);
    EXPECT_EQ(lv_obj_get_child_cnt(lv_layer_top()), 0u);
    draw();
    click(160, 240); // the pointer works on afterwards
}

TEST_F(MsgboxTest, FullPoolLeavesNothingBehind)
{
    fill_pool();
    lv_obj_t * top = lv_layer_top();
    lv_obj_t * mb = nullptr;
    // Several boxes may still fit into the rest of the pool, so creation is repeated until it
    // gives null, with 40 as the upper bound.
    for(int i = 0; i < 40 && (mb = lv_msgbox_create(nullptr, "T", "x", kBtns, true)) != nullptr; i++) {}
    EXPECT_EQ(mb, nullptr);
    // Every failed attempt removed its partial box and backdrop; the last success stays.
    uint32_t n = lv_obj_get_child_cnt(top);
    for(uint32_t i = 0; i < n; i++) {
        lv_obj_t * b = lv_obj_get_child(top, (int32_t)i);
        // A backdrop without its box would be a leftover of a failed attempt. The test stops here
        // in that case, because the box is fetched and used next.
        ASSERT_EQ(lv_obj_get_child_cnt(b), 1u);
        lv_obj_t * box = lv_obj_get_child(b, 0);
        // Having both the buttons and the close button shows that a surviving box was finished,
        // not given up halfway.
        EXPECT_NE(lv_msgbox_get_btns(box), nullptr);
        EXPECT_NE(lv_msgbox_get_close_btn(box), nullptr);
    }
    draw();
}
