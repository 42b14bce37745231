// Spin box widget: a number shown with a fixed digit count in a one-line text area.
#include "../lvgl.h"

#include <stdio.h>
#include <string.h>

// Keeps an integer with its range and step, and rewrites the text area's content from it, so the
// text is output and is not parsed back. Most setters and step functions change the fields and
// then call lv_spinbox_updatevalue, which builds the text and puts the cursor on the digit
// matching the step. The link also runs the other way: releasing a press turns the cursor position
// into a new step. The decimal point is only a matter of display, and the stored value is never
// scaled by it.
#define MY_CLASS &lv_spinbox_class

static void lv_spinbox_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_spinbox_event(const lv_obj_class_t * class_p, lv_event_t * e);
static void lv_spinbox_updatevalue(lv_obj_t * obj);

// Valid because the text area is the first member and the class entry sets the instance size to
// sizeof(lv_spinbox_t).
static inline lv_spinbox_t * S(const lv_obj_t * obj) { return reinterpret_cast<lv_spinbox_t *>(const_cast<lv_obj_t *>(obj)); }

static int64_t pow10_i64(uint32_t n)
{
    // 64 bits are needed because the largest exponent used here is 10, and 10000000000 does not
    // fit in an int32_t. An exponent of 0 gives 1.
    int64_t r = 1;
    while(n--) r *= 10;
    return r;
}

extern "C" {

const lv_obj_class_t lv_spinbox_class = {
    &lv_textarea_class,
    lv_spinbox_constructor,
    nullptr,
    nullptr,
    lv_spinbox_event,
    LV_DPI_DEF,
    0,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_spinbox_t),
};

lv_obj_t * lv_spinbox_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    // The label can be checked only after init, which runs the constructors. Without a label there
    // is nothing to show the number in, so the half-built object is deleted and the caller gets
    // NULL.
    if(obj && S(obj)->ta.label == nullptr) {
        lv_obj_del(obj);
        return nullptr;
    }
    return obj;
}

void lv_spinbox_set_value(lv_obj_t * obj, int32_t i)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    if(i > sb->range_max) i = sb->range_max;
    if(i < sb->range_min) i = sb->range_min;
    sb->value = i;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_set_rollover(lv_obj_t * obj, bool b)
{
    if(obj) S(obj)->rollover = b ? 1 : 0;
}

