// Drop-down list widget. The list object lives on the screen, hidden until opened, and draws
// the options itself; a vertical drag scrolls it, a release on an option selects it.
#include "../lvgl.h"

#include <string.h>

// The class pointers are macros because the same address is needed when an object is created and
// again when its event handler forwards to the base class; the two uses have to name the same
// class.
#define MY_CLASS &lv_dropdown_class
#define MY_CLASS_LIST &lv_dropdownlist_class

static void lv_dropdown_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_dropdown_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_dropdown_event(const lv_obj_class_t * class_p, lv_event_t * e);
static void lv_dropdownlist_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_dropdownlist_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_dropdownlist_event(const lv_obj_class_t * class_p, lv_event_t * e);

namespace {

constexpr lv_coord_t kDragLimit = 10; // pixels of movement before a press on the list becomes a drag

// Valid only for objects made from lv_dropdown_class, whose instance size covers the whole struct.
// It also strips const, which is how the const getters reach the fields.
inline lv_dropdown_t * dd_of(const lv_obj_t * obj)
{
    return reinterpret_cast<lv_dropdown_t *>(const_cast<lv_obj_t *>(obj));
}
inline lv_dropdown_list_t * list_of(const lv_obj_t * obj)
{
    return reinterpret_cast<lv_dropdown_list_t *>(const_cast<lv_obj_t *>(obj));
}

// Counts separators plus one, so "A\nB" gives 2, a trailing newline adds an empty option, and ""
// still counts as one option. The counter is 32 bits wide so that the cap at 0xFFFF happens before
// the narrowing cast, not by wrapping.
uint16_t count_options(const char * s)
{
    uint32_t cnt = 1;
    for(; *s; s++)
        if(*s == '\n') cnt++;
    return (uint16_t)LV_MIN(cnt, 0xFFFFu);
}

// Releases the text only if the drop-down owns it; static text belongs to the caller. option_cnt,
// the selection and static_txt are left as they were, so each caller that goes on using the object
// sets what it needs afterwards.
void free_options(lv_dropdown_t * dd)
{
    if(!dd->static_txt && dd->options) lv_mem_free(dd->options);
    dd->options = nullptr;
}

// Copies option id into buf (buf_size 0: no limit).
void copy_option(const char * opts, uint32_t id, char * buf, uint32_t buf_size)
{
    // An id past the last line runs p to the terminator and yields an empty string, as does a null
    // options pointer.
    const char * p = opts ? opts : "";
    for(uint32_t line = 0; line < id && *p; p++)
        if(*p == '\n') line++;
    uint32_t c = 0;
    for(; p[c] != '\0' && p[c] != '\n'; c++) {
        // Leaves room for the terminator: with buf_size 4, "Option" is cut to "Opt".
        if(buf_size && c >= buf_size - 1) break;
        buf[c] = p[c];
    }
    buf[c] = '\0';
}

lv_coord_t list_row_height(lv_obj_t * list)
{
    return (lv_coord_t)(lv_font_get_line_height(lv_obj_get_style_text_font(list, LV_PART_MAIN)) +
                        lv_obj_get_style_text_line_space(list, LV_PART_MAIN));
}

// The last row has no spacing below it, so one line space is taken off. With a 16 px font and 4 px
// spacing, three options take 3 * 20 - 4 = 56 px.
lv_coord_t list_text_height(lv_obj_t * list, uint16_t cnt)
{
    if(cnt == 0) return 0;
    return (lv_coord_t)(cnt * list_row_height(list) - lv_obj_get_style_text_line_space(list, LV_PART_MAIN));
}

// Top of the options text in the list.
lv_coord_t list_text_top(lv_obj_t * list)
{
    lv_area_t content;
    lv_obj_get_content_coords(list, &content);
    return (lv_coord_t)(content.y1 - list_of(list)->scroll_ofs);
}

// Largest allowed scroll_ofs, where the last option touches the bottom of the content area. It is
// 0 when everything fits, which the press handling also uses to decide that a drag is impossible.
lv_coord_t list_max_scroll(lv_obj_t * list)
{
    lv_dropdown_list_t * l = list_of(list);
    if(l->dropdown == nullptr) return 0;
    lv_coord_t over = (lv_coord_t)(list_text_height(list, dd_of(l->dropdown)->option_cnt) - lv_obj_get_content_height(list));
    return over > 0 ? over : 0;
}

// Maps a screen y to an option, clamped to the first and last one, so a point above or below the
// text still gives a valid id. Half the line space is added so that the gap between two lines is
// shared by both, matching option_box. Needs a list that is still linked to its drop-down.
uint16_t id_on_point(lv_obj_t * list, lv_coord_t y)
{
    lv_dropdown_t * dd = dd_of(list_of(list)->dropdown);
    lv_coord_t row = list_row_height(list);
    if(row <= 0 || dd->option_cnt == 0) return 0;
    int32_t rel = y - list_text_top(list) + lv_obj_get_style_text_line_space(list, LV_PART_MAIN) / 2;
    int32_t id = rel < 0 ? 0 : rel / row;
    if(id >= dd->option_cnt) id = dd->option_cnt - 1;
    return (uint16_t)id;
}

// Spans the full list width and extends half the line space above the text, so neighbouring boxes
// meet without a gap. With the text top at 100, a 16 px font and 4 px spacing, option 2 covers y
// 138 to 157 and option 3 starts at 158. id_on_point gives 2 for exactly those rows.
void option_box(lv_obj_t * list, uint16_t id, lv_area_t * a)
{
    lv_coord_t line_space = lv_obj_get_style_text_line_space(list, LV_PART_MAIN);
    lv_coord_t font_h = lv_font_get_line_height(lv_obj_get_style_text_font(list, LV_PART_MAIN));
    a->y1 = (lv_coord_t)(list_text_top(list) + id * list_row_height(list) - line_space / 2);
    a->y2 = (lv_coord_t)(a->y1 + font_h + line_space - 1);
    a->x1 = list->coords.x1;
    a->x2 = list->coords.x2;
}

// Draws all the options as one label and relies on clipping to show the wanted part. draw_box
// calls it again for a single row, and the glyphs land on the same pixels because position and
// line spacing are taken from the main part whatever part is asked for.
void draw_list_text(lv_obj_t * list, lv_draw_ctx_t * draw_ctx, const lv_area_t * clip, uint32_t part)
{
    lv_dropdown_t * dd = dd_of(list_of(list)->dropdown);
    lv_area_t c;
    if(!_lv_area_intersect(&c, draw_ctx->clip_area, clip)) return;
    lv_draw_label_dsc_t dsc;
    lv_draw_label_dsc_init(&dsc);
    lv_obj_init_draw_label_dsc(list, part, &dsc);
    dsc.line_space = lv_obj_get_style_text_line_space(list, LV_PART_MAIN);
    lv_area_t txt;
    lv_obj_get_content_coords(list, &txt);
    txt.y1 = list_text_top(list);
    txt.y2 = (lv_coord_t)(txt.y1 + list_text_height(list, dd->option_cnt));
    const lv_area_t * ori = draw_ctx->clip_area;
    draw_ctx->clip_area = &c;
    lv_draw_label(draw_ctx, &dsc, &txt, dd->options ? dd->options : "", nullptr);
    // The context holds a pointer to the local area c, so it must be restored before returning.
    draw_ctx->clip_area = ori;
}

// The highlight box of an option, drawn with the list in the given state, and its text over it.
void draw_box(lv_obj_t * list, lv_draw_ctx_t * draw_ctx, uint16_t id, lv_state_t state)
{
    lv_dropdown_t * dd = dd_of(list_of(list)->dropdown);
    // Drops the "nothing pressed" value and ids past the end, so callers can pass pr_opt_id and
    // sel_opt_id without checking them.
    if(id == LV_DROPDOWN_PR_NONE || id >= dd->option_cnt) return;
    lv_state_t ori = list->state;
    // Style lookups depend on the object's state, so it is swapped for the length of the drawing.
    // The field is written directly because going through the state functions would trigger style
    // changes and redraws in the middle of a draw. skip_trans keeps running transitions out of the
    // looked-up values.
    list->state = state;
    list->skip_trans = 1;
    lv_area_t box;
    option_box(list, id, &box);
    lv_draw_rect_dsc_t rdsc;
    lv_draw_rect_dsc_init(&rdsc);
    lv_obj_init_draw_rect_dsc(list, LV_PART_SELECTED, &rdsc);
    lv_area_t clip;
    if(_lv_area_intersect(&clip, &box, &list->coords)) {
        const lv_area_t * o = draw_ctx->clip_area;
        lv_area_t c2;
        if(_lv_area_intersect(&c2, o, &clip)) {
            draw_ctx->clip_area = &c2;
            lv_draw_rect(draw_ctx, &rdsc, &box);
            // Restored before the text is drawn, since draw_list_text intersects the context's
            // clip area with the row itself.
            draw_ctx->clip_area = o;
            draw_list_text(list, draw_ctx, &clip, LV_PART_SELECTED);
        }
    }
    // Comes after the text, because draw_list_text still looks up the selected part's label style
    // in the temporary state.
    list->state = ori;
    list->skip_trans = 0;
}

// Draws the symbol first, because its width decides where the text goes and how far it may extend.
// The text is either the fixed one or the selected option.
void draw_button(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_dropdown_t * dd = dd_of(obj);
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    lv_area_t content;
    lv_obj_get_content_coords(obj, &content);
    lv_draw_label_dsc_t ldsc;
    lv_draw_label_dsc_init(&ldsc);
    lv_obj_init_draw_label_dsc(obj, LV_PART_MAIN, &ldsc);
    bool symbol_left = dd->dir == LV_DIR_LEFT;
    // Right-to-left text mirrors the layout, so a list opening to the left then has its symbol on
    // the right.
    if(lv_obj_get_style_base_dir(obj, LV_PART_MAIN) == LV_BASE_DIR_RTL) symbol_left = !symbol_left;

    lv_area_t text_clip = content;
    bool has_symbol = false;
    lv_draw_label_dsc_t sdsc;
    lv_draw_label_dsc_init(&sdsc);
    lv_obj_init_draw_label_dsc(obj, LV_PART_INDICATOR, &sdsc);
    if(dd->symbol) {
        lv_img_src_t type = lv_img_src_get_type(dd->symbol);
        // The size stays 0 for an unknown source type or an image whose header can't be read. The
        // symbol is then skipped and the text is laid out as if none were set.
        lv_coord_t sw = 0, sh = 0;
        if(type == LV_IMG_SRC_SYMBOL) {
            lv_point_t size;
            lv_txt_get_size(&size, static_cast<const char *>(dd->symbol), sdsc.font, sdsc.letter_space, sdsc.line_space,
                            LV_COORD_MAX, LV_TEXT_FLAG_NONE);
            sw = size.x;
            sh = size.y;
        }
        else if(type == LV_IMG_SRC_VARIABLE || type == LV_IMG_SRC_FILE) {
            lv_img_header_t header;
            if(lv_img_decoder_get_info(dd->symbol, &header) == LV_RES_OK) {
                sw = (lv_coord_t)header.w;
                sh = (lv_coord_t)header.h;
            }
        }
        lv_area_t sa;
        sa.x1 = symbol_left ? content.x1 : (lv_coord_t)(content.x2 - sw);
        sa.x2 = (lv_coord_t)(sa.x1 + sw - 1);
        sa.y1 = content.y1;
        sa.y2 = (lv_coord_t)(sa.y1 + sh - 1);
        if(sw > 0 && sh > 0) {
            has_symbol = true;
            if(type == LV_IMG_SRC_SYMBOL) {
                lv_draw_label(draw_ctx, &sdsc, &sa, static_cast<const char *>(dd->symbol), nullptr);
            }
            else {
                lv_draw_img_dsc_t idsc;
                lv_draw_img_dsc_init(&idsc);
                lv_obj_init_draw_img_dsc(obj, LV_PART_INDICATOR, &idsc);
                lv_draw_img(draw_ctx, &idsc, &sa, dd->symbol);
            }
            // Narrows the clip area so that long text is cut off at the symbol and doesn't run
            // over it.
            if(symbol_left) text_clip.x1 = (lv_coord_t)(sa.x2 + 1);
            else text_clip.x2 = (lv_coord_t)(sa.x1 - 1);
        }
    }

    // The selected option is shown up to 127 bytes; a fixed text is used directly and has no such
    // limit.
    char buf[128];
    const char * txt = dd->text;
    if(txt == nullptr) {
        copy_option(dd->options, dd->sel_opt_id, buf, sizeof(buf));
        txt = buf;
    }
    lv_point_t size;
    lv_txt_get_size(&size, txt, ldsc.font, ldsc.letter_space, ldsc.line_space, LV_COORD_MAX, LV_TEXT_FLAG_NONE);
    lv_area_t ta;
    ta.y1 = content.y1;
    ta.y2 = (lv_coord_t)(ta.y1 + size.y - 1);
    if(!has_symbol) {
        // Centred without a symbol.
        ta.x1 = (lv_coord_t)(obj->coords.x1 + (lv_obj_get_width(obj) - size.x) / 2);
        ta.x2 = (lv_coord_t)(ta.x1 + size.x - 1);
    }
    else if(symbol_left) {
        ta.x2 = content.x2;
        ta.x1 = (lv_coord_t)(ta.x2 - size.x + 1);
    }
    else {
        ta.x1 = content.x1;
        ta.x2 = (lv_coord_t)(ta.x1 + size.x - 1);
    }
    lv_area_t c;
    if(!_lv_area_intersect(&c, draw_ctx->clip_area, &text_clip)) return;
    const lv_area_t * ori = draw_ctx->clip_area;
    draw_ctx->clip_area = &c;
    // Keeps the text on its own lines: the label is not wrapped to the width of ta, and what is
    // too long is cut by the clip area.
    ldsc.flag |= LV_TEXT_FLAG_EXPAND;
    lv_draw_label(draw_ctx, &ldsc, &ta, txt, nullptr);
    draw_ctx->clip_area = ori;
}

lv_obj_t * list_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS_LIST, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

} // namespace

