// Text area widget: a label child edited through a cursor, with password mode and input limits.
#include "../lvgl.h"

#include <string.h>

#define MY_CLASS &lv_textarea_class

namespace {
enum : uint32_t {
    KEY_UP = 17,
    KEY_DOWN = 18,
    KEY_RIGHT = 19,
    KEY_LEFT = 20,
    KEY_DEL = 127,
    KEY_BACKSPACE = 8,
    KEY_ENTER = 10,
    KEY_HOME = 2,
    KEY_END = 3,
};
const char * ta_insert_replace;
} // namespace

static void lv_textarea_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_textarea_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_textarea_event(const lv_obj_class_t * class_p, lv_event_t * e);
static void refr_cursor_area(lv_obj_t * obj);
static void start_cursor_blink(lv_obj_t * obj);
static void pwd_char_hider(lv_obj_t * obj);
static void auto_hide_characters(lv_obj_t * obj);

static inline lv_textarea_t * T(const lv_obj_t * obj)
{
    return reinterpret_cast<lv_textarea_t *>(const_cast<lv_obj_t *>(obj));
}

static char * str_dup(const char * s)
{
    size_t n = strlen(s);
    char * d = static_cast<char *>(lv_mem_alloc(n + 1));
    if(d) memcpy(d, s, n + 1);
    return d;
}

// LV_EVENT_INSERT lets a handler drop or replace the text; false when the insertion is done or dropped.
static bool insert_handler(lv_obj_t * obj, const char * txt)
{
    ta_insert_replace = nullptr;
    if(lv_event_send(obj, LV_EVENT_INSERT, const_cast<char *>(txt)) != LV_RES_OK) return false;
    const char * rep = ta_insert_replace;
    ta_insert_replace = nullptr;
    if(rep) {
        if(rep[0] == '\0') return false;
        if(strcmp(rep, txt) != 0) {
            lv_textarea_add_text(obj, rep);
            return false;
        }
    }
    return true;
}

static bool char_is_accepted(lv_obj_t * obj, uint32_t c)
{
    lv_textarea_t * ta = T(obj);
    if(ta->accepted_chars == nullptr && ta->max_length == 0) return true;
    if(ta->max_length > 0 && _lv_txt_get_encoded_length(lv_textarea_get_text(obj)) >= ta->max_length) return false;
    if(ta->accepted_chars == nullptr) return true;
    uint32_t i = 0;
    while(ta->accepted_chars[i] != '\0') {
        if(_lv_txt_encoded_next(ta->accepted_chars, &i) == c) return true;
    }
    return false;
}

// Inserts txt into the real password text at the cursor.
static void pwd_insert(lv_textarea_t * ta, const char * txt)
{
    if(ta->pwd_tmp == nullptr) return;
    char * n = static_cast<char *>(lv_mem_realloc(ta->pwd_tmp, strlen(ta->pwd_tmp) + strlen(txt) + 1));
    if(n == nullptr) return;
    ta->pwd_tmp = n;
    _lv_txt_ins(ta->pwd_tmp, ta->cursor.pos, txt);
}

extern "C" {

const lv_obj_class_t lv_textarea_class = {
    &lv_obj_class,
    lv_textarea_constructor,
    lv_textarea_destructor,
    nullptr,
    lv_textarea_event,
    LV_DPI_DEF * 2,
    LV_DPI_DEF,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_textarea_t),
};

lv_obj_t * lv_textarea_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    if(obj && T(obj)->label == nullptr) {
        // The label could not be made: no half-built text area.
        lv_obj_del(obj);
        return nullptr;
    }
    return obj;
}

