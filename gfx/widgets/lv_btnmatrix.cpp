// Button matrix widget: buttons laid out in rows from a map of texts.
#include "../lvgl.h"

#include <string.h>

// Shows many buttons in one object, without a child object for each. Setting a map counts its
// texts, sizes two parallel arrays (areas relative to the object, and control bits) and computes
// the areas; drawing and hit testing then go through them by button index, which does not count
// line breaks. Input events move the selected index and report it with LV_EVENT_VALUE_CHANGED. The
// areas are cached, so a change of width, style or size must run the layout again. The map is kept
// by pointer and has to stay alive while it is set.
#define MY_CLASS &lv_btnmatrix_class
// Upper limit for how far a button's touch area reaches into gaps and padding.
#define BTN_EXTRA_CLICK_AREA_MAX (LV_DPI_DEF / 10)

static void lv_btnmatrix_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_btnmatrix_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_btnmatrix_event(const lv_obj_class_t * class_p, lv_event_t * e);

// Five buttons in two rows. It is static because the object keeps the pointer.
static const char * lv_btnmatrix_def_map[] = {"Btn1", "Btn2", "Btn3", "\n", "Btn4", "Btn5", ""};

static inline lv_btnmatrix_t * B(const lv_obj_t * obj)
{
    return reinterpret_cast<lv_btnmatrix_t *>(const_cast<lv_obj_t *>(obj));
}

// Just a lone newline separates rows; a label that contains a newline among other characters is
// still a button.
static inline bool is_break(const char * s) { return s[0] == '\n' && s[1] == '\0'; }
// A null pointer ends the map as well as an empty text does.
static inline bool is_end(const char * s) { return s == nullptr || s[0] == '\0'; }
static inline uint32_t btn_width(lv_btnmatrix_ctrl_t c)
{
    // Zeroed control bits therefore mean one unit, which gives buttons of equal width by default.
    uint32_t w = c & _LV_BTNMATRIX_WIDTH;
    return w ? w : 1;
}
static inline bool is_hidden(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_HIDDEN) != 0; }
static inline bool is_inactive(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_DISABLED) != 0; }
static inline bool is_click_trig(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_CLICK_TRIG) != 0; }
static inline bool is_popover(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_POPOVER) != 0; }
static inline bool is_no_repeat(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_NO_REPEAT) != 0; }
static inline bool is_checkable(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_CHECKABLE) != 0; }
static inline bool is_checked(lv_btnmatrix_ctrl_t c) { return (c & LV_BTNMATRIX_CTRL_CHECKED) != 0; }

// Counts the buttons and rows; (re)allocates areas and controls only when the count changes.
static void allocate_btn_areas_and_controls(lv_obj_t * obj, const char ** map)
{
    lv_btnmatrix_t * btnm = B(obj);
    uint32_t btn_cnt = 0;
    // Breaks separate rows rather than end them, so the count starts at one: the default map has
    // one break and two rows.
    uint32_t row_cnt = 1;
    for(uint32_t i = 0; !is_end(map[i]); i++) {
        if(is_break(map[i])) row_cnt++;
        else btn_cnt++;
        // Stops early so the counts fit their 16-bit fields and no button index can equal
        // LV_BTNMATRIX_BTN_NONE.
        if(btn_cnt >= LV_BTNMATRIX_BTN_NONE || row_cnt >= 0xFFFF) break;
    }
    btnm->row_cnt = (uint16_t)row_cnt;
    // With an unchanged count the control bits survive, so new labels keep their checked, hidden
    // and width settings. A different count resets them all.
    if(btn_cnt == btnm->btn_cnt && (btn_cnt == 0 || btnm->ctrl_bits)) return;

    lv_mem_free(btnm->button_areas);
    lv_mem_free(btnm->ctrl_bits);
    btnm->button_areas = nullptr;
    btnm->ctrl_bits = nullptr;
    // Zero until both arrays exist, so after a failed allocation the loops over buttons find
    // nothing to read.
    btnm->btn_cnt = 0;
    if(btn_cnt == 0) return;
    btnm->button_areas = static_cast<lv_area_t *>(lv_mem_alloc(sizeof(lv_area_t) * btn_cnt));
    btnm->ctrl_bits = static_cast<lv_btnmatrix_ctrl_t *>(lv_mem_alloc(sizeof(lv_btnmatrix_ctrl_t) * btn_cnt));
    if(btnm->button_areas == nullptr || btnm->ctrl_bits == nullptr) {
        // Out of memory: the matrix shows no buttons.
        lv_mem_free(btnm->button_areas);
        lv_mem_free(btnm->ctrl_bits);
        btnm->button_areas = nullptr;
        btnm->ctrl_bits = nullptr;
        return;
    }
    // Cleared bits mean visible, enabled, unchecked and one unit wide.
    memset(btnm->ctrl_bits, 0, sizeof(lv_btnmatrix_ctrl_t) * btn_cnt);
    memset(btnm->button_areas, 0, sizeof(lv_area_t) * btn_cnt);
    btnm->btn_cnt = (uint16_t)btn_cnt;
}

