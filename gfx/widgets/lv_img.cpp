// Image widget: shows an image source through the decoders, tiled when the object is larger.
#include "../lvgl.h"

#include <string.h>

// Keeps one image source per object together with its measured size, and paints it on draw events.
// lv_img_set_src sorts the source by type: a path or symbol text is copied into memory the object
// owns, a variable is kept by pointer, and an unknown source empties the object. The stored width
// and height steer the rest: they answer size queries, bound the offsets and set the tile step,
// and a zero in either stops drawing. src_type tells free_src whether src may be freed, so the two
// must change together.
#define MY_CLASS &lv_img_class

static void lv_img_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_img_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_img_event(const lv_obj_class_t * class_p, lv_event_t * e);

extern "C" {

// Entries are positional. The last one makes an instance large enough for lv_img_t, whose first
// member is the lv_obj_t; that is what lets the functions below cast between the two pointer
// types.
const lv_obj_class_t lv_img_class = {
    &lv_obj_class,
    lv_img_constructor,
    lv_img_destructor,
    nullptr,
    lv_img_event,
    LV_SIZE_CONTENT,
    LV_SIZE_CONTENT,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_img_t),
};

lv_obj_t * lv_img_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

// Call this while src_type still describes the old src: a file or symbol text is an owned copy and
// is freed, a variable belongs to the caller and is merely forgotten.
static void free_src(lv_img_t * img)
{
    if((img->src_type == LV_IMG_SRC_FILE || img->src_type == LV_IMG_SRC_SYMBOL) && img->src) {
        lv_mem_free(const_cast<void *>(img->src));
    }
    img->src = nullptr;
}

void lv_img_set_src(lv_obj_t * obj, const void * src)
{
    if(obj == nullptr) return;
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    lv_obj_invalidate(obj);
    lv_img_src_t src_type = src ? lv_img_src_get_type(src) : (lv_img_src_t)LV_IMG_SRC_UNKNOWN;
    // A null source lands here too. The type is changed after free_src, which needs the old one to
    // decide about freeing.
    if(src_type == LV_IMG_SRC_UNKNOWN) {
        free_src(img);
        img->src_type = LV_IMG_SRC_UNKNOWN;
        img->w = 0;
        img->h = 0;
        lv_obj_refresh_self_size(obj);
        return;
    }
    lv_img_header_t header;
    memset(&header, 0, sizeof(header));
    // Symbols skip the decoder because their size comes from the font further down. When the
    // decoder fails, the zeroed header gives a 0 x 0 image: the source stays stored but draw_img
    // returns early.
    if(src_type != LV_IMG_SRC_SYMBOL && lv_img_decoder_get_info(src, &header) != LV_RES_OK) {
        memset(&header, 0, sizeof(header));
    }
    if(src_type == LV_IMG_SRC_VARIABLE) {
        free_src(img);
        img->src = src;
    }
    else if(img->src != src) {
        // Copy first so the new text never lands at the old address.
        const char * s = static_cast<const char *>(src);
        size_t len = strlen(s);
        char * copy = static_cast<char *>(lv_mem_alloc(len + 1));
        // Without memory for the copy the object ends up empty; it does not go on showing the
        // previous image.
        if(copy == nullptr) {
            free_src(img);
            img->src_type = LV_IMG_SRC_UNKNOWN;
            img->w = 0;
            img->h = 0;
            lv_obj_refresh_self_size(obj);
            return;
        }
        memcpy(copy, s, len + 1);
        free_src(img);
        img->src = copy;
    }
    // Also reached when src is the object's own symbol text, as on a style change: the copy step
    // was skipped and the text is just measured again with the current font and spacing.
    if(src_type == LV_IMG_SRC_SYMBOL) {
        const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
        lv_point_t size;
        lv_txt_get_size(&size, static_cast<const char *>(img->src), font, lv_obj_get_style_text_letter_space(obj, LV_PART_MAIN),
                        lv_obj_get_style_text_line_space(obj, LV_PART_MAIN), LV_COORD_MAX, LV_TEXT_FLAG_NONE);
        header.w = (uint32_t)size.x;
        header.h = (uint32_t)size.y;
    }
    img->src_type = src_type;
    img->w = (lv_coord_t)header.w;
    img->h = (lv_coord_t)header.h;
    img->cf = header.cf;
    // A new source puts the pivot back to the middle, so a custom pivot has to be set after the
    // source. A width of 101 gives 50.
    img->pivot.x = (lv_coord_t)(header.w / 2);
    img->pivot.y = (lv_coord_t)(header.h / 2);
    lv_obj_refresh_self_size(obj);
    lv_obj_invalidate(obj);
}