void lv_textarea_add_char(lv_obj_t * obj, uint32_t c)
{
    if(obj == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    char letter_buf[5];
    for(int i = 0; i < 4; i++) letter_buf[i] = (char)((c >> (8 * i)) & 0xFF);
    letter_buf[4] = '\0';

    if(!insert_handler(obj, letter_buf)) return;
    if(ta->one_line && (c == '\n' || c == '\r')) return;
    uint32_t c_uni = _lv_txt_encoded_next(letter_buf, nullptr);
    if(c_uni == 0 || !char_is_accepted(obj, c_uni)) return;

    if(ta->pwd_mode) pwd_char_hider(obj);
    if(ta->placeholder_txt && lv_label_get_text(ta->label)[0] == '\0') lv_obj_invalidate(obj);
    lv_label_ins_text(ta->label, ta->cursor.pos, letter_buf);
    lv_textarea_clear_selection(obj);
    if(ta->pwd_mode) {
        pwd_insert(ta, letter_buf);
        auto_hide_characters(obj);
    }
    lv_textarea_set_cursor_pos(obj, (int32_t)lv_textarea_get_cursor_pos(obj) + 1);
    lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
}

void lv_textarea_add_text(lv_obj_t * obj, const char * txt)
{
    if(obj == nullptr || txt == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    if(ta->pwd_mode) pwd_char_hider(obj);

    if(ta->accepted_chars || ta->max_length) {
        uint32_t i = 0;
        while(txt[i] != '\0') {
            uint32_t c = _lv_txt_encoded_next(txt, &i);
            lv_textarea_add_char(obj, _lv_txt_unicode_to_encoded(c));
            if(!lv_obj_is_valid(obj)) return;
        }
        return;
    }

    if(!insert_handler(obj, txt)) return;
    if(ta->placeholder_txt && lv_label_get_text(ta->label)[0] == '\0') lv_obj_invalidate(obj);
    lv_label_ins_text(ta->label, ta->cursor.pos, txt);
    lv_textarea_clear_selection(obj);
    if(ta->pwd_mode) {
        pwd_insert(ta, txt);
        auto_hide_characters(obj);
    }
    lv_textarea_set_cursor_pos(obj, (int32_t)(lv_textarea_get_cursor_pos(obj) + _lv_txt_get_encoded_length(txt)));
    lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
}

void lv_textarea_del_char(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr || ta->cursor.pos == 0) return;
    char del_buf[2] = {(char)KEY_DEL, '\0'};
    if(!insert_handler(obj, del_buf)) return;

    char * label_txt = lv_label_get_text(ta->label);
    _lv_txt_cut(label_txt, ta->cursor.pos - 1, 1);
    lv_label_set_text(ta->label, label_txt);
    lv_textarea_clear_selection(obj);
    if(ta->placeholder_txt && lv_label_get_text(ta->label)[0] == '\0') lv_obj_invalidate(obj);
    if(ta->pwd_mode && ta->pwd_tmp) {
        _lv_txt_cut(ta->pwd_tmp, ta->cursor.pos - 1, 1);
        char * n = static_cast<char *>(lv_mem_realloc(ta->pwd_tmp, strlen(ta->pwd_tmp) + 1));
        if(n) ta->pwd_tmp = n;
    }
    lv_textarea_set_cursor_pos(obj, (int32_t)ta->cursor.pos - 1);
    lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
}

void lv_textarea_del_char_forward(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    uint32_t cp = lv_textarea_get_cursor_pos(obj);
    lv_textarea_set_cursor_pos(obj, (int32_t)cp + 1);
    if(cp != lv_textarea_get_cursor_pos(obj)) lv_textarea_del_char(obj);
}

void lv_textarea_set_text(lv_obj_t * obj, const char * txt)
{
    if(obj == nullptr || txt == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    lv_textarea_clear_selection(obj);

    bool per_char = ta->accepted_chars || ta->max_length;
    if(per_char) {
        // Copy first: txt may be the text being replaced.
        char * src = str_dup(txt);
        if(src == nullptr) return;
        lv_label_set_text(ta->label, "");
        lv_textarea_set_cursor_pos(obj, LV_TEXTAREA_CURSOR_LAST);
        if(ta->pwd_mode && ta->pwd_tmp) ta->pwd_tmp[0] = '\0';
        uint32_t i = 0;
        while(src[i] != '\0') {
            uint32_t c = _lv_txt_encoded_next(src, &i);
            lv_textarea_add_char(obj, _lv_txt_unicode_to_encoded(c));
            if(!lv_obj_is_valid(obj)) {
                lv_mem_free(src);
                return;
            }
        }
        lv_mem_free(src);
    }
    else {
        lv_label_set_text(ta->label, txt);
        lv_textarea_set_cursor_pos(obj, LV_TEXTAREA_CURSOR_LAST);
    }
    if(ta->placeholder_txt && lv_label_get_text(ta->label)[0] == '\0') lv_obj_invalidate(obj);

    if(ta->pwd_mode) {
        // The real text is what was taken in; the label now shows it until the characters hide.
        if(!per_char) {
            char * n = str_dup(txt);
            if(n) {
                lv_mem_free(ta->pwd_tmp);
                ta->pwd_tmp = n;
            }
        }
        auto_hide_characters(obj);
    }
    lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
}

void lv_textarea_set_placeholder_text(lv_obj_t * obj, const char * txt)
{
    if(obj == nullptr || txt == nullptr) return;
    lv_textarea_t * ta = T(obj);
    lv_mem_free(ta->placeholder_txt);
    ta->placeholder_txt = nullptr;
    if(txt[0] != '\0') ta->placeholder_txt = str_dup(txt);
    lv_obj_invalidate(obj);
}

void lv_textarea_set_cursor_pos(lv_obj_t * obj, int32_t pos)
{
    if(obj == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    if((uint32_t)ta->cursor.pos == (uint32_t)pos) return;
    int32_t len = (int32_t)_lv_txt_get_encoded_length(lv_label_get_text(ta->label));
    if(pos < 0) pos = len + pos;
    if(pos < 0) pos = 0;
    if(pos > len || pos == LV_TEXTAREA_CURSOR_LAST) pos = len;
    ta->cursor.pos = (uint32_t)pos;
    lv_point_t cur_pos;
    lv_label_get_letter_pos(ta->label, (uint32_t)pos, &cur_pos);
    ta->cursor.valid_x = cur_pos.x;
    start_cursor_blink(obj);
    refr_cursor_area(obj);
}

void lv_textarea_set_cursor_click_pos(lv_obj_t * obj, bool en)
{
    if(obj) T(obj)->cursor.click_pos = en ? 1 : 0;
}

void lv_textarea_set_password_mode(lv_obj_t * obj, bool en)
{
    if(obj == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr || ta->pwd_mode == (en ? 1 : 0)) return;
    if(en) {
        char * real = str_dup(lv_label_get_text(ta->label));
        if(real == nullptr) return;
        ta->pwd_tmp = real;
        ta->pwd_mode = 1;
        pwd_char_hider(obj);
        lv_textarea_clear_selection(obj);
    }
    else {
        ta->pwd_mode = 0;
        if(ta->pwd_timer) {
            lv_timer_del(ta->pwd_timer);
            ta->pwd_timer = nullptr;
        }
        lv_textarea_clear_selection(obj);
        if(ta->pwd_tmp) lv_label_set_text(ta->label, ta->pwd_tmp);
        lv_mem_free(ta->pwd_tmp);
        ta->pwd_tmp = nullptr;
    }
    refr_cursor_area(obj);
}

void lv_textarea_set_password_bullet(lv_obj_t * obj, const char * bullet)
{
    if(obj == nullptr) return;
    lv_textarea_t * ta = T(obj);
    lv_mem_free(ta->pwd_bullet);
    ta->pwd_bullet = nullptr;
    if(bullet && bullet[0] != '\0') ta->pwd_bullet = str_dup(bullet);
    pwd_char_hider(obj);
}

void lv_textarea_set_one_line(lv_obj_t * obj, bool en)
{
    if(obj == nullptr) return;
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr || ta->one_line == (en ? 1 : 0)) return;
    ta->one_line = en ? 1 : 0;
    if(en) {
        lv_obj_set_width(ta->label, LV_SIZE_CONTENT);
        lv_obj_set_style_min_width(ta->label, lv_pct(100), 0);
        lv_obj_set_height(obj, LV_SIZE_CONTENT);
    }
    else {
        lv_obj_set_width(ta->label, lv_pct(100));
        lv_obj_remove_local_style_prop(ta->label, LV_STYLE_MIN_WIDTH, LV_PART_MAIN);
        lv_obj_set_height(obj, LV_DPI_DEF);
    }
    lv_obj_scroll_to(obj, 0, 0, LV_ANIM_OFF);
    refr_cursor_area(obj);
}

void lv_textarea_set_accepted_chars(lv_obj_t * obj, const char * list)
{
    if(obj) T(obj)->accepted_chars = list;
}

void lv_textarea_set_max_length(lv_obj_t * obj, uint32_t num)
{
    if(obj) T(obj)->max_length = num;
}

void lv_textarea_set_insert_replace(lv_obj_t * obj, const char * txt)
{
    LV_UNUSED(obj);
    ta_insert_replace = txt;
}

void lv_textarea_set_text_selection(lv_obj_t * obj, bool en)
{
    LV_UNUSED(obj);
    LV_UNUSED(en);
}

void lv_textarea_set_password_show_time(lv_obj_t * obj, uint16_t time)
{
    if(obj) T(obj)->pwd_show_time = time;
}

const char * lv_textarea_get_text(const lv_obj_t * obj)
{
    if(obj == nullptr) return nullptr;
    lv_textarea_t * ta = T(obj);
    if(ta->pwd_mode) return ta->pwd_tmp ? ta->pwd_tmp : "";
    return ta->label ? lv_label_get_text(ta->label) : "";
}

const char * lv_textarea_get_placeholder_text(lv_obj_t * obj)
{
    if(obj == nullptr) return "";
    return T(obj)->placeholder_txt ? T(obj)->placeholder_txt : "";
}

lv_obj_t * lv_textarea_get_label(const lv_obj_t * obj) { return obj ? T(obj)->label : nullptr; }
uint32_t lv_textarea_get_cursor_pos(const lv_obj_t * obj) { return obj ? T(obj)->cursor.pos : 0; }
bool lv_textarea_get_cursor_click_pos(lv_obj_t * obj) { return obj && T(obj)->cursor.click_pos; }
bool lv_textarea_get_password_mode(const lv_obj_t * obj) { return obj && T(obj)->pwd_mode; }

const char * lv_textarea_get_password_bullet(lv_obj_t * obj)
{
    if(obj == nullptr) return "*";
    lv_textarea_t * ta = T(obj);
    if(ta->pwd_bullet) return ta->pwd_bullet;
    lv_font_glyph_dsc_t g;
    const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
    if(font && lv_font_get_glyph_dsc(font, &g, 0x2022, 0)) return LV_TXT_ENC_UTF8_BULLET;
    return "*";
}

bool lv_textarea_get_one_line(const lv_obj_t * obj) { return obj && T(obj)->one_line; }
const char * lv_textarea_get_accepted_chars(lv_obj_t * obj) { return obj ? T(obj)->accepted_chars : nullptr; }
uint32_t lv_textarea_get_max_length(lv_obj_t * obj) { return obj ? T(obj)->max_length : 0; }
bool lv_textarea_text_is_selected(const lv_obj_t * obj)
{
    LV_UNUSED(obj);
    return false;
}
bool lv_textarea_get_text_selection(lv_obj_t * obj)
{
    LV_UNUSED(obj);
    return false;
}
uint16_t lv_textarea_get_password_show_time(lv_obj_t * obj) { return obj ? T(obj)->pwd_show_time : 0; }

void lv_textarea_clear_selection(lv_obj_t * obj) { LV_UNUSED(obj); }

void lv_textarea_cursor_right(lv_obj_t * obj)
{
    if(obj) lv_textarea_set_cursor_pos(obj, (int32_t)lv_textarea_get_cursor_pos(obj) + 1);
}

void lv_textarea_cursor_left(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    uint32_t cp = lv_textarea_get_cursor_pos(obj);
    if(cp > 0) lv_textarea_set_cursor_pos(obj, (int32_t)cp - 1);
}

static void cursor_vertical(lv_obj_t * obj, int dir)
{
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    lv_point_t pos;
    lv_label_get_letter_pos(ta->label, lv_textarea_get_cursor_pos(obj), &pos);
    const lv_font_t * font = lv_obj_get_style_text_font(ta->label, LV_PART_MAIN);
    lv_coord_t lh = (lv_coord_t)(lv_font_get_line_height(font) + lv_obj_get_style_text_line_space(ta->label, LV_PART_MAIN));
    if(dir < 0 && pos.y < lh) return;
    pos.y = (lv_coord_t)(pos.y + dir * lh + lh / 2 * (dir < 0 ? 1 : 0));
    if(dir > 0 && pos.y >= lv_obj_get_height(ta->label)) return;
    lv_coord_t valid_x = ta->cursor.valid_x;
    pos.x = valid_x;
    uint32_t new_pos = lv_label_get_letter_on(ta->label, &pos);
    lv_textarea_set_cursor_pos(obj, (int32_t)new_pos);
    ta->cursor.valid_x = valid_x;
}

void lv_textarea_cursor_down(lv_obj_t * obj)
{
    if(obj) cursor_vertical(obj, 1);
}

void lv_textarea_cursor_up(lv_obj_t * obj)
{
    if(obj) cursor_vertical(obj, -1);
}

} // extern "C"

/* ---------------- cursor ---------------- */

static void invalidate_cursor(lv_obj_t * obj)
{
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    lv_area_t a = ta->cursor.area;
    lv_area_move(&a, ta->label->coords.x1, ta->label->coords.y1);
    lv_obj_invalidate_area(obj, &a);
}

static void refr_cursor_area(lv_obj_t * obj)
{
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    const lv_font_t * font = lv_obj_get_style_text_font(obj, LV_PART_MAIN);
    if(font == nullptr) return;
    lv_coord_t line_space = lv_obj_get_style_text_line_space(obj, LV_PART_MAIN);
    uint32_t cur_pos = lv_textarea_get_cursor_pos(obj);
    const char * txt = lv_label_get_text(ta->label);
    uint32_t byte_pos = _lv_txt_encoded_get_byte_id(txt, cur_pos);
    uint32_t letter = _lv_txt_encoded_next(&txt[byte_pos], nullptr);
    lv_coord_t letter_h = lv_font_get_line_height(font);
    lv_coord_t letter_w;
    if(letter == '\0' || letter == '\n' || letter == '\r') letter_w = (lv_coord_t)lv_font_get_glyph_width(font, ' ', '\0');
    else letter_w = (lv_coord_t)lv_font_get_glyph_width(font, letter, '\0');

    lv_point_t letter_pos;
    lv_label_get_letter_pos(ta->label, cur_pos, &letter_pos);
    lv_text_align_t align = lv_obj_calculate_style_text_align(ta->label, LV_PART_MAIN, txt);
    // Past the right edge: the cursor goes to the start of the next line.
    if(letter_pos.x + ta->label->coords.x1 + letter_w > ta->label->coords.x2 && ta->one_line == 0 &&
       align != LV_TEXT_ALIGN_RIGHT) {
        letter_pos.x = 0;
        letter_pos.y = (lv_coord_t)(letter_pos.y + letter_h + line_space);
        if(letter != '\0') {
            byte_pos += _lv_txt_encoded_size(&txt[byte_pos]);
            letter = _lv_txt_encoded_next(&txt[byte_pos], nullptr);
        }
        if(letter == '\0' || letter == '\n' || letter == '\r') letter_w = (lv_coord_t)lv_font_get_glyph_width(font, ' ', '\0');
        else letter_w = (lv_coord_t)lv_font_get_glyph_width(font, letter, '\0');
    }
    ta->cursor.txt_byte_pos = byte_pos;

    lv_coord_t bw = lv_obj_get_style_border_width(obj, LV_PART_CURSOR);
    lv_coord_t top = (lv_coord_t)(lv_obj_get_style_pad_top(obj, LV_PART_CURSOR) + bw);
    lv_coord_t bottom = (lv_coord_t)(lv_obj_get_style_pad_bottom(obj, LV_PART_CURSOR) + bw);
    lv_coord_t left = (lv_coord_t)(lv_obj_get_style_pad_left(obj, LV_PART_CURSOR) + bw);
    lv_coord_t right = (lv_coord_t)(lv_obj_get_style_pad_right(obj, LV_PART_CURSOR) + bw);
    lv_area_t cur_area;
    cur_area.x1 = (lv_coord_t)(letter_pos.x - left);
    cur_area.y1 = (lv_coord_t)(letter_pos.y - top);
    cur_area.x2 = (lv_coord_t)(letter_pos.x + right + letter_w - 1);
    cur_area.y2 = (lv_coord_t)(letter_pos.y + bottom + letter_h - 1);

    invalidate_cursor(obj);
    ta->cursor.area = cur_area;
    invalidate_cursor(obj);
}

static void blink_cb(lv_timer_t * t)
{
    lv_obj_t * obj = static_cast<lv_obj_t *>(t->user_data);
    lv_textarea_t * ta = T(obj);
    ta->cursor.show = ta->cursor.show ? 0 : 1;
    invalidate_cursor(obj);
}

static void start_cursor_blink(lv_obj_t * obj)
{
    lv_textarea_t * ta = T(obj);
    uint32_t blink_time = lv_obj_get_style_anim_time(obj, LV_PART_CURSOR);
    if(blink_time == 0) {
        if(ta->blink_timer) {
            lv_timer_del(ta->blink_timer);
            ta->blink_timer = nullptr;
        }
    }
    else if(ta->blink_timer) {
        lv_timer_set_period(ta->blink_timer, blink_time);
        lv_timer_reset(ta->blink_timer);
    }
    else {
        ta->blink_timer = lv_timer_create(blink_cb, blink_time, obj);
    }
    if(!ta->cursor.show) {
        ta->cursor.show = 1;
        invalidate_cursor(obj);
    }
}

/* ---------------- password ---------------- */

static void pwd_char_hider(lv_obj_t * obj)
{
    lv_textarea_t * ta = T(obj);
    if(ta->pwd_mode == 0 || ta->label == nullptr) return;
    if(ta->pwd_timer) {
        lv_timer_del(ta->pwd_timer);
        ta->pwd_timer = nullptr;
    }
    const char * txt = lv_label_get_text(ta->label);
    uint32_t enc_len = _lv_txt_get_encoded_length(txt);
    if(enc_len == 0) return;
    const char * bullet = lv_textarea_get_password_bullet(obj);
    size_t bullet_len = strlen(bullet);
    char * tmp = static_cast<char *>(lv_mem_alloc(enc_len * bullet_len + 1));
    if(tmp == nullptr) return;
    for(uint32_t i = 0; i < enc_len; i++) memcpy(&tmp[i * bullet_len], bullet, bullet_len);
    tmp[enc_len * bullet_len] = '\0';
    lv_label_set_text(ta->label, tmp);
    lv_mem_free(tmp);
    refr_cursor_area(obj);
}

static void pwd_timer_cb(lv_timer_t * t)
{
    lv_obj_t * obj = static_cast<lv_obj_t *>(t->user_data);
    T(obj)->pwd_timer = nullptr; // one-shot: deleted by the timer core after this run
    pwd_char_hider(obj);
}

static void auto_hide_characters(lv_obj_t * obj)
{
    lv_textarea_t * ta = T(obj);
    if(ta->pwd_show_time == 0) {
        pwd_char_hider(obj);
        return;
    }
    if(ta->pwd_timer) {
        lv_timer_reset(ta->pwd_timer);
        return;
    }
    ta->pwd_timer = lv_timer_create(pwd_timer_cb, ta->pwd_show_time, obj);
    if(ta->pwd_timer) lv_timer_set_repeat_count(ta->pwd_timer, 1);
    else pwd_char_hider(obj);
}

/* ---------------- class ---------------- */

static void label_event_cb(lv_event_t * e)
{
    lv_event_code_t code = lv_event_get_code(e);
    if(code == LV_EVENT_STYLE_CHANGED || code == LV_EVENT_SIZE_CHANGED) {
        lv_obj_t * label = lv_event_get_target(e);
        lv_obj_t * ta = lv_obj_get_parent(label);
        if(ta && T(ta)->label == label) refr_cursor_area(ta);
    }
}

static void lv_textarea_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_textarea_t * ta = T(obj);
    ta->pwd_mode = 0;
    ta->pwd_tmp = nullptr;
    ta->pwd_bullet = nullptr;
    ta->pwd_show_time = LV_TEXTAREA_DEF_PWD_SHOW_TIME;
    ta->accepted_chars = nullptr;
    ta->max_length = 0;
    ta->cursor.show = 1;
    ta->cursor.pos = 1; // differs from 0 so that setting 0 below takes effect
    ta->cursor.click_pos = 1;
    ta->cursor.valid_x = 0;
    ta->one_line = 0;
    ta->placeholder_txt = nullptr;
    ta->blink_timer = nullptr;
    ta->pwd_timer = nullptr;
    ta->label = lv_label_create(obj);
    if(ta->label == nullptr) return;
    lv_obj_set_width(ta->label, lv_pct(100));
    lv_label_set_text(ta->label, "");
    lv_obj_add_event_cb(ta->label, label_event_cb, LV_EVENT_ALL, nullptr);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
    lv_textarea_set_cursor_pos(obj, 0);
    start_cursor_blink(obj);
}