static void invalidate_button_area(const lv_obj_t * obj, uint16_t btn_idx)
{
    lv_btnmatrix_t * btnm = B(obj);
    // Takes LV_BTNMATRIX_BTN_NONE and outdated indexes, so callers can pass the selected index
    // without testing it.
    if(btn_idx == LV_BTNMATRIX_BTN_NONE || btn_idx >= btnm->btn_cnt) return;
    lv_area_t a = btnm->button_areas[btn_idx];
    // Room for outline and shadow, assumed to fit in the gaps.
    lv_coord_t dpi = lv_disp_get_dpi(lv_obj_get_disp(obj));
    lv_coord_t row_gap = LV_MAX(lv_obj_get_style_pad_row(obj, LV_PART_MAIN), (lv_coord_t)(dpi / 10));
    lv_coord_t col_gap = LV_MAX(lv_obj_get_style_pad_column(obj, LV_PART_MAIN), (lv_coord_t)(dpi / 10));
    a.x1 = (lv_coord_t)(a.x1 + obj->coords.x1 - col_gap);
    a.y1 = (lv_coord_t)(a.y1 + obj->coords.y1 - row_gap);
    a.x2 = (lv_coord_t)(a.x2 + obj->coords.x1 + col_gap);
    a.y2 = (lv_coord_t)(a.y2 + obj->coords.y1 + row_gap);
    // A pressed popover is drawn at double height upwards, so the area grows by its own height.
    // This works only while the button is still selected, which is why callers invalidate before
    // they change the selection.
    if(btn_idx == btnm->btn_id_sel && is_popover(btnm->ctrl_bits[btn_idx])) {
        a.y1 = (lv_coord_t)(a.y1 - lv_area_get_height(&a));
    }
    lv_obj_invalidate_area(obj, &a);
}

// Hit test in screen coordinates. The enlarged touch areas can overlap, and the lowest index wins.
static uint16_t get_button_from_point(lv_obj_t * obj, const lv_point_t * p)
{
    lv_btnmatrix_t * btnm = B(obj);
    lv_coord_t w = lv_obj_get_width(obj);
    lv_coord_t h = lv_obj_get_height(obj);
    lv_coord_t pleft = lv_obj_get_style_pad_left(obj, LV_PART_MAIN);
    lv_coord_t pright = lv_obj_get_style_pad_right(obj, LV_PART_MAIN);
    lv_coord_t ptop = lv_obj_get_style_pad_top(obj, LV_PART_MAIN);
    lv_coord_t pbottom = lv_obj_get_style_pad_bottom(obj, LV_PART_MAIN);
    lv_coord_t prow = lv_obj_get_style_pad_row(obj, LV_PART_MAIN);
    lv_coord_t pcol = lv_obj_get_style_pad_column(obj, LV_PART_MAIN);

    // Half of the gaps (rounded up) belong to the neighbouring buttons.
    prow = (lv_coord_t)((prow / 2) + 1 + (prow & 1));
    // A gap of 5 gives 2 + 1 + 1 = 4 pixels and a gap of 4 gives 3, so neighbours overlap a little
    // and leave no dead strip between them unless the limit below cuts in.
    pcol = (lv_coord_t)((pcol / 2) + 1 + (pcol & 1));
    prow = LV_MIN(prow, (lv_coord_t)BTN_EXTRA_CLICK_AREA_MAX);
    pcol = LV_MIN(pcol, (lv_coord_t)BTN_EXTRA_CLICK_AREA_MAX);
    pright = LV_MIN(pright, (lv_coord_t)BTN_EXTRA_CLICK_AREA_MAX);
    ptop = LV_MIN(ptop, (lv_coord_t)BTN_EXTRA_CLICK_AREA_MAX);
    pbottom = LV_MIN(pbottom, (lv_coord_t)BTN_EXTRA_CLICK_AREA_MAX);
    pleft = LV_MIN(pleft, (lv_coord_t)BTN_EXTRA_CLICK_AREA_MAX);

    const lv_area_t & oc = obj->coords;
    for(uint16_t i = 0; i < btnm->btn_cnt; i++) {
        lv_area_t a = btnm->button_areas[i];
        // Buttons at the outer edge reach into the padding, the others into the gap. Areas are
        // relative to the object, hence the added corner.
        int32_t x1 = a.x1 <= pleft ? a.x1 + oc.x1 - pleft : a.x1 + oc.x1 - pcol;
        int32_t y1 = a.y1 <= ptop ? a.y1 + oc.y1 - ptop : a.y1 + oc.y1 - prow;
        // The 2 leaves a pixel of slack when deciding whether a button touches the right edge.
        int32_t x2 = a.x2 >= w - pright - 2 ? a.x2 + oc.x1 + pright : a.x2 + oc.x1 + pcol;
        int32_t y2 = a.y2 >= h - pbottom - 2 ? a.y2 + oc.y1 + pbottom : a.y2 + oc.y1 + prow;
        if(p->x >= x1 && p->x <= x2 && p->y >= y1 && p->y <= y2) return i;
    }
    return LV_BTNMATRIX_BTN_NONE;
}