extern "C" {

// A positional initializer, so the order must follow lv_obj_class_t. The content-based height
// works together with LV_EVENT_GET_SELF_SIZE in the event handler, which reports the height of one
// text line.
const lv_obj_class_t lv_dropdown_class = {
    &lv_obj_class,
    lv_dropdown_constructor,
    lv_dropdown_destructor,
    nullptr,
    lv_dropdown_event,
    LV_DPI_DEF,
    LV_SIZE_CONTENT,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_dropdown_t),
};

const lv_obj_class_t lv_dropdownlist_class = {
    &lv_obj_class,
    lv_dropdownlist_constructor,
    lv_dropdownlist_destructor,
    nullptr,
    lv_dropdownlist_event,
    LV_DPI_DEF, // a plain object's size until the list is opened
    LV_DPI_DEF,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_dropdown_list_t),
};

lv_obj_t * lv_dropdown_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

// Keeps the pointer, so the string must outlive its use here. While it is set it replaces the
// selected option on the button; null brings the option back.
void lv_dropdown_set_text(lv_obj_t * obj, const char * txt)
{
    if(obj == nullptr) return;
    dd_of(obj)->text = txt;
    lv_obj_invalidate(obj);
}

// Takes a private copy and resets the selection to option 0 without sending an event. Null is
// treated as "", which counts as one empty option, unlike lv_dropdown_clear_options, which leaves
// none.
void lv_dropdown_set_options(lv_obj_t * obj, const char * options)
{
    if(obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(obj);
    if(options == nullptr) options = "";
    size_t len = strlen(options);
    char * copy = static_cast<char *>(lv_mem_alloc(len + 1));
    if(copy == nullptr) return; // out of memory: keep the old options
    // The copy is complete before the old text is freed, so options may point into the drop-down's
    // current text.
    memcpy(copy, options, len + 1);
    free_options(dd);
    dd->options = copy;
    dd->static_txt = 0;
    dd->option_cnt = count_options(copy);
    dd->sel_opt_id = 0;
    dd->sel_opt_id_orig = 0;
    if(dd->list) lv_obj_invalidate(dd->list);
    lv_obj_invalidate(obj);
}

// Stores the caller's pointer, so the text must stay valid while it is in use. static_txt stops
// free_options from freeing it, and nothing here writes through the pointer despite the
// const_cast.
void lv_dropdown_set_options_static(lv_obj_t * obj, const char * options)
{
    if(obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(obj);
    if(options == nullptr) options = "";
    free_options(dd);
    dd->options = const_cast<char *>(options);
    dd->static_txt = 1;
    dd->option_cnt = count_options(options);
    dd->sel_opt_id = 0;
    dd->sel_opt_id_orig = 0;
    if(dd->list) lv_obj_invalidate(dd->list);
    lv_obj_invalidate(obj);
}

// Builds a new text with the option inserted and then replaces the old one, which turns static
// options into an owned copy. If the allocation fails, the options stay unchanged.
// LV_DROPDOWN_POS_LAST or any position past the end appends.
void lv_dropdown_add_option(lv_obj_t * obj, const char * option, uint32_t pos)
{
    if(obj == nullptr || option == nullptr) return;
    lv_dropdown_t * dd = dd_of(obj);
    const char * old = dd->options ? dd->options : "";
    size_t old_len = strlen(old), opt_len = strlen(option);
    // Only a null pointer means there are no options; "" is already one empty option and gets a
    // separator.
    bool empty = dd->options == nullptr;
    // Two extra bytes: one separator and the terminator.
    char * n = static_cast<char *>(lv_mem_alloc(old_len + opt_len + 2));
    if(n == nullptr) return;
    // Byte offset of the insertion point.
    size_t at = 0;
    uint32_t line = 0;
    if(pos == LV_DROPDOWN_POS_LAST || pos >= dd->option_cnt) at = old_len;
    else {
        // Stops just after the newline that precedes option pos. For "A\nB" and pos 1, at becomes
        // 2, and inserting "X" gives "A\nX\nB"; pos 2 appends and gives "A\nB\nX".
        while(at < old_len && line < pos) {
            if(old[at] == '\n') line++;
            at++;
        }
    }
    size_t k = 0;
    memcpy(n, old, at);
    k = at;
    if(!empty && at == old_len) n[k++] = '\n';
    memcpy(n + k, option, opt_len);
    k += opt_len;
    if(!empty && at < old_len) n[k++] = '\n';
    memcpy(n + k, old + at, old_len - at);
    k += old_len - at;
    n[k] = '\0';
    free_options(dd);
    dd->options = n;
    dd->static_txt = 0;
    dd->option_cnt = count_options(n);
    if(dd->list) lv_obj_invalidate(dd->list);
    lv_obj_invalidate(obj);
}

// Leaves option_cnt at 0. From then on lv_dropdown_set_selected does nothing and a release on the
// list selects nothing, until options are set or added again.
void lv_dropdown_clear_options(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(obj);
    free_options(dd);
    dd->options = nullptr;
    dd->static_txt = 0;
    dd->option_cnt = 0;
    dd->sel_opt_id = 0;
    dd->sel_opt_id_orig = 0;
    if(dd->list) lv_obj_invalidate(dd->list);
    lv_obj_invalidate(obj);
}

// An index past the end selects the last option: 9 with three options becomes 2. Both selection
// fields are set together so that a later release doesn't see a difference to report. No event is
// sent.
void lv_dropdown_set_selected(lv_obj_t * obj, uint16_t sel_opt)
{
    if(obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(obj);
    if(dd->option_cnt == 0) return;
    if(sel_opt >= dd->option_cnt) sel_opt = (uint16_t)(dd->option_cnt - 1);
    dd->sel_opt_id = sel_opt;
    dd->sel_opt_id_orig = sel_opt;
    if(dd->list) lv_obj_invalidate(dd->list);
    lv_obj_invalidate(obj);
}

// Affects the symbol's side at once, but an open list keeps its place, since the direction is only
// applied in lv_dropdown_open.
void lv_dropdown_set_dir(lv_obj_t * obj, lv_dir_t dir)
{
    if(obj == nullptr) return;
    dd_of(obj)->dir = dir;
    lv_obj_invalidate(obj);
}

void lv_dropdown_set_symbol(lv_obj_t * obj, const void * symbol)
{
    if(obj == nullptr) return;
    dd_of(obj)->symbol = symbol;
    lv_obj_invalidate(obj);
}

void lv_dropdown_set_selected_highlight(lv_obj_t * obj, bool en)
{
    if(obj == nullptr) return;
    dd_of(obj)->selected_highlight = en;
    if(dd_of(obj)->list) lv_obj_invalidate(dd_of(obj)->list);
}

lv_obj_t * lv_dropdown_get_list(lv_obj_t * obj) { return obj ? dd_of(obj)->list : nullptr; }
const char * lv_dropdown_get_text(lv_obj_t * obj) { return obj ? dd_of(obj)->text : nullptr; }
const char * lv_dropdown_get_options(const lv_obj_t * obj)
{
    return obj && dd_of(obj)->options ? dd_of(obj)->options : "";
}
uint16_t lv_dropdown_get_selected(const lv_obj_t * obj) { return obj ? dd_of(obj)->sel_opt_id : 0; }
uint16_t lv_dropdown_get_option_cnt(const lv_obj_t * obj) { return obj ? dd_of(obj)->option_cnt : 0; }

void lv_dropdown_get_selected_str(const lv_obj_t * obj, char * buf, uint32_t buf_size)
{
    if(buf == nullptr) return;
    if(obj == nullptr) {
        buf[0] = '\0';
        return;
    }
    copy_option(dd_of(obj)->options, dd_of(obj)->sel_opt_id, buf, buf_size);
}

int32_t lv_dropdown_get_option_index(lv_obj_t * obj, const char * option)
{
    if(obj == nullptr || option == nullptr) return -1;
    const char * p = dd_of(obj)->options;
    if(p == nullptr) return -1;
    size_t len = strlen(option);
    for(int32_t id = 0;; id++) {
        const char * end = strchr(p, '\n');
        size_t l = end ? (size_t)(end - p) : strlen(p);
        if(l == len && memcmp(p, option, len) == 0) return id;
        if(end == nullptr) return -1;
        p = end + 1;
    }
}

const char * lv_dropdown_get_symbol(lv_obj_t * obj)
{
    return obj ? static_cast<const char *>(dd_of(obj)->symbol) : nullptr;
}
bool lv_dropdown_get_selected_highlight(lv_obj_t * obj) { return obj && dd_of(obj)->selected_highlight; }
lv_dir_t lv_dropdown_get_dir(const lv_obj_t * obj) { return obj ? dd_of(obj)->dir : (lv_dir_t)LV_DIR_BOTTOM; }

// Shows the list, lets the application style it, and only then measures and places it. Without a
// list it returns before the checked state is set. The list is sized to its text, limited by the
// style and the display, and may be flipped above or below the button.
void lv_dropdown_open(lv_obj_t * dropdown_obj)
{
    if(dropdown_obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(dropdown_obj);
    lv_obj_t * list = dd->list;
    if(list == nullptr) return;
    lv_obj_add_state(dropdown_obj, LV_STATE_CHECKED);
    lv_obj_t * scr = lv_obj_get_screen(dropdown_obj);
    // The list was created on the screen the drop-down had at construction; this follows a
    // drop-down that has since moved to another one.
    if(lv_obj_get_parent(list) != scr) lv_obj_set_parent(list, scr);
    // Last child means drawn on top of the screen's other children.
    lv_obj_move_to_index(list, -1);
    lv_obj_clear_flag(list, LV_OBJ_FLAG_HIDDEN);
    // Lets the application style the list.
    if(lv_event_send(dropdown_obj, LV_EVENT_READY, nullptr) != LV_RES_OK) return;
    // The READY handler may have changed styles, and the code below reads the button's
    // coordinates, so pending layout is settled first.
    lv_obj_update_layout(dropdown_obj);

    lv_coord_t border = lv_obj_get_style_border_width(list, LV_PART_MAIN);
    lv_coord_t pad_l = lv_obj_get_style_pad_left(list, LV_PART_MAIN), pad_r = lv_obj_get_style_pad_right(list, LV_PART_MAIN);
    lv_coord_t pad_t = lv_obj_get_style_pad_top(list, LV_PART_MAIN), pad_b = lv_obj_get_style_pad_bottom(list, LV_PART_MAIN);
    lv_point_t size;
    lv_txt_get_size(&size, dd->options ? dd->options : "", lv_obj_get_style_text_font(list, LV_PART_MAIN),
                    lv_obj_get_style_text_letter_space(list, LV_PART_MAIN), lv_obj_get_style_text_line_space(list, LV_PART_MAIN),
                    LV_COORD_MAX, LV_TEXT_FLAG_NONE);
    lv_coord_t list_w = (lv_coord_t)(size.x + pad_l + pad_r + 2 * border);
    lv_coord_t dd_w = lv_obj_get_width(dropdown_obj);
    // Above or below the button, the list is at least as wide as the button. At the sides it keeps
    // the width of its text.
    if(list_w <= dd_w && (dd->dir == LV_DIR_TOP || dd->dir == LV_DIR_BOTTOM)) list_w = dd_w;

    lv_disp_t * disp = lv_obj_get_disp(dropdown_obj);
    lv_coord_t hor_res = lv_disp_get_hor_res(disp), ver_res = lv_disp_get_ver_res(disp);
    lv_coord_t list_h = (lv_coord_t)(list_text_height(list, dd->option_cnt) + pad_t + pad_b + 2 * border);
    lv_coord_t max_h = lv_obj_get_style_max_height(list, LV_PART_MAIN);
    lv_coord_t min_h = lv_obj_get_style_min_height(list, LV_PART_MAIN);
    list_h = lv_clamp_height(list_h, min_h, max_h, ver_res);

    const lv_area_t & c = dropdown_obj->coords;
    lv_dir_t dir = dd->dir;
    // Flips to the side with more room only when the list doesn't fit, then cuts the height to
    // that room. On a 240 px high display with the button at y 150 to 185 and a 100 px list, 185 +
    // 100 is too low and 150 px above beats 55 below, so it opens upwards from y 50. What is cut
    // off is reached by scrolling.
    if(dir == LV_DIR_BOTTOM && c.y2 + list_h > ver_res) {
        if(c.y1 > ver_res - c.y2) {
            dir = LV_DIR_TOP;
            if(list_h > c.y1) list_h = c.y1;
        }
        else list_h = (lv_coord_t)(ver_res - c.y2 - 1);
    }
    else if(dir == LV_DIR_TOP && c.y1 - list_h < 0) {
        if(c.y1 < ver_res - c.y2) {
            dir = LV_DIR_BOTTOM;
            if(c.y2 + list_h > ver_res) list_h = (lv_coord_t)(ver_res - c.y2 - 1);
        }
        else list_h = c.y1;
    }
    lv_obj_set_size(list, list_w, list_h);

    // Positions are relative to the parent, which is the screen, while the button's coordinates
    // are absolute.
    lv_coord_t x = (lv_coord_t)(c.x1 - scr->coords.x1), y;
    if(dir == LV_DIR_TOP) y = (lv_coord_t)(c.y1 - scr->coords.y1 - list_h);
    else if(dir == LV_DIR_LEFT) {
        x = (lv_coord_t)(x - list_w);
        y = (lv_coord_t)(c.y1 - scr->coords.y1);
    }
    else if(dir == LV_DIR_RIGHT) {
        x = (lv_coord_t)(c.x2 + 1 - scr->coords.x1);
        y = (lv_coord_t)(c.y1 - scr->coords.y1);
    }
    else y = (lv_coord_t)(c.y2 + 1 - scr->coords.y1);
    // Keep the list on the display horizontally.
    if(x + list_w > hor_res) x = (lv_coord_t)(hor_res - list_w);
    // Comes last so that a list wider than the display starts at its left edge: a 400 px list on
    // 320 px gives -80, then 0.
    if(x < 0) x = 0;
    lv_obj_set_pos(list, x, y);
    // list_max_scroll reads the list's content height, which is only up to date after this.
    lv_obj_update_layout(list);

    // The selected option at the top, as far as the list scrolls.
    lv_dropdown_list_t * l = list_of(list);
    l->scroll_ofs = 0;
    // With 20 px rows, option 3 wants an offset of 60. If the list can scroll by 100 at most,
    // option 8 wants 160 and gets 100, so it appears further down.
    lv_coord_t want = (lv_coord_t)(dd->sel_opt_id * list_row_height(list));
    l->scroll_ofs = LV_CLAMP(0, want, list_max_scroll(list));
    dd->pr_opt_id = LV_DROPDOWN_PR_NONE;
    lv_obj_invalidate(list);
}

// Hides the list and sends LV_EVENT_CANCEL, even if the list was already hidden. A handler may
// delete the drop-down, so callers that go on using it check lv_obj_is_valid first.
void lv_dropdown_close(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(obj);
    lv_obj_clear_state(obj, LV_STATE_CHECKED);
    dd->pr_opt_id = LV_DROPDOWN_PR_NONE;
    if(dd->list) lv_obj_add_flag(dd->list, LV_OBJ_FLAG_HIDDEN);
    lv_event_send(obj, LV_EVENT_CANCEL, nullptr);
}

// The list's hidden flag is the only record of being open.
bool lv_dropdown_is_open(lv_obj_t * obj)
{
    return obj && dd_of(obj)->list && !lv_obj_has_flag(dd_of(obj)->list, LV_OBJ_FLAG_HIDDEN);
}

} // extern "C"

// The fields are set before lv_dropdown_set_options_static is called, because that function frees
// the previous options and checks dd->list.
static void lv_dropdown_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_dropdown_t * dd = dd_of(obj);
    dd->list = nullptr;
    dd->text = nullptr;
    dd->symbol = LV_SYMBOL_DOWN;
    dd->options = nullptr;
    dd->option_cnt = 0;
    dd->sel_opt_id = 0;
    dd->sel_opt_id_orig = 0;
    dd->pr_opt_id = LV_DROPDOWN_PR_NONE;
    dd->dir = LV_DIR_BOTTOM;
    dd->static_txt = 0;
    dd->selected_highlight = 1;
    lv_obj_add_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLL_CHAIN);
    lv_dropdown_set_options_static(obj, "Option 1\nOption 2\nOption 3");
    // Without room for the list the drop-down still works, it just never opens.
    lv_obj_t * list = list_create(lv_obj_get_screen(obj));
    if(list) {
        // Links both ways. The list is a child of the screen, not of the drop-down, so either can
        // be deleted first, and each destructor clears the other's pointer.
        list_of(list)->dropdown = obj;
        dd->list = list;
    }
}

// Cuts both links before deleting the list, so the list's destructor no longer refers back to this
// object.
static void lv_dropdown_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_dropdown_t * dd = dd_of(obj);
    if(dd->list) {
        lv_obj_t * list = dd->list;
        list_of(list)->dropdown = nullptr;
        dd->list = nullptr;
        lv_obj_del(list);
    }
    free_options(dd);
}