void lv_img_set_offset_x(lv_obj_t * obj, lv_coord_t x)
{
    if(obj == nullptr) return;
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    // The remainder keeps its sign: with a width of 100, 250 becomes 50 and -30 stays -30. Without
    // a known width the value is stored unreduced, which also avoids dividing by zero.
    if(img->w > 0) x = (lv_coord_t)(x % img->w);
    img->offset.x = x;
    lv_obj_invalidate(obj);
}

void lv_img_set_offset_y(lv_obj_t * obj, lv_coord_t y)
{
    if(obj == nullptr) return;
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    if(img->h > 0) y = (lv_coord_t)(y % img->h);
    img->offset.y = y;
    lv_obj_invalidate(obj);
}

void lv_img_set_angle(lv_obj_t * obj, int16_t angle)
{
    if(obj == nullptr) return;
    reinterpret_cast<lv_img_t *>(obj)->angle = (uint16_t)angle;
}

void lv_img_set_pivot(lv_obj_t * obj, lv_coord_t x, lv_coord_t y)
{
    if(obj == nullptr) return;
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    img->pivot.x = x;
    img->pivot.y = y;
}

void lv_img_set_zoom(lv_obj_t * obj, uint16_t zoom)
{
    if(obj == nullptr) return;
    // Zero is raised to 1, so this setter never stores a zoom of 0.
    reinterpret_cast<lv_img_t *>(obj)->zoom = zoom == 0 ? 1 : zoom;
}

void lv_img_set_antialias(lv_obj_t * obj, bool antialias)
{
    if(obj) reinterpret_cast<lv_img_t *>(obj)->antialias = antialias;
}

void lv_img_set_size_mode(lv_obj_t * obj, lv_img_size_mode_t mode)
{
    if(obj == nullptr) return;
    reinterpret_cast<lv_img_t *>(obj)->obj_size_mode = mode;
    lv_obj_refresh_self_size(obj);
}

// For a path or symbol this is the object's own copy, valid until the source is next replaced or
// the object is destroyed.
const void * lv_img_get_src(lv_obj_t * obj) { return obj ? reinterpret_cast<lv_img_t *>(obj)->src : nullptr; }
// Unlike lv_img_get_src, the getters from here on read through obj directly and need a non-null
// object.
lv_coord_t lv_img_get_offset_x(lv_obj_t * obj) { return reinterpret_cast<lv_img_t *>(obj)->offset.x; }
lv_coord_t lv_img_get_offset_y(lv_obj_t * obj) { return reinterpret_cast<lv_img_t *>(obj)->offset.y; }
uint16_t lv_img_get_angle(lv_obj_t * obj) { return reinterpret_cast<lv_img_t *>(obj)->angle; }
void lv_img_get_pivot(lv_obj_t * obj, lv_point_t * pivot) { *pivot = reinterpret_cast<lv_img_t *>(obj)->pivot; }
uint16_t lv_img_get_zoom(lv_obj_t * obj) { return reinterpret_cast<lv_img_t *>(obj)->zoom; }
bool lv_img_get_antialias(lv_obj_t * obj) { return reinterpret_cast<lv_img_t *>(obj)->antialias; }
lv_img_size_mode_t lv_img_get_size_mode(lv_obj_t * obj)
{
    return (lv_img_size_mode_t) reinterpret_cast<lv_img_t *>(obj)->obj_size_mode;
}

} // extern "C"

static void lv_img_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    // A null src with an unknown type lets the first lv_img_set_src call free_src without
    // releasing anything.
    img->src = nullptr;
    img->src_type = LV_IMG_SRC_UNKNOWN;
    img->cf = LV_IMG_CF_UNKNOWN;
    img->w = 0;
    img->h = 0;
    img->zoom = LV_IMG_ZOOM_NONE;
    img->antialias = 1;
    img->obj_size_mode = LV_IMG_SIZE_MODE_VIRTUAL;
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_CLICKABLE);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_ADV_HITTEST);
}

static void lv_img_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    free_src(reinterpret_cast<lv_img_t *>(obj));
}

