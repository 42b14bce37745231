/*
 * Holds one table of style properties as a macro that applies a caller's macro X to every row,
 * plus small helpers that move a value into or out of lv_style_value_t. A user defines X with four
 * parameters, expands the list and undefines X again, as lv_style.h does to declare its setters.
 * The last column is a token made for pasting onto LV_STYLE_VALUE_SET_ or LV_STYLE_VALUE_GET_,
 * which selects the helper for the right union member. Type names and ids are resolved only where
 * the list is expanded, so this header needs no includes, but the place of expansion must know
 * them all. A new row needs an id in lv_style.h as well.
 */
#pragma once

// The built-in style properties: name, id, value type and the field of
// lv_style_value_t that holds the value (num, color or ptr). The setters and
// getters of styles and objects are made from this one list.
#define LV_STYLE_BUILTIN_PROPS(X) \
    X(width, LV_STYLE_WIDTH, lv_coord_t, num) \
    X(min_width, LV_STYLE_MIN_WIDTH, lv_coord_t, num) \
    X(max_width, LV_STYLE_MAX_WIDTH, lv_coord_t, num) \
    X(height, LV_STYLE_HEIGHT, lv_coord_t, num) \
    X(min_height, LV_STYLE_MIN_HEIGHT, lv_coord_t, num) \
    X(max_height, LV_STYLE_MAX_HEIGHT, lv_coord_t, num) \
    X(x, LV_STYLE_X, lv_coord_t, num) \
    X(y, LV_STYLE_Y, lv_coord_t, num) \
    X(align, LV_STYLE_ALIGN, lv_align_t, num) \
    X(layout, LV_STYLE_LAYOUT, uint16_t, num) \
    X(radius, LV_STYLE_RADIUS, lv_coord_t, num) \
    X(pad_top, LV_STYLE_PAD_TOP, lv_coord_t, num) \
    X(pad_bottom, LV_STYLE_PAD_BOTTOM, lv_coord_t, num) \
    X(pad_left, LV_STYLE_PAD_LEFT, lv_coord_t, num) \
    X(pad_right, LV_STYLE_PAD_RIGHT, lv_coord_t, num) \
    X(pad_row, LV_STYLE_PAD_ROW, lv_coord_t, num) \
    X(pad_column, LV_STYLE_PAD_COLUMN, lv_coord_t, num) \
    X(base_dir, LV_STYLE_BASE_DIR, lv_base_dir_t, num) \
    X(clip_corner, LV_STYLE_CLIP_CORNER, bool, num) \
    X(bg_color, LV_STYLE_BG_COLOR, lv_color_t, color) \
    X(bg_opa, LV_STYLE_BG_OPA, lv_opa_t, num) \
    X(bg_grad_color, LV_STYLE_BG_GRAD_COLOR, lv_color_t, color) \
    X(bg_grad_dir, LV_STYLE_BG_GRAD_DIR, lv_grad_dir_t, num) \
    X(bg_main_stop, LV_STYLE_BG_MAIN_STOP, lv_coord_t, num) \
    X(bg_grad_stop, LV_STYLE_BG_GRAD_STOP, lv_coord_t, num) \
    X(bg_grad, LV_STYLE_BG_GRAD, const lv_grad_dsc_t *, ptr) \
    X(bg_dither_mode, LV_STYLE_BG_DITHER_MODE, lv_dither_mode_t, num) \
    X(bg_img_src, LV_STYLE_BG_IMG_SRC, const void *, ptr) \
    X(bg_img_opa, LV_STYLE_BG_IMG_OPA, lv_opa_t, num) \
    X(bg_img_recolor, LV_STYLE_BG_IMG_RECOLOR, lv_color_t, color) \
    X(bg_img_recolor_opa, LV_STYLE_BG_IMG_RECOLOR_OPA, lv_opa_t, num) \
    X(bg_img_tiled, LV_STYLE_BG_IMG_TILED, bool, num) \
    X(border_color, LV_STYLE_BORDER_COLOR, lv_color_t, color) \
    X(border_opa, LV_STYLE_BORDER_OPA, lv_opa_t, num) \
    X(border_width, LV_STYLE_BORDER_WIDTH, lv_coord_t, num) \
    X(border_side, LV_STYLE_BORDER_SIDE, lv_border_side_t, num) \
    X(border_post, LV_STYLE_BORDER_POST, bool, num) \
    X(outline_width, LV_STYLE_OUTLINE_WIDTH, lv_coord_t, num) \
    X(outline_color, LV_STYLE_OUTLINE_COLOR, lv_color_t, color) \
    X(outline_opa, LV_STYLE_OUTLINE_OPA, lv_opa_t, num) \
    X(outline_pad, LV_STYLE_OUTLINE_PAD, lv_coord_t, num) \
    X(shadow_width, LV_STYLE_SHADOW_WIDTH, lv_coord_t, num) \
    X(shadow_ofs_x, LV_STYLE_SHADOW_OFS_X, lv_coord_t, num) \
    X(shadow_ofs_y, LV_STYLE_SHADOW_OFS_Y, lv_coord_t, num) \
    X(shadow_spread, LV_STYLE_SHADOW_SPREAD, lv_coord_t, num) \
    X(shadow_color, LV_STYLE_SHADOW_COLOR, lv_color_t, color) \
    X(shadow_opa, LV_STYLE_SHADOW_OPA, lv_opa_t, num) \
    X(img_opa, LV_STYLE_IMG_OPA, lv_opa_t, num) \
    X(img_recolor, LV_STYLE_IMG_RECOLOR, lv_color_t, color) \
    X(img_recolor_opa, LV_STYLE_IMG_RECOLOR_OPA, lv_opa_t, num) \
    X(line_width, LV_STYLE_LINE_WIDTH, lv_coord_t, num) \
    X(line_dash_width, LV_STYLE_LINE_DASH_WIDTH, lv_coord_t, num) \
    X(line_dash_gap, LV_STYLE_LINE_DASH_GAP, lv_coord_t, num) \
    X(line_rounded, LV_STYLE_LINE_ROUNDED, bool, num) \
    X(line_color, LV_STYLE_LINE_COLOR, lv_color_t, color) \
    X(line_opa, LV_STYLE_LINE_OPA, lv_opa_t, num) \
    X(arc_width, LV_STYLE_ARC_WIDTH, lv_coord_t, num) \
    X(arc_rounded, LV_STYLE_ARC_ROUNDED, bool, num) \
    X(arc_color, LV_STYLE_ARC_COLOR, lv_color_t, color) \
    X(arc_opa, LV_STYLE_ARC_OPA, lv_opa_t, num) \
    X(arc_img_src, LV_STYLE_ARC_IMG_SRC, const void *, ptr) \
    X(text_color, LV_STYLE_TEXT_COLOR, lv_color_t, color) \
    X(text_opa, LV_STYLE_TEXT_OPA, lv_opa_t, num) \
    X(text_font, LV_STYLE_TEXT_FONT, const lv_font_t *, ptr) \
    X(text_letter_space, LV_STYLE_TEXT_LETTER_SPACE, lv_coord_t, num) \
    X(text_line_space, LV_STYLE_TEXT_LINE_SPACE, lv_coord_t, num) \
    X(text_decor, LV_STYLE_TEXT_DECOR, lv_text_decor_t, num) \
    X(text_align, LV_STYLE_TEXT_ALIGN, lv_text_align_t, num) \
    X(opa, LV_STYLE_OPA, lv_opa_t, num) \
    X(color_filter_dsc, LV_STYLE_COLOR_FILTER_DSC, const lv_color_filter_dsc_t *, ptr) \
    X(color_filter_opa, LV_STYLE_COLOR_FILTER_OPA, lv_opa_t, num) \
    X(anim, LV_STYLE_ANIM, const void *, ptr) \
    X(anim_time, LV_STYLE_ANIM_TIME, uint32_t, num) \
    X(anim_speed, LV_STYLE_ANIM_SPEED, uint32_t, num) \
    X(transition, LV_STYLE_TRANSITION, const lv_style_transition_dsc_t *, ptr) \
    X(blend_mode, LV_STYLE_BLEND_MODE, lv_blend_mode_t, num) \
    X(transform_width, LV_STYLE_TRANSFORM_WIDTH, lv_coord_t, num) \
    X(transform_height, LV_STYLE_TRANSFORM_HEIGHT, lv_coord_t, num) \
    X(translate_x, LV_STYLE_TRANSLATE_X, lv_coord_t, num) \
    X(translate_y, LV_STYLE_TRANSLATE_Y, lv_coord_t, num) \
    X(transform_zoom, LV_STYLE_TRANSFORM_ZOOM, lv_coord_t, num) \
    X(transform_angle, LV_STYLE_TRANSFORM_ANGLE, lv_coord_t, num) \
    X(transform_pivot_x, LV_STYLE_TRANSFORM_PIVOT_X, lv_coord_t, num) \
    X(transform_pivot_y, LV_STYLE_TRANSFORM_PIVOT_Y, lv_coord_t, num)

