// Objects: classes, creation and deletion, flags, states and events.
#include "lv_obj_priv.h"

#include <string.h>

#define MY_CLASS &lv_obj_class

static void lv_obj_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_obj_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_obj_event(const lv_obj_class_t * class_p, lv_event_t * e);

extern "C" {

const lv_obj_class_t lv_obj_class = {
    nullptr,              // base_class
    lv_obj_constructor,   // constructor_cb
    lv_obj_destructor,    // destructor_cb
    nullptr,              // user_data
    lv_obj_event,         // event_cb
    LV_DPI_DEF,           // width_def
    LV_DPI_DEF,           // height_def
    LV_OBJ_CLASS_EDITABLE_FALSE,
    LV_OBJ_CLASS_GROUP_DEF_FALSE,
    sizeof(lv_obj_t),
};

} // extern "C"

static lv_event_t * event_head;
static uint32_t event_last_id = _LV_EVENT_LAST;

/* ---------------- creation ---------------- */

static void construct(lv_obj_t * obj, const lv_obj_class_t * cls)
{
    if(cls->base_class) construct(obj, cls->base_class);
    if(cls->constructor_cb) cls->constructor_cb(cls, obj);
}

extern "C" {

lv_obj_t * lv_obj_class_create_obj(const lv_obj_class_t * class_p, lv_obj_t * parent)
{
    if(class_p == nullptr || class_p->instance_size < sizeof(lv_obj_t)) return nullptr;
    lv_obj_t * obj = static_cast<lv_obj_t *>(lv_mem_alloc(class_p->instance_size));
    if(obj == nullptr) return nullptr;
    memset(obj, 0, class_p->instance_size);
    obj->class_p = class_p;
    obj->parent = parent;
    if(parent == nullptr) {
        lv_disp_t * disp = lv_disp_get_default();
        if(disp == nullptr) {
            lv_mem_free(obj);
            return nullptr;
        }
        lv_obj_t ** scrs =
            static_cast<lv_obj_t **>(lv_mem_realloc(disp->screens, sizeof(lv_obj_t *) * (disp->screen_cnt + 1)));
        if(scrs == nullptr) {
            lv_mem_free(obj);
            return nullptr;
        }
        disp->screens = scrs;
        disp->screens[disp->screen_cnt++] = obj;
        obj->disp = disp;
        obj->coords.x1 = 0;
        obj->coords.y1 = 0;
        obj->coords.x2 = (lv_coord_t)(lv_disp_get_hor_res(disp) - 1);
        obj->coords.y2 = (lv_coord_t)(lv_disp_get_ver_res(disp) - 1);
    }
    else {
        if(parent->child_cnt == 0xFFFF) {
            lv_mem_free(obj);
            return nullptr;
        }
        lv_obj_t ** ch =
            static_cast<lv_obj_t **>(lv_mem_realloc(parent->children, sizeof(lv_obj_t *) * (parent->child_cnt + 1)));
        if(ch == nullptr) {
            lv_mem_free(obj);
            return nullptr;
        }
        parent->children = ch;
        parent->children[parent->child_cnt++] = obj;
    }
    return obj;
}

void lv_obj_class_init_obj(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_obj_mark_layout_as_dirty(obj);
    lv_obj_enable_style_refresh(false);
    lv_theme_apply(obj);
    construct(obj, obj->class_p);
    lv_obj_enable_style_refresh(true);
    lv_obj_refresh_style(obj, LV_PART_ANY, LV_STYLE_PROP_ANY);
    lv_obj_refresh_self_size(obj);
    lv_obj_t * parent = obj->parent;
    if(parent) {
        lv_event_send(parent, LV_EVENT_CHILD_CHANGED, obj);
        lv_event_send(parent, LV_EVENT_CHILD_CREATED, obj);
        lv_obj_invalidate(obj);
    }
}

void _lv_obj_destruct(lv_obj_t * obj)
{
    for(const lv_obj_class_t * c = obj->class_p; c; c = c->base_class) {
        if(c->destructor_cb) c->destructor_cb(c, obj);
    }
}

bool lv_obj_is_editable(lv_obj_t * obj)
{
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

lv_obj_t * lv_obj_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    lv_obj_class_init_obj(obj);
    return obj;
}

/* ---------------- flags and states ---------------- */

void lv_obj_add_flag(lv_obj_t * obj, lv_obj_flag_t f)
{
    if(obj == nullptr) return;
    bool was_on_layout = lv_obj_is_layout_positioned(obj);
    if(f & LV_OBJ_FLAG_HIDDEN) lv_obj_invalidate(obj);
    obj->flags |= f;
    if(f & LV_OBJ_FLAG_HIDDEN) lv_obj_invalidate(obj);
    if((was_on_layout != lv_obj_is_layout_positioned(obj)) ||
       (f & (LV_OBJ_FLAG_LAYOUT_1 | LV_OBJ_FLAG_LAYOUT_2 | LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_IGNORE_LAYOUT |
             LV_OBJ_FLAG_FLOATING))) {
        lv_obj_mark_layout_as_dirty(obj);
        if(obj->parent) lv_obj_mark_layout_as_dirty(obj->parent);
    }
}

void lv_obj_clear_flag(lv_obj_t * obj, lv_obj_flag_t f)
{
    if(obj == nullptr) return;
    bool was_on_layout = lv_obj_is_layout_positioned(obj);
    obj->flags &= ~f;
    if(f & LV_OBJ_FLAG_HIDDEN) lv_obj_invalidate(obj);
    if((was_on_layout != lv_obj_is_layout_positioned(obj)) ||
       (f & (LV_OBJ_FLAG_LAYOUT_1 | LV_OBJ_FLAG_LAYOUT_2 | LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_IGNORE_LAYOUT |
             LV_OBJ_FLAG_FLOATING))) {
        lv_obj_mark_layout_as_dirty(obj);
        if(obj->parent) lv_obj_mark_layout_as_dirty(obj->parent);
    }
}

bool lv_obj_has_flag(const lv_obj_t * obj, lv_obj_flag_t f) { return obj && (obj->flags & f) == f; }

bool lv_obj_has_flag_any(const lv_obj_t * obj, lv_obj_flag_t f) { return obj && (obj->flags & f) != 0; }

static void set_state(lv_obj_t * obj, lv_state_t new_state)
{
    if(obj->state == new_state) return;
    lv_state_t prev = obj->state;
    obj->state = new_state;
    _lv_obj_state_changed(obj, prev, new_state);
}

void lv_obj_add_state(lv_obj_t * obj, lv_state_t state)
{
    if(obj == nullptr) return;
    lv_state_t new_state = obj->state | state;
    if(obj->state != new_state) set_state(obj, new_state);
}

void lv_obj_clear_state(lv_obj_t * obj, lv_state_t state)
{
    if(obj == nullptr) return;
    lv_state_t new_state = obj->state & ~state;
    if(obj->state != new_state) set_state(obj, new_state);
}

lv_state_t lv_obj_get_state(const lv_obj_t * obj) { return obj ? obj->state : 0; }

bool lv_obj_has_state(const lv_obj_t * obj, lv_state_t state) { return obj && (obj->state & state) != 0; }

const lv_obj_class_t * lv_obj_get_class(const lv_obj_t * obj) { return obj ? obj->class_p : nullptr; }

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

lv_coord_t lv_obj_dpx(const lv_obj_t * obj, lv_coord_t n)
{
    return (lv_coord_t)_LV_DPX_CALC(lv_disp_get_dpi(lv_obj_get_disp(obj)), n);
}

/* ---------------- tree ---------------- */

static void remove_from_parent(lv_obj_t * obj)
{
    lv_obj_t * parent = obj->parent;
    if(parent == nullptr) {
        lv_disp_t * disp = obj->disp;
        if(disp == nullptr) return;
        uint32_t i;
        for(i = 0; i < disp->screen_cnt; i++) {
            if(disp->screens[i] == obj) break;
        }
        if(i == disp->screen_cnt) return;
        memmove(&disp->screens[i], &disp->screens[i + 1], (disp->screen_cnt - i - 1) * sizeof(lv_obj_t *));
        disp->screen_cnt--;
        if(disp->screen_cnt == 0) {
            lv_mem_free(disp->screens);
            disp->screens = nullptr;
        }
        return;
    }
    uint32_t i;
    for(i = 0; i < parent->child_cnt; i++) {
        if(parent->children[i] == obj) break;
    }
    if(i == parent->child_cnt) return;
    memmove(&parent->children[i], &parent->children[i + 1], (parent->child_cnt - i - 1) * sizeof(lv_obj_t *));
    parent->child_cnt--;
    if(parent->child_cnt == 0) {
        lv_mem_free(parent->children);
        parent->children = nullptr;
    }
}

static void obj_del_core(lv_obj_t * obj)
{
    if(obj->being_deleted) return;
    lv_res_t res = lv_event_send(obj, LV_EVENT_DELETE, nullptr);
    if(res == LV_RES_INV) return;
    obj->being_deleted = 1;

    while(obj->child_cnt > 0) {
        lv_obj_t * child = obj->children[0];
        if(child->being_deleted) {
            // A child in the middle of its own deletion: unlink it, its own call frees it.
            remove_from_parent(child);
            child->parent = nullptr;
            child->disp = nullptr;
            continue;
        }
        obj_del_core(child);
    }

    for(lv_indev_t * indev = lv_indev_get_next(nullptr); indev; indev = lv_indev_get_next(indev)) {
        if(indev->proc.types.pointer.act_obj == obj || indev->proc.types.pointer.last_obj == obj) {
            lv_indev_reset(indev, obj);
        }
        if(indev->proc.types.pointer.last_pressed == obj) indev->proc.types.pointer.last_pressed = nullptr;
        if(indev->proc.types.pointer.scroll_obj == obj) indev->proc.types.pointer.scroll_obj = nullptr;
    }
    _lv_indev_forget_obj(obj);

    _lv_obj_destruct(obj);
    remove_from_parent(obj);
    lv_mem_free(obj);
}

void lv_obj_del(lv_obj_t * obj)
{
    if(obj == nullptr || obj->being_deleted) return;
    lv_obj_invalidate(obj);
    lv_obj_t * par = obj->parent;
    lv_disp_t * disp = nullptr;
    bool act_scr_del = false;
    if(par == nullptr) {
        disp = obj->disp;
        if(disp == nullptr) return;
        if(disp->act_scr == obj) act_scr_del = true;
        if(disp->prev_scr == obj) disp->prev_scr = nullptr;
        if(disp->scr_to_load == obj) disp->scr_to_load = nullptr;
        if(disp->top_layer == obj) disp->top_layer = nullptr;
        if(disp->sys_layer == obj) disp->sys_layer = nullptr;
    }
    obj_del_core(obj);
    if(par) {
        lv_obj_mark_layout_as_dirty(par);
        lv_event_send(par, LV_EVENT_CHILD_CHANGED, nullptr);
        lv_event_send(par, LV_EVENT_CHILD_DELETED, nullptr);
    }
    if(act_scr_del) disp->act_scr = nullptr;
}

void lv_obj_clean(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_obj_invalidate(obj);
    // Delete from the last child so that the remaining indexes stay valid.
    while(obj->child_cnt > 0) {
        uint32_t before = obj->child_cnt;
        lv_obj_t * child = obj->children[obj->child_cnt - 1];
        lv_obj_del(child);
        if(obj->child_cnt >= before) break; // the child refused to go (deleted inside its DELETE event)
    }
    lv_obj_mark_layout_as_dirty(obj);
}

static void del_async_cb(void * obj) { lv_obj_del(static_cast<lv_obj_t *>(obj)); }

static void del_delayed_cb(lv_timer_t * t)
{
    lv_obj_t * obj = static_cast<lv_obj_t *>(t->user_data);
    if(lv_obj_is_valid(obj)) lv_obj_del(obj);
}

void lv_obj_del_delayed(lv_obj_t * obj, uint32_t delay_ms)
{
    if(obj == nullptr) return;
    lv_timer_t * t = lv_timer_create(del_delayed_cb, delay_ms, obj);
    if(t) lv_timer_set_repeat_count(t, 1);
}

void lv_obj_del_async(lv_obj_t * obj)
{
    if(obj == nullptr || obj->del_async_pending) return;
    if(lv_async_call(del_async_cb, obj) == LV_RES_OK) obj->del_async_pending = 1;
}

// Is `obj` equal to or a descendant of `anc`?
static bool is_descendant(const lv_obj_t * obj, const lv_obj_t * anc)
{
    for(; obj; obj = obj->parent) {
        if(obj == anc) return true;
    }
    return false;
}

void lv_obj_set_parent(lv_obj_t * obj, lv_obj_t * parent)
{
    if(obj == nullptr || parent == nullptr || obj->parent == nullptr || obj->parent == parent) return;
    if(is_descendant(parent, obj)) return;
    lv_obj_t ** ch =
        static_cast<lv_obj_t **>(lv_mem_realloc(parent->children, sizeof(lv_obj_t *) * (parent->child_cnt + 1)));
    if(ch == nullptr) return;
    parent->children = ch;
    lv_obj_invalidate(obj);
    lv_obj_t * old_parent = obj->parent;
    remove_from_parent(obj);
    obj->parent = parent;
    parent->children[parent->child_cnt++] = obj;
    lv_obj_mark_layout_as_dirty(obj);
    lv_obj_mark_layout_as_dirty(old_parent);
    lv_obj_mark_layout_as_dirty(parent);
    lv_event_send(old_parent, LV_EVENT_CHILD_CHANGED, obj);
    lv_event_send(old_parent, LV_EVENT_CHILD_DELETED, nullptr);
    lv_event_send(parent, LV_EVENT_CHILD_CHANGED, obj);
    lv_event_send(parent, LV_EVENT_CHILD_CREATED, nullptr);
    lv_obj_refresh_style(obj, LV_PART_ANY, LV_STYLE_PROP_ANY);
    lv_obj_invalidate(obj);
}

void lv_obj_swap(lv_obj_t * obj1, lv_obj_t * obj2)
{
    if(obj1 == nullptr || obj2 == nullptr || obj1->parent == nullptr || obj2->parent == nullptr) return;
    lv_obj_t * p1 = obj1->parent;
    lv_obj_t * p2 = obj2->parent;
    uint32_t i1 = lv_obj_get_index(obj1), i2 = lv_obj_get_index(obj2);
    p1->children[i1] = obj2;
    p2->children[i2] = obj1;
    obj1->parent = p2;
    obj2->parent = p1;
    lv_obj_mark_layout_as_dirty(p1);
    lv_obj_mark_layout_as_dirty(p2);
    lv_obj_invalidate(p1);
    lv_obj_invalidate(p2);
}

void lv_obj_move_to_index(lv_obj_t * obj, int32_t index)
{
    if(obj == nullptr || obj->parent == nullptr) return;
    lv_obj_t * parent = obj->parent;
    int32_t cnt = parent->child_cnt;
    if(index < 0) index += cnt;
    if(index < 0) index = 0;
    if(index >= cnt) index = cnt - 1;
    int32_t old = (int32_t)lv_obj_get_index(obj);
    if(old == index) return;
    if(old < index) memmove(&parent->children[old], &parent->children[old + 1], (size_t)(index - old) * sizeof(lv_obj_t *));
    else memmove(&parent->children[index + 1], &parent->children[index], (size_t)(old - index) * sizeof(lv_obj_t *));
    parent->children[index] = obj;
    lv_event_send(parent, LV_EVENT_CHILD_CHANGED, nullptr);
    lv_obj_mark_layout_as_dirty(parent);
    lv_obj_invalidate(parent);
}

lv_obj_t * lv_obj_get_screen(const lv_obj_t * obj)
{
    if(obj == nullptr) return nullptr;
    while(obj->parent) obj = obj->parent;
    return const_cast<lv_obj_t *>(obj);
}

lv_disp_t * lv_obj_get_disp(const lv_obj_t * obj)
{
    const lv_obj_t * scr = lv_obj_get_screen(obj);
    if(scr && scr->disp) return scr->disp;
    return lv_disp_get_default();
}

lv_obj_t * lv_obj_get_parent(const lv_obj_t * obj) { return obj ? obj->parent : nullptr; }

lv_obj_t * lv_obj_get_child(const lv_obj_t * obj, int32_t id)
{
    if(obj == nullptr) return nullptr;
    int32_t cnt = obj->child_cnt;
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

static lv_obj_tree_walk_res_t walk_core(lv_obj_t * obj, lv_obj_tree_walk_cb_t cb, void * user_data)
{
    lv_obj_tree_walk_res_t res = LV_OBJ_TREE_WALK_NEXT;
    if(obj) {
        res = cb(obj, user_data);
        if(res == LV_OBJ_TREE_WALK_END) return res;
        if(res == LV_OBJ_TREE_WALK_SKIP_CHILDREN) return LV_OBJ_TREE_WALK_NEXT;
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

/* ---------------- scrolling (settings only) ---------------- */

void lv_obj_set_scrollbar_mode(lv_obj_t * obj, lv_scrollbar_mode_t mode)
{
    if(obj == nullptr || obj->scrollbar_mode == mode) return;
    obj->scrollbar_mode = mode & 3;
    lv_obj_invalidate(obj);
}
void lv_obj_set_scroll_dir(lv_obj_t * obj, lv_dir_t dir)
{
    if(obj) obj->scroll_dir = dir & 0xF;
}
void lv_obj_set_scroll_snap_x(lv_obj_t * obj, lv_scroll_snap_t align) { LV_UNUSED(obj); LV_UNUSED(align); }
void lv_obj_set_scroll_snap_y(lv_obj_t * obj, lv_scroll_snap_t align) { LV_UNUSED(obj); LV_UNUSED(align); }
lv_scrollbar_mode_t lv_obj_get_scrollbar_mode(const lv_obj_t * obj) { return obj ? obj->scrollbar_mode : 0; }
lv_dir_t lv_obj_get_scroll_dir(const lv_obj_t * obj) { return obj ? obj->scroll_dir : 0; }
lv_coord_t lv_obj_get_scroll_x(const lv_obj_t * obj) { return obj ? obj->scroll.x : 0; }
lv_coord_t lv_obj_get_scroll_y(const lv_obj_t * obj) { return obj ? obj->scroll.y : 0; }
lv_coord_t lv_obj_get_scroll_top(lv_obj_t * obj) { return obj ? obj->scroll.y : 0; }
lv_coord_t lv_obj_get_scroll_bottom(lv_obj_t * obj) { LV_UNUSED(obj); return 0; }
lv_coord_t lv_obj_get_scroll_left(lv_obj_t * obj) { return obj ? obj->scroll.x : 0; }
lv_coord_t lv_obj_get_scroll_right(lv_obj_t * obj) { LV_UNUSED(obj); return 0; }
void lv_obj_scroll_by(lv_obj_t * obj, lv_coord_t x, lv_coord_t y, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(x); LV_UNUSED(y); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to(lv_obj_t * obj, lv_coord_t x, lv_coord_t y, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(x); LV_UNUSED(y); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to_x(lv_obj_t * obj, lv_coord_t x, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(x); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to_y(lv_obj_t * obj, lv_coord_t y, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(y); LV_UNUSED(anim_en);
}
void lv_obj_scroll_to_view(lv_obj_t * obj, lv_anim_enable_t anim_en) { LV_UNUSED(obj); LV_UNUSED(anim_en); }
void lv_obj_scroll_to_view_recursive(lv_obj_t * obj, lv_anim_enable_t anim_en)
{
    LV_UNUSED(obj); LV_UNUSED(anim_en);
}
bool lv_obj_is_scrolling(const lv_obj_t * obj) { LV_UNUSED(obj); return false; }
void lv_obj_update_snap(lv_obj_t * obj, lv_anim_enable_t anim_en) { LV_UNUSED(obj); LV_UNUSED(anim_en); }
void lv_obj_readjust_scroll(lv_obj_t * obj, lv_anim_enable_t anim_en) { LV_UNUSED(obj); LV_UNUSED(anim_en); }

/* ---------------- events ---------------- */

static bool event_is_bubbled(lv_event_t * e)
{
    if(e->stop_bubbling) return false;
    switch(e->code) {
        case LV_EVENT_CHILD_CREATED:
        case LV_EVENT_CHILD_DELETED: return true;
        default: break;
    }
    if(!lv_obj_has_flag(e->current_target, LV_OBJ_FLAG_EVENT_BUBBLE)) return false;
    switch(e->code) {
        case LV_EVENT_HIT_TEST:
        case LV_EVENT_COVER_CHECK:
        case LV_EVENT_REFR_EXT_DRAW_SIZE:
        case LV_EVENT_DRAW_MAIN_BEGIN:
        case LV_EVENT_DRAW_MAIN:
        case LV_EVENT_DRAW_MAIN_END:
        case LV_EVENT_DRAW_POST_BEGIN:
        case LV_EVENT_DRAW_POST:
        case LV_EVENT_DRAW_POST_END:
        case LV_EVENT_DRAW_PART_BEGIN:
        case LV_EVENT_DRAW_PART_END:
        case LV_EVENT_REFRESH:
        case LV_EVENT_DELETE:
        case LV_EVENT_CHILD_CREATED:
        case LV_EVENT_CHILD_DELETED:
        case LV_EVENT_CHILD_CHANGED:
        case LV_EVENT_SIZE_CHANGED:
        case LV_EVENT_STYLE_CHANGED:
        case LV_EVENT_GET_SELF_SIZE: return false;
        default: return true;
    }
}

static lv_res_t event_send_core(lv_event_t * e)
{
    lv_indev_t * indev_act = lv_indev_get_act();
    if(indev_act && indev_act->driver->feedback_cb) {
        indev_act->driver->feedback_cb(indev_act->driver, (uint8_t)e->code);
        if(e->stop_processing) return LV_RES_OK;
        if(e->deleted) return LV_RES_INV;
    }

    lv_obj_t * cur = e->current_target;
    // Preprocess callbacks, the class handler, then the normal callbacks.
    for(uint32_t i = 0; i < cur->event_dsc_cnt; i++) {
        lv_event_dsc_t * d = &cur->event_dsc[i];
        if(d->cb && (d->filter & LV_EVENT_PREPROCESS) &&
           (d->filter == (LV_EVENT_ALL | LV_EVENT_PREPROCESS) || (d->filter & ~LV_EVENT_PREPROCESS) == e->code)) {
            e->user_data = d->user_data;
            d->cb(e);
            if(e->stop_processing) return LV_RES_OK;
            if(e->deleted) return LV_RES_INV;
        }
    }

    lv_res_t res = lv_obj_event_base(nullptr, e);

    for(uint32_t i = 0; res == LV_RES_OK && i < cur->event_dsc_cnt; i++) {
        lv_event_dsc_t * d = &cur->event_dsc[i];
        if(d->cb && (d->filter & LV_EVENT_PREPROCESS) == 0 && (d->filter == LV_EVENT_ALL || d->filter == e->code)) {
            e->user_data = d->user_data;
            d->cb(e);
            if(e->stop_processing) return LV_RES_OK;
            if(e->deleted) return LV_RES_INV;
        }
    }

    if(res == LV_RES_OK && cur->parent && event_is_bubbled(e)) {
        e->current_target = cur->parent;
        res = event_send_core(e);
        if(res != LV_RES_OK) return LV_RES_INV;
    }
    return res;
}

lv_res_t lv_event_send(lv_obj_t * obj, lv_event_code_t event_code, void * param)
{
    if(obj == nullptr) return LV_RES_OK;
    lv_event_t e;
    e.target = obj;
    e.current_target = obj;
    e.code = event_code;
    e.user_data = nullptr;
    e.param = param;
    e.deleted = 0;
    e.stop_bubbling = 0;
    e.stop_processing = 0;
    return _lv_event_dispatch(&e);
}

lv_res_t _lv_event_dispatch(lv_event_t * e)
{
    if(e == nullptr || e->target == nullptr) return LV_RES_OK;
    if(e->current_target == nullptr) e->current_target = e->target;
    e->prev = event_head;
    event_head = e;
    lv_res_t res = event_send_core(e);
    event_head = e->prev;
    return res;
}

void _lv_event_deinit(void)
{
    event_head = nullptr;
    event_last_id = _LV_EVENT_LAST;
}

lv_res_t lv_obj_event_base(const lv_obj_class_t * class_p, lv_event_t * e)
{
    const lv_obj_class_t * base = class_p == nullptr ? e->current_target->class_p : class_p->base_class;
    while(base && base->event_cb == nullptr) base = base->base_class;
    if(base == nullptr) return LV_RES_OK;
    e->user_data = nullptr;
    base->event_cb(base, e);
    return e->deleted ? LV_RES_INV : LV_RES_OK;
}

lv_obj_t * lv_event_get_target(lv_event_t * e) { return e->target; }
lv_obj_t * lv_event_get_current_target(lv_event_t * e) { return e->current_target; }
lv_event_code_t lv_event_get_code(lv_event_t * e) { return (lv_event_code_t)(e->code & ~LV_EVENT_PREPROCESS); }
void * lv_event_get_param(lv_event_t * e) { return e->param; }
void * lv_event_get_user_data(lv_event_t * e) { return e->user_data; }
void lv_event_stop_bubbling(lv_event_t * e) { e->stop_bubbling = 1; }
void lv_event_stop_processing(lv_event_t * e) { e->stop_processing = 1; }
uint32_t lv_event_register_id(void) { return event_last_id++; }

void _lv_event_mark_deleted(lv_obj_t * obj)
{
    for(lv_event_t * e = event_head; e; e = e->prev) {
        if(e->current_target == obj || e->target == obj) e->deleted = 1;
    }
}

lv_event_dsc_t * lv_obj_add_event_cb(lv_obj_t * obj, lv_event_cb_t event_cb, lv_event_code_t filter, void * user_data)
{
    if(obj == nullptr || obj->event_dsc_cnt == 255) return nullptr;
    lv_event_dsc_t * d = static_cast<lv_event_dsc_t *>(
        lv_mem_realloc(obj->event_dsc, sizeof(lv_event_dsc_t) * (obj->event_dsc_cnt + 1u)));
    if(d == nullptr) return nullptr;
    obj->event_dsc = d;
    lv_event_dsc_t * n = &d[obj->event_dsc_cnt++];
    n->cb = event_cb;
    n->filter = filter;
    n->user_data = user_data;
    return n;
}

static void remove_dsc_at(lv_obj_t * obj, uint32_t i)
{
    memmove(&obj->event_dsc[i], &obj->event_dsc[i + 1], (obj->event_dsc_cnt - i - 1) * sizeof(lv_event_dsc_t));
    obj->event_dsc_cnt--;
    if(obj->event_dsc_cnt == 0) {
        lv_mem_free(obj->event_dsc);
        obj->event_dsc = nullptr;
    }
}

bool lv_obj_remove_event_cb(lv_obj_t * obj, lv_event_cb_t event_cb)
{
    if(obj == nullptr) return false;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if(event_cb == nullptr || obj->event_dsc[i].cb == event_cb) {
            remove_dsc_at(obj, i);
            return true;
        }
    }
    return false;
}

bool lv_obj_remove_event_cb_with_user_data(lv_obj_t * obj, lv_event_cb_t event_cb, const void * user_data)
{
    if(obj == nullptr) return false;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if((event_cb == nullptr || obj->event_dsc[i].cb == event_cb) && obj->event_dsc[i].user_data == user_data) {
            remove_dsc_at(obj, i);
            return true;
        }
    }
    return false;
}

bool lv_obj_remove_event_dsc(lv_obj_t * obj, lv_event_dsc_t * event_dsc)
{
    if(obj == nullptr) return false;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if(&obj->event_dsc[i] == event_dsc) {
            remove_dsc_at(obj, i);
            return true;
        }
    }
    return false;
}

void * lv_obj_get_event_user_data(lv_obj_t * obj, lv_event_cb_t event_cb)
{
    if(obj == nullptr) return nullptr;
    for(uint32_t i = 0; i < obj->event_dsc_cnt; i++) {
        if(obj->event_dsc[i].cb == event_cb) return obj->event_dsc[i].user_data;
    }
    return nullptr;
}

lv_indev_t * lv_event_get_indev(lv_event_t * e)
{
    switch(e->code) {
        case LV_EVENT_PRESSED:
        case LV_EVENT_PRESSING:
        case LV_EVENT_PRESS_LOST:
        case LV_EVENT_SHORT_CLICKED:
        case LV_EVENT_LONG_PRESSED:
        case LV_EVENT_LONG_PRESSED_REPEAT:
        case LV_EVENT_CLICKED:
        case LV_EVENT_RELEASED:
        case LV_EVENT_SCROLL_BEGIN:
        case LV_EVENT_SCROLL_END:
        case LV_EVENT_SCROLL:
        case LV_EVENT_GESTURE:
        case LV_EVENT_KEY:
        case LV_EVENT_FOCUSED:
        case LV_EVENT_DEFOCUSED:
        case LV_EVENT_LEAVE: return static_cast<lv_indev_t *>(e->param);
        default: return nullptr;
    }
}

lv_obj_draw_part_dsc_t * lv_event_get_draw_part_dsc(lv_event_t * e)
{
    if(e->code == LV_EVENT_DRAW_PART_BEGIN || e->code == LV_EVENT_DRAW_PART_END)
        return static_cast<lv_obj_draw_part_dsc_t *>(e->param);
    return nullptr;
}

lv_draw_ctx_t * lv_event_get_draw_ctx(lv_event_t * e)
{
    switch(e->code) {
        case LV_EVENT_DRAW_MAIN:
        case LV_EVENT_DRAW_MAIN_BEGIN:
        case LV_EVENT_DRAW_MAIN_END:
        case LV_EVENT_DRAW_POST:
        case LV_EVENT_DRAW_POST_BEGIN:
        case LV_EVENT_DRAW_POST_END: return static_cast<lv_draw_ctx_t *>(e->param);
        default: return nullptr;
    }
}

const lv_area_t * lv_event_get_old_size(lv_event_t * e)
{
    return e->code == LV_EVENT_SIZE_CHANGED ? static_cast<const lv_area_t *>(e->param) : nullptr;
}

uint32_t lv_event_get_key(lv_event_t * e)
{
    if(e->code == LV_EVENT_KEY && e->param) return *static_cast<uint32_t *>(e->param);
    return 0;
}

void lv_event_set_ext_draw_size(lv_event_t * e, lv_coord_t size)
{
    if(e->code != LV_EVENT_REFR_EXT_DRAW_SIZE || e->param == nullptr) return;
    lv_coord_t * cur = static_cast<lv_coord_t *>(e->param);
    *cur = LV_MAX(*cur, size);
}

lv_point_t * lv_event_get_self_size_info(lv_event_t * e)
{
    return e->code == LV_EVENT_GET_SELF_SIZE ? static_cast<lv_point_t *>(e->param) : nullptr;
}

lv_hit_test_info_t * lv_event_get_hit_test_info(lv_event_t * e)
{
    return e->code == LV_EVENT_HIT_TEST ? static_cast<lv_hit_test_info_t *>(e->param) : nullptr;
}

const lv_area_t * lv_event_get_cover_area(lv_event_t * e)
{
    if(e->code != LV_EVENT_COVER_CHECK) return nullptr;
    return static_cast<lv_cover_check_info_t *>(e->param)->area;
}

void lv_event_set_cover_res(lv_event_t * e, lv_cover_res_t res)
{
    if(e->code != LV_EVENT_COVER_CHECK) return;
    lv_cover_check_info_t * p = static_cast<lv_cover_check_info_t *>(e->param);
    if(res > p->res) p->res = res;
}

} // extern "C"

/* ---------------- the base class ---------------- */

static void lv_obj_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_obj_t * parent = obj->parent;
    if(parent) {
        obj->coords.y1 = (lv_coord_t)(parent->coords.y1 + lv_obj_get_style_pad_top(parent, LV_PART_MAIN));
        obj->coords.y2 = (lv_coord_t)(obj->coords.y1 - 1);
        obj->coords.x1 = (lv_coord_t)(parent->coords.x1 + lv_obj_get_style_pad_left(parent, LV_PART_MAIN));
        obj->coords.x2 = (lv_coord_t)(obj->coords.x1 - 1);
    }
    obj->flags = LV_OBJ_FLAG_CLICKABLE;
    obj->flags |= LV_OBJ_FLAG_SNAPPABLE;
    if(parent) obj->flags |= LV_OBJ_FLAG_PRESS_LOCK;
    if(parent) obj->flags |= LV_OBJ_FLAG_SCROLL_CHAIN;
    obj->flags |= LV_OBJ_FLAG_CLICK_FOCUSABLE;
    obj->flags |= LV_OBJ_FLAG_SCROLLABLE;
    obj->flags |= LV_OBJ_FLAG_SCROLL_ELASTIC;
    obj->flags |= LV_OBJ_FLAG_SCROLL_MOMENTUM;
    obj->flags |= LV_OBJ_FLAG_SCROLL_WITH_ARROW;
    if(parent) obj->flags |= LV_OBJ_FLAG_GESTURE_BUBBLE;
    obj->scrollbar_mode = LV_SCROLLBAR_MODE_AUTO;
    obj->scroll_dir = LV_DIR_ALL;
}

static void lv_obj_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    _lv_event_mark_deleted(obj);
    lv_obj_enable_style_refresh(false);
    lv_obj_remove_style_all(obj);
    lv_obj_enable_style_refresh(true);
    if(obj->children) {
        lv_mem_free(obj->children);
        obj->children = nullptr;
        obj->child_cnt = 0;
    }
    if(obj->event_dsc) {
        lv_mem_free(obj->event_dsc);
        obj->event_dsc = nullptr;
        obj->event_dsc_cnt = 0;
    }
    if(obj->del_async_pending) lv_async_call_cancel(del_async_cb, obj);
}

static void lv_obj_event(const lv_obj_class_t * class_p, lv_event_t * e)
{
    LV_UNUSED(class_p);
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_current_target(e);
    if(code == LV_EVENT_PRESSED) {
        lv_obj_add_state(obj, LV_STATE_PRESSED);
    }
    else if(code == LV_EVENT_RELEASED) {
        lv_obj_clear_state(obj, LV_STATE_PRESSED);
        lv_indev_t * indev = static_cast<lv_indev_t *>(lv_event_get_param(e));
        if((indev == nullptr || lv_indev_get_scroll_obj(indev) == nullptr) &&
           lv_obj_has_flag(obj, LV_OBJ_FLAG_CHECKABLE)) {
            if(!(lv_obj_get_state(obj) & LV_STATE_CHECKED)) lv_obj_add_state(obj, LV_STATE_CHECKED);
            else lv_obj_clear_state(obj, LV_STATE_CHECKED);
            lv_res_t res = lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
            if(res != LV_RES_OK) return;
        }
    }
    else if(code == LV_EVENT_PRESS_LOST) {
        lv_obj_clear_state(obj, LV_STATE_PRESSED);
    }
    else if(code == LV_EVENT_FOCUSED) {
        lv_obj_add_state(obj, LV_STATE_FOCUSED);
    }
    else if(code == LV_EVENT_DEFOCUSED) {
        lv_obj_clear_state(obj, LV_STATE_FOCUSED | LV_STATE_EDITED | LV_STATE_FOCUS_KEY);
    }
    else if(code == LV_EVENT_CHILD_CHANGED || code == LV_EVENT_CHILD_DELETED) {
        lv_obj_mark_layout_as_dirty(obj);
    }
    else if(code == LV_EVENT_SIZE_CHANGED) {
        lv_obj_mark_layout_as_dirty(obj);
    }
    else if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        lv_coord_t d = lv_obj_calculate_ext_draw_size(obj, LV_PART_MAIN);
        lv_event_set_ext_draw_size(e, d);
    }
    else if(code == LV_EVENT_DRAW_MAIN || code == LV_EVENT_DRAW_POST || code == LV_EVENT_COVER_CHECK) {
        _lv_obj_draw_main(e);
    }
}
