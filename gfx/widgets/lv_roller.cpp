// Roller widget: draws its options itself; a drag moves them, the release selects.
#include "../lvgl.h"

#include <string.h>

#define MY_CLASS &lv_roller_class

static void lv_roller_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_roller_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_roller_event(const lv_obj_class_t * class_p, lv_event_t * e);

namespace {

constexpr lv_coord_t kDragLimit = 10; // pixels of movement before a press becomes a drag

inline lv_roller_t * roller_of(const lv_obj_t * obj)
{
    return reinterpret_cast<lv_roller_t *>(const_cast<lv_obj_t *>(obj));
}

lv_coord_t row_height(lv_obj_t * obj)
{
    return (lv_coord_t)(lv_font_get_line_height(lv_obj_get_style_text_font(obj, LV_PART_MAIN)) +
                        lv_obj_get_style_text_line_space(obj, LV_PART_MAIN));
}

// Top of the options text so that the selected one sits in the middle of the content.
lv_coord_t text_top(lv_obj_t * obj)
{
    lv_roller_t * r = roller_of(obj);
    lv_area_t content;
    lv_obj_get_content_coords(obj, &content);
    lv_coord_t font_h = lv_font_get_line_height(lv_obj_get_style_text_font(obj, LV_PART_MAIN));
    lv_coord_t mid = (lv_coord_t)(lv_area_get_height(&content) / 2 - font_h / 2);
    return (lv_coord_t)(content.y1 + mid - r->sel_opt_id * row_height(obj) + r->drag_ofs);
}

void sel_area(lv_obj_t * obj, lv_area_t * a)
{
    lv_coord_t main_h = lv_font_get_line_height(lv_obj_get_style_text_font(obj, LV_PART_MAIN));
    lv_coord_t sel_h = lv_font_get_line_height(lv_obj_get_style_text_font(obj, LV_PART_SELECTED));
    lv_coord_t d = (lv_coord_t)((sel_h + main_h) / 2 + lv_obj_get_style_text_line_space(obj, LV_PART_MAIN));
    a->y1 = (lv_coord_t)(obj->coords.y1 + lv_obj_get_height(obj) / 2 - d / 2);
    a->y2 = (lv_coord_t)(a->y1 + d);
    a->x1 = obj->coords.x1;
    a->x2 = obj->coords.x2;
}

void draw_options(lv_obj_t * obj, lv_draw_ctx_t * draw_ctx, uint32_t part, const lv_area_t * clip)
{
    lv_roller_t * r = roller_of(obj);
    if(r->options == nullptr) return;
    lv_area_t c;
    if(!_lv_area_intersect(&c, draw_ctx->clip_area, clip)) return;
    lv_draw_label_dsc_t dsc;
    lv_draw_label_dsc_init(&dsc);
    lv_obj_init_draw_label_dsc(obj, part, &dsc);
    dsc.line_space = lv_obj_get_style_text_line_space(obj, LV_PART_MAIN);
    lv_area_t content;
    lv_obj_get_content_coords(obj, &content);
    lv_area_t txt = content;
    txt.y1 = text_top(obj);
    txt.y2 = (lv_coord_t)(txt.y1 + r->option_cnt * row_height(obj));
    const lv_area_t * ori = draw_ctx->clip_area;
    draw_ctx->clip_area = &c;
    lv_draw_label(draw_ctx, &dsc, &txt, r->options, nullptr);
    draw_ctx->clip_area = ori;
}

void select_and_notify(lv_obj_t * obj, int32_t id)
{
    lv_roller_t * r = roller_of(obj);
    if(id < 0) id = 0;
    if(id >= r->option_cnt) id = r->option_cnt - 1;
    r->drag_ofs = 0;
    r->sel_opt_id = (uint16_t)id;
    r->sel_opt_id_ori = (uint16_t)id;
    lv_obj_invalidate(obj);
    uint32_t param = r->sel_opt_id;
    lv_event_send(obj, LV_EVENT_VALUE_CHANGED, &param);
}

} // namespace