// Clears the check mark of every button except btn_idx, which keeps the state it had. An index out
// of range changes nothing.
static void make_one_button_checked(lv_obj_t * obj, uint16_t btn_idx)
{
    lv_btnmatrix_t * btnm = B(obj);
    if(btn_idx >= btnm->btn_cnt) return;
    // Read before the clearing below, which wipes this button's mark too.
    bool was_checked = is_checked(btnm->ctrl_bits[btn_idx]);
    lv_btnmatrix_clear_btn_ctrl_all(obj, LV_BTNMATRIX_CTRL_CHECKED);
    if(was_checked) lv_btnmatrix_set_btn_ctrl(obj, btn_idx, LV_BTNMATRIX_CTRL_CHECKED);
}

// Tells whether room above the object is needed, looking no further than the first line break.
static bool has_popovers_in_top_row(lv_obj_t * obj)
{
    lv_btnmatrix_t * btnm = B(obj);
    if(btnm->row_cnt == 0 || btnm->map_p == nullptr) return false;
    uint16_t btn = 0;
    for(uint32_t i = 0; !is_end(btnm->map_p[i]) && !is_break(btnm->map_p[i]) && btn < btnm->btn_cnt; i++, btn++) {
        if(is_popover(btnm->ctrl_bits[btn])) return true;
    }
    return false;
}

extern "C" {

// Unlike a plain button this class needs a destructor, since the two arrays are allocated apart
// from the instance.
const lv_obj_class_t lv_btnmatrix_class = {
    &lv_obj_class,
    lv_btnmatrix_constructor,
    lv_btnmatrix_destructor,
    nullptr,
    lv_btnmatrix_event,
    LV_DPI_DEF * 2,
    LV_DPI_DEF,
    LV_OBJ_CLASS_EDITABLE_TRUE,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_btnmatrix_t),
};

lv_obj_t * lv_btnmatrix_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

// Stores the map and computes every button's area. It also serves as the relayout step: other
// functions call it with the current map after a change.
void lv_btnmatrix_set_map(lv_obj_t * obj, const char * map[])
{
    if(obj == nullptr || map == nullptr) return;
    lv_btnmatrix_t * btnm = B(obj);
    // Has to precede the layout, which reads the control bits and writes the areas sized here.
    allocate_btn_areas_and_controls(obj, map);
    btnm->map_p = map;

    // Buttons take the content size, placed at the padding from the outer edge (the border
    // does not move them).
    lv_coord_t pleft = lv_obj_get_style_pad_left(obj, LV_PART_MAIN);
    lv_coord_t ptop = lv_obj_get_style_pad_top(obj, LV_PART_MAIN);
    lv_coord_t prow = lv_obj_get_style_pad_row(obj, LV_PART_MAIN);
    lv_coord_t pcol = lv_obj_get_style_pad_column(obj, LV_PART_MAIN);
    int32_t max_w = lv_obj_get_content_width(obj);
    int32_t max_h = lv_obj_get_content_height(obj);
    int32_t row_cnt = btnm->row_cnt;
    // The gaps are taken out first, so the rows share only what is left.
    int32_t max_h_no_gap = max_h - prow * (row_cnt - 1);

    uint32_t btn_tot_i = 0;
    const char ** map_row = map;
    for(int32_t row = 0; row < row_cnt && btn_tot_i < btnm->btn_cnt; row++) {
        uint32_t unit_cnt = 0;
        uint32_t cnt = 0;
        // The count check matters as well as the terminators, because a failed allocation or the
        // size limit can leave fewer buttons than the map has texts.
        while(!is_end(map_row[cnt]) && !is_break(map_row[cnt]) && btn_tot_i + cnt < btnm->btn_cnt) {
            unit_cnt += btn_width(btnm->ctrl_bits[btn_tot_i + cnt]);
            cnt++;
        }
        bool row_end = is_break(map_row[cnt]);
        if(cnt > 0) {
            // Multiplies before dividing so rounding does not add up: 100 pixels in 3 rows without
            // gaps give 0..32, 33..65 and 66..99.
            lv_coord_t row_y1 = (lv_coord_t)(ptop + (max_h_no_gap * row) / row_cnt + row * prow);
            lv_coord_t row_y2 = (lv_coord_t)(ptop + (max_h_no_gap * (row + 1)) / row_cnt + row * prow - 1);
            int32_t max_w_no_gap = max_w - pcol * (int32_t)(cnt - 1);
            // Gaps wider than the content would otherwise give negative positions.
            if(max_w_no_gap < 0) max_w_no_gap = 0;
            uint32_t row_unit = 0;
            for(uint32_t b = 0; b < cnt; b++, btn_tot_i++) {
                uint32_t u = btn_width(btnm->ctrl_bits[btn_tot_i]);
                // Widths are shares of the row. Units 1, 2, 1 in 220 pixels with gaps of 10 and no
                // padding leave 200 to share, giving 0..49, 60..159 and 170..219.
                int32_t x1 = (max_w_no_gap * (int32_t)row_unit) / (int32_t)unit_cnt + (int32_t)b * pcol + pleft;
                int32_t x2 = (max_w_no_gap * (int32_t)(row_unit + u)) / (int32_t)unit_cnt + (int32_t)b * pcol - 1 + pleft;
                lv_area_set(&btnm->button_areas[btn_tot_i], (lv_coord_t)x1, row_y1, (lv_coord_t)x2, row_y2);
                row_unit += u;
            }
        }
        // The map ended here, so there is no further row to step to.
        if(!row_end) break;
        // Skips the texts and the break. Two breaks in a row make an empty row that still takes
        // its share of the height.
        map_row = &map_row[cnt + 1];
    }

    // Popovers in the top row draw above the object.
    lv_obj_refresh_ext_draw_size(obj);
    lv_obj_invalidate(obj);
}

