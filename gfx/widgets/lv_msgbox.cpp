// Message box widget: a flex-wrapped card with title, close button, content and buttons.
#include "../lvgl.h"

#include <string.h>

static inline lv_msgbox_t * M(lv_obj_t * obj) { return reinterpret_cast<lv_msgbox_t *>(obj); }

extern "C" {

const lv_obj_class_t lv_msgbox_class = {
    &lv_obj_class,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    LV_DPI_DEF * 2,
    LV_SIZE_CONTENT,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_msgbox_t),
};

const lv_obj_class_t lv_msgbox_content_class = {
    &lv_obj_class,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    LV_PCT(100),
    LV_SIZE_CONTENT,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_obj_t),
};

const lv_obj_class_t lv_msgbox_backdrop_class = {
    &lv_obj_class,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    LV_PCT(100),
    LV_PCT(100),
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_INHERIT,
    sizeof(lv_obj_t),
};

} // extern "C"

static void close_click_event_cb(lv_event_t * e)
{
    lv_obj_t * btn = lv_event_get_target(e);
    lv_msgbox_close(lv_obj_get_parent(btn));
}

static lv_obj_t * create_of(const lv_obj_class_t * cls, lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(cls, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

extern "C" {

lv_obj_t * lv_msgbox_create(lv_obj_t * parent, const char * title, const char * txt, const char * btn_txts[],
                            bool add_close_btn)
{
    bool auto_parent = false;
    if(parent == nullptr) {
        lv_obj_t * top = lv_layer_top();
        if(top == nullptr) return nullptr;
        parent = create_of(&lv_msgbox_backdrop_class, top);
        if(parent == nullptr) return nullptr;
        auto_parent = true;
        lv_obj_clear_flag(parent, LV_OBJ_FLAG_IGNORE_LAYOUT);
        lv_obj_set_size(parent, LV_PCT(100), LV_PCT(100));
    }

    lv_obj_t * obj = create_of(&lv_msgbox_class, parent);
    if(obj == nullptr) {
        if(auto_parent) lv_obj_del(parent);
        return nullptr;
    }
    lv_msgbox_t * mbox = M(obj);
    bool ok = true;
    if(auto_parent) lv_obj_add_flag(obj, LV_MSGBOX_FLAG_AUTO_PARENT);

    lv_obj_set_layout(obj, LV_LAYOUT_FLEX);
    lv_obj_set_flex_flow(obj, LV_FLEX_FLOW_ROW_WRAP);

    bool has_title = title && title[0] != '\0';
    // With a close button an empty title still pushes the button to the right.
    if(add_close_btn || has_title) {
        mbox->title = lv_label_create(obj);
        if(mbox->title) {
            lv_label_set_text(mbox->title, has_title ? title : "");
            lv_label_set_long_mode(mbox->title, LV_LABEL_LONG_SCROLL_CIRCULAR);
            if(add_close_btn) lv_obj_set_flex_grow(mbox->title, 1);
            else lv_obj_set_width(mbox->title, LV_PCT(100));
        }
        else ok = false;
    }

    if(ok && add_close_btn) {
        mbox->close_btn = lv_btn_create(obj);
        lv_obj_t * label = mbox->close_btn ? lv_label_create(mbox->close_btn) : nullptr;
        if(label && lv_obj_add_event_cb(mbox->close_btn, close_click_event_cb, LV_EVENT_CLICKED, nullptr)) {
            lv_obj_set_ext_click_area(mbox->close_btn, (lv_coord_t)LV_DPX(10));
            lv_label_set_text(label, LV_SYMBOL_CLOSE);
            const lv_font_t * font = lv_obj_get_style_text_font(mbox->close_btn, LV_PART_MAIN);
            lv_coord_t size = (lv_coord_t)(lv_font_get_line_height(font) + LV_DPX(10));
            lv_obj_set_size(mbox->close_btn, size, size);
            lv_obj_align(label, LV_ALIGN_CENTER, 0, 0);
        }
        else ok = false;
    }

    if(ok) {
        mbox->content = create_of(&lv_msgbox_content_class, obj);
        if(mbox->content == nullptr) ok = false;
    }

    if(ok && txt && txt[0] != '\0') {
        mbox->text = lv_label_create(mbox->content);
        if(mbox->text) {
            lv_label_set_text(mbox->text, txt);
            lv_label_set_long_mode(mbox->text, LV_LABEL_LONG_WRAP);
            lv_obj_set_width(mbox->text, lv_pct(100));
        }
        else ok = false;
    }

    if(ok && btn_txts) {
        mbox->btns = lv_btnmatrix_create(obj);
        if(mbox->btns) {
            lv_btnmatrix_set_map(mbox->btns, btn_txts);
            lv_btnmatrix_set_btn_ctrl_all(mbox->btns, LV_BTNMATRIX_CTRL_CLICK_TRIG | LV_BTNMATRIX_CTRL_NO_REPEAT);
            uint32_t btn_cnt = 0;
            while(btn_txts[btn_cnt] && btn_txts[btn_cnt][0] != '\0') btn_cnt++;
            const lv_font_t * font = lv_obj_get_style_text_font(mbox->btns, LV_PART_ITEMS);
            lv_coord_t btn_h = (lv_coord_t)(lv_font_get_line_height(font) + LV_DPI_DEF / 10);
            lv_obj_set_size(mbox->btns, (lv_coord_t)LV_MIN(btn_cnt * (2 * LV_DPI_DEF / 3), (uint32_t)LV_COORD_MAX),
                            btn_h);
            lv_obj_set_style_max_width(mbox->btns, lv_pct(100), 0);
            // Button events reach the box too.
            lv_obj_add_flag(mbox->btns, LV_OBJ_FLAG_EVENT_BUBBLE);
        }
        else ok = false;
    }

    if(!ok) {
        if(auto_parent) lv_obj_del(parent);
        else lv_obj_del(obj);
        return nullptr;
    }
    return obj;
}

lv_obj_t * lv_msgbox_get_title(lv_obj_t * obj) { return obj ? M(obj)->title : nullptr; }
lv_obj_t * lv_msgbox_get_close_btn(lv_obj_t * obj) { return obj ? M(obj)->close_btn : nullptr; }
lv_obj_t * lv_msgbox_get_text(lv_obj_t * obj) { return obj ? M(obj)->text : nullptr; }
lv_obj_t * lv_msgbox_get_content(lv_obj_t * obj) { return obj ? M(obj)->content : nullptr; }
lv_obj_t * lv_msgbox_get_btns(lv_obj_t * obj) { return obj ? M(obj)->btns : nullptr; }

uint16_t lv_msgbox_get_active_btn(lv_obj_t * obj)
{
    lv_obj_t * btns = lv_msgbox_get_btns(obj);
    if(btns == nullptr) return LV_BTNMATRIX_BTN_NONE;
    return lv_btnmatrix_get_selected_btn(btns);
}

const char * lv_msgbox_get_active_btn_text(lv_obj_t * obj)
{
    lv_obj_t * btns = lv_msgbox_get_btns(obj);
    if(btns == nullptr) return nullptr;
    return lv_btnmatrix_get_btn_text(btns, lv_btnmatrix_get_selected_btn(btns));
}

void lv_msgbox_close(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    if(lv_obj_has_flag(obj, LV_MSGBOX_FLAG_AUTO_PARENT)) lv_obj_del(lv_obj_get_parent(obj));
    else lv_obj_del(obj);
}

void lv_msgbox_close_async(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    if(lv_obj_has_flag(obj, LV_MSGBOX_FLAG_AUTO_PARENT)) lv_obj_del_async(lv_obj_get_parent(obj));
    else lv_obj_del_async(obj);
}

} // extern "C"