extern "C" {

const lv_obj_class_t lv_roller_class = {
    &lv_obj_class,
    lv_roller_constructor,
    lv_roller_destructor,
    nullptr,
    lv_roller_event,
    LV_SIZE_CONTENT,
    LV_DPI_DEF,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_roller_t),
};

lv_obj_t * lv_roller_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

void lv_roller_set_options(lv_obj_t * obj, const char * options, lv_roller_mode_t mode)
{
    if(obj == nullptr) return;
    lv_roller_t * r = roller_of(obj);
    if(options == nullptr) options = "";
    size_t len = strlen(options);
    char * copy = static_cast<char *>(lv_mem_alloc(len + 1));
    if(copy == nullptr) return; // out of memory: keep the old options
    memcpy(copy, options, len + 1);
    if(r->options) lv_mem_free(r->options);
    r->options = copy;
    uint32_t cnt = 1;
    for(size_t i = 0; i < len; i++)
        if(copy[i] == '\n') cnt++;
    r->option_cnt = (uint16_t)LV_MIN(cnt, 0xFFFFu);
    r->mode = mode;
    r->sel_opt_id = 0;
    r->sel_opt_id_ori = 0;
    r->drag_ofs = 0;
    lv_obj_refresh_self_size(obj);
    lv_obj_invalidate(obj);
}

void lv_roller_set_selected(lv_obj_t * obj, uint16_t sel_opt, lv_anim_enable_t anim)
{
    LV_UNUSED(anim);
    if(obj == nullptr) return;
    lv_roller_t * r = roller_of(obj);
    if(r->option_cnt == 0) return;
    if(sel_opt >= r->option_cnt) sel_opt = (uint16_t)(r->option_cnt - 1);
    r->sel_opt_id = sel_opt;
    r->sel_opt_id_ori = sel_opt;
    r->drag_ofs = 0;
    lv_obj_invalidate(obj);
}

void lv_roller_set_visible_row_count(lv_obj_t * obj, uint8_t row_cnt)
{
    if(obj == nullptr) return;
    lv_coord_t border = lv_obj_get_style_border_width(obj, LV_PART_MAIN);
    lv_obj_set_height(obj, (lv_coord_t)(row_height(obj) * row_cnt + 2 * border));
}

uint16_t lv_roller_get_selected(const lv_obj_t * obj) { return obj ? roller_of(obj)->sel_opt_id : 0; }

void lv_roller_get_selected_str(const lv_obj_t * obj, char * buf, uint32_t buf_size)
{
    if(buf == nullptr) return;
    if(obj == nullptr || roller_of(obj)->options == nullptr) {
        if(buf_size > 0 || obj == nullptr) buf[0] = '\0';
        return;
    }
    const lv_roller_t * r = roller_of(obj);
    const char * p = r->options;
    for(uint16_t line = 0; line < r->sel_opt_id && *p; p++) {
        if(*p == '\n') line++;
    }
    uint32_t c = 0;
    for(; p[c] != '\0' && p[c] != '\n'; c++) {
        if(buf_size && c >= buf_size - 1) break;
        buf[c] = p[c];
    }
    buf[c] = '\0';
}

const char * lv_roller_get_options(const lv_obj_t * obj)
{
    return obj && roller_of(obj)->options ? roller_of(obj)->options : "";
}

uint16_t lv_roller_get_option_cnt(const lv_obj_t * obj) { return obj ? roller_of(obj)->option_cnt : 0; }

} // extern "C"

static void lv_roller_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_roller_t * r = roller_of(obj);
    r->options = nullptr;
    r->option_cnt = 0;
    r->sel_opt_id = 0;
    r->sel_opt_id_ori = 0;
    r->drag_ofs = 0;
    r->press_y = 0;
    r->mode = LV_ROLLER_MODE_NORMAL;
    r->moved = 0;
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLL_CHAIN);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
    lv_roller_set_options(obj, "Option 1\nOption 2\nOption 3\nOption 4\nOption 5", LV_ROLLER_MODE_NORMAL);
}

static void lv_roller_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_roller_t * r = roller_of(obj);
    if(r->options) lv_mem_free(r->options);
    r->options = nullptr;
}