// The array needs one entry per button and none for line breaks, so the map must be set first. The
// bits are copied, and the layout runs again because they include the widths.
void lv_btnmatrix_set_ctrl_map(lv_obj_t * obj, const lv_btnmatrix_ctrl_t ctrl_map[])
{
    if(obj == nullptr || ctrl_map == nullptr) return;
    lv_btnmatrix_t * btnm = B(obj);
    if(btnm->btn_cnt) memcpy(btnm->ctrl_bits, ctrl_map, sizeof(lv_btnmatrix_ctrl_t) * btnm->btn_cnt);
    lv_btnmatrix_set_map(obj, btnm->map_p);
}

void lv_btnmatrix_set_selected_btn(lv_obj_t * obj, uint16_t btn_id)
{
    if(obj == nullptr) return;
    lv_btnmatrix_t * btnm = B(obj);
    // LV_BTNMATRIX_BTN_NONE is accepted and clears the selection; other indexes out of range are
    // ignored.
    if(btn_id >= btnm->btn_cnt && btn_id != LV_BTNMATRIX_BTN_NONE) return;
    // Done while the old index is still selected, so that a popover's upper half is covered too.
    invalidate_button_area(obj, btnm->btn_id_sel);
    btnm->btn_id_sel = btn_id;
    invalidate_button_area(obj, btn_id);
}

void lv_btnmatrix_set_btn_ctrl(lv_obj_t * obj, uint16_t btn_id, lv_btnmatrix_ctrl_t ctrl)
{
    if(obj == nullptr) return;
    lv_btnmatrix_t * btnm = B(obj);
    if(btn_id >= btnm->btn_cnt) return;
    // Clears the others first so that at most one button is checked in this mode.
    if(btnm->one_check && (ctrl & LV_BTNMATRIX_CTRL_CHECKED)) {
        lv_btnmatrix_clear_btn_ctrl_all(obj, LV_BTNMATRIX_CTRL_CHECKED);
    }
    // Adds to the bits already set. The layout is not run here; widths go through
    // lv_btnmatrix_set_btn_width.
    btnm->ctrl_bits[btn_id] |= ctrl;
    invalidate_button_area(obj, btn_id);
    // Popovers in the top row change how far the object draws beyond its own area.
    if(ctrl & LV_BTNMATRIX_CTRL_POPOVER) lv_obj_refresh_ext_draw_size(obj);
}

// In one-checked mode this can leave no button checked at all.
void lv_btnmatrix_clear_btn_ctrl(lv_obj_t * obj, uint16_t btn_id, lv_btnmatrix_ctrl_t ctrl)
{
    if(obj == nullptr) return;
    lv_btnmatrix_t * btnm = B(obj);
    if(btn_id >= btnm->btn_cnt) return;
    btnm->ctrl_bits[btn_id] &= (lv_btnmatrix_ctrl_t)~ctrl;
    invalidate_button_area(obj, btn_id);
    if(ctrl & LV_BTNMATRIX_CTRL_POPOVER) lv_obj_refresh_ext_draw_size(obj);
}