static void lv_dropdown_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    // The base class runs first; any other result means the object may be gone and must not be
    // touched.
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    lv_dropdown_t * dd = dd_of(obj);
    if(code == LV_EVENT_DEFOCUSED || code == LV_EVENT_LEAVE) {
        lv_dropdown_close(obj);
    }
    else if(code == LV_EVENT_RELEASED) {
        lv_indev_t * indev = lv_indev_get_act();
        // The press turned into scrolling some object, so this release is not a click: the list is
        // neither opened nor closed.
        if(indev && lv_indev_get_scroll_obj(indev) != nullptr) {
            dd->sel_opt_id = dd->sel_opt_id_orig;
            lv_obj_invalidate(obj);
            return;
        }
        if(lv_dropdown_is_open(obj)) {
            lv_dropdown_close(obj);
            if(!lv_obj_is_valid(obj)) return;
            if(dd->sel_opt_id_orig != dd->sel_opt_id) {
                dd->sel_opt_id_orig = dd->sel_opt_id;
                uint32_t id = dd->sel_opt_id;
                if(lv_event_send(obj, LV_EVENT_VALUE_CHANGED, &id) != LV_RES_OK) return;
                lv_obj_invalidate(obj);
            }
        }
        else {
            lv_dropdown_open(obj);
        }
    }
    else if(code == LV_EVENT_GET_SELF_SIZE) {
        lv_point_t * p = static_cast<lv_point_t *>(lv_event_get_param(e));
        // Reserves at least one line of text, which gives the content-sized button its height. A
        // style change may bring another font, hence the refresh below.
        p->y = LV_MAX(p->y, lv_font_get_line_height(lv_obj_get_style_text_font(obj, LV_PART_MAIN)));
    }
    else if(code == LV_EVENT_STYLE_CHANGED) {
        lv_obj_refresh_self_size(obj);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        draw_button(e);
    }
}

