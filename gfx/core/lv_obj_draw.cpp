// Drawing of objects: descriptors filled from their styles.
#include "lv_obj_draw.h"
#include "lv_obj_style.h"
#include "../draw/lv_img_decoder.h"

#include <string.h>

// Fills draw descriptors from the styles that apply to one part of an object. The fill functions
// stop reading styles where the result would be invisible, and the remaining fields keep what the
// caller put there, so a descriptor must be initialised beforehand. Colours read from style
// properties pass through filtered, which applies the style's colour filter if it has a callback
// and a nonzero opacity. The opacity inherited along the parents is multiplied into the part's own
// by opa_mix. The last two functions set up and test the record that describes a part being drawn.
static inline lv_color_t filtered(const lv_obj_t * obj, uint32_t part, lv_color_t c)
{
    const lv_color_filter_dsc_t * f = lv_obj_get_style_color_filter_dsc(obj, part);
    if(f && f->filter_cb) {
        lv_opa_t fo = lv_obj_get_style_color_filter_opa(obj, part);
        if(fo != 0) c = f->filter_cb(f, c, fo);
    }
    return c;
}

// Dividing by 256 would weaken even a full opacity, so a value from LV_OPA_MAX up counts as 1 and
// the other is returned unchanged. Otherwise 128 mixed with 128 gives 16384 >> 8 = 64.
static inline lv_opa_t opa_mix(lv_opa_t a, lv_opa_t b)
{
    if(b >= LV_OPA_MAX) return a;
    if(a >= LV_OPA_MAX) return b;
    return (lv_opa_t)(((uint32_t)a * b) >> 8);
}