void lv_btnmatrix_set_btn_ctrl_all(lv_obj_t * obj, lv_btnmatrix_ctrl_t ctrl)
{
    if(obj == nullptr) return;
    // Setting CHECKED in one-checked mode ends with just the last button checked, as each call
    // clears the one before.
    for(uint16_t i = 0; i < B(obj)->btn_cnt; i++) lv_btnmatrix_set_btn_ctrl(obj, i, ctrl);
}

void lv_btnmatrix_clear_btn_ctrl_all(lv_obj_t * obj, lv_btnmatrix_ctrl_t ctrl)
{
    if(obj == nullptr) return;
    for(uint16_t i = 0; i < B(obj)->btn_cnt; i++) lv_btnmatrix_clear_btn_ctrl(obj, i, ctrl);
}

void lv_btnmatrix_set_btn_width(lv_obj_t * obj, uint16_t btn_id, uint8_t width)
{
    if(obj == nullptr) return;
    lv_btnmatrix_t * btnm = B(obj);
    if(btn_id >= btnm->btn_cnt) return;
    // The old width has to be removed first, since OR alone would merge the two numbers.
    btnm->ctrl_bits[btn_id] &= (lv_btnmatrix_ctrl_t)~_LV_BTNMATRIX_WIDTH;
    btnm->ctrl_bits[btn_id] |= (lv_btnmatrix_ctrl_t)(_LV_BTNMATRIX_WIDTH & width);
    // Widths are relative, so the change moves the other buttons in the row as well.
    lv_btnmatrix_set_map(obj, btnm->map_p);
}

void lv_btnmatrix_set_one_checked(lv_obj_t * obj, bool en)
{
    if(obj == nullptr) return;
    B(obj)->one_check = en ? 1 : 0;
    // Runs for both values of en: every check mark is removed except that of button 0, if it had
    // one.
    make_one_button_checked(obj, 0);
}

const char ** lv_btnmatrix_get_map(const lv_obj_t * obj) { return obj ? B(obj)->map_p : nullptr; }

uint16_t lv_btnmatrix_get_selected_btn(const lv_obj_t * obj)
{
    return obj ? B(obj)->btn_id_sel : (uint16_t)LV_BTNMATRIX_BTN_NONE;
}

// Finds the text by counting map entries that are not breaks: in the default map, id 3 is "Btn4"
// at entry 4.
const char * lv_btnmatrix_get_btn_text(const lv_obj_t * obj, uint16_t btn_id)
{
    if(obj == nullptr) return nullptr;
    lv_btnmatrix_t * btnm = B(obj);
    if(btn_id == LV_BTNMATRIX_BTN_NONE || btn_id >= btnm->btn_cnt || btnm->map_p == nullptr) return nullptr;
    uint32_t btn = 0;
    for(uint32_t i = 0; !is_end(btnm->map_p[i]); i++) {
        if(is_break(btnm->map_p[i])) continue;
        if(btn == btn_id) return btnm->map_p[i];
        btn++;
    }
    return nullptr;
}

bool lv_btnmatrix_has_btn_ctrl(lv_obj_t * obj, uint16_t btn_id, lv_btnmatrix_ctrl_t ctrl)
{
    if(obj == nullptr) return false;
    lv_btnmatrix_t * btnm = B(obj);
    if(btn_id >= btnm->btn_cnt) return false;
    // All the requested bits have to be set, not just one of them.
    return (btnm->ctrl_bits[btn_id] & ctrl) == ctrl;
}

bool lv_btnmatrix_get_one_checked(const lv_obj_t * obj) { return obj && B(obj)->one_check; }

} // extern "C"

static void lv_btnmatrix_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_btnmatrix_t * btnm = B(obj);
    btnm->btn_cnt = 0;
    btnm->row_cnt = 0;
    btnm->btn_id_sel = LV_BTNMATRIX_BTN_NONE;
    // The pointers and count must be set before the map, because the allocation step compares the
    // count and frees the old arrays.
    btnm->button_areas = nullptr;
    btnm->ctrl_bits = nullptr;
    btnm->map_p = nullptr;
    btnm->one_check = 0;
    lv_btnmatrix_set_map(obj, lv_btnmatrix_def_map);
}

static void lv_btnmatrix_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_btnmatrix_t * btnm = B(obj);
    // The two arrays belong to the object; the map belongs to whoever set it and is left alone.
    lv_mem_free(btnm->button_areas);
    lv_mem_free(btnm->ctrl_bits);
    btnm->button_areas = nullptr;
    btnm->ctrl_bits = nullptr;
    btnm->btn_cnt = 0;
}

