// Text measuring, line breaking and UTF-8 helpers.
#include "lv_txt.h"
#include "lv_mem.h"

#include <stdio.h>
#include <string.h>

// Compares single bytes, so only letters up to 255 can match. The uint8_t cast prevents sign
// extension of high bytes, and the terminator ends the loop before it could match letter 0.
static bool is_break_char(uint32_t letter)
{
    static const char breaks[] = LV_TXT_BREAK_CHARS;
    for(const char * p = breaks; *p; p++) {
        if(letter == (uint32_t)(uint8_t)*p) return true;
    }
    return false;
}

extern "C" {

// Judges by the lead byte alone and does not look at the bytes that follow. A stray continuation
// byte or an invalid lead counts as 1, so that callers still move forward.
uint8_t _lv_txt_encoded_size(const char * str)
{
    uint8_t c = (uint8_t)str[0];
    if((c & 0x80) == 0) return 1;
    if((c & 0xE0) == 0xC0) return 2;
    if((c & 0xF0) == 0xE0) return 3;
    if((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// Packs the UTF-8 bytes into a uint32_t in memory order, padded with zeros, so its address can be
// read as text. U+00E9 gives the bytes C3 A9 00 00, which is 0x0000A9C3 on a little-endian
// machine.
uint32_t _lv_txt_unicode_to_encoded(uint32_t letter_uni)
{
    if(letter_uni < 128) return letter_uni;
    uint8_t bytes[4];
    if(letter_uni < 0x0800) {
        bytes[0] = (uint8_t)(((letter_uni >> 6) & 0x1F) | 0xC0);
        bytes[1] = (uint8_t)(((letter_uni >> 0) & 0x3F) | 0x80);
        bytes[2] = 0;
        bytes[3] = 0;
    }
    else if(letter_uni < 0x010000) {
        bytes[0] = (uint8_t)(((letter_uni >> 12) & 0x0F) | 0xE0);
        bytes[1] = (uint8_t)(((letter_uni >> 6) & 0x3F) | 0x80);
        bytes[2] = (uint8_t)(((letter_uni >> 0) & 0x3F) | 0x80);
        bytes[3] = 0;
    }
    else {
        bytes[0] = (uint8_t)(((letter_uni >> 18) & 0x07) | 0xF0);
        bytes[1] = (uint8_t)(((letter_uni >> 12) & 0x3F) | 0x80);
        bytes[2] = (uint8_t)(((letter_uni >> 6) & 0x3F) | 0x80);
        bytes[3] = (uint8_t)(((letter_uni >> 0) & 0x3F) | 0x80);
    }
    uint32_t r;
    memcpy(&r, bytes, 4);
    return r;
}

// Turns such a packed value into one with the first byte highest: the bytes C3 A9 00 00 become
// 0xC3A90000, and the loop drops the empty low bytes to leave 0xC3A9. The ASCII test looks at the
// low byte, which is the first one on little-endian machines.
uint32_t _lv_txt_encoded_conv_wc(uint32_t c)
{
    if((c & 0x80) == 0) return c;
    uint32_t swapped = 0;
    uint8_t c8[4];
    memcpy(c8, &c, 4);
    swapped = (uint32_t)((c8[0] << 24) + (c8[1] << 16) + (c8[2] << 8) + (c8[3]));
    for(int i = 0; i < 4 && (swapped & 0xFF) == 0; i++) swapped = swapped >> 8;
    return swapped;
}

// Decodes the letter at *i and moves *i behind it; with a null i it only reads the first letter.
// At the terminator it returns 0 but still advances, so loops have to test for the end before
// calling.
uint32_t _lv_txt_encoded_next(const char * txt, uint32_t * i)
{
    uint32_t i_tmp = 0;
    if(i == nullptr) i = &i_tmp;
    const uint8_t * t = reinterpret_cast<const uint8_t *>(txt);
    uint32_t result = 0;
    uint8_t c = t[*i];
    if((c & 0x80) == 0) {
        (*i)++;
        return c;
    }
    // A broken sequence yields its first byte as one letter.
    if((c & 0xE0) == 0xC0) {
        if((t[*i + 1] & 0xC0) != 0x80) {
            (*i)++;
            return c;
        }
        result = (uint32_t)(c & 0x1F) << 6;
        result += (t[*i + 1] & 0x3F);
        *i += 2;
        return result;
    }
    if((c & 0xF0) == 0xE0) {
        // The || stops at the first byte that is no continuation, and the terminator is one of
        // those, so a cut-off sequence is not read past the end of the string.
        if((t[*i + 1] & 0xC0) != 0x80 || (t[*i + 2] & 0xC0) != 0x80) {
            (*i)++;
            return c;
        }
        // For E2 82 AC: 0x2 << 12 is 0x2000, 0x02 << 6 is 0x80 and the last byte adds 0x2C, giving
        // 0x20AC.
        result = (uint32_t)(c & 0x0F) << 12;
        result += (uint32_t)(t[*i + 1] & 0x3F) << 6;
        result += (t[*i + 2] & 0x3F);
        *i += 3;
        return result;
    }
    if((c & 0xF8) == 0xF0) {
        if((t[*i + 1] & 0xC0) != 0x80 || (t[*i + 2] & 0xC0) != 0x80 || (t[*i + 3] & 0xC0) != 0x80) {
            (*i)++;
            return c;
        }
        result = (uint32_t)(c & 0x07) << 18;
        result += (uint32_t)(t[*i + 1] & 0x3F) << 12;
        result += (uint32_t)(t[*i + 2] & 0x3F) << 6;
        result += (t[*i + 3] & 0x3F);
        *i += 4;
        return result;
    }
    (*i)++;
    return c;
}

// Steps back over at most three continuation bytes to a lead byte, then decodes forward from
// there. *i_start ends on the first byte of the letter returned; at 0 it stays and the result is
// 0.
uint32_t _lv_txt_encoded_prev(const char * txt, uint32_t * i_start)
{
    if(*i_start == 0) return 0;
    uint32_t i = *i_start;
    const uint8_t * t = reinterpret_cast<const uint8_t *>(txt);
    for(int c_size = 1; c_size <= 4 && i > 0; c_size++) {
        i--;
        if((t[i] & 0xC0) != 0x80) break;
    }
    uint32_t i_tmp = i;
    uint32_t letter = _lv_txt_encoded_next(txt, &i_tmp);
    *i_start = i;
    return letter;
}

// Converts a letter index to a byte offset. An index beyond the text stops at the terminator,
// which lets insert and cut accept positions past the end.
uint32_t _lv_txt_encoded_get_byte_id(const char * txt, uint32_t utf8_id)
{
    uint32_t byte_cnt = 0;
    for(uint32_t i = 0; i < utf8_id && txt[byte_cnt] != '\0'; i++) {
        byte_cnt += _lv_txt_encoded_size(&txt[byte_cnt]);
    }
    return byte_cnt;
}

// Counts the letters that begin before byte_id, so an offset in the middle of a letter counts that
// letter too.
uint32_t _lv_txt_encoded_get_char_id(const char * txt, uint32_t byte_id)
{
    uint32_t i = 0, char_cnt = 0;
    while(i < byte_id && txt[i] != '\0') {
        _lv_txt_encoded_next(txt, &i);
        char_cnt++;
    }
    return char_cnt;
}

uint32_t _lv_txt_get_encoded_length(const char * txt)
{
    uint32_t len = 0, i = 0;
    while(txt[i] != '\0') {
        _lv_txt_encoded_next(txt, &i);
        len++;
    }
    return len;
}

static lv_coord_t glyph_w(const lv_font_t * font, uint32_t letter, uint32_t next)
{
    // Line ends take no room, whatever the font holds for them.
    if(letter == '\n' || letter == '\r') return 0;
    return (lv_coord_t)lv_font_get_glyph_width(font, letter, next);
}

// Returns the length in bytes of the first line, including its line end or the break character it
// wraps after; 0 means there is no text or font. Callers add the result to their offset to reach
// the next line.
uint32_t _lv_txt_get_next_line(const char * txt, const lv_font_t * font, lv_coord_t letter_space,
                               lv_coord_t max_width, lv_coord_t * used_width, lv_text_flag_t flag)
{
    if(used_width) *used_width = 0;
    if(txt == nullptr || txt[0] == '\0' || font == nullptr) return 0;
    // LV_COORD_MAX stands for no limit: the wrap test below is skipped and only line ends split
    // the text.
    if(flag & LV_TEXT_FLAG_EXPAND) max_width = LV_COORD_MAX;
    int32_t width = 0;
    int32_t width_at_break = 0;
    uint32_t i = 0;
    uint32_t last_break = 0; // index just after the last break character (0: none)
    while(txt[i] != '\0') {
        uint32_t i_next = i;
        uint32_t letter = _lv_txt_encoded_next(txt, &i_next);
        if(letter == '\n' || letter == '\r') {
            // CR LF is taken as one line end, otherwise it would produce an extra empty line.
            if(letter == '\r' && txt[i_next] == '\n') i_next++;
            if(used_width) *used_width = (lv_coord_t)width;
            return i_next;
        }
        uint32_t letter_next = _lv_txt_encoded_next(&txt[i_next], nullptr);
        int32_t w = glyph_w(font, letter, letter_next);
        bool brk = is_break_char(letter);
        // A break character may hang over the edge; anything else starts the next line.
        if(!brk && i > 0 && max_width != LV_COORD_MAX && width + w > max_width) {
            // Prefer the last break: with 10-wide letters, no spacing, a limit of 80 and a break
            // character at index 5, the letter at index 8 would reach 90, so the line ends at 6
            // with width 60. Without a break the word is split before the current letter.
            if(last_break > 0) {
                if(used_width) *used_width = (lv_coord_t)width_at_break;
                return last_break;
            }
            if(used_width) *used_width = (lv_coord_t)width;
            return i;
        }
        // Glyphs without width get no spacing either. The spacing after the last letter remains in
        // used_width, unlike in lv_txt_get_width.
        if(w > 0) width += w + letter_space;
        if(brk) {
            last_break = i_next;
            width_at_break = width;
        }
        i = i_next;
    }
    if(used_width) *used_width = (lv_coord_t)width;
    return i;
}

lv_coord_t lv_txt_get_width(const char * txt, uint32_t length, const lv_font_t * font, lv_coord_t letter_space,
                            lv_text_flag_t flag)
{
    LV_UNUSED(flag);
    if(txt == nullptr || font == nullptr || txt[0] == '\0') return 0;
    int32_t width = 0;
    uint32_t i = 0;
    while(i < length && txt[i] != '\0') {
        uint32_t letter = _lv_txt_encoded_next(txt, &i);
        // Kerning looks only at letters inside length, so the first letter of the next line does
        // not influence this one.
        uint32_t letter_next = i < length ? _lv_txt_encoded_next(&txt[i], nullptr) : 0;
        int32_t w = glyph_w(font, letter, letter_next);
        if(w > 0) width += w + letter_space;
    }
    // Removes the spacing after the last letter: three 10-wide glyphs with spacing 2 sum to 36 and
    // measure 34.
    if(width > 0) width -= letter_space;
    return (lv_coord_t)LV_MIN(width, LV_COORD_MAX);
}

// Splits the text with _lv_txt_get_next_line and keeps the widest line and the total height. A
// null text or font gives 0 by 0, while an empty text still has the height of one line.
void lv_txt_get_size(lv_point_t * size_res, const char * text, const lv_font_t * font, lv_coord_t letter_space,
                     lv_coord_t line_space, lv_coord_t max_width, lv_text_flag_t flag)
{
    size_res->x = 0;
    size_res->y = 0;
    if(text == nullptr || font == nullptr) return;
    if(flag & LV_TEXT_FLAG_EXPAND) max_width = LV_COORD_MAX;
    uint32_t line_start = 0;
    int32_t letter_height = lv_font_get_line_height(font);
    int32_t h = 0, w = 0;
    while(text[line_start] != '\0') {
        uint32_t len = _lv_txt_get_next_line(&text[line_start], font, letter_space, max_width, nullptr, flag);
        if(len == 0) break;
        // Stops adding lines before the sum would exceed the coordinate range.
        if(h + letter_height + line_space > LV_COORD_MAX) break;
        h += letter_height + line_space;
        int32_t lw = lv_txt_get_width(&text[line_start], len, font, letter_space, flag);
        if(lw > w) w = lw;
        line_start += len;
    }
    // Text that ends in a line end has one more, empty line, where a cursor could stand. With line
    // height 16 and spacing 4, one letter and a newline give 20 + 20 - 4 = 36.
    if(line_start != 0 && (text[line_start - 1] == '\n' || text[line_start - 1] == '\r')) {
        h += letter_height + line_space;
    }
    if(h == 0) h = letter_height;
    else h -= line_space;
    size_res->x = (lv_coord_t)w;
    size_res->y = (lv_coord_t)h;
}

// pos counts letters, not bytes. The buffer must already have room for both texts and the
// terminator, since nothing is allocated here.
void _lv_txt_ins(char * txt_buf, uint32_t pos, const char * ins_txt)
{
    if(txt_buf == nullptr || ins_txt == nullptr) return;
    size_t old_len = strlen(txt_buf);
    size_t ins_len = strlen(ins_txt);
    if(ins_len == 0) return;
    uint32_t byte_pos = _lv_txt_encoded_get_byte_id(txt_buf, pos);
    // Moves the tail with its terminator; the ranges may overlap, hence memmove. Putting XY at 1
    // in abc shifts three bytes from 1 to 3, then fills the gap to give aXYbc.
    memmove(txt_buf + byte_pos + ins_len, txt_buf + byte_pos, old_len - byte_pos + 1);
    memcpy(txt_buf + byte_pos, ins_txt, ins_len);
}

// pos and len count letters; a len beyond the end cuts up to the terminator. For abcdef with pos 2
// and len 2, start is 2 and end is 4, and moving ef with its terminator leaves abef.
void _lv_txt_cut(char * txt, uint32_t pos, uint32_t len)
{
    if(txt == nullptr) return;
    size_t old_len = strlen(txt);
    uint32_t start = _lv_txt_encoded_get_byte_id(txt, pos);
    uint32_t end = start + _lv_txt_encoded_get_byte_id(&txt[start], len);
    if(start > old_len) return;
    memmove(txt + start, txt + end, old_len - end + 1);
}

// Formats twice, first to learn the length and then into a block of exactly that size. The result
// comes from lv_mem_alloc, so the caller owns it and frees it with lv_mem_free; null means a
// format error or a full pool.
char * _lv_txt_set_text_vfmt(const char * fmt, va_list ap)
{
    va_list ap2;
    // vsnprintf uses up its argument list, so the measuring pass works on a copy and ap stays
    // usable for the second pass.
    va_copy(ap2, ap);
    int len = vsnprintf(nullptr, 0, fmt, ap2);
    va_end(ap2);
    if(len < 0) return nullptr;
    char * text = static_cast<char *>(lv_mem_alloc((size_t)len + 1));
    if(text == nullptr) return nullptr;
    vsnprintf(text, (size_t)len + 1, fmt, ap);
    return text;
}

} // extern "C"