extern "C" {

// The opacity fields are input as well as output: a caller that sets one to LV_OPA_TRANSP switches
// that element off, and its styles are not looked up.
void lv_obj_init_draw_rect_dsc(lv_obj_t * obj, uint32_t part, lv_draw_rect_dsc_t * draw_dsc)
{
    lv_opa_t opa = lv_obj_get_style_opa_recursive(obj, part);
    draw_dsc->radius = lv_obj_get_style_radius(obj, part);

    if(draw_dsc->bg_opa != LV_OPA_TRANSP) {
        draw_dsc->bg_opa = lv_obj_get_style_bg_opa(obj, part);
        if(draw_dsc->bg_opa > LV_OPA_MIN) {
            draw_dsc->bg_color = filtered(obj, part, lv_obj_get_style_bg_color(obj, part));
            const lv_grad_dsc_t * grad = lv_obj_get_style_bg_grad(obj, part);
            // A gradient descriptor wins over the separate gradient properties but needs at least
            // two stops. Stops 0 and 1 are used, and the colour of stop 0 replaces the bg_color
            // read just before.
            if(grad && grad->dir != LV_GRAD_DIR_NONE && grad->stops_count >= 2) {
                draw_dsc->bg_grad_dir = grad->dir;
                draw_dsc->bg_color = grad->stops[0].color;
                draw_dsc->bg_main_color_stop = grad->stops[0].frac;
                draw_dsc->bg_grad_color = grad->stops[1].color;
                draw_dsc->bg_grad_color_stop = grad->stops[1].frac;
            }
            else {
                draw_dsc->bg_grad_dir = lv_obj_get_style_bg_grad_dir(obj, part);
                if(draw_dsc->bg_grad_dir != LV_GRAD_DIR_NONE) {
                    draw_dsc->bg_grad_color = filtered(obj, part, lv_obj_get_style_bg_grad_color(obj, part));
                    // Limited to 0..255 before narrowing, as 256 would otherwise turn into 0.
                    draw_dsc->bg_main_color_stop = (uint8_t)LV_CLAMP(0, lv_obj_get_style_bg_main_stop(obj, part), 255);
                    draw_dsc->bg_grad_color_stop = (uint8_t)LV_CLAMP(0, lv_obj_get_style_bg_grad_stop(obj, part), 255);
                }
            }
        }
    }

    draw_dsc->border_width = lv_obj_get_style_border_width(obj, part);
    // With width 0 the other border fields stay as the caller left them; the outline below works
    // the same way.
    if(draw_dsc->border_width) {
        if(draw_dsc->border_opa != LV_OPA_TRANSP) {
            draw_dsc->border_opa = lv_obj_get_style_border_opa(obj, part);
            if(draw_dsc->border_opa > LV_OPA_MIN) {
                draw_dsc->border_side = lv_obj_get_style_border_side(obj, part);
                draw_dsc->border_color = filtered(obj, part, lv_obj_get_style_border_color(obj, part));
            }
        }
    }

    draw_dsc->outline_width = lv_obj_get_style_outline_width(obj, part);
    if(draw_dsc->outline_width) {
        if(draw_dsc->outline_opa != LV_OPA_TRANSP) {
            draw_dsc->outline_opa = lv_obj_get_style_outline_opa(obj, part);
            if(draw_dsc->outline_opa > LV_OPA_MIN) {
                draw_dsc->outline_pad = lv_obj_get_style_outline_pad(obj, part);
                draw_dsc->outline_color = filtered(obj, part, lv_obj_get_style_outline_color(obj, part));
            }
        }
    }

    if(draw_dsc->bg_img_opa != LV_OPA_TRANSP) {
        draw_dsc->bg_img_src = lv_obj_get_style_bg_img_src(obj, part);
        // Without an image the other properties are of no use, so bg_img_opa keeps the caller's
        // value then.
        if(draw_dsc->bg_img_src) {
            draw_dsc->bg_img_opa = lv_obj_get_style_bg_img_opa(obj, part);
            draw_dsc->bg_img_recolor = lv_obj_get_style_bg_img_recolor(obj, part);
            draw_dsc->bg_img_recolor_opa = lv_obj_get_style_bg_img_recolor_opa(obj, part);
            draw_dsc->bg_img_tiled = lv_obj_get_style_bg_img_tiled(obj, part);
            // A symbol is text drawn with a font; other sources need none.
            if(lv_img_src_get_type(draw_dsc->bg_img_src) == LV_IMG_SRC_SYMBOL) {
                draw_dsc->bg_img_symbol_font = lv_obj_get_style_text_font(obj, part);
            }
        }
    }

    if(draw_dsc->shadow_opa) {
        draw_dsc->shadow_width = lv_obj_get_style_shadow_width(obj, part);
        if(draw_dsc->shadow_width) {
            draw_dsc->shadow_opa = lv_obj_get_style_shadow_opa(obj, part);
            if(draw_dsc->shadow_opa > LV_OPA_MIN) {
                draw_dsc->shadow_ofs_x = lv_obj_get_style_shadow_ofs_x(obj, part);
                draw_dsc->shadow_ofs_y = lv_obj_get_style_shadow_ofs_y(obj, part);
                draw_dsc->shadow_spread = lv_obj_get_style_shadow_spread(obj, part);
                draw_dsc->shadow_color = filtered(obj, part, lv_obj_get_style_shadow_color(obj, part));
            }
        }
    }

    // Comes last so that it scales the final values. An element that was switched off stays off,
    // since 0 times the opacity is 0.
    if(opa < LV_OPA_MAX) {
        draw_dsc->bg_opa = opa_mix(draw_dsc->bg_opa, opa);
        draw_dsc->bg_img_opa = opa_mix(draw_dsc->bg_img_opa, opa);
        draw_dsc->border_opa = opa_mix(draw_dsc->border_opa, opa);
        draw_dsc->shadow_opa = opa_mix(draw_dsc->shadow_opa, opa);
        draw_dsc->outline_opa = opa_mix(draw_dsc->outline_opa, opa);
    }
    draw_dsc->blend_mode = lv_obj_get_style_blend_mode(obj, part);
}

void lv_obj_init_draw_label_dsc(lv_obj_t * obj, uint32_t part, lv_draw_label_dsc_t * draw_dsc)
{
    draw_dsc->opa = lv_obj_get_style_text_opa(obj, part);
    // After an early return just opa is valid here, so look at it before using the colour or font.
    if(draw_dsc->opa <= LV_OPA_MIN) return;
    lv_opa_t opa = lv_obj_get_style_opa_recursive(obj, part);
    draw_dsc->opa = opa_mix(draw_dsc->opa, opa);
    // Tested again because the product can be far smaller than its factors: 10 mixed with 40 gives
    // 400 >> 8 = 1.
    if(draw_dsc->opa <= LV_OPA_MIN) return;
    draw_dsc->color = filtered(obj, part, lv_obj_get_style_text_color(obj, part));
    draw_dsc->letter_space = lv_obj_get_style_text_letter_space(obj, part);
    draw_dsc->line_space = lv_obj_get_style_text_line_space(obj, part);
    draw_dsc->decor = lv_obj_get_style_text_decor(obj, part);
    draw_dsc->blend_mode = lv_obj_get_style_blend_mode(obj, part);
    draw_dsc->font = lv_obj_get_style_text_font(obj, part);
    draw_dsc->align = lv_obj_calculate_style_text_align(obj, part, nullptr);
}

void lv_obj_init_draw_img_dsc(lv_obj_t * obj, uint32_t part, lv_draw_img_dsc_t * draw_dsc)
{
    draw_dsc->opa = lv_obj_get_style_img_opa(obj, part);
    if(draw_dsc->opa <= LV_OPA_MIN) return;
    draw_dsc->opa = opa_mix(draw_dsc->opa, lv_obj_get_style_opa_recursive(obj, part));
    if(draw_dsc->opa <= LV_OPA_MIN) return;
    // Starts with no rotation and no zoom; a caller that wants them sets them after this call.
    draw_dsc->angle = 0;
    draw_dsc->zoom = LV_IMG_ZOOM_NONE;
    // The pivot is the middle, measured from the object's own top left corner: a width of 101
    // gives 50.
    draw_dsc->pivot.x = (lv_coord_t)(lv_area_get_width(&obj->coords) / 2);
    draw_dsc->pivot.y = (lv_coord_t)(lv_area_get_height(&obj->coords) / 2);
    draw_dsc->recolor_opa = lv_obj_get_style_img_recolor_opa(obj, part);
    if(draw_dsc->recolor_opa > 0) draw_dsc->recolor = filtered(obj, part, lv_obj_get_style_img_recolor(obj, part));
    draw_dsc->blend_mode = lv_obj_get_style_blend_mode(obj, part);
}

void lv_obj_init_draw_line_dsc(lv_obj_t * obj, uint32_t part, lv_draw_line_dsc_t * draw_dsc)
{
    draw_dsc->width = lv_obj_get_style_line_width(obj, part);
    // Returns before opa is written, so a width of 0 is the sign that there is nothing to draw.
    if(draw_dsc->width == 0) return;
    draw_dsc->opa = opa_mix(lv_obj_get_style_line_opa(obj, part), lv_obj_get_style_opa_recursive(obj, part));
    if(draw_dsc->opa <= LV_OPA_MIN) return;
    draw_dsc->color = filtered(obj, part, lv_obj_get_style_line_color(obj, part));
    draw_dsc->dash_width = lv_obj_get_style_line_dash_width(obj, part);
    if(draw_dsc->dash_width) draw_dsc->dash_gap = lv_obj_get_style_line_dash_gap(obj, part);
    draw_dsc->round_start = lv_obj_get_style_line_rounded(obj, part);
    // One style property rounds both ends.
    draw_dsc->round_end = draw_dsc->round_start;
    draw_dsc->blend_mode = lv_obj_get_style_blend_mode(obj, part);
}

void lv_obj_draw_dsc_init(lv_obj_draw_part_dsc_t * dsc, lv_draw_ctx_t * draw_ctx)
{
    // Clears the pointers too, so just the descriptors that the drawing code adds afterwards are
    // non-null.
    memset(dsc, 0, sizeof(*dsc));
    dsc->draw_ctx = draw_ctx;
}

bool lv_obj_draw_part_check_type(lv_obj_draw_part_dsc_t * dsc, const lv_obj_class_t * class_p, uint32_t type)
{
    // Type numbers are counted per class, so the same number can mean different things in two
    // classes. The class must match exactly; a derived class does not count.
    return dsc->class_p == class_p && dsc->type == type;
}

} // extern "C"
