// The default theme (light or dark; primary and secondary colours).
#include "lv_theme_default.h"
#include "../../../core/lv_obj_style.h"
#include "../../../core/lv_disp.h"
#include "../../../misc/lv_mem.h"
#include "../../../misc/lv_color.h"
#include "lv_conf.h"

#include <string.h>

// Widget classes styled here but defined in their own files; a class whose
// widget is not linked in stays NULL and is simply never matched.
extern "C" {
// Builds one set of shared styles from the colours, font, mode and display width, and attaches
// them to widgets by class. lv_theme_default_init stores the inputs in the single static theme
// object, style_init turns them into styles, and theme_apply, installed as the theme's callback,
// picks the styles for an object. Objects refer to the styles by address, so a later init rewrites
// them in place and existing widgets follow after a style refresh. Among styles added for the same
// part and state, the one added last wins, so the order of the lv_obj_add_style calls matters.
extern const lv_obj_class_t lv_btn_class;
extern const lv_obj_class_t lv_label_class;
extern const lv_obj_class_t lv_img_class;
extern const lv_obj_class_t lv_btnmatrix_class __attribute__((weak));
extern const lv_obj_class_t lv_bar_class __attribute__((weak));
extern const lv_obj_class_t lv_slider_class __attribute__((weak));
extern const lv_obj_class_t lv_switch_class __attribute__((weak));
extern const lv_obj_class_t lv_roller_class __attribute__((weak));
extern const lv_obj_class_t lv_dropdown_class __attribute__((weak));
extern const lv_obj_class_t lv_dropdownlist_class __attribute__((weak));
extern const lv_obj_class_t lv_textarea_class __attribute__((weak));
extern const lv_obj_class_t lv_spinbox_class __attribute__((weak));
extern const lv_obj_class_t lv_msgbox_class __attribute__((weak));
extern const lv_obj_class_t lv_msgbox_backdrop_class __attribute__((weak));
extern const lv_obj_class_t lv_msgbox_content_class __attribute__((weak));
}

// Has to equal the part number under which the text area draws its placeholder, or ta_placeholder
// would never take effect.
#define LV_PART_TEXTAREA_PLACEHOLDER LV_PART_CUSTOM_FIRST