// Draws the visible buttons in index order. Style lookups depend on the object's state, so that
// state is swapped for each button's own while its descriptors are filled, then put back.
static void draw_main(lv_event_t * e)
{
    lv_obj_t * obj = lv_event_get_target(e);
    lv_btnmatrix_t * btnm = B(obj);
    if(btnm->btn_cnt == 0 || btnm->map_p == nullptr) return;
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);

    lv_state_t state_ori = obj->state;
    lv_draw_rect_dsc_t rect_def, rect_act;
    lv_draw_label_dsc_t label_def, label_act;
    obj->state = LV_STATE_DEFAULT;
    // Keeps the borrowed state from starting style transitions.
    obj->skip_trans = 1;
    lv_draw_rect_dsc_init(&rect_def);
    lv_draw_label_dsc_init(&label_def);
    lv_obj_init_draw_rect_dsc(obj, LV_PART_ITEMS, &rect_def);
    lv_obj_init_draw_label_dsc(obj, LV_PART_ITEMS, &label_def);
    obj->skip_trans = 0;
    obj->state = state_ori;

    lv_coord_t ptop = lv_obj_get_style_pad_top(obj, LV_PART_MAIN);
    lv_coord_t pbottom = lv_obj_get_style_pad_bottom(obj, LV_PART_MAIN);
    lv_coord_t pleft = lv_obj_get_style_pad_left(obj, LV_PART_MAIN);
    lv_coord_t pright = lv_obj_get_style_pad_right(obj, LV_PART_MAIN);

    lv_obj_draw_part_dsc_t part_dsc;
    lv_obj_draw_dsc_init(&part_dsc, draw_ctx);
    part_dsc.part = LV_PART_ITEMS;
    part_dsc.class_p = MY_CLASS;
    part_dsc.type = LV_BTNMATRIX_DRAW_PART_BTN;
    part_dsc.rect_dsc = &rect_act;
    part_dsc.label_dsc = &label_act;

    uint32_t txt_i = 0;
    // Two indexes run side by side: btn_i for the arrays, and txt_i for the map, which also steps
    // over breaks.
    for(uint16_t btn_i = 0; btn_i < btnm->btn_cnt; btn_i++, txt_i++) {
        while(is_break(btnm->map_p[txt_i])) txt_i++;
        if(is_end(btnm->map_p[txt_i])) break;
        lv_btnmatrix_ctrl_t ctrl = btnm->ctrl_bits[btn_i];
        // A hidden button keeps its place in the row but gets no drawing and no part events.
        if(is_hidden(ctrl)) continue;

        lv_state_t btn_state = LV_STATE_DEFAULT;
        if(is_checked(ctrl)) btn_state |= LV_STATE_CHECKED;
        // Being disabled outranks the selection, so such a button does not look pressed or
        // focused.
        if(is_inactive(ctrl)) btn_state |= LV_STATE_DISABLED;
        else if(btn_i == btnm->btn_id_sel) {
            // The object's own pressed or focused state shows on the selected button and nowhere
            // else.
            btn_state |= state_ori & (LV_STATE_PRESSED | LV_STATE_FOCUSED | LV_STATE_FOCUS_KEY | LV_STATE_EDITED);
        }

        lv_area_t btn_area = btnm->button_areas[btn_i];
        lv_area_move(&btn_area, obj->coords.x1, obj->coords.y1);

        // Plain buttons reuse the descriptors filled once above. They are copied because a part
        // handler may change them for a single button.
        if(btn_state == LV_STATE_DEFAULT) {
            rect_act = rect_def;
            label_act = label_def;
        }
        else {
            obj->state = btn_state;
            obj->skip_trans = 1;
            lv_draw_rect_dsc_init(&rect_act);
            lv_draw_label_dsc_init(&label_act);
            lv_obj_init_draw_rect_dsc(obj, LV_PART_ITEMS, &rect_act);
            lv_obj_init_draw_label_dsc(obj, LV_PART_ITEMS, &label_act);
            // Restored before the events below, so handlers see the object's real state.
            obj->state = state_ori;
            obj->skip_trans = 0;
        }
        if(ctrl & LV_BTNMATRIX_CTRL_RECOLOR) label_act.flag |= LV_TEXT_FLAG_RECOLOR;
        else label_act.flag &= (lv_text_flag_t)~LV_TEXT_FLAG_RECOLOR;

        part_dsc.draw_area = &btn_area;
        part_dsc.id = btn_i;
        // The descriptors and area are passed by pointer, so a handler's changes take effect in
        // the drawing that follows.
        lv_event_send(obj, LV_EVENT_DRAW_PART_BEGIN, &part_dsc);

        // Internal borders appear just between buttons, so sides lying on the padding edge are
        // removed.
        if(rect_act.border_side & LV_BORDER_SIDE_INTERNAL) {
            lv_border_side_t side = LV_BORDER_SIDE_FULL;
            if(btn_area.x1 == obj->coords.x1 + pleft) side &= (lv_border_side_t)~LV_BORDER_SIDE_LEFT;
            if(btn_area.x2 == obj->coords.x2 - pright) side &= (lv_border_side_t)~LV_BORDER_SIDE_RIGHT;
            if(btn_area.y1 == obj->coords.y1 + ptop) side &= (lv_border_side_t)~LV_BORDER_SIDE_TOP;
            if(btn_area.y2 == obj->coords.y2 - pbottom) side &= (lv_border_side_t)~LV_BORDER_SIDE_BOTTOM;
            rect_act.border_side = side;
        }

        lv_coord_t btn_height = lv_area_get_height(&btn_area);
        bool pop = (btn_state & LV_STATE_PRESSED) && is_popover(ctrl);
        // Doubles the height upwards: a button 40 pixels high becomes 80.
        if(pop) btn_area.y1 = (lv_coord_t)(btn_area.y1 - btn_height);
        lv_draw_rect(draw_ctx, &rect_act, &btn_area);

        const char * txt = btnm->map_p[txt_i];
        lv_point_t txt_size;
        lv_txt_get_size(&txt_size, txt, label_act.font, label_act.letter_space, label_act.line_space,
                        lv_area_get_width(&obj->coords), label_act.flag);
        // Centres the text: a 30-pixel text in an 80-pixel button starts 25 pixels in. The left
        // edge is set first because the right one is derived from it.
        btn_area.x1 = (lv_coord_t)(btn_area.x1 + (lv_area_get_width(&btn_area) - txt_size.x) / 2);
        btn_area.y1 = (lv_coord_t)(btn_area.y1 + (lv_area_get_height(&btn_area) - txt_size.y) / 2);
        btn_area.x2 = (lv_coord_t)(btn_area.x1 + txt_size.x);
        btn_area.y2 = (lv_coord_t)(btn_area.y1 + txt_size.y);
        if(pop) {
            // Moves the label to the middle of the upper half. For a 40-pixel button drawn 80
            // high, that is 20 pixels above the centre.
            btn_area.y1 = (lv_coord_t)(btn_area.y1 - btn_height / 2);
            btn_area.y2 = (lv_coord_t)(btn_area.y2 - btn_height / 2);
        }
        lv_draw_label(draw_ctx, &label_act, &btn_area, txt, nullptr);

        // By now draw_area points to the box of the text, as btn_area was reused for it.
        lv_event_send(obj, LV_EVENT_DRAW_PART_END, &part_dsc);
    }
    obj->skip_trans = 0;
}

