/*
 * Builds the fixed screens that the golden test draws, each from widgets at hard-coded positions.
 * The table at the end pairs every builder with a name; the test picks an entry by index, lets it
 * build, and compares the drawn frame with the golden of that name. Small helpers make labels,
 * buttons and cards, and a scene restyles the returned object where a case needs it. Bars and
 * sliders get their values without animation, so they stand at their final place at once.
 * Positions, texts and colours all end up in the pixels, so changing one calls for a new golden
 * frame.
 */
#include "gfx_scenes.h"

#include "ui/fonts/fonts.h"

namespace gfxscenes {
namespace {

const char * kText = "Supply air 21.5 C, return 19.0 C; fan stage 2 of 3 (auto) - filter ok, 0123456789";

lv_obj_t * text(lv_obj_t * p, const lv_font_t * f, const char * t, int x, int y, int w, lv_text_align_t align)
{
    lv_obj_t * l = lv_label_create(p);
    lv_obj_set_style_text_font(l, f, 0);
    // With w = 0 the label keeps the size of its content and breaks only at line feeds in the
    // text. A positive width turns wrapping on and gives the alignment room to show.
    if(w > 0) {
        lv_label_set_long_mode(l, LV_LABEL_LONG_WRAP);
        lv_obj_set_width(l, (lv_coord_t)w);
    }
    lv_label_set_text(l, t);
    lv_obj_set_style_text_align(l, align, 0);
    lv_obj_set_pos(l, (lv_coord_t)x, (lv_coord_t)y);
    return l;
}

void labels_small(lv_obj_t * s)
{
    // From x = 8 a width of 304 ends at 311, which leaves 8 pixels free on both sides of the 320
    // pixel frame.
    text(s, &ui_font_8, kText, 8, 4, 304, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_10, kText, 8, 34, 304, LV_TEXT_ALIGN_RIGHT);
    text(s, &ui_font_12, kText, 8, 70, 304, LV_TEXT_ALIGN_CENTER);
    text(s, &ui_font_14, kText, 8, 120, 304, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_16, kText, 8, 185, 304, LV_TEXT_ALIGN_RIGHT);
    text(s, &ui_font_16, "Kitchen\nLiving room\nBath", 8, 270, 0, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_16, "Set\npoint\ncentred", 150, 270, 160, LV_TEXT_ALIGN_CENTER);
    text(s, &ui_font_20, kText, 8, 340, 304, LV_TEXT_ALIGN_CENTER);
}

void labels_large(lv_obj_t * s)
{
    // The literal is split before the C because a hex escape swallows every hex digit after it;
    // joined, B0C would be read as one number. The e two labels further down is split off for the
    // same reason.
    text(s, &ui_font_24, "21.5 \xC2\xB0" "C", 10, 6, 0, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_28, "Humidity 48 %", 10, 40, 0, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_32, "Fan Auto", 10, 80, 300, LV_TEXT_ALIGN_RIGHT);
    text(s, &ui_font_36, "12:45:07", 10, 125, 300, LV_TEXT_ALIGN_CENTER);
    text(s, &ui_font_42, "Gr\xC3\xBC\xC3\x9F" "e", 10, 175, 0, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_48, "-3.25", 10, 230, 0, LV_TEXT_ALIGN_LEFT);
    text(s, &ui_font_48, "Auf Ab", 10, 300, 300, LV_TEXT_ALIGN_CENTER);
    text(s, &ui_font_24, "Wrapped large text in two lines", 10, 380, 300, LV_TEXT_ALIGN_LEFT);
}

lv_obj_t * button(lv_obj_t * s, int x, int y, int w, int h, const char * caption, lv_state_t state)
{
    lv_obj_t * b = lv_btn_create(s);
    lv_obj_set_pos(b, (lv_coord_t)x, (lv_coord_t)y);
    lv_obj_set_size(b, (lv_coord_t)w, (lv_coord_t)h);
    if(state & LV_STATE_CHECKED) lv_obj_add_flag(b, LV_OBJ_FLAG_CHECKABLE);
    // The state is set on the object directly, so a button can be drawn pressed without any touch
    // input. LV_STATE_DEFAULT is 0 and skips the call.
    if(state) lv_obj_add_state(b, state);
    lv_obj_t * l = lv_label_create(b);
    lv_label_set_text(l, caption);
    lv_obj_center(l);
    return b;
}

void buttons(lv_obj_t * s)
{
    button(s, 16, 16, 130, 56, "Off", LV_STATE_DEFAULT);
    button(s, 174, 16, 130, 56, "On", LV_STATE_CHECKED);
    button(s, 16, 96, 130, 56, "Held", LV_STATE_PRESSED);
    button(s, 174, 96, 130, 56, "Locked", LV_STATE_DISABLED);
    // Combining two enumerators with | gives an int in C++, hence the cast back to lv_state_t.
    button(s, 16, 176, 130, 56, "On held", (lv_state_t)(LV_STATE_CHECKED | LV_STATE_PRESSED));
    button(s, 174, 176, 50, 36, LV_SYMBOL_OK, LV_STATE_DEFAULT);
    button(s, 240, 176, 64, 64, LV_SYMBOL_SETTINGS, LV_STATE_DISABLED);
    lv_obj_t * wide = button(s, 16, 260, 288, 110, "Open the schedule of every room of the upper floor", LV_STATE_DEFAULT);
    // Child 0 is the caption, the only child that button() creates. Its fixed width of 220 makes
    // the long text wrap inside the 288 pixel button.
    lv_obj_t * l = lv_obj_get_child(wide, 0);
    lv_label_set_long_mode(l, LV_LABEL_LONG_WRAP);
    lv_obj_set_width(l, 220);
    lv_obj_set_style_text_align(l, LV_TEXT_ALIGN_CENTER, 0);
    lv_obj_center(l);
    lv_obj_t * plain = button(s, 16, 396, 288, 60, "Flat", LV_STATE_DEFAULT);
    lv_obj_set_style_shadow_width(plain, 0, 0);
    lv_obj_set_style_radius(plain, 0, 0);
}

void bar_slider_switch(lv_obj_t * s)
{
    lv_obj_t * bar = lv_bar_create(s);
    lv_obj_set_pos(bar, 16, 20);
    lv_obj_set_size(bar, 288, 16);
    lv_bar_set_value(bar, 65, LV_ANIM_OFF);
    lv_obj_t * vbar = lv_bar_create(s);
    lv_obj_set_pos(vbar, 16, 60);
    // A bar higher than it is wide is drawn vertically and fills from the bottom, here to 30 % of
    // its height.
    lv_obj_set_size(vbar, 24, 140);
    lv_bar_set_value(vbar, 30, LV_ANIM_OFF);
    lv_obj_t * ranged = lv_bar_create(s);
    lv_obj_set_pos(ranged, 60, 60);
    lv_obj_set_size(ranged, 240, 12);
    // The range goes in before the value, since a value is clamped to the range in force when it
    // is set. In -50..50 the value 10 lies 60 steps above the minimum, so 60 % of the bar is
    // filled.
    lv_bar_set_range(ranged, -50, 50);
    lv_bar_set_value(ranged, 10, LV_ANIM_OFF);
    lv_obj_t * sl = lv_slider_create(s);
    lv_obj_set_pos(sl, 70, 110);
    lv_obj_set_width(sl, 220);
    lv_slider_set_value(sl, 25, LV_ANIM_OFF);
    lv_obj_t * range = lv_slider_create(s);
    lv_obj_set_pos(range, 70, 170);
    lv_obj_set_width(range, 220);
    lv_slider_set_mode(range, LV_SLIDER_MODE_RANGE);
    // The right value has to come first: the left one cannot pass it, so 40 set while the value is
    // still 0 would end up as 0.
    lv_slider_set_value(range, 90, LV_ANIM_OFF);
    lv_slider_set_left_value(range, 40, LV_ANIM_OFF);
    lv_obj_t * vsl = lv_slider_create(s);
    lv_obj_set_pos(vsl, 280, 230);
    lv_obj_set_size(vsl, 12, 200);
    lv_slider_set_value(vsl, 55, LV_ANIM_OFF);
    lv_obj_t * off = lv_switch_create(s);
    lv_obj_set_pos(off, 30, 240);
    lv_obj_t * on = lv_switch_create(s);
    lv_obj_set_pos(on, 150, 240);
    lv_obj_add_state(on, LV_STATE_CHECKED);
    lv_obj_t * big = lv_switch_create(s);
    lv_obj_set_pos(big, 30, 310);
    lv_obj_set_size(big, 110, 54);
    lv_obj_add_state(big, LV_STATE_DISABLED);
    lv_obj_t * big_on = lv_switch_create(s);
    lv_obj_set_pos(big_on, 150, 310);
    lv_obj_set_size(big_on, 110, 54);
    lv_obj_add_state(big_on, (lv_state_t)(LV_STATE_CHECKED | LV_STATE_DISABLED));
}

// A line feed entry starts a new row and the last entry ends the map. The matrix keeps only a
// pointer to the array, so it must live as long as the widget. Button indexes skip the row breaks:
// 1 is "8", 5 is "6" and 9 is "0".
const char * kKeys[] = {"7", "8", "9", "\n", "4", "5", "6", "\n", "1", "2", "3", "\n", "0", "Del", ""};

void btnmatrix(lv_obj_t * s)
{
    lv_obj_t * m = lv_btnmatrix_create(s);
    lv_btnmatrix_set_map(m, kKeys);
    lv_obj_set_pos(m, 8, 12);
    lv_obj_set_size(m, 304, 280);
    lv_btnmatrix_set_btn_ctrl(m, 1, (lv_btnmatrix_ctrl_t)(LV_BTNMATRIX_CTRL_CHECKABLE | LV_BTNMATRIX_CTRL_CHECKED));
    lv_btnmatrix_set_btn_ctrl(m, 5, LV_BTNMATRIX_CTRL_DISABLED);
    // The last row then has 2 + 1 width units, so "0" gets about two thirds of it and "Del" the
    // rest.
    lv_btnmatrix_set_btn_width(m, 9, 2);
    // No map is set on this one, so it shows the widget's built-in default buttons.
    lv_obj_t * d = lv_btnmatrix_create(s);
    lv_obj_set_pos(d, 8, 310);
    lv_obj_set_size(d, 304, 150);
}

const char * kAnswers[] = {"Save", "Discard", ""};

// The screen argument is unused: with a null parent the box is modal and goes on the top layer,
// above the active screen. This is why clear() has to empty that layer too.
void msgbox(lv_obj_t *)
{
    lv_obj_t * m = lv_msgbox_create(nullptr, "Schedule", "Keep the changed switching times of the bedroom?", kAnswers, true);
    lv_obj_center(m);
}

lv_obj_t * card(lv_obj_t * s, int x, int y, int w, int h)
{
    lv_obj_t * o = lv_obj_create(s);
    lv_obj_set_pos(o, (lv_coord_t)x, (lv_coord_t)y);
    lv_obj_set_size(o, (lv_coord_t)w, (lv_coord_t)h);
    return o;
}

void rects(lv_obj_t * s)
{
    card(s, 12, 12, 136, 84);
    lv_obj_t * square = card(s, 172, 12, 136, 84);
    lv_obj_set_style_radius(square, 0, 0);
    lv_obj_set_style_border_width(square, 3, 0);
    lv_obj_set_style_border_color(square, lv_color_hex(0x2060c0), 0);
    lv_obj_t * round = card(s, 12, 116, 136, 96);
    lv_obj_set_style_radius(round, 24, 0);
    lv_obj_set_style_bg_color(round, lv_color_hex(0x80c040), 0);
    lv_obj_set_style_border_width(round, 5, 0);
    lv_obj_set_style_border_color(round, lv_color_hex(0x603010), 0);
    lv_obj_set_style_border_opa(round, LV_OPA_60, 0);
    lv_obj_t * circle = card(s, 180, 116, 96, 96);
    // The card is 96 by 96, so the largest possible radius gives a true circle; with unequal sides
    // it would be a pill.
    lv_obj_set_style_radius(circle, LV_RADIUS_CIRCLE, 0);
    lv_obj_set_style_bg_color(circle, lv_color_hex(0xc02080), 0);
    lv_obj_t * shadow = card(s, 24, 236, 112, 76);
    lv_obj_set_style_shadow_width(shadow, 20, 0);
    lv_obj_set_style_shadow_ofs_x(shadow, 6, 0);
    lv_obj_set_style_shadow_ofs_y(shadow, 10, 0);
    lv_obj_set_style_shadow_color(shadow, lv_color_hex(0x101010), 0);
    lv_obj_set_style_shadow_opa(shadow, LV_OPA_50, 0);
    lv_obj_t * spread = card(s, 184, 236, 112, 76);
    lv_obj_set_style_radius(spread, 16, 0);
    lv_obj_set_style_shadow_width(spread, 12, 0);
    lv_obj_set_style_shadow_spread(spread, 3, 0);
    lv_obj_set_style_shadow_color(spread, lv_color_hex(0xe04000), 0);
    lv_obj_t * glass = card(s, 12, 340, 140, 100);
    lv_obj_set_style_bg_color(glass, lv_color_hex(0x00a0ff), 0);
    // This fades the fill alone; border and shadow keep their own opacity.
    lv_obj_set_style_bg_opa(glass, LV_OPA_40, 0);
    // Overlaps the glass card from x 90 to 151 and y 370 to 439. It is created later and so drawn
    // on top, which puts the blending of two translucent cards into the frame.
    lv_obj_t * faded = card(s, 90, 370, 130, 90);
    lv_obj_set_style_bg_color(faded, lv_color_hex(0x008000), 0);
    // Unlike the background opacity above, this applies to the whole card, its label included.
    lv_obj_set_style_opa(faded, LV_OPA_50, 0);
    lv_obj_t * cap = lv_label_create(faded);
    lv_label_set_text(cap, "half opaque");
    lv_obj_t * sides = card(s, 236, 340, 72, 120);
    lv_obj_set_style_bg_color(sides, lv_color_hex(0xf0e020), 0);
    lv_obj_set_style_radius(sides, 10, 0);
    lv_obj_set_style_border_width(sides, 3, 0);
    // Only two sides have a border while all corners are rounded, so the frame shows how the line
    // ends at the corners next to the open sides.
    lv_obj_set_style_border_side(sides, (lv_border_side_t)(LV_BORDER_SIDE_TOP | LV_BORDER_SIDE_RIGHT), 0);
}

} // namespace

// A name serves both as the golden's file name and as the suffix of the test's name, so it must be
// unique and made of letters, digits and underscores. Renaming a scene means its golden must be
// renamed as well.
const Scene kScenes[] = {
    {"labels_small", labels_small},
    {"labels_large", labels_large},
    {"buttons", buttons},
    {"bar_slider_switch", bar_slider_switch},
    {"btnmatrix", btnmatrix},
    {"msgbox", msgbox},
    {"rects", rects},
};
// Taken from the table, so a new row is tested without further changes; seven rows give the
// indexes 0 to 6.
const size_t kSceneCount = sizeof(kScenes) / sizeof(kScenes[0]);

void clear(lv_obj_t * scr)
{
    // Cleaning deletes the children and keeps the screen object itself, so the next scene can be
    // built on it.
    lv_obj_clean(scr);
    lv_obj_clean(lv_layer_top());
}

} // namespace gfxscenes