namespace {

// Objects keep pointers to these styles, so they must stay at a fixed address for as long as any
// widget uses them. A style added here also needs a reset_style call in style_init before its
// first property is set.
struct Styles {
    lv_style_t scr, scrollbar, scrollbar_scrolled, card, btn;
    lv_style_t bg_color_primary, bg_color_primary_muted, bg_color_secondary, bg_color_secondary_muted;
    lv_style_t bg_color_grey, bg_color_white, pressed, disabled;
    lv_style_t pad_zero, pad_tiny, pad_small, pad_normal, pad_gap, line_space_large, text_align_center;
    lv_style_t outline_primary, outline_secondary, circle, no_radius, clip_corner, knob, anim, anim_fast;
    lv_style_t ta_cursor, ta_placeholder, switch_knob, msgbox_bg, msgbox_btn_bg, msgbox_backdrop_bg, dropdown_list;
};

struct ThemeDefault {
    lv_theme_t base;
    Styles styles;
    // The filters live beside the styles because pressed and disabled store their addresses; a
    // local descriptor in style_init would leave them dangling.
    lv_color_filter_dsc_t dark_filter;
    lv_color_filter_dsc_t grey_filter;
    // Derived from dark at each style_init, so several styles can use the same shade.
    lv_color_t color_scr, color_text, color_card, color_grey;
    bool dark;
    // Set once the styles hold valid contents. It makes reset_style choose between a first init
    // and a reset, and lv_theme_default_get return null before that.
    bool inited;
};

ThemeDefault theme;

// Compares the exact class and ignores base classes, so the order of the branches in theme_apply
// doesn't matter even where one widget derives from another. The null test covers weak classes
// that resolve to address zero.
inline bool is(const lv_obj_t * obj, const lv_obj_class_t * cls) { return cls != nullptr && obj->class_p == cls; }

// opa is the strength of the effect: 0 leaves the colour as it is, and higher values move it
// towards black.
lv_color_t dark_filter_cb(const lv_color_filter_dsc_t * f, lv_color_t c, lv_opa_t opa)
{
    LV_UNUSED(f);
    return lv_color_darken(c, opa);
}

// Mixes grey into the colour with opa as the grey's weight, so LV_OPA_50 gives about half of each.
// The mode is read at each call, so the filter follows a switch between light and dark.
lv_color_t grey_filter_cb(const lv_color_filter_dsc_t * f, lv_color_t c, lv_opa_t opa)
{
    LV_UNUSED(f);
    if(theme.dark) return lv_color_mix(lv_palette_darken(LV_PALETTE_GREY, 2), c, opa);
    return lv_color_mix(lv_palette_lighten(LV_PALETTE_GREY, 2), c, opa);
}

// A reset frees the properties left by an earlier init, which a plain init would leak. The first
// pass has nothing to free and needs the init. Since inited changes only after style_init has
// returned, one pass takes the same branch for all styles.
void reset_style(lv_style_t * s)
{
    if(theme.inited) lv_style_reset(s);
    else lv_style_init(s);
}

// Rebuilds the styles from theme.base and theme.dark, which the caller must have set. Sizes are
// fixed here from the display's current resolution and don't follow a later change until the theme
// is initialised again.
void style_init(lv_disp_t * disp)
{
    Styles * st = &theme.styles;
    lv_coord_t hor = lv_disp_get_hor_res(disp);
    // 320 is still small and 720 is already large. A 480 pixel wide display is medium and gets
    // pad_def dpx(20), pad_small dpx(12), pad_tiny dpx(6) and btn_radius dpx(12), but the same
    // radius_default as a small one.
    int size = hor <= 320 ? 0 : hor < 720 ? 1 : 2; // small, medium, large
    // Scales a length to the display's pixel density, so paddings and radii keep about the same
    // physical size on dense and coarse screens.
    auto dpx = [disp](int n) { return lv_disp_dpx(disp, (lv_coord_t)n); };
    lv_coord_t pad_def = size == 2 ? dpx(24) : size == 1 ? dpx(20) : dpx(16);
    lv_coord_t pad_small = size == 2 ? dpx(14) : size == 1 ? dpx(12) : dpx(10);
    lv_coord_t pad_tiny = size == 2 ? dpx(8) : size == 1 ? dpx(6) : dpx(2);
    lv_coord_t radius_default = size == 2 ? dpx(12) : dpx(8);
    lv_coord_t btn_radius = size == 2 ? dpx(16) : size == 1 ? dpx(12) : dpx(8);
    lv_coord_t border_width = dpx(2);
    lv_coord_t outline_width = dpx(3);

    // These four shades depend on the mode, while primary and secondary are used as given. In both
    // modes the card is lighter than the screen behind it, which keeps cards visible.
    theme.color_scr = theme.dark ? lv_color_hex(0x15171A) : lv_palette_lighten(LV_PALETTE_GREY, 4);
    theme.color_text = theme.dark ? lv_palette_lighten(LV_PALETTE_GREY, 5) : lv_palette_darken(LV_PALETTE_GREY, 4);
    theme.color_card = theme.dark ? lv_color_hex(0x282b30) : lv_color_white();
    theme.color_grey = theme.dark ? lv_color_hex(0x2f3237) : lv_palette_lighten(LV_PALETTE_GREY, 2);
    lv_color_t primary = theme.base.color_primary, secondary = theme.base.color_secondary;

    reset_style(&st->scrollbar);
    lv_style_set_bg_color(&st->scrollbar, theme.dark ? lv_palette_darken(LV_PALETTE_GREY, 2) : lv_palette_main(LV_PALETTE_GREY));
    lv_style_set_radius(&st->scrollbar, LV_RADIUS_CIRCLE);
    lv_style_set_pad_all(&st->scrollbar, dpx(7));
    lv_style_set_width(&st->scrollbar, dpx(5));
    lv_style_set_bg_opa(&st->scrollbar, LV_OPA_40);
    reset_style(&st->scrollbar_scrolled);
    // Sets the opacity alone; colour, radius and width still come from scrollbar, so a bar at 40%
    // becomes solid while scrolling.
    lv_style_set_bg_opa(&st->scrollbar_scrolled, LV_OPA_COVER);

    reset_style(&st->scr);
    lv_style_set_bg_opa(&st->scr, LV_OPA_COVER);
    lv_style_set_bg_color(&st->scr, theme.color_scr);
    // Text colour and font are inherited, so setting them on the screen reaches descendants that
    // have no text style of their own, such as labels.
    lv_style_set_text_color(&st->scr, theme.color_text);
    lv_style_set_pad_row(&st->scr, pad_small);
    lv_style_set_pad_column(&st->scr, pad_small);
    // With the default font the property stays unset, and text falls back to that same font
    // anyway. The reset above has removed a font set by an earlier init.
    if(theme.base.font_normal != LV_FONT_DEFAULT) lv_style_set_text_font(&st->scr, theme.base.font_normal);

    reset_style(&st->card);
    lv_style_set_radius(&st->card, radius_default);
    lv_style_set_bg_opa(&st->card, LV_OPA_COVER);
    lv_style_set_bg_color(&st->card, theme.color_card);
    lv_style_set_border_color(&st->card, theme.color_grey);
    lv_style_set_border_width(&st->card, border_width);
    // Draws the border after the children, so a child reaching the edge doesn't paint over it.
    lv_style_set_border_post(&st->card, true);
    lv_style_set_text_color(&st->card, theme.color_text);
    lv_style_set_pad_all(&st->card, pad_def);
    lv_style_set_pad_row(&st->card, pad_small);
    lv_style_set_pad_column(&st->card, pad_small);
    lv_style_set_line_color(&st->card, lv_palette_main(LV_PALETTE_GREY));
    lv_style_set_line_width(&st->card, dpx(1));

    reset_style(&st->outline_primary);
    lv_style_set_outline_color(&st->outline_primary, primary);
    lv_style_set_outline_width(&st->outline_primary, outline_width);
    lv_style_set_outline_pad(&st->outline_primary, outline_width);
    lv_style_set_outline_opa(&st->outline_primary, LV_OPA_50);
    // Sets no outline pad. On an object that is both key-focused and edited, the colour and width
    // come from here, but the pad of outline_primary still applies.
    reset_style(&st->outline_secondary);
    lv_style_set_outline_color(&st->outline_secondary, secondary);
    lv_style_set_outline_width(&st->outline_secondary, outline_width);
    lv_style_set_outline_opa(&st->outline_secondary, LV_OPA_50);

    reset_style(&st->btn);
    lv_style_set_radius(&st->btn, btn_radius);
    lv_style_set_bg_opa(&st->btn, LV_OPA_COVER);
    lv_style_set_bg_color(&st->btn, theme.color_grey);
    // Dark mode leaves the shadow properties unset. This relies on reset_style having removed
    // them, or a switch from light to dark would keep the old shadow.
    if(!theme.dark) {
        lv_style_set_shadow_color(&st->btn, lv_palette_main(LV_PALETTE_GREY));
        lv_style_set_shadow_width(&st->btn, dpx(3));
        lv_style_set_shadow_opa(&st->btn, LV_OPA_50);
        lv_style_set_shadow_ofs_y(&st->btn, dpx(3));
    }
    lv_style_set_text_color(&st->btn, theme.color_text);
    lv_style_set_pad_hor(&st->btn, pad_def);
    lv_style_set_pad_ver(&st->btn, pad_small);
    lv_style_set_pad_column(&st->btn, dpx(5));
    lv_style_set_pad_row(&st->btn, dpx(5));

    lv_color_filter_dsc_init(&theme.dark_filter, dark_filter_cb);
    lv_color_filter_dsc_init(&theme.grey_filter, grey_filter_cb);

    reset_style(&st->pressed);
    lv_style_set_color_filter_dsc(&st->pressed, &theme.dark_filter);
    // The scale ends at 255, so 35 darkens by about 14%. Working as a filter, the style needs no
    // pressed colour for each widget and suits primary, secondary and grey backgrounds alike.
    lv_style_set_color_filter_opa(&st->pressed, 35);
    reset_style(&st->disabled);
    lv_style_set_color_filter_dsc(&st->disabled, &theme.grey_filter);
    lv_style_set_color_filter_opa(&st->disabled, LV_OPA_50);

    // The pad styles are meant to be added after card or btn, whose padding they then replace.
    // pad_gap is narrower: it sets only the spacing between items and leaves the outer padding
    // alone.
    reset_style(&st->pad_zero);
    lv_style_set_pad_all(&st->pad_zero, 0);
    lv_style_set_pad_row(&st->pad_zero, 0);
    lv_style_set_pad_column(&st->pad_zero, 0);
    reset_style(&st->pad_tiny);
    lv_style_set_pad_all(&st->pad_tiny, pad_tiny);
    lv_style_set_pad_row(&st->pad_tiny, pad_tiny);
    lv_style_set_pad_column(&st->pad_tiny, pad_tiny);
    reset_style(&st->pad_small);
    lv_style_set_pad_all(&st->pad_small, pad_small);
    lv_style_set_pad_gap(&st->pad_small, pad_small);
    reset_style(&st->pad_normal);
    lv_style_set_pad_all(&st->pad_normal, pad_def);
    lv_style_set_pad_row(&st->pad_normal, pad_def);
    lv_style_set_pad_column(&st->pad_normal, pad_def);
    reset_style(&st->pad_gap);
    lv_style_set_pad_row(&st->pad_gap, dpx(10));
    lv_style_set_pad_column(&st->pad_gap, dpx(10));
    reset_style(&st->line_space_large);
    lv_style_set_text_line_space(&st->line_space_large, dpx(20));
    reset_style(&st->text_align_center);
    lv_style_set_text_align(&st->text_align_center, LV_TEXT_ALIGN_CENTER);

    reset_style(&st->bg_color_primary);
    lv_style_set_bg_color(&st->bg_color_primary, primary);
    lv_style_set_text_color(&st->bg_color_primary, lv_color_white());
    lv_style_set_bg_opa(&st->bg_color_primary, LV_OPA_COVER);
    // The muted pair keeps the full colour but paints it at 20% opacity. White text would be hard
    // to read on so faint a background, so the text takes the strong colour instead.
    reset_style(&st->bg_color_primary_muted);
    lv_style_set_bg_color(&st->bg_color_primary_muted, primary);
    lv_style_set_text_color(&st->bg_color_primary_muted, primary);
    lv_style_set_bg_opa(&st->bg_color_primary_muted, LV_OPA_20);
    reset_style(&st->bg_color_secondary);
    lv_style_set_bg_color(&st->bg_color_secondary, secondary);
    lv_style_set_text_color(&st->bg_color_secondary, lv_color_white());
    lv_style_set_bg_opa(&st->bg_color_secondary, LV_OPA_COVER);
    reset_style(&st->bg_color_secondary_muted);
    lv_style_set_bg_color(&st->bg_color_secondary_muted, secondary);
    lv_style_set_text_color(&st->bg_color_secondary_muted, secondary);
    lv_style_set_bg_opa(&st->bg_color_secondary_muted, LV_OPA_20);
    reset_style(&st->bg_color_grey);
    lv_style_set_bg_color(&st->bg_color_grey, theme.color_grey);
    lv_style_set_bg_opa(&st->bg_color_grey, LV_OPA_COVER);
    lv_style_set_text_color(&st->bg_color_grey, theme.color_text);
    reset_style(&st->bg_color_white);
    // Takes the card colour, which is white only in light mode; in dark mode it is the dark card
    // shade.
    lv_style_set_bg_color(&st->bg_color_white, theme.color_card);
    lv_style_set_bg_opa(&st->bg_color_white, LV_OPA_COVER);
    lv_style_set_text_color(&st->bg_color_white, theme.color_text);

    reset_style(&st->circle);
    lv_style_set_radius(&st->circle, LV_RADIUS_CIRCLE);
    reset_style(&st->no_radius);
    lv_style_set_radius(&st->no_radius, 0);
    reset_style(&st->clip_corner);
    lv_style_set_clip_corner(&st->clip_corner, true);
    reset_style(&st->knob);
    lv_style_set_bg_color(&st->knob, primary);
    lv_style_set_bg_opa(&st->knob, LV_OPA_COVER);
    // Positive knob padding makes the knob larger than the track it runs on, by dpx(6) on each
    // side.
    lv_style_set_pad_all(&st->knob, dpx(6));
    lv_style_set_radius(&st->knob, LV_RADIUS_CIRCLE);
    reset_style(&st->anim);
    lv_style_set_anim_time(&st->anim, 200);
    reset_style(&st->anim_fast);
    lv_style_set_anim_time(&st->anim_fast, 120);

    reset_style(&st->ta_cursor);
    lv_style_set_border_color(&st->ta_cursor, theme.color_text);
    lv_style_set_border_width(&st->ta_cursor, dpx(2));
    lv_style_set_pad_left(&st->ta_cursor, (lv_coord_t)-dpx(1));
    lv_style_set_border_side(&st->ta_cursor, LV_BORDER_SIDE_LEFT);
    // For the cursor part the animation time sets the blinking.
    lv_style_set_anim_time(&st->ta_cursor, 400);
    reset_style(&st->ta_placeholder);
    lv_style_set_text_color(&st->ta_placeholder, theme.dark ? lv_palette_darken(LV_PALETTE_GREY, 2)
                                                             : lv_palette_lighten(LV_PALETTE_GREY, 1));
    reset_style(&st->switch_knob);
    // Replaces the padding of knob with a negative one, which insets the knob by dpx(4) so that a
    // rim of the switch stays visible around it.
    lv_style_set_pad_all(&st->switch_knob, (lv_coord_t)-dpx(4));
    lv_style_set_bg_color(&st->switch_knob, lv_color_white());
    reset_style(&st->msgbox_bg);
    // The percentage is resolved against the parent when the box is laid out, so a message box
    // can't grow wider than its parent's content area.
    lv_style_set_max_width(&st->msgbox_bg, lv_coord_t(LV_PCT(100)));
    reset_style(&st->msgbox_btn_bg);
    lv_style_set_pad_all(&st->msgbox_btn_bg, dpx(4));
    reset_style(&st->msgbox_backdrop_bg);
    lv_style_set_bg_color(&st->msgbox_backdrop_bg, lv_palette_main(LV_PALETTE_GREY));
    lv_style_set_bg_opa(&st->msgbox_backdrop_bg, LV_OPA_50);
    reset_style(&st->dropdown_list);
    // Half the display height, for example 120 on a 240 pixel high screen; options beyond that are
    // reached by scrolling.
    lv_style_set_max_height(&st->dropdown_list, (lv_coord_t)(lv_disp_get_ver_res(disp) / 2));
}

// Adds styles to one object according to its class and, for button matrices, its parent's class.
// th can be ignored because there is a single theme instance. An object of a class without a
// branch gets no style here and shows inherited text properties and library defaults.
void theme_apply(lv_theme_t * th, lv_obj_t * obj)
{
    LV_UNUSED(th);
    Styles * st = &theme.styles;
    lv_obj_t * parent = lv_obj_get_parent(obj);
    // An object without a parent is a screen. It has to be handled before the class tests, because
    // a screen is normally a plain lv_obj and would otherwise be styled as a card. Past this point
    // parent is never null.
    if(parent == nullptr) {
        lv_obj_add_style(obj, &st->scr, 0);
        lv_obj_add_style(obj, &st->scrollbar, LV_PART_SCROLLBAR);
        lv_obj_add_style(obj, &st->scrollbar_scrolled, LV_PART_SCROLLBAR | LV_STATE_SCROLLED);
        return;
    }
    if(is(obj, &lv_obj_class)) {
        lv_obj_add_style(obj, &st->card, 0);
        lv_obj_add_style(obj, &st->scrollbar, LV_PART_SCROLLBAR);
        lv_obj_add_style(obj, &st->scrollbar_scrolled, LV_PART_SCROLLBAR | LV_STATE_SCROLLED);
    }
    else if(is(obj, &lv_btn_class)) {
        lv_obj_add_style(obj, &st->btn, 0);
        // Added after btn, so its background and text colours replace the grey ones, while radius,
        // padding and shadow still come from btn. The checked state swaps in the secondary colour
        // in the same way.
        lv_obj_add_style(obj, &st->bg_color_primary, 0);
        lv_obj_add_style(obj, &st->pressed, LV_STATE_PRESSED);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->bg_color_secondary, LV_STATE_CHECKED);
        lv_obj_add_style(obj, &st->disabled, LV_STATE_DISABLED);
    }
    else if(is(obj, &lv_btnmatrix_class)) {
        // Buttons inside a message box get no card of their own, since the box already provides
        // one. Their focused and edited items are marked by a muted background instead of an
        // outline.
        if(is(parent, &lv_msgbox_class)) {
            lv_obj_add_style(obj, &st->msgbox_btn_bg, 0);
            lv_obj_add_style(obj, &st->pad_gap, 0);
            lv_obj_add_style(obj, &st->btn, LV_PART_ITEMS);
            lv_obj_add_style(obj, &st->pressed, LV_PART_ITEMS | LV_STATE_PRESSED);
            lv_obj_add_style(obj, &st->disabled, LV_PART_ITEMS | LV_STATE_DISABLED);
            lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_ITEMS | LV_STATE_CHECKED);
            lv_obj_add_style(obj, &st->bg_color_primary_muted, LV_PART_ITEMS | LV_STATE_FOCUS_KEY);
            lv_obj_add_style(obj, &st->bg_color_secondary_muted, LV_PART_ITEMS | LV_STATE_EDITED);
            // Without this return the general button matrix styles would be added on top and bring
            // back the card and the item outlines.
            return;
        }
        lv_obj_add_style(obj, &st->card, 0);
        lv_obj_add_style(obj, &st->pad_gap, 0);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->btn, LV_PART_ITEMS);
        lv_obj_add_style(obj, &st->disabled, LV_PART_ITEMS | LV_STATE_DISABLED);
        lv_obj_add_style(obj, &st->pressed, LV_PART_ITEMS | LV_STATE_PRESSED);
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_ITEMS | LV_STATE_CHECKED);
        lv_obj_add_style(obj, &st->outline_primary, LV_PART_ITEMS | LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_PART_ITEMS | LV_STATE_EDITED);
    }
    else if(is(obj, &lv_bar_class)) {
        // The track is the primary colour at 20% opacity and the indicator the same colour in
        // full, so the filled share stands out without a second hue. Both parts need circle, or
        // one would show square ends.
        lv_obj_add_style(obj, &st->bg_color_primary_muted, 0);
        lv_obj_add_style(obj, &st->circle, 0);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_INDICATOR);
        lv_obj_add_style(obj, &st->circle, LV_PART_INDICATOR);
    }
    else if(is(obj, &lv_slider_class)) {
        lv_obj_add_style(obj, &st->bg_color_primary_muted, 0);
        lv_obj_add_style(obj, &st->circle, 0);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_INDICATOR);
        lv_obj_add_style(obj, &st->circle, LV_PART_INDICATOR);
        lv_obj_add_style(obj, &st->knob, LV_PART_KNOB);
    }
    else if(is(obj, &lv_switch_class)) {
        lv_obj_add_style(obj, &st->bg_color_grey, 0);
        lv_obj_add_style(obj, &st->circle, 0);
        lv_obj_add_style(obj, &st->anim_fast, 0);
        // A filter acts on the part its selector names, so main, indicator and knob each get the
        // disabled style; leaving one out would keep that part in full colour.
        lv_obj_add_style(obj, &st->disabled, LV_STATE_DISABLED);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        // The colour is tied to the checked state. When the switch is off the indicator has no
        // background, and the grey of the main part shows through.
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_INDICATOR | LV_STATE_CHECKED);
        lv_obj_add_style(obj, &st->circle, LV_PART_INDICATOR);
        lv_obj_add_style(obj, &st->disabled, LV_PART_INDICATOR | LV_STATE_DISABLED);
        // Three layers, each overriding the one before: knob gives the round shape and the primary
        // colour, bg_color_white changes the colour to the card shade, and switch_knob sets plain
        // white and the inset. The result is a white knob in dark mode too.
        lv_obj_add_style(obj, &st->knob, LV_PART_KNOB);
        lv_obj_add_style(obj, &st->bg_color_white, LV_PART_KNOB);
        lv_obj_add_style(obj, &st->switch_knob, LV_PART_KNOB);
        lv_obj_add_style(obj, &st->disabled, LV_PART_KNOB | LV_STATE_DISABLED);
    }
    else if(is(obj, &lv_roller_class)) {
        lv_obj_add_style(obj, &st->card, 0);
        lv_obj_add_style(obj, &st->anim, 0);
        lv_obj_add_style(obj, &st->line_space_large, 0);
        lv_obj_add_style(obj, &st->text_align_center, 0);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_SELECTED);
    }
    else if(is(obj, &lv_dropdown_class)) {
        lv_obj_add_style(obj, &st->card, 0);
        // Follows card, so the smaller padding replaces the card's and keeps the closed drop-down
        // compact.
        lv_obj_add_style(obj, &st->pad_small, 0);
        lv_obj_add_style(obj, &st->pressed, LV_STATE_PRESSED);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
    }
    else if(is(obj, &lv_dropdownlist_class)) {
        lv_obj_add_style(obj, &st->card, 0);
        // Cuts the highlighted row to the card's rounded corners, which it would otherwise overlap
        // at the top and bottom of the list.
        lv_obj_add_style(obj, &st->clip_corner, 0);
        lv_obj_add_style(obj, &st->line_space_large, 0);
        lv_obj_add_style(obj, &st->dropdown_list, 0);
        lv_obj_add_style(obj, &st->scrollbar, LV_PART_SCROLLBAR);
        lv_obj_add_style(obj, &st->scrollbar_scrolled, LV_PART_SCROLLBAR | LV_STATE_SCROLLED);
        // By itself the selected part looks like the card. It turns primary only in the checked
        // state, and pressed adds a darkening filter over either colour.
        lv_obj_add_style(obj, &st->bg_color_white, LV_PART_SELECTED);
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_SELECTED | LV_STATE_CHECKED);
        lv_obj_add_style(obj, &st->pressed, LV_PART_SELECTED | LV_STATE_PRESSED);
    }
    else if(is(obj, &lv_textarea_class)) {
        lv_obj_add_style(obj, &st->card, 0);
        lv_obj_add_style(obj, &st->pad_small, 0);
        lv_obj_add_style(obj, &st->disabled, LV_STATE_DISABLED);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->scrollbar, LV_PART_SCROLLBAR);
        lv_obj_add_style(obj, &st->scrollbar_scrolled, LV_PART_SCROLLBAR | LV_STATE_SCROLLED);
        // Bound to the focused state: without focus the cursor part gets no border, so no bar is
        // drawn.
        lv_obj_add_style(obj, &st->ta_cursor, LV_PART_CURSOR | LV_STATE_FOCUSED);
        lv_obj_add_style(obj, &st->ta_placeholder, LV_PART_TEXTAREA_PLACEHOLDER);
    }
    else if(is(obj, &lv_spinbox_class)) {
        // The cursor is a filled box over the digit, not the text area's bar.
        lv_obj_add_style(obj, &st->card, 0);
        lv_obj_add_style(obj, &st->pad_small, 0);
        lv_obj_add_style(obj, &st->outline_primary, LV_STATE_FOCUS_KEY);
        lv_obj_add_style(obj, &st->outline_secondary, LV_STATE_EDITED);
        lv_obj_add_style(obj, &st->bg_color_primary, LV_PART_CURSOR);
    }
    else if(is(obj, &lv_msgbox_class)) {
        lv_obj_add_style(obj, &st->card, 0);
        lv_obj_add_style(obj, &st->msgbox_bg, 0);
    }
    else if(is(obj, &lv_msgbox_backdrop_class)) {
        lv_obj_add_style(obj, &st->msgbox_backdrop_bg, 0);
    }
    else if(is(obj, &lv_msgbox_content_class)) {
        // The enclosing message box already has the card's padding; more here would indent the
        // text twice.
        lv_obj_add_style(obj, &st->pad_zero, 0);
    }
}

} // namespace