static void lv_btnmatrix_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    if(lv_obj_event_base(MY_CLASS, e) != LV_RES_OK) return;
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_target(e);
    lv_btnmatrix_t * btnm = B(obj);

    if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        lv_coord_t * s = static_cast<lv_coord_t *>(lv_event_get_param(e));
        // A popover in the top row sticks out by about one row, so the height of a row is
        // reserved.
        if(has_popovers_in_top_row(obj)) {
            *s = btnm->row_cnt > 0 ? (lv_coord_t)(lv_obj_get_content_height(obj) / btnm->row_cnt) : 0;
        }
        else {
            *s = LV_MAX(*s, lv_obj_calculate_ext_draw_size(obj, LV_PART_ITEMS));
        }
    }
    else if(code == LV_EVENT_STYLE_CHANGED || code == LV_EVENT_SIZE_CHANGED) {
        // Cached areas depend on padding and content size. Passing the same map keeps the control
        // bits.
        lv_btnmatrix_set_map(obj, btnm->map_p);
    }
    else if(code == LV_EVENT_PRESSED) {
        lv_indev_t * indev = static_cast<lv_indev_t *>(lv_event_get_param(e));
        invalidate_button_area(obj, btnm->btn_id_sel);
        lv_indev_type_t type = lv_indev_get_type(lv_indev_get_act());
        // Touch and hardware-button devices choose a button by position; other input types act on
        // the one already selected.
        if(type == LV_INDEV_TYPE_POINTER || type == LV_INDEV_TYPE_BUTTON) {
            lv_point_t p;
            lv_indev_get_point(indev, &p);
            uint16_t btn_pr = get_button_from_point(obj, &p);
            // Cleared first, so pressing a gap or a disabled or hidden button leaves nothing
            // selected.
            btnm->btn_id_sel = LV_BTNMATRIX_BTN_NONE;
            if(btn_pr != LV_BTNMATRIX_BTN_NONE && !is_inactive(btnm->ctrl_bits[btn_pr]) &&
               !is_hidden(btnm->ctrl_bits[btn_pr])) {
                btnm->btn_id_sel = btn_pr;
                invalidate_button_area(obj, btn_pr);
            }
        }
        if(btnm->btn_id_sel != LV_BTNMATRIX_BTN_NONE) {
            lv_btnmatrix_ctrl_t c = btnm->ctrl_bits[btnm->btn_id_sel];
            // Ordinary buttons report at once; click-trigger and popover buttons wait for the
            // release.
            if(!is_click_trig(c) && !is_popover(c) && !is_inactive(c) && !is_hidden(c)) {
                uint32_t b = btnm->btn_id_sel;
                // The object may be deleted in the handler, in which case btnm is no longer valid.
                if(lv_event_send(obj, LV_EVENT_VALUE_CHANGED, &b) != LV_RES_OK) return;
            }
        }
    }
    else if(code == LV_EVENT_PRESSING) {
        lv_indev_t * indev = static_cast<lv_indev_t *>(lv_event_get_param(e));
        lv_indev_type_t type = lv_indev_get_type(lv_indev_get_act());
        if(type != LV_INDEV_TYPE_POINTER && type != LV_INDEV_TYPE_BUTTON) return;
        // A finger that is scrolling must not slide the selection along.
        if(lv_indev_get_scroll_obj(indev) != nullptr) return;
        lv_point_t p;
        lv_indev_get_point(indev, &p);
        uint16_t btn_pr = get_button_from_point(obj, &p);
        // Still on the same button, so sliding within it does not report again.
        if(btn_pr == btnm->btn_id_sel) return;
        invalidate_button_area(obj, btnm->btn_id_sel);
        // Also stores a gap or a disabled button, which is why the later steps test the control
        // bits again.
        btnm->btn_id_sel = btn_pr;
        // A new button starts its own long-press time.
        lv_indev_reset_long_press(indev);
        if(btn_pr != LV_BTNMATRIX_BTN_NONE) {
            lv_btnmatrix_ctrl_t c = btnm->ctrl_bits[btn_pr];
            if(!is_inactive(c) && !is_hidden(c)) {
                invalidate_button_area(obj, btn_pr);
                if(!is_click_trig(c) && !is_popover(c)) {
                    uint32_t b = btn_pr;
                    if(lv_event_send(obj, LV_EVENT_VALUE_CHANGED, &b) != LV_RES_OK) return;
                }
            }
        }
    }
    else if(code == LV_EVENT_RELEASED) {
        uint16_t sel = btnm->btn_id_sel;
        if(sel != LV_BTNMATRIX_BTN_NONE && sel < btnm->btn_cnt) {
            lv_btnmatrix_ctrl_t c = btnm->ctrl_bits[sel];
            if(is_checkable(c) && !is_inactive(c)) {
                // Toggles normally, but in one-checked mode pressing the checked button leaves it
                // checked.
                if(is_checked(c) && !btnm->one_check) btnm->ctrl_bits[sel] &= (lv_btnmatrix_ctrl_t)~LV_BTNMATRIX_CTRL_CHECKED;
                else btnm->ctrl_bits[sel] |= LV_BTNMATRIX_CTRL_CHECKED;
                if(btnm->one_check) make_one_button_checked(obj, sel);
            }
            c = btnm->ctrl_bits[sel];
            // The toggle above comes first, so a handler for these buttons already reads the new
            // checked state.
            if((is_click_trig(c) || is_popover(c)) && !is_inactive(c) && !is_hidden(c)) {
                uint32_t b = sel;
                if(lv_event_send(obj, LV_EVENT_VALUE_CHANGED, &b) != LV_RES_OK) return;
            }
        }
        // Reads the selection again because a handler may have changed it.
        invalidate_button_area(obj, btnm->btn_id_sel);
    }
    else if(code == LV_EVENT_LONG_PRESSED_REPEAT) {
        uint16_t sel = btnm->btn_id_sel;
        if(sel != LV_BTNMATRIX_BTN_NONE && sel < btnm->btn_cnt) {
            lv_btnmatrix_ctrl_t c = btnm->ctrl_bits[sel];
            // Repeats while held, except for buttons that report on release, opt out of repeating,
            // or are disabled or hidden.
            if(!is_no_repeat(c) && !is_inactive(c) && !is_click_trig(c) && !is_hidden(c) && !is_popover(c)) {
                uint32_t b = sel;
                if(lv_event_send(obj, LV_EVENT_VALUE_CHANGED, &b) != LV_RES_OK) return;
            }
        }
    }
    else if(code == LV_EVENT_PRESS_LOST || code == LV_EVENT_DEFOCUSED || code == LV_EVENT_LEAVE) {
        // Redraws the button before the index is lost, so that its pressed look is removed.
        invalidate_button_area(obj, btnm->btn_id_sel);
        btnm->btn_id_sel = LV_BTNMATRIX_BTN_NONE;
    }
    else if(code == LV_EVENT_DRAW_MAIN) {
        draw_main(e);
    }
}