static void draw_img(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    if(img->w == 0 || img->h == 0 || img->src == nullptr) return;
    lv_area_t max_area;
    lv_obj_get_content_coords(obj, &max_area);
    lv_area_t clip;
    if(!_lv_area_intersect(&clip, draw_ctx->clip_area, &max_area)) return;
    // A symbol is drawn once as text, with neither offset nor tiling. The clip area points to a
    // local variable, so it must be restored before returning.
    if(img->src_type == LV_IMG_SRC_SYMBOL) {
        lv_draw_label_dsc_t ldsc;
        lv_draw_label_dsc_init(&ldsc);
        lv_obj_init_draw_label_dsc(obj, LV_PART_MAIN, &ldsc);
        const lv_area_t * ori = draw_ctx->clip_area;
        draw_ctx->clip_area = &clip;
        lv_draw_label(draw_ctx, &ldsc, &max_area, static_cast<const char *>(img->src), nullptr);
        draw_ctx->clip_area = ori;
        return;
    }
    lv_draw_img_dsc_t dsc;
    lv_draw_img_dsc_init(&dsc);
    lv_obj_init_draw_img_dsc(obj, LV_PART_MAIN, &dsc);
    if(dsc.opa <= LV_OPA_MIN) return;
    const lv_area_t * ori = draw_ctx->clip_area;
    draw_ctx->clip_area = &clip;
    lv_area_t c;
    c.y1 = (lv_coord_t)(max_area.y1 + img->offset.y);
    // Tiling has to start at or before the top edge. With an edge at 0, a height of 100 and an
    // offset of 30, the first row moves from 30 to -70, and the next rows start at 30 and 130. A
    // negative offset already starts early enough.
    if(c.y1 > max_area.y1) c.y1 = (lv_coord_t)(c.y1 - img->h);
    for(; c.y1 <= max_area.y2; c.y1 = (lv_coord_t)(c.y1 + img->h)) {
        c.y2 = (lv_coord_t)(c.y1 + img->h - 1);
        c.x1 = (lv_coord_t)(max_area.x1 + img->offset.x);
        if(c.x1 > max_area.x1) c.x1 = (lv_coord_t)(c.x1 - img->w);
        for(; c.x1 <= max_area.x2; c.x1 = (lv_coord_t)(c.x1 + img->w)) {
            c.x2 = (lv_coord_t)(c.x1 + img->w - 1);
            if(_lv_area_is_on(&c, &clip)) lv_draw_img(draw_ctx, &dsc, &c, img->src);
            // Stops before the next tile would pass LV_COORD_MAX; the cast back to lv_coord_t
            // could otherwise wrap and keep the loop running.
            if(c.x1 + img->w > LV_COORD_MAX - img->w) break;
        }
        if(c.y1 + img->h > LV_COORD_MAX - img->h) break;
    }
    draw_ctx->clip_area = ori;
}

static void lv_img_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    lv_img_t * img = reinterpret_cast<lv_img_t *>(obj);
    // Drawing codes are held back here and passed to the base class in their own branch, so the
    // base handler runs once per event and its background lies under the image.
    if(code != LV_EVENT_DRAW_MAIN && code != LV_EVENT_DRAW_POST) {
        if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    }
    if(code == LV_EVENT_STYLE_CHANGED) {
        // Font or spacing changes alter the size of a symbol, so it is set again from its own
        // text. Other sources do not depend on the style.
        if(img->src_type == LV_IMG_SRC_SYMBOL) lv_img_set_src(obj, img->src);
    }
    else if(code == LV_EVENT_HIT_TEST) {
        lv_hit_test_info_t * info = static_cast<lv_hit_test_info_t *>(lv_event_get_param(e));
        info->res = _lv_area_is_point_on(&obj->coords, info->point, 0);
    }
    else if(code == LV_EVENT_GET_SELF_SIZE) {
        lv_point_t * p = static_cast<lv_point_t *>(lv_event_get_param(e));
        // Takes the larger value, so a size already reported by the base class is never reduced.
        p->x = LV_MAX(p->x, img->w);
        p->y = LV_MAX(p->y, img->h);
    }
    else if(code == LV_EVENT_DRAW_MAIN || code == LV_EVENT_DRAW_POST || code == LV_EVENT_COVER_CHECK) {
        if(code == LV_EVENT_DRAW_MAIN || code == LV_EVENT_DRAW_POST) {
            if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
        }
        if(code == LV_EVENT_DRAW_MAIN) draw_img(e);
    }
}
