// Label widget: text with wrapping, "..." ends, clipping and scrolling.
#include "../lvgl.h"

#include <stdarg.h>
#include <string.h>

// Holds a label's text, lays it out for the current style and width, and draws it. The setters
// that change text or mode end in lv_label_refr_text, which measures the text, starts or stops the
// scroll timer, finds the cut for "..." and asks for a new size and a redraw. Style and size
// events lead to the same function. Drawing then relies on what it left behind: txt_size, dot_end
// and the offset that the timer moves. static_txt records who owns the text buffer, and the code
// that frees or edits the text checks it first.
#define MY_CLASS &lv_label_class
// Pixels per second: a display of 130 dpi scrolls at 43.
#define LV_LABEL_DEF_SCROLL_SPEED (lv_disp_get_dpi(NULL) / 3)

static void lv_label_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_label_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_label_event(const lv_obj_class_t * class_p, lv_event_t * e);
static void lv_label_refr_text(lv_obj_t * obj);

// Shared stand-by text that must never be freed or edited. Labels showing it are marked
// static_txt, which makes inserting and cutting leave it alone.
static const char empty_text[] = "";

extern "C" {

const lv_obj_class_t lv_label_class = {
    &lv_obj_class,
    lv_label_constructor,
    lv_label_destructor,
    nullptr,
    lv_label_event,
    LV_SIZE_CONTENT,
    LV_SIZE_CONTENT,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_label_t),
};

lv_obj_t * lv_label_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

static inline lv_label_t * L(const lv_obj_t * obj) { return reinterpret_cast<lv_label_t *>(const_cast<lv_obj_t *>(obj)); }

// Frees just what the label owns and leaves static_txt untouched. The caller must then store a new
// text and the matching flag, in that order after this call, since the flag decides about freeing.
static void free_text(lv_label_t * label)
{
    if(!label->static_txt && label->text && label->text != empty_text) lv_mem_free(label->text);
    label->text = nullptr;
}

void lv_label_set_text(lv_obj_t * obj, const char * text)
{
    if(obj == nullptr) return;
    lv_label_t * label = L(obj);
    lv_obj_invalidate(obj);
    // Null means "lay out the current text again". If that text is static, it goes through the
    // copying branch below and the label owns it from then on.
    if(text == nullptr) text = label->text ? label->text : empty_text;
    if(label->text == text && !label->static_txt) {
        // Refresh of the own text (it may have been edited in place).
        size_t len = strlen(label->text);
        // Fits the block to the present length, for example after an edit in place made the text
        // shorter. If this fails the old block is still valid and stays in use.
        char * n = static_cast<char *>(lv_mem_realloc(label->text, len + 1));
        if(n) label->text = n;
    }
    else {
        size_t len = strlen(text);
        char * n = static_cast<char *>(lv_mem_alloc(len + 1));
        if(n == nullptr) {
            // Out of memory: keep a valid (empty) text rather than a stale pointer.
            free_text(label);
            label->text = const_cast<char *>(empty_text);
            label->static_txt = 1;
        }
        else {
            // The copy is made before the old text is released, because the new text may point
            // into the old buffer.
            memcpy(n, text, len + 1);
            free_text(label);
            label->text = n;
            label->static_txt = 0;
        }
    }
    lv_label_refr_text(obj);
}

void lv_label_set_text_fmt(lv_obj_t * obj, const char * fmt, ...)
{
    if(obj == nullptr || fmt == nullptr) return;
    lv_label_t * label = L(obj);
    lv_obj_invalidate(obj);
    va_list args;
    va_start(args, fmt);
    // Formatting comes before free_text, so the arguments may refer to the label's current text.
    // If it yields nothing, the old text remains.
    char * n = _lv_txt_set_text_vfmt(fmt, args);
    va_end(args);
    if(n == nullptr) return;
    free_text(label);
    label->text = n;
    label->static_txt = 0;
    lv_label_refr_text(obj);
}

void lv_label_set_text_static(lv_obj_t * obj, const char * text)
{
    if(obj == nullptr) return;
    lv_label_t * label = L(obj);
    if(!label->static_txt || label->text != text) free_text(label);
    // Set after free_text, which needs the old flag. From here the label keeps the caller's
    // pointer and never frees it, so the text must outlive its use. Passing the same static
    // pointer again measures changed contents anew.
    label->static_txt = 1;
    label->text = const_cast<char *>(text ? text : empty_text);
    lv_label_refr_text(obj);
}