static void lv_dropdownlist_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_dropdown_list_t * l = list_of(obj);
    l->dropdown = nullptr;
    l->scroll_ofs = 0;
    l->press_y = 0;
    l->press_ofs = 0;
    l->moved = 0;
    // Pressing an option must not move the focus here: the drop-down would lose it, and its
    // LV_EVENT_DEFOCUSED handling would close the list before the release.
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_CLICK_FOCUSABLE);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
    // The list scrolls through its own scroll_ofs, so the built-in scrolling is turned off.
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_GESTURE_BUBBLE);
    // The screen's layout must not place the list, since lv_dropdown_open sets its position.
    lv_obj_add_flag(obj, LV_OBJ_FLAG_IGNORE_LAYOUT);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_HIDDEN);
}

// Runs with the link still set when the list is deleted on its own, for example along with the
// screen's children. Clearing dd->list keeps the drop-down from using or deleting it again.
static void lv_dropdownlist_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_dropdown_list_t * l = list_of(obj);
    if(l->dropdown) dd_of(l->dropdown)->list = nullptr;
    l->dropdown = nullptr;
}

// Tells a tap from a drag. A press marks the option under it, movement either changes the mark or
// scrolls, and a release selects only if no drag took place. A list without its drop-down stops
// after the base class handling.
static void lv_dropdownlist_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    if(lv_obj_event_base(MY_CLASS_LIST, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * list = lv_event_get_target(e);
    lv_dropdown_list_t * l = list_of(list);
    lv_obj_t * dd_obj = l->dropdown;
    if(dd_obj == nullptr) return;
    lv_dropdown_t * dd = dd_of(dd_obj);
    lv_indev_t * indev = lv_indev_get_act();
    lv_point_t p = {0, 0};
    if(indev) lv_indev_get_point(indev, &p);
    if(code == LV_EVENT_PRESSED) {
        l->press_y = p.y;
        // The drag is computed from the offset at the press, not step by step, so clamping at an
        // end doesn't build up an error.
        l->press_ofs = l->scroll_ofs;
        l->moved = 0;
        dd->pr_opt_id = id_on_point(list, p.y);
        lv_obj_invalidate(list);
    }
    else if(code == LV_EVENT_PRESSING) {
        lv_coord_t dy = (lv_coord_t)(p.y - l->press_y);
        // A movement of 10 px is still a press and 11 px starts a drag. Once started, it stays a
        // drag even if the finger returns, and the pressed mark is gone.
        if(!l->moved && LV_ABS(dy) > kDragLimit && list_max_scroll(list) > 0) {
            l->moved = 1;
            dd->pr_opt_id = LV_DROPDOWN_PR_NONE;
        }
        if(l->moved) {
            // Moving down shows earlier options: pressed at offset 50 and moved 30 px down, the
            // offset becomes 20.
            lv_coord_t ofs = LV_CLAMP(0, (lv_coord_t)(l->press_ofs - dy), list_max_scroll(list));
            if(ofs != l->scroll_ofs) {
                l->scroll_ofs = ofs;
                lv_obj_invalidate(list);
            }
        }
        else {
            uint16_t id = id_on_point(list, p.y);
            if(id != dd->pr_opt_id) {
                dd->pr_opt_id = id;
                lv_obj_invalidate(list);
            }
        }
    }
    else if(code == LV_EVENT_RELEASED) {
        // The end of a drag leaves the list open and the selection as it was.
        if(l->moved) {
            l->moved = 0;
            return;
        }
        if(dd->option_cnt == 0) return;
        dd->sel_opt_id = id_on_point(list, p.y);
        // Both fields are updated before closing, so a CANCEL handler already reads the new
        // selection.
        dd->sel_opt_id_orig = dd->sel_opt_id;
        lv_dropdown_close(dd_obj);
        // The CANCEL handler may have deleted the drop-down, and dd with it.
        if(!lv_obj_is_valid(dd_obj)) return;
        lv_obj_invalidate(dd_obj);
        uint32_t id = dd->sel_opt_id;
        // Sent even when the same option is chosen again. The id is a local copy, so the handler
        // must not keep the pointer.
        lv_event_send(dd_obj, LV_EVENT_VALUE_CHANGED, &id);
    }
    else if(code == LV_EVENT_PRESS_LOST) {
        l->moved = 0;
        dd->pr_opt_id = LV_DROPDOWN_PR_NONE;
        lv_obj_invalidate(list);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
        lv_area_t content;
        lv_obj_get_content_coords(list, &content);
        // The base class has already drawn the background. The plain text follows, and the boxes
        // then cover their rows and redraw the text in the selected style.
        draw_list_text(list, draw_ctx, &content, LV_PART_MAIN);
        if(dd->selected_highlight) {
            // One box with both states when the pressed option is also the selected one; drawing
            // two would let the second hide the first.
            if(dd->pr_opt_id == dd->sel_opt_id) {
                draw_box(list, draw_ctx, dd->pr_opt_id, LV_STATE_CHECKED | LV_STATE_PRESSED);
            }
            else {
                draw_box(list, draw_ctx, dd->pr_opt_id, LV_STATE_PRESSED);
                draw_box(list, draw_ctx, dd->sel_opt_id, LV_STATE_CHECKED);
            }
        }
        else {
            draw_box(list, draw_ctx, dd->pr_opt_id, LV_STATE_PRESSED);
        }
    }
}