static void lv_roller_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    lv_roller_t * r = roller_of(obj);
    if(code == LV_EVENT_GET_SELF_SIZE) {
        lv_point_t * p = static_cast<lv_point_t *>(lv_event_get_param(e));
        lv_point_t size;
        lv_txt_get_size(&size, r->options ? r->options : "", lv_obj_get_style_text_font(obj, LV_PART_SELECTED),
                        lv_obj_get_style_text_letter_space(obj, LV_PART_SELECTED), lv_obj_get_style_text_line_space(obj, LV_PART_MAIN),
                        LV_COORD_MAX, LV_TEXT_FLAG_NONE);
        p->x = LV_MAX(p->x, size.x);
    }
    else if(code == LV_EVENT_STYLE_CHANGED) {
        lv_obj_refresh_self_size(obj);
        lv_obj_invalidate(obj);
    }
    else if(code == LV_EVENT_PRESSED) {
        lv_indev_t * indev = lv_indev_get_act();
        lv_point_t p = {0, 0};
        if(indev) lv_indev_get_point(indev, &p);
        r->press_y = p.y;
        r->moved = 0;
        r->drag_ofs = 0;
        r->sel_opt_id_ori = r->sel_opt_id;
    }
    else if(code == LV_EVENT_PRESSING) {
        lv_indev_t * indev = lv_indev_get_act();
        if(indev == nullptr) return;
        lv_point_t p;
        lv_indev_get_point(indev, &p);
        lv_coord_t dy = (lv_coord_t)(p.y - r->press_y);
        if(!r->moved && LV_ABS(dy) <= kDragLimit) return;
        r->moved = 1;
        // Keep the first and last options from leaving the middle band.
        lv_coord_t row = row_height(obj);
        lv_coord_t max_ofs = (lv_coord_t)(r->sel_opt_id * row);
        lv_coord_t min_ofs = (lv_coord_t)(-(int32_t)(r->option_cnt - 1 - r->sel_opt_id) * row);
        dy = LV_CLAMP(min_ofs, dy, max_ofs);
        if(dy != r->drag_ofs) {
            r->drag_ofs = dy;
            lv_obj_invalidate(obj);
        }
    }
    else if(code == LV_EVENT_RELEASED) {
        lv_coord_t row = row_height(obj);
        if(r->option_cnt == 0 || row <= 0) return;
        if(r->moved) {
            // The option nearest to the middle band.
            int32_t ofs = r->drag_ofs;
            int32_t steps = (ofs >= 0 ? ofs + row / 2 : ofs - row / 2) / row;
            select_and_notify(obj, r->sel_opt_id - steps);
        }
        else {
            lv_indev_t * indev = lv_indev_get_act();
            lv_point_t p = {0, 0};
            if(indev) lv_indev_get_point(indev, &p);
            int32_t rel = p.y - text_top(obj);
            int32_t id = rel >= 0 ? rel / row : -1;
            select_and_notify(obj, id < 0 ? 0 : id);
        }
        r->moved = 0;
    }
    else if(code == LV_EVENT_PRESS_LOST) {
        r->moved = 0;
        r->drag_ofs = 0;
        r->sel_opt_id = r->sel_opt_id_ori;
        lv_obj_invalidate(obj);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
        lv_area_t sa;
        sel_area(obj, &sa);
        lv_draw_rect_dsc_t sel_dsc;
        lv_draw_rect_dsc_init(&sel_dsc);
        lv_obj_init_draw_rect_dsc(obj, LV_PART_SELECTED, &sel_dsc);
        lv_draw_rect(draw_ctx, &sel_dsc, &sa);
        // Options above and below the band in the main text style, inside it in the selected one.
        lv_area_t above = obj->coords, below = obj->coords;
        above.y2 = (lv_coord_t)(sa.y1 - 1);
        below.y1 = (lv_coord_t)(sa.y2 + 1);
        lv_area_t band;
        if(_lv_area_intersect(&band, &sa, &obj->coords)) draw_options(obj, draw_ctx, LV_PART_SELECTED, &band);
        if(above.y2 >= above.y1) draw_options(obj, draw_ctx, LV_PART_MAIN, &above);
        if(below.y2 >= below.y1) draw_options(obj, draw_ctx, LV_PART_MAIN, &below);
    }
}