void lv_label_set_long_mode(lv_obj_t * obj, lv_label_long_mode_t long_mode)
{
    if(obj == nullptr) return;
    lv_label_t * label = L(obj);
    // Scrolling state of the old mode is dropped first; lv_label_refr_text starts the timer again
    // if the new mode needs it.
    _lv_label_scroll_stop(obj);
    label->offset.x = 0;
    label->offset.y = 0;
    // Scrolling modes keep the text from wrapping at the label's width, so that it can be wider
    // than the label and has something to scroll.
    label->expand = (long_mode == LV_LABEL_LONG_SCROLL || long_mode == LV_LABEL_LONG_SCROLL_CIRCULAR) ? 1 : 0;
    label->long_mode = long_mode & 7;
    lv_label_refr_text(obj);
}

void lv_label_set_recolor(lv_obj_t * obj, bool en)
{
    if(obj == nullptr) return;
    L(obj)->recolor = en ? 1 : 0;
    lv_label_refr_text(obj);
}

void lv_label_set_text_sel_start(lv_obj_t * obj, uint32_t index) { LV_UNUSED(obj); LV_UNUSED(index); }
void lv_label_set_text_sel_end(lv_obj_t * obj, uint32_t index) { LV_UNUSED(obj); LV_UNUSED(index); }
uint32_t lv_label_get_text_selection_start(const lv_obj_t * obj)
{
    LV_UNUSED(obj);
    return LV_DRAW_LABEL_NO_TXT_SEL;
}
uint32_t lv_label_get_text_selection_end(const lv_obj_t * obj)
{
    LV_UNUSED(obj);
    return LV_DRAW_LABEL_NO_TXT_SEL;
}

// The pointer leads to the live buffer, not to a copy. An owned text may be edited in place within
// its length, followed by lv_label_set_text with null to lay it out again.
char * lv_label_get_text(const lv_obj_t * obj) { return obj ? L(obj)->text : nullptr; }

lv_label_long_mode_t lv_label_get_long_mode(const lv_obj_t * obj) { return obj ? L(obj)->long_mode : 0; }

bool lv_label_get_recolor(const lv_obj_t * obj) { return obj && L(obj)->recolor; }

static lv_text_flag_t label_flags(const lv_obj_t * obj)
{
    lv_label_t * label = L(obj);
    lv_text_flag_t flag = LV_TEXT_FLAG_NONE;
    if(label->recolor) flag |= LV_TEXT_FLAG_RECOLOR;
    if(label->expand) flag |= LV_TEXT_FLAG_EXPAND;
    // When the width follows the content and no layout sets it, the text must not wrap at the
    // present width, because that width is itself derived from the text.
    if(lv_obj_get_style_width(obj, LV_PART_MAIN) == LV_SIZE_CONTENT && !obj->w_layout) flag |= LV_TEXT_FLAG_FIT;
    return flag;
}

// Finds the line holding the letter, then measures the part of the line before it. The result is
// relative to the start of the text and takes no account of alignment. pos must not be null, since
// it is cleared before obj is checked.
void lv_label_get_letter_pos(const lv_obj_t * obj, uint32_t char_id, lv_point_t * pos)
{
    pos->x = 0;
    pos->y = 0;
    if(obj == nullptr) return;
    const char * txt = L(obj)->text;
    if(txt == nullptr) return;
    const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
    lv_coord_t ls = lv_obj_get_style_text_letter_space(obj, LV_PART_MAIN);
    lv_coord_t line_space = lv_obj_get_style_text_line_space(obj, LV_PART_MAIN);
    lv_coord_t max_w = lv_obj_get_content_width(obj);
    lv_text_flag_t flag = label_flags(obj);
    if(flag & LV_TEXT_FLAG_FIT) max_w = LV_COORD_MAX;
    // Letters may take several bytes in UTF-8, so the letter index is turned into a byte index for
    // comparing with line starts.
    uint32_t byte_id = _lv_txt_encoded_get_byte_id(txt, char_id);
    uint32_t start = 0;
    int32_t y = 0;
    for(;;) {
        uint32_t len = _lv_txt_get_next_line(&txt[start], font, ls, max_w, nullptr, flag);
        if(len == 0 || start + len > byte_id) break;
        if(txt[start + len] == '\0') {
            // At the end of the text the position stays behind the last letter, unless a line
            // break came last. For "ab\n" and index 3 the result is the start of the second line;
            // for "ab" and index 2 it is behind the b.
            if(txt[start + len - 1] != '\n' && txt[start + len - 1] != '\r') break;
        }
        start += len;
        y += lv_font_get_line_height(font) + line_space;
    }
    pos->x = lv_txt_get_width(&txt[start], byte_id - start, font, ls, flag);
    // The measured width leaves out the space after its last letter, so the gap before the wanted
    // letter is added here.
    if(byte_id > start) pos->x = (lv_coord_t)(pos->x + ls);
    pos->y = (lv_coord_t)y;
}