static void lv_textarea_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_textarea_t * ta = T(obj);
    if(ta->blink_timer) lv_timer_del(ta->blink_timer);
    if(ta->pwd_timer) lv_timer_del(ta->pwd_timer);
    ta->blink_timer = nullptr;
    ta->pwd_timer = nullptr;
    lv_mem_free(ta->pwd_tmp);
    lv_mem_free(ta->pwd_bullet);
    lv_mem_free(ta->placeholder_txt);
    ta->pwd_tmp = nullptr;
    ta->pwd_bullet = nullptr;
    ta->placeholder_txt = nullptr;
}

static void update_cursor_position_on_click(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_textarea_t * ta = T(obj);
    if(ta->cursor.click_pos == 0 || ta->label == nullptr) return;
    lv_indev_t * indev = lv_indev_get_act();
    if(indev == nullptr || lv_indev_get_type(indev) != LV_INDEV_TYPE_POINTER) return;
    lv_point_t p;
    lv_indev_get_point(indev, &p);
    lv_point_t rel;
    rel.x = (lv_coord_t)(p.x - ta->label->coords.x1);
    rel.y = (lv_coord_t)(p.y - ta->label->coords.y1);
    int32_t idx;
    if(rel.x < 0) idx = 0;
    else if(rel.x >= lv_obj_get_width(ta->label)) idx = LV_TEXTAREA_CURSOR_LAST;
    else idx = (int32_t)lv_label_get_letter_on(ta->label, &rel);
    lv_textarea_set_cursor_pos(obj, idx);
}