extern "C" {

// May be called again to change colours, font or mode. The same static object is reused, so
// pointers returned earlier stay valid and show the new settings. One font serves all three sizes.
lv_theme_t * lv_theme_default_init(lv_disp_t * disp, lv_color_t color_primary, lv_color_t color_secondary, bool dark,
                                   const lv_font_t * font)
{
    theme.base.disp = disp;
    theme.base.color_primary = color_primary;
    theme.base.color_secondary = color_secondary;
    theme.base.font_small = font;
    theme.base.font_normal = font;
    theme.base.font_large = font;
    theme.base.apply_cb = theme_apply;
    theme.base.parent = nullptr;
    theme.base.flags = dark ? 1 : 0;
    theme.dark = dark;
    // Runs after the fields above are filled, because it reads the colours, font and mode from
    // theme, and before inited is set, because reset_style depends on the old value.
    style_init(disp);
    theme.inited = true;
    // Objects hold only pointers to the styles and don't notice that the contents changed, so all
    // of them are told to refresh. The refresh is skipped when the given display runs a different
    // theme.
    if(disp == nullptr || lv_disp_get_theme(disp) == &theme.base) lv_obj_report_style_change(nullptr);
    return &theme.base;
}

// Null before the first init and again after _lv_theme_default_deinit.
lv_theme_t * lv_theme_default_get(void) { return theme.inited ? &theme.base : nullptr; }

bool lv_theme_default_is_inited(void) { return theme.inited; }

// Zeroing also clears inited, so the next lv_theme_default_init starts its styles afresh instead
// of resetting ones whose memory is gone. Widgets must no longer use the theme by then, as its
// styles are emptied in place.
void _lv_theme_default_deinit(void)
{
    // The pool is about to be cleared: forget the styles' memory without freeing it.
    memset(&theme, 0, sizeof(theme));
}

} // extern "C"