// Reverse of lv_label_get_letter_pos: picks a line by y, then walks its letters by x and returns a
// letter index, not a byte index. A point above the text falls on the first line, one below it on
// the last.
uint32_t lv_label_get_letter_on(const lv_obj_t * obj, lv_point_t * pos_in)
{
    if(obj == nullptr || pos_in == nullptr) return 0;
    const char * txt = L(obj)->text;
    if(txt == nullptr) return 0;
    const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
    lv_coord_t ls = lv_obj_get_style_text_letter_space(obj, LV_PART_MAIN);
    int32_t lh = lv_font_get_line_height(font) + lv_obj_get_style_text_line_space(obj, LV_PART_MAIN);
    lv_coord_t max_w = lv_obj_get_content_width(obj);
    lv_text_flag_t flag = label_flags(obj);
    if(flag & LV_TEXT_FLAG_FIT) max_w = LV_COORD_MAX;
    uint32_t start = 0;
    int32_t y = 0;
    uint32_t len = 0;
    for(;;) {
        len = _lv_txt_get_next_line(&txt[start], font, ls, max_w, nullptr, flag);
        if(len == 0 || txt[start + len] == '\0' || pos_in->y < y + lh) break;
        start += len;
        y += lh;
    }
    uint32_t i = start;
    int32_t x = 0;
    while(i < start + len) {
        uint32_t prev = i;
        uint32_t letter = _lv_txt_encoded_next(txt, &i);
        // Looks ahead without moving i, as the width of a glyph can depend on its neighbour.
        uint32_t next = _lv_txt_encoded_next(&txt[i], nullptr);
        int32_t w = lv_font_get_glyph_width(font, letter, next);
        // The space between letters counts for the following one: with glyphs 10 wide and a
        // spacing of 2, x = 11 hits the second letter. A point beyond the end of a line that
        // closes with a line break yields the index of that break.
        if(pos_in->x < x + w || letter == '\n' || letter == '\r') {
            i = prev;
            break;
        }
        x += w + ls;
    }
    return _lv_txt_encoded_get_char_id(txt, i);
}

bool lv_label_is_char_under_pos(const lv_obj_t * obj, lv_point_t * pos)
{
    if(obj == nullptr || pos == nullptr) return false;
    lv_label_t * label = L(obj);
    // Compares with the box of the whole text from the last layout, not with single glyphs, so the
    // blank area beside a short line counts as well.
    return pos->x >= 0 && pos->y >= 0 && pos->x < label->txt_size.x && pos->y < label->txt_size.y;
}

// pos counts letters, not bytes. Static texts are left unchanged because their buffer is not the
// label's to resize. txt must not point into the label's own text, which the reallocation may
// move.
void lv_label_ins_text(lv_obj_t * obj, uint32_t pos, const char * txt)
{
    if(obj == nullptr || txt == nullptr) return;
    lv_label_t * label = L(obj);
    if(label->static_txt) return;
    lv_obj_invalidate(obj);
    size_t old_len = strlen(label->text);
    size_t ins_len = strlen(txt);
    char * n = static_cast<char *>(lv_mem_realloc(label->text, old_len + ins_len + 1));
    // The old block survives a failed reallocation, so the label simply keeps its text.
    if(n == nullptr) return;
    label->text = n;
    if(pos == LV_LABEL_POS_LAST) pos = _lv_txt_get_encoded_length(label->text);
    _lv_txt_ins(label->text, pos, txt);
    // Null selects the refresh of the own text, which also runs the layout.
    lv_label_set_text(obj, nullptr);
}

void lv_label_cut_text(lv_obj_t * obj, uint32_t pos, uint32_t cnt)
{
    if(obj == nullptr) return;
    lv_label_t * label = L(obj);
    if(label->static_txt) return;
    lv_obj_invalidate(obj);
    // The text gets shorter inside its buffer, so no memory is requested and this cannot fail for
    // lack of it.
    _lv_txt_cut(label->text, pos, cnt);
    lv_label_refr_text(obj);
}

} // extern "C"

