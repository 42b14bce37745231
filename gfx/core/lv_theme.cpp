// Themes: applying the theme of an object's display, and what a theme answers.
#include "lv_theme.h"
#include "lv_obj_style.h"
#include "lv_disp.h"
#include "../misc/lv_color.h"
#include "lv_conf.h"

// Applies the theme of an object's display and answers theme questions about fonts and colours.
// Themes form a chain through parent: the recursion runs the outermost parent's callback first, so
// styles added by the theme itself come later and win. The getters look the theme up anew on each
// call and fall back to fixed defaults when the display has none.
static void apply_theme(lv_theme_t * th, lv_obj_t * obj)
{
    if(th->parent) apply_theme(th->parent, obj);
    if(th->apply_cb) th->apply_cb(th, obj);
}

extern "C" {

lv_theme_t * lv_theme_get_from_obj(lv_obj_t * obj)
{
    lv_disp_t * disp = obj ? lv_obj_get_disp(obj) : lv_disp_get_default();
    return lv_disp_get_theme(disp);
}

void lv_theme_apply(lv_obj_t * obj)
{
    lv_theme_t * th = lv_theme_get_from_obj(obj);
    if(th == nullptr) return;
    // Clears the object's styles, local ones included, so that applying a theme twice does not
    // stack them. Own styles must therefore be added afterwards. Without a theme the return above
    // leaves the styles untouched.
    lv_obj_remove_style_all(obj);
    apply_theme(th, obj);
}

// The chain must end in a null parent; a loop would make apply_theme recurse without end.
void lv_theme_set_parent(lv_theme_t * new_theme, lv_theme_t * parent) { new_theme->parent = parent; }

void lv_theme_set_apply_cb(lv_theme_t * theme_p, lv_theme_apply_cb_t apply_cb) { theme_p->apply_cb = apply_cb; }

const lv_font_t * lv_theme_get_font_small(lv_obj_t * obj)
{
    lv_theme_t * th = lv_theme_get_from_obj(obj);
    return th ? th->font_small : LV_FONT_DEFAULT;
}

const lv_font_t * lv_theme_get_font_normal(lv_obj_t * obj)
{
    lv_theme_t * th = lv_theme_get_from_obj(obj);
    return th ? th->font_normal : LV_FONT_DEFAULT;
}

const lv_font_t * lv_theme_get_font_large(lv_obj_t * obj)
{
    lv_theme_t * th = lv_theme_get_from_obj(obj);
    return th ? th->font_large : LV_FONT_DEFAULT;
}

lv_color_t lv_theme_get_color_primary(lv_obj_t * obj)
{
    lv_theme_t * th = lv_theme_get_from_obj(obj);
    return th ? th->color_primary : lv_palette_main(LV_PALETTE_BLUE);
}

lv_color_t lv_theme_get_color_secondary(lv_obj_t * obj)
{
    lv_theme_t * th = lv_theme_get_from_obj(obj);
    return th ? th->color_secondary : lv_palette_main(LV_PALETTE_RED);
}

} // extern "C"