static void draw_placeholder(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_textarea_t * ta = T(obj);
    if(ta->label == nullptr) return;
    const char * txt = lv_label_get_text(ta->label);
    if(txt[0] != '\0' || ta->placeholder_txt == nullptr || ta->placeholder_txt[0] == '\0') return;
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    lv_draw_label_dsc_t dsc;
    lv_draw_label_dsc_init(&dsc);
    lv_obj_init_draw_label_dsc(obj, LV_PART_TEXTAREA_PLACEHOLDER, &dsc);
    if(ta->one_line) dsc.flag |= LV_TEXT_FLAG_EXPAND;
    lv_area_t coords;
    lv_obj_get_content_coords(obj, &coords);
    lv_area_t clip;
    if(!_lv_area_intersect(&clip, &coords, draw_ctx->clip_area)) return;
    const lv_area_t * ori = draw_ctx->clip_area;
    draw_ctx->clip_area = &clip;
    lv_draw_label(draw_ctx, &dsc, &coords, ta->placeholder_txt, nullptr);
    draw_ctx->clip_area = ori;
}

static void draw_cursor(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_textarea_t * ta = T(obj);
    if(ta->cursor.show == 0 || ta->label == nullptr) return;
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    lv_draw_rect_dsc_t cur_dsc;
    lv_draw_rect_dsc_init(&cur_dsc);
    lv_obj_init_draw_rect_dsc(obj, LV_PART_CURSOR, &cur_dsc);
    lv_area_t cur_area = ta->cursor.area;
    lv_area_move(&cur_area, ta->label->coords.x1, ta->label->coords.y1);
    // The cursor stays within the content of the text area.
    lv_area_t content;
    lv_obj_get_content_coords(obj, &content);
    lv_area_increase(&content, 2, 2);
    lv_area_t clip;
    if(!_lv_area_intersect(&clip, &content, draw_ctx->clip_area)) return;
    const lv_area_t * ori = draw_ctx->clip_area;
    draw_ctx->clip_area = &clip;
    lv_draw_rect(draw_ctx, &cur_dsc, &cur_area);

    const char * txt = lv_label_get_text(ta->label);
    char letter_buf[8] = {0};
    uint32_t bp = ta->cursor.txt_byte_pos;
    if(bp <= strlen(txt)) memcpy(letter_buf, &txt[bp], LV_MIN((size_t)_lv_txt_encoded_size(&txt[bp]), sizeof(letter_buf) - 1));
    lv_coord_t bw = lv_obj_get_style_border_width(obj, LV_PART_CURSOR);
    cur_area.x1 = (lv_coord_t)(cur_area.x1 + lv_obj_get_style_pad_left(obj, LV_PART_CURSOR) + bw);
    cur_area.y1 = (lv_coord_t)(cur_area.y1 + lv_obj_get_style_pad_top(obj, LV_PART_CURSOR) + bw);
    // The letter is drawn again only over a filled cursor or in another colour.
    lv_color_t label_color = lv_obj_get_style_text_color(ta->label, LV_PART_MAIN);
    lv_draw_label_dsc_t cur_label;
    lv_draw_label_dsc_init(&cur_label);
    lv_obj_init_draw_label_dsc(obj, LV_PART_CURSOR, &cur_label);
    if(letter_buf[0] != '\0' && letter_buf[0] != '\n' && letter_buf[0] != '\r' &&
       (cur_dsc.bg_opa > LV_OPA_MIN || cur_label.color.full != label_color.full)) {
        lv_draw_label(draw_ctx, &cur_label, &cur_area, letter_buf, nullptr);
    }
    draw_ctx->clip_area = ori;
}