/* ---------------- scrolling ---------------- */

static void scroll_timer_cb(lv_timer_t * t)
{
    lv_obj_t * obj = static_cast<lv_obj_t *>(t->user_data);
    lv_label_t * label = L(obj);
    const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
    // At least 1, since the speed is used as a divisor below.
    int32_t speed = LV_MAX(1, (int32_t)LV_LABEL_DEF_SCROLL_SPEED);
    uint32_t elapsed = lv_tick_elaps(label->scroll_start);
    int32_t content_w = lv_obj_get_content_width(obj);
    int32_t text_w = label->txt_size.x;
    lv_coord_t old = label->offset.x;
    if(label->long_mode == LV_LABEL_LONG_SCROLL_CIRCULAR) {
        int32_t gap = lv_font_get_glyph_width(font, ' ', ' ') * LV_LABEL_WAIT_CHAR_COUNT;
        int32_t period = text_w + gap;
        if(period <= 0) return;
        // The position follows from the elapsed time rather than from steps, so late timer calls
        // do not slow the text. With speed 40, a text of 100 and a gap of 20, 4000 ms give 160
        // pixels, which modulo 120 makes an offset of -40.
        int32_t moved = (int32_t)(((uint64_t)elapsed * (uint64_t)speed / 1000) % (uint64_t)period);
        label->offset.x = (lv_coord_t)-moved;
    }
    else {
        int32_t dist = text_w - content_w;
        if(dist <= 0) return;
        uint32_t leg = (uint32_t)dist * 1000u / (uint32_t)speed;
        uint32_t pause = (uint32_t)(lv_font_get_glyph_width(font, ' ', ' ') * LV_LABEL_WAIT_CHAR_COUNT) * 1000u /
                         (uint32_t)speed;
        // One cycle is pause, move left, pause, move back. With speed 40, an overhang of 80 and a
        // gap of 20, a leg takes 2000 ms and a pause 500, so the cycle is 5000. At 1500 ms the
        // offset is -40 on the way out, at 4000 ms -40 on the way back.
        uint32_t cycle = 2 * (leg + pause);
        uint32_t ph = cycle ? elapsed % cycle : 0;
        int32_t x;
        if(ph < pause) x = 0;
        else if(ph < pause + leg) x = -(int32_t)((uint64_t)(ph - pause) * (uint64_t)speed / 1000);
        else if(ph < 2 * pause + leg) x = -dist;
        else x = -dist + (int32_t)((uint64_t)(ph - 2 * pause - leg) * (uint64_t)speed / 1000);
        label->offset.x = (lv_coord_t)LV_CLAMP(-dist, x, 0);
    }
    // The timer fires more often than the text moves by a whole pixel, so unchanged offsets cause
    // no redraw.
    if(label->offset.x != old) lv_obj_invalidate(obj);
}

extern "C" void _lv_label_scroll_stop(lv_obj_t * obj)
{
    lv_label_t * label = L(obj);
    if(label->scroll_timer) {
        lv_timer_del(label->scroll_timer);
        // The null pointer marks scrolling as stopped: it allows a later start and prevents a
        // second deletion. The offset is left for the caller to reset.
        label->scroll_timer = nullptr;
    }
}

static void scroll_start(lv_obj_t * obj)
{
    lv_label_t * label = L(obj);
    // A running scroll keeps its start time, so a new layout does not throw the text back to the
    // beginning.
    if(label->scroll_timer) return;
    label->scroll_timer = lv_timer_create(scroll_timer_cb, LV_DISP_DEF_REFR_PERIOD, obj);
    label->scroll_start = lv_tick_get();
    label->offset.x = 0;
}

/* ---------------- text layout ---------------- */

