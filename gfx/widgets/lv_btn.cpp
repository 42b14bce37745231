// Button widget: a base object with button styling and no scrolling.
#include "../lvgl.h"

// Makes a container that differs from the base object only in its class entry and two flags: it
// does not scroll, is scrolled into view on focus, takes its size from its content and joins the
// default group.
static void lv_btn_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_obj_clear_flag(obj, LV_OBJ_FLAG_SCROLLABLE);
    lv_obj_add_flag(obj, LV_OBJ_FLAG_SCROLL_ON_FOCUS);
}

extern "C" {

const lv_obj_class_t lv_btn_class = {
    &lv_obj_class,
    lv_btn_constructor,
    nullptr,
    nullptr,
    nullptr,
    LV_SIZE_CONTENT,
    LV_SIZE_CONTENT,
    LV_OBJ_CLASS_EDITABLE_INHERIT,
    LV_OBJ_CLASS_GROUP_DEF_TRUE,
    sizeof(lv_btn_t),
};

lv_obj_t * lv_btn_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(&lv_btn_class, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

} // extern "C"
