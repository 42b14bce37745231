// Objects: what their tree, classes, flags and states answer, without changing anything.
#include "lv_obj.h"
#include "lv_disp.h"

extern "C" {

// Answers questions about objects by following their links: class_p and base_class for the type,
// parent and children for the tree, plus the flag and state bits. Class questions start at the
// object's own class and move towards the base. Many of the queries accept a null object and
// return a neutral answer such as false, 0 or nullptr. The destructor run and the tree walk differ
// from the rest, as they hand control to callbacks.
void _lv_obj_destruct(lv_obj_t * obj)
{
    // Goes from the object's own class to its base, the order of C++ destructors, so a derived
    // class can still use what its base set up.
    for(const lv_obj_class_t * c = obj->class_p; c; c = c->base_class) {
        if(c->destructor_cb) c->destructor_cb(c, obj);
    }
}

bool lv_obj_is_editable(lv_obj_t * obj)
{
    // The first class with a setting other than INHERIT decides, so a derived class can overrule
    // its base in both directions. If the whole chain inherits, the answer is false.
    for(const lv_obj_class_t * c = obj->class_p; c; c = c->base_class) {
        if(c->editable != LV_OBJ_CLASS_EDITABLE_INHERIT) return c->editable == LV_OBJ_CLASS_EDITABLE_TRUE;
    }
    return false;
}

bool lv_obj_is_group_def(lv_obj_t * obj)
{
    for(const lv_obj_class_t * c = obj->class_p; c; c = c->base_class) {
        if(c->group_def != LV_OBJ_CLASS_GROUP_DEF_INHERIT) return c->group_def == LV_OBJ_CLASS_GROUP_DEF_TRUE;
    }
    return false;
}

// Every bit of f must be set. With two flags combined and only one of them set the answer is
// false, whereas lv_obj_has_flag_any gives true.
bool lv_obj_has_flag(const lv_obj_t * obj, lv_obj_flag_t f) { return obj && (obj->flags & f) == f; }

bool lv_obj_has_flag_any(const lv_obj_t * obj, lv_obj_flag_t f) { return obj && (obj->flags & f) != 0; }

lv_state_t lv_obj_get_state(const lv_obj_t * obj) { return obj ? obj->state : 0; }

// One matching bit is enough. A state of 0 has no bits to match and therefore gives false, even
// for an object without any state.
bool lv_obj_has_state(const lv_obj_t * obj, lv_state_t state) { return obj && (obj->state & state) != 0; }

const lv_obj_class_t * lv_obj_get_class(const lv_obj_t * obj) { return obj ? obj->class_p : nullptr; }

// Compares the object's own class only; use lv_obj_has_class to accept derived classes too.
bool lv_obj_check_type(const lv_obj_t * obj, const lv_obj_class_t * class_p)
{
    return obj && obj->class_p == class_p;
}

bool lv_obj_has_class(const lv_obj_t * obj, const lv_obj_class_t * class_p)
{
    if(obj == nullptr) return false;
    for(const lv_obj_class_t * c = obj->class_p; c; c = c->base_class) {
        if(c == class_p) return true;
    }
    return false;
}

bool lv_obj_is_valid(const lv_obj_t * obj) { return obj != nullptr && _lv_disp_obj_exists(obj); }

void * lv_obj_get_group(const lv_obj_t * obj)
{
    LV_UNUSED(obj);
    return nullptr;
}

void lv_obj_allocate_spec_attr(lv_obj_t * obj) { LV_UNUSED(obj); }

// Scales n by the DPI of the object's display. A null object ends up at the default display
// through lv_obj_get_disp.
lv_coord_t lv_obj_dpx(const lv_obj_t * obj, lv_coord_t n)
{
    return (lv_coord_t)_LV_DPX_CALC(lv_disp_get_dpi(lv_obj_get_disp(obj)), n);
}

lv_obj_t * lv_obj_get_screen(const lv_obj_t * obj)
{
    if(obj == nullptr) return nullptr;
    while(obj->parent) obj = obj->parent;
    // An object without a parent is its own screen. The cast only removes the const that the loop
    // variable needed.
    return const_cast<lv_obj_t *>(obj);
}

lv_disp_t * lv_obj_get_disp(const lv_obj_t * obj)
{
    const lv_obj_t * scr = lv_obj_get_screen(obj);
    // Only the root of a tree is asked for its display, so child objects need no display pointer
    // of their own.
    if(scr && scr->disp) return scr->disp;
    return lv_disp_get_default();
}

lv_obj_t * lv_obj_get_parent(const lv_obj_t * obj) { return obj ? obj->parent : nullptr; }

lv_obj_t * lv_obj_get_child(const lv_obj_t * obj, int32_t id)
{
    if(obj == nullptr) return nullptr;
    int32_t cnt = obj->child_cnt;
    // Negative ids count from the end: with 3 children, -1 becomes 2 and -3 becomes 0, while -4
    // becomes -1 and is refused by the next test.
    if(id < 0) id += cnt;
    if(id < 0 || id >= cnt) return nullptr;
    return obj->children[id];
}

uint32_t lv_obj_get_child_cnt(const lv_obj_t * obj) { return obj ? obj->child_cnt : 0; }

uint32_t lv_obj_get_index(const lv_obj_t * obj)
{
    if(obj == nullptr || obj->parent == nullptr) return 0xFFFFFFFF;
    for(uint32_t i = 0; i < obj->parent->child_cnt; i++) {
        if(obj->parent->children[i] == obj) return i;
    }
    return 0xFFFFFFFF;
}

// Visits the parent before its children, depth first. END travels up through every level and stops
// the walk; a null obj starts at the screens of all displays.
static lv_obj_tree_walk_res_t walk_core(lv_obj_t * obj, lv_obj_tree_walk_cb_t cb, void * user_data)
{
    lv_obj_tree_walk_res_t res = LV_OBJ_TREE_WALK_NEXT;
    if(obj) {
        res = cb(obj, user_data);
        if(res == LV_OBJ_TREE_WALK_END) return res;
        // Turned into NEXT, because the caller should leave out this subtree only and go on with
        // the next sibling.
        if(res == LV_OBJ_TREE_WALK_SKIP_CHILDREN) return LV_OBJ_TREE_WALK_NEXT;
        // The object is read again here after its callback, so a callback that returns NEXT must
        // leave it alive.
        for(uint32_t i = 0; i < obj->child_cnt; i++) {
            res = walk_core(obj->children[i], cb, user_data);
            if(res == LV_OBJ_TREE_WALK_END) return res;
        }
        return LV_OBJ_TREE_WALK_NEXT;
    }
    lv_disp_t * disp = lv_disp_get_next(nullptr);
    for(; disp; disp = lv_disp_get_next(disp)) {
        for(uint32_t i = 0; i < disp->screen_cnt; i++) {
            res = walk_core(disp->screens[i], cb, user_data);
            if(res == LV_OBJ_TREE_WALK_END) return res;
        }
    }
    return LV_OBJ_TREE_WALK_NEXT;
}

void lv_obj_tree_walk(lv_obj_t * start_obj, lv_obj_tree_walk_cb_t cb, void * user_data)
{
    if(cb == nullptr) return;
    walk_core(start_obj, cb, user_data);
}

lv_coord_t _lv_obj_get_ext_draw_size(const lv_obj_t * obj) { return obj ? obj->ext_draw_size : 0; }

} // extern "C"