static void lv_label_refr_text(lv_obj_t * obj)
{
    lv_label_t * label = L(obj);
    // Happens during construction, when the long mode is set before the first text.
    if(label->text == nullptr) return;
    const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
    lv_coord_t ls = lv_obj_get_style_text_letter_space(obj, LV_PART_MAIN);
    lv_coord_t line_space = lv_obj_get_style_text_line_space(obj, LV_PART_MAIN);
    lv_area_t txt_coords;
    lv_obj_get_content_coords(obj, &txt_coords);
    lv_coord_t max_w = lv_area_get_width(&txt_coords);
    lv_text_flag_t flag = label_flags(obj);
    if(flag & LV_TEXT_FLAG_FIT) max_w = LV_COORD_MAX;
    lv_point_t size;
    lv_txt_get_size(&size, label->text, font, ls, line_space, max_w, flag);
    label->txt_size = size;
    // The old cut belongs to the previous text or width and could lie beyond the end of a shorter
    // text, so it is dropped before a new one is sought.
    label->dot_end = LV_LABEL_DOT_END_INV;

    bool scroll_mode = label->long_mode == LV_LABEL_LONG_SCROLL || label->long_mode == LV_LABEL_LONG_SCROLL_CIRCULAR;
    if(scroll_mode) {
        if(size.x > lv_area_get_width(&txt_coords) && font) scroll_start(obj);
        else {
            _lv_label_scroll_stop(obj);
            label->offset.x = 0;
        }
    }
    else if(label->long_mode == LV_LABEL_LONG_DOT && font) {
        int32_t h = lv_area_get_height(&txt_coords);
        // A height that follows the content grows with the text, so there is nothing to cut in
        // that case.
        if(size.y > h && !(lv_obj_get_style_height(obj, LV_PART_MAIN) == LV_SIZE_CONTENT && !obj->h_layout)) {
            // Keep the lines that fit; the last of them ends with "...".
            int32_t lh = lv_font_get_line_height(font) + line_space;
            // The last line needs no spacing below it, hence the added line_space. With a line
            // height of 16, a spacing of 4 and h = 36, 40 / 20 gives the two lines that fit, where
            // 36 / 20 would give one.
            int32_t lines = lh > 0 ? (h + line_space) / lh : 1;
            if(lines < 1) lines = 1;
            uint32_t start = 0;
            for(int32_t i = 0; i < lines - 1; i++) {
                uint32_t len = _lv_txt_get_next_line(&label->text[start], font, ls, max_w, nullptr, flag);
                if(len == 0) break;
                start += len;
            }
            int32_t dot_w = lv_txt_get_width("...", 3, font, ls, flag) + ls;
            int32_t avail = max_w - dot_w;
            // The cut stays within the last visible line.
            uint32_t line_end = start + _lv_txt_get_next_line(&label->text[start], font, ls, max_w, nullptr, flag);
            // Trailing blanks and line breaks are removed so that the dots follow the last word
            // directly.
            while(line_end > start && (label->text[line_end - 1] == ' ' || label->text[line_end - 1] == '\n' ||
                                       label->text[line_end - 1] == '\r'))
                line_end--;
            uint32_t i = start;
            int32_t x = 0;
            while(i < line_end && label->text[i] != '\0') {
                uint32_t prev = i;
                uint32_t letter = _lv_txt_encoded_next(label->text, &i);
                if(letter == '\n' || letter == '\r') {
                    i = prev;
                    break;
                }
                uint32_t next = _lv_txt_encoded_next(&label->text[i], nullptr);
                int32_t w = lv_font_get_glyph_width(font, letter, next);
                // Letters are taken while they leave room for the dots. With a width of 80, dots
                // of 20 and letters of 10 without spacing, six remain. If not even one fits, the
                // line shows the dots alone.
                if(x + w > avail) {
                    i = prev;
                    break;
                }
                x += w + ls;
            }
            // A byte index on a letter boundary. The text itself is not altered, so
            // lv_label_get_text still returns it in full.
            label->dot_end = i;
        }
    }
    lv_obj_refresh_self_size(obj);
    lv_obj_invalidate(obj);
}

static void lv_label_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_label_t * label = L(obj);
    label->text = nullptr;
    label->static_txt = 0;
    label->recolor = 0;
    label->dot_end = LV_LABEL_DOT_END_INV;
    label->long_mode = LV_LABEL_LONG_WRAP;
    label->offset.x = 0;
    label->offset.y = 0;
    // Must be null before lv_label_set_long_mode, which stops a running timer. Likewise text is
    // null at first, so that the layout is skipped and free_text has nothing to release.
    label->scroll_timer = nullptr;
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_CLICKABLE);
    lv_label_set_long_mode(obj, LV_LABEL_LONG_WRAP);
    lv_label_set_text(obj, "Text");
}

static void lv_label_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_label_t * label = L(obj);
    // The timer holds a pointer to this object and would otherwise call back into freed memory.
    _lv_label_scroll_stop(obj);
    free_text(label);
}