// The cast lets one member carry coordinates, bools, enums and uint32_t times. A time of
// 3000000000 is held as -1294967296 and becomes 3000000000 again when the getter casts it back to
// uint32_t.
#define LV_STYLE_VALUE_SET_num(v, value) (v).num = (int32_t)(value)
// Has no cast, so the argument must already be an lv_color_t; a plain number does not fit here.
#define LV_STYLE_VALUE_SET_color(v, value) (v).color = (value)
// Stores the address alone. The font, gradient or descriptor behind it has to stay alive while the
// value is in use. Object pointers convert to const void * without a cast.
#define LV_STYLE_VALUE_SET_ptr(v, value) (v).ptr = (value)
// Converts back to the type in the list, which may be narrower than num: 300 read as the 8-bit
// lv_blend_mode_t gives 44, while as bool every nonzero number gives true.
#define LV_STYLE_VALUE_GET_num(type, v) ((type)(v).num)
// Ignores type, but keeps the parameter so that the three getters can be called in the same way
// after pasting.
#define LV_STYLE_VALUE_GET_color(type, v) ((v).color)
// The cast is required in C++, which does not turn const void * into a typed pointer such as const
// lv_font_t * by itself.
#define LV_STYLE_VALUE_GET_ptr(type, v) ((type)(v).ptr)