static void lv_textarea_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    lv_textarea_t * ta = T(obj);

    if(code == LV_EVENT_STYLE_CHANGED) {
        if(ta->label) {
            lv_label_set_text(ta->label, nullptr);
            refr_cursor_area(obj);
            start_cursor_blink(obj);
        }
    }
    else if(code == LV_EVENT_FOCUSED) {
        start_cursor_blink(obj);
    }
    else if(code == LV_EVENT_SIZE_CHANGED) {
        if(ta->label) refr_cursor_area(obj);
    }
    else if(code == LV_EVENT_CHILD_DELETED || code == LV_EVENT_CHILD_CHANGED) {
        // Forget the label if it was deleted from outside.
        bool found = false;
        for(uint32_t i = 0; i < obj->child_cnt && !found; i++) found = obj->children[i] == ta->label;
        if(!found) ta->label = nullptr;
    }
    else if(code == LV_EVENT_KEY) {
        uint32_t c = lv_event_get_key(e);
        if(c == KEY_RIGHT) lv_textarea_cursor_right(obj);
        else if(c == KEY_LEFT) lv_textarea_cursor_left(obj);
        else if(c == KEY_UP) lv_textarea_cursor_up(obj);
        else if(c == KEY_DOWN) lv_textarea_cursor_down(obj);
        else if(c == KEY_BACKSPACE) lv_textarea_del_char(obj);
        else if(c == KEY_DEL) lv_textarea_del_char_forward(obj);
        else if(c == KEY_HOME) lv_textarea_set_cursor_pos(obj, 0);
        else if(c == KEY_END) lv_textarea_set_cursor_pos(obj, LV_TEXTAREA_CURSOR_LAST);
        else if(c == KEY_ENTER && lv_textarea_get_one_line(obj)) lv_event_send(obj, LV_EVENT_READY, nullptr);
        else lv_textarea_add_char(obj, c);
    }
    else if(code == LV_EVENT_PRESSED) {
        update_cursor_position_on_click(e);
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        draw_placeholder(e);
    }
    else if(code == LV_EVENT_DRAW_POST) {
        draw_cursor(e);
    }
}