static void draw_main(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_label_t * label = L(obj);
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    if(label->text == nullptr) return;
    lv_area_t txt_coords;
    lv_obj_get_content_coords(obj, &txt_coords);
    lv_draw_label_dsc_t dsc;
    lv_draw_label_dsc_init(&dsc);
    dsc.ofs_x = label->offset.x;
    dsc.ofs_y = label->offset.y;
    dsc.flag = label_flags(obj);
    lv_obj_init_draw_label_dsc(obj, LV_PART_MAIN, &dsc);
    if(dsc.opa <= LV_OPA_MIN) return;
    bool scroll_mode = label->long_mode == LV_LABEL_LONG_SCROLL || label->long_mode == LV_LABEL_LONG_SCROLL_CIRCULAR;
    if(scroll_mode && (dsc.align == LV_TEXT_ALIGN_CENTER || dsc.align == LV_TEXT_ALIGN_RIGHT) &&
       label->txt_size.x > lv_area_get_width(&txt_coords)) {
        // Scroll offsets count from the left edge, from 0 down to minus the overhang, so centred
        // or right-aligned text would start in the wrong place.
        dsc.align = LV_TEXT_ALIGN_LEFT;
    }
    lv_area_t txt_clip;
    if(!_lv_area_intersect(&txt_clip, &txt_coords, draw_ctx->clip_area)) return;
    // Wrapped text may run on into the bottom padding, down to the edge of the object.
    if(label->long_mode == LV_LABEL_LONG_WRAP) txt_coords.y2 = obj->coords.y2;
    // Only scrolling text is cut at the content area; otherwise glyphs may reach into the extra draw area.
    const lv_area_t * ori = draw_ctx->clip_area;
    if(scroll_mode) draw_ctx->clip_area = &txt_clip;
    if(label->long_mode == LV_LABEL_LONG_DOT && label->dot_end != LV_LABEL_DOT_END_INV) {
        _lv_draw_label_ex(draw_ctx, &dsc, &txt_coords, label->text, label->dot_end, "...");
    }
    else {
        lv_draw_label(draw_ctx, &dsc, &txt_coords, label->text, nullptr);
    }
    if(label->long_mode == LV_LABEL_LONG_SCROLL_CIRCULAR && label->txt_size.x > lv_area_get_width(&txt_coords)) {
        // The second copy follows one text width plus the gap behind the first, which must equal
        // the period in scroll_timer_cb for the jump back to 0 to go unseen. With a text of 100, a
        // gap of 20 and an offset of -40 it starts at 80.
        dsc.ofs_x = (lv_coord_t)(label->offset.x + label->txt_size.x +
                                 lv_font_get_glyph_width(dsc.font, ' ', ' ') * LV_LABEL_WAIT_CHAR_COUNT);
        lv_draw_label(draw_ctx, &dsc, &txt_coords, label->text, nullptr);
    }
    // txt_clip is local, so the context must not keep pointing to it.
    draw_ctx->clip_area = ori;
}

static void lv_label_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    if(code == LV_EVENT_STYLE_CHANGED || code == LV_EVENT_SIZE_CHANGED) {
        // The extra draw area depends on the font, which a style change may replace; a size change
        // leaves it as it is.
        if(code == LV_EVENT_STYLE_CHANGED) lv_obj_refresh_ext_draw_size(obj);
        lv_label_refr_text(obj);
    }
    else if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        // Glyphs may stand out of the box (italics, descenders of a lowered label).
        const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
        lv_event_set_ext_draw_size(e, (lv_coord_t)(lv_font_get_line_height(font) / 4));
    }
    else if(code == LV_EVENT_GET_SELF_SIZE) {
        lv_label_t * label = L(obj);
        lv_point_t size;
        const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
        lv_coord_t ls = lv_obj_get_style_text_letter_space(obj, LV_PART_MAIN);
        lv_coord_t line_space = lv_obj_get_style_text_line_space(obj, LV_PART_MAIN);
        lv_text_flag_t flag = label_flags(obj);
        // With a fixed width the text is measured as wrapped at that width, so a height that
        // follows the content matches the number of lines.
        lv_coord_t w = (flag & LV_TEXT_FLAG_FIT) ? LV_COORD_MAX : lv_obj_get_content_width(obj);
        lv_txt_get_size(&size, label->text, font, ls, line_space, w, flag);
        lv_point_t * self = static_cast<lv_point_t *>(lv_event_get_param(e));
        self->x = LV_MAX(self->x, size.x);
        self->y = LV_MAX(self->y, size.y);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        draw_main(e);
    }
}