void lv_spinbox_set_digit_format(lv_obj_t * obj, uint8_t digit_count, uint8_t separator_position)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    if(digit_count > LV_SPINBOX_MAX_DIGIT_COUNT) digit_count = LV_SPINBOX_MAX_DIGIT_COUNT;
    // A point at or behind the last digit would have no decimals after it, so it is dropped.
    if(separator_position >= digit_count) separator_position = 0;
    // Ten digits can show every int32_t, so the range is left alone then. With 3 digits max_val is
    // 1000 and a range of -99999 to 99999 shrinks to -999 to 999.
    if(digit_count < LV_SPINBOX_MAX_DIGIT_COUNT) {
        int64_t max_val = pow10_i64(digit_count);
        if(sb->range_max > max_val - 1) sb->range_max = (int32_t)(max_val - 1);
        if(sb->range_min < -max_val + 1) sb->range_min = (int32_t)(-max_val + 1);
        if(sb->range_min > sb->range_max) sb->range_min = sb->range_max;
    }
    // The range may just have become narrower, so the value is clamped before the text is rebuilt.
    if(sb->value > sb->range_max) sb->value = sb->range_max;
    if(sb->value < sb->range_min) sb->value = sb->range_min;
    sb->digit_count = digit_count & 0xF;
    sb->dec_point_pos = separator_position & 0xF;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_set_step(lv_obj_t * obj, uint32_t step)
{
    if(obj == nullptr) return;
    // Limiting the step before the cast keeps a large unsigned step from turning negative.
    S(obj)->step = (int32_t)LV_MIN(step, (uint32_t)INT32_MAX);
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_set_range(lv_obj_t * obj, int32_t range_min, int32_t range_max)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    sb->range_max = range_max;
    sb->range_min = range_min;
    if(sb->value > sb->range_max) sb->value = sb->range_max;
    if(sb->value < sb->range_min) sb->value = sb->range_min;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_set_cursor_pos(lv_obj_t * obj, uint8_t pos)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    // The step may not exceed the larger magnitude of the two range ends. Widening before LV_ABS
    // matters because the magnitude of INT32_MIN does not fit in 32 bits.
    int64_t step_limit = LV_MAX((int64_t)sb->range_max, LV_ABS((int64_t)sb->range_min));
    int64_t new_step = pow10_i64(LV_MIN(pos, (uint8_t)LV_SPINBOX_MAX_DIGIT_COUNT));
    // Position 0 is the last digit. With the default range, position 4 gives a step of 10000,
    // while position 5 would give 100000 and leaves the step as it was.
    if(pos <= 0) sb->step = 1;
    else if(new_step <= step_limit) sb->step = (int32_t)new_step;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_set_digit_step_direction(lv_obj_t * obj, lv_dir_t direction)
{
    if(obj) S(obj)->digit_step_dir = direction & 3;
}

bool lv_spinbox_get_rollover(lv_obj_t * obj) { return obj && S(obj)->rollover; }
int32_t lv_spinbox_get_value(lv_obj_t * obj) { return obj ? S(obj)->value : 0; }
int32_t lv_spinbox_get_step(lv_obj_t * obj) { return obj ? S(obj)->step : 0; }

void lv_spinbox_step_next(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    // Moves one digit to the right: 100 becomes 10, then 1, where it stays.
    int32_t new_step = sb->step / 10;
    sb->step = new_step > 0 ? new_step : 1;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_step_prev(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    int64_t step_limit = LV_MAX((int64_t)sb->range_max, LV_ABS((int64_t)sb->range_min));
    int64_t new_step = (int64_t)sb->step * 10;
    // Moves one digit to the left, unless the larger step would exceed the range; then the step is
    // kept.
    if(new_step <= step_limit) sb->step = (int32_t)new_step;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_increment(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    // The 64-bit sum cannot overflow near INT32_MAX. With a maximum of 99999, a value of 99998 and
    // a step of 5 stops at 99999 first, and only the next call rolls over to the minimum.
    int64_t v = (int64_t)sb->value + sb->step;
    if(v <= sb->range_max) sb->value = (int32_t)v;
    else if(sb->rollover && sb->value == sb->range_max) sb->value = sb->range_min;
    else sb->value = sb->range_max;
    lv_spinbox_updatevalue(obj);
}

void lv_spinbox_decrement(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_spinbox_t * sb = S(obj);
    int64_t v = (int64_t)sb->value - sb->step;
    if(v >= sb->range_min) sb->value = (int32_t)v;
    else if(sb->rollover && sb->value == sb->range_min) sb->value = sb->range_max;
    else sb->value = sb->range_min;
    lv_spinbox_updatevalue(obj);
}

} // extern "C"

// Text: a sign when negative values are possible, the digits padded with zeros, the decimal point.
static void lv_spinbox_updatevalue(lv_obj_t * obj)
{
    lv_spinbox_t * sb = S(obj);
    // The constructor calls this even when the text area has no label.
    if(sb->ta.label == nullptr) return;
    char buf[LV_SPINBOX_MAX_DIGIT_COUNT + 8];
    // The zero fill also ends the string, since the code below writes characters without a
    // terminator.
    memset(buf, 0, sizeof(buf));
    char * p = buf;
    int32_t cur_shift_left = 0;
    if(sb->range_min < 0) *p++ = sb->value >= 0 ? '+' : '-';
    else cur_shift_left++;

    char digits[24];
    int64_t av = LV_ABS((int64_t)sb->value);
    snprintf(digits, sizeof(digits), "%lld", (long long)av);
    int32_t dlen = (int32_t)strlen(digits);
    int32_t lz = sb->digit_count - dlen;
    if(lz > 0) {
        // Moves the terminator along with the digits: 123 shown with 5 digits has lz = 2 and
        // becomes 00123.
        memmove(&digits[lz], digits, (size_t)dlen + 1);
        memset(digits, '0', (size_t)lz);
    }
    // dec_point_pos counts the digits before the point, so 12345 with position 3 is shown as
    // 123.45 after any sign.
    int32_t int_digits = sb->dec_point_pos == 0 ? sb->digit_count : sb->dec_point_pos;
    int32_t i;
    for(i = 0; i < int_digits && digits[i] != '\0'; i++) *p++ = digits[i];
    if(sb->dec_point_pos != 0) {
        *p++ = '.';
        for(; i < sb->digit_count && digits[i] != '\0'; i++) *p++ = digits[i];
    }
    lv_textarea_set_text(obj, buf);

    // The cursor sits on the digit that the step changes.
    int32_t step = sb->step;
    // For 123 shown as +001.23, step 1 starts at 5 and skips the point to index 6, the 3. Step 100
    // gives 3, which is in front of the point and already the index of the 1.
    int32_t cur_pos = sb->digit_count;
    while(step >= 10) {
        step /= 10;
        cur_pos--;
    }
    if(cur_pos > int_digits) cur_pos++;
    cur_pos -= cur_shift_left;
    if(cur_pos < 0) cur_pos = 0;
    lv_textarea_set_cursor_pos(obj, cur_pos);
}

static void lv_spinbox_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_spinbox_t * sb = S(obj);
    sb->value = 0;
    sb->dec_point_pos = 0;
    sb->digit_count = 5;
    sb->step = 1;
    sb->range_max = 99999;
    sb->range_min = -99999;
    sb->rollover = 0;
    sb->digit_step_dir = LV_DIR_RIGHT & 3;
    lv_textarea_set_one_line(obj, true);
    // Lets a press place the cursor, which the release handler then turns into a step.
    lv_textarea_set_cursor_click_pos(obj, true);
    lv_spinbox_updatevalue(obj);
}

static void lv_spinbox_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    lv_event_code_t code = lv_event_get_code(e);
    // Keys step the value instead of editing the text.
    if(code != LV_EVENT_KEY && lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_obj_t * obj = lv_event_get_target(e);
    lv_spinbox_t * sb = S(obj);
    if(sb->ta.label == nullptr) return;

    if(code == LV_EVENT_RELEASED) {
        // The pressed digit becomes the one to step.
        const char * txt = lv_textarea_get_text(obj);
        int32_t txt_len = (int32_t)strlen(txt);
        uint32_t cp = sb->ta.cursor.pos;
        // The cursor must end on a digit: from the point it goes one left, from behind the text to
        // the last character, and from the sign to the first digit.
        if(cp < (uint32_t)txt_len && txt[cp] == '.') lv_textarea_cursor_left(obj);
        else if(cp >= (uint32_t)txt_len && txt_len > 0) lv_textarea_set_cursor_pos(obj, txt_len - 1);
        else if(cp == 0 && sb->range_min < 0) lv_textarea_set_cursor_pos(obj, 1);

        int32_t len = sb->digit_count - 1;
        int32_t c = (int32_t)sb->ta.cursor.pos;
        // Takes the point out of the count. In +001.23 the 2 has index 5, which becomes 4; 4 - 4
        // is 0, and the sign adds 1, so the step is 10.
        if(c > sb->dec_point_pos && sb->dec_point_pos != 0) c--;
        int32_t pos = len - c;
        if(sb->range_min < 0) pos++;
        pos = LV_CLAMP(0, pos, LV_SPINBOX_MAX_DIGIT_COUNT - 1);
        int64_t step = pow10_i64((uint32_t)pos);
        sb->step = (int32_t)LV_MIN(step, (int64_t)INT32_MAX);
    }
    else if(code == LV_EVENT_KEY) {
        uint32_t c = lv_event_get_key(e);
        if(c == 19) {       // right
            lv_spinbox_step_next(obj);
        }
        else if(c == 20) {  // left
            lv_spinbox_step_prev(obj);
        }
        else if(c == 17) {  // up
            lv_spinbox_increment(obj);
        }
        else if(c == 18) {  // down
            lv_spinbox_decrement(obj);
        }
    }
}
