// Objects: classes, creation and deletion, the base class, and changes of flags, states and the tree.
#include "lv_obj.h"
#include "lv_obj_style.h"
#include "lv_obj_pos.h"
#include "lv_obj_draw.h"
#include "lv_disp.h"
#include "lv_indev.h"
#include "lv_theme.h"
#include "../misc/lv_mem.h"
#include "../misc/lv_async.h"

#include <string.h>

// Builds, changes and destroys the nodes of the object tree. Creation has two steps:
// lv_obj_class_create_obj allocates a zeroed instance and links it to its parent or to the default
// display, then lv_obj_class_init_obj applies the theme and runs the constructors. Deletion
// removes the children first, then the references held by input devices, and at last destructs,
// unlinks and frees the object. An object sits in its parent's children array, or in disp->screens
// when it has no parent, and the count beside each array must change together with it. Changes to
// flags and to the tree mark layouts dirty and invalidate areas, while lv_obj_event turns input
// events into states.
#define MY_CLASS &lv_obj_class

static void lv_obj_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_obj_destructor(const lv_obj_class_t * class_p, lv_obj_t * obj);
static void lv_obj_event(const lv_obj_class_t * class_p, lv_event_t * e);

extern "C" {

// The root of the class chain: its null base class is what ends the recursion in construct. The
// values are positional, so their order must match the struct.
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


/* ---------------- creation ---------------- */

static void construct(lv_obj_t * obj, const lv_obj_class_t * cls)
{
    // The base class goes first, so a derived constructor finds the base fields filled in and may
    // override them.
    if(cls->base_class) construct(obj, cls->base_class);
    if(cls->constructor_cb) cls->constructor_cb(cls, obj);
}

extern "C" {

lv_obj_t * lv_obj_class_create_obj(const lv_obj_class_t * class_p, lv_obj_t * parent)
{
    // Code here treats every instance as an lv_obj_t, so a class with a smaller instance size
    // would lead to writes past the allocation.
    if(class_p == nullptr || class_p->instance_size < sizeof(lv_obj_t)) return nullptr;
    lv_obj_t * obj = static_cast<lv_obj_t *>(lv_mem_alloc(class_p->instance_size));
    if(obj == nullptr) return nullptr;
    // Clears the derived part too. Counts, array pointers and del_async_pending rely on starting
    // at zero.
    memset(obj, 0, class_p->instance_size);
    obj->class_p = class_p;
    obj->parent = parent;
    if(parent == nullptr) {
        lv_disp_t * disp = lv_disp_get_default();
        if(disp == nullptr) {
            lv_mem_free(obj);
            return nullptr;
        }
        // The list grows by one slot. The result goes to a local first, because on failure the old
        // array is still valid and must stay reachable through disp->screens.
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
        // Coordinates are inclusive, hence the minus one: a 320 pixel wide display gives x1 = 0
        // and x2 = 319.
        obj->coords.x2 = (lv_coord_t)(lv_disp_get_hor_res(disp) - 1);
        obj->coords.y2 = (lv_coord_t)(lv_disp_get_ver_res(disp) - 1);
    }
    else {
        // A parent holds at most 65535 children. The limit is tested before the array grows, so a
        // refused child leaves the parent unchanged.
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

// Second step of creation, to be run once the object is linked, since the constructor reads the
// parent's coordinates and padding.
void lv_obj_class_init_obj(lv_obj_t * obj)
{
    if(obj == nullptr) return;
    lv_obj_mark_layout_as_dirty(obj);
    // Theme and constructors may add many styles. Refreshing is held back meanwhile and done once
    // for all parts and properties below.
    lv_obj_enable_style_refresh(false);
    lv_theme_apply(obj);
    construct(obj, obj->class_p);
    lv_obj_enable_style_refresh(true);
    lv_obj_refresh_style(obj, LV_PART_ANY, LV_STYLE_PROP_ANY);
    lv_obj_refresh_self_size(obj);
    lv_obj_t * parent = obj->parent;
    if(parent) {
        // The parent hears of the child after construction is complete, so its handlers can use
        // the child fully. A screen has no parent and skips this.
        lv_event_send(parent, LV_EVENT_CHILD_CHANGED, obj);
        lv_event_send(parent, LV_EVENT_CHILD_CREATED, obj);
        lv_obj_invalidate(obj);
    }
}


lv_obj_t * lv_obj_create(lv_obj_t * parent)
{
    lv_obj_t * obj = lv_obj_class_create_obj(MY_CLASS, parent);
    // A failed allocation needs no test here: the init step returns at once on null, and null goes
    // back to the caller.
    lv_obj_class_init_obj(obj);
    return obj;
}

/* ---------------- flags and states ---------------- */

void lv_obj_add_flag(lv_obj_t * obj, lv_obj_flag_t f)
{
    if(obj == nullptr) return;
    // Taken before the change, to detect whether the object enters or leaves its parent's layout.
    bool was_on_layout = lv_obj_is_layout_positioned(obj);
    // Must come before the flag is set: a hidden object is not visible to invalidation, so its old
    // area would stay on screen.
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
    // Here the object becomes visible only once the flag is cleared, so invalidating comes
    // afterwards.
    if(f & LV_OBJ_FLAG_HIDDEN) lv_obj_invalidate(obj);
    if((was_on_layout != lv_obj_is_layout_positioned(obj)) ||
       (f & (LV_OBJ_FLAG_LAYOUT_1 | LV_OBJ_FLAG_LAYOUT_2 | LV_OBJ_FLAG_HIDDEN | LV_OBJ_FLAG_IGNORE_LAYOUT |
             LV_OBJ_FLAG_FLOATING))) {
        lv_obj_mark_layout_as_dirty(obj);
        if(obj->parent) lv_obj_mark_layout_as_dirty(obj->parent);
    }
}


// Stores the new state before reporting the change, and passes the old one along so the two can be
// compared. An unchanged state reports nothing.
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
    // Bits not named in the argument survive: clearing binary 0010 from 0110 leaves 0100.
    lv_state_t new_state = obj->state & ~state;
    if(obj->state != new_state) set_state(obj, new_state);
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
        // Not in the list, for instance because it was unlinked before, so there is nothing to
        // remove.
        if(i == disp->screen_cnt) return;
        // Closes the gap and keeps the order. With 5 screens and i = 1, the 3 pointers behind it
        // move down one slot.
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
    // An empty array is released and its pointer nulled, so the next child starts from a fresh
    // allocation.
    if(parent->child_cnt == 0) {
        lv_mem_free(parent->children);
        parent->children = nullptr;
    }
}

// Deletes a whole subtree, depth first. It does not tell the parent or redraw anything; lv_obj_del
// does that once, around the outermost call.
static void obj_del_core(lv_obj_t * obj)
{
    if(obj->being_deleted) return;
    // Sent while the children are still in place, so a handler sees the intact subtree.
    lv_res_t res = lv_event_send(obj, LV_EVENT_DELETE, nullptr);
    // The handler deleted the object itself. Its memory may be gone, so nothing of it may be
    // touched from here on.
    if(res == LV_RES_INV) return;
    obj->being_deleted = 1;

    while(obj->child_cnt > 0) {
        // Slot 0 is taken each time, because unlinking a child shifts the next one into it.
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

    // Devices keep plain pointers to objects. They must let go before the memory is freed, or the
    // next read would use a dangling pointer.
    for(lv_indev_t * indev = lv_indev_get_next(nullptr); indev; indev = lv_indev_get_next(indev)) {
        if(indev->proc.types.pointer.act_obj == obj || indev->proc.types.pointer.last_obj == obj) {
            lv_indev_reset(indev, obj);
        }
        if(indev->proc.types.pointer.last_pressed == obj) indev->proc.types.pointer.last_pressed = nullptr;
        if(indev->proc.types.pointer.scroll_obj == obj) indev->proc.types.pointer.scroll_obj = nullptr;
    }
    _lv_indev_forget_obj(obj);

    // The order matters: destructors still need the object's fields, unlinking needs obj->parent
    // or obj->disp, and the free comes last.
    _lv_obj_destruct(obj);
    remove_from_parent(obj);
    lv_mem_free(obj);
}

void lv_obj_del(lv_obj_t * obj)
{
    if(obj == nullptr || obj->being_deleted) return;
    lv_obj_invalidate(obj);
    // Kept in a local, since obj can no longer be read after obj_del_core.
    lv_obj_t * par = obj->parent;
    lv_disp_t * disp = nullptr;
    bool act_scr_del = false;
    if(par == nullptr) {
        disp = obj->disp;
        if(disp == nullptr) return;
        if(disp->act_scr == obj) act_scr_del = true;
        // A screen can be known to its display in several roles. Each matching pointer is dropped
        // before the screen is freed.
        if(disp->prev_scr == obj) disp->prev_scr = nullptr;
        if(disp->scr_to_load == obj) disp->scr_to_load = nullptr;
        if(disp->top_layer == obj) disp->top_layer = nullptr;
        if(disp->sys_layer == obj) disp->sys_layer = nullptr;
    }
    obj_del_core(obj);
    if(par) {
        // By now the child is unlinked, so handlers of the parent see the reduced child count.
        lv_obj_mark_layout_as_dirty(par);
        lv_event_send(par, LV_EVENT_CHILD_CHANGED, nullptr);
        lv_event_send(par, LV_EVENT_CHILD_DELETED, nullptr);
    }
    // Cleared last, so DELETE handlers still find the active screen while it is being taken apart.
    if(act_scr_del) disp->act_scr = nullptr;
}

// Empties the object but keeps it. Every child goes through lv_obj_del, so the parent's child
// events are sent per child and not once for the lot.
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
    // The object may have been deleted while the timer was waiting, and the destructor does not
    // cancel this timer, so validity is tested first.
    if(lv_obj_is_valid(obj)) lv_obj_del(obj);
}

void lv_obj_del_delayed(lv_obj_t * obj, uint32_t delay_ms)
{
    if(obj == nullptr) return;
    lv_timer_t * t = lv_timer_create(del_delayed_cb, delay_ms, obj);
    // A single run makes the timer end by itself. If no timer could be created, the object simply
    // stays.
    if(t) lv_timer_set_repeat_count(t, 1);
}

// Defers the deletion until the asynchronous call runs, which lets an object ask for its own
// removal from inside one of its events.
void lv_obj_del_async(lv_obj_t * obj)
{
    if(obj == nullptr || obj->del_async_pending) return;
    // The flag keeps a second request from being queued and tells the destructor that a call may
    // need cancelling. It stays clear on failure, so the caller can try again.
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

// Moves the object to the end of another parent's children. Screens cannot be moved, and naming
// the current parent does nothing.
void lv_obj_set_parent(lv_obj_t * obj, lv_obj_t * parent)
{
    if(obj == nullptr || parent == nullptr || obj->parent == nullptr || obj->parent == parent) return;
    // Moving an object below itself or its own descendant would form a cycle cut off from the
    // screen.
    if(is_descendant(parent, obj)) return;
    // The one step that can fail comes first, so running out of memory leaves the tree as it was.
    lv_obj_t ** ch =
        static_cast<lv_obj_t **>(lv_mem_realloc(parent->children, sizeof(lv_obj_t *) * (parent->child_cnt + 1)));
    if(ch == nullptr) return;
    parent->children = ch;
    // Marks the area at the old place; the call at the end marks the new one.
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
    // Inherited style properties may differ under the new parent.
    lv_obj_refresh_style(obj, LV_PART_ANY, LV_STYLE_PROP_ANY);
    lv_obj_invalidate(obj);
}

// Exchanges the places of two objects, under one parent or two. Both indexes are read before
// either slot is written, as a later lookup would find the changed arrays.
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
    // Negative values count from the end, then the result is clamped. With 5 children, -1 becomes
    // 4, -9 becomes -4 and then 0, and 8 becomes 4.
    if(index < 0) index += cnt;
    if(index < 0) index = 0;
    if(index >= cnt) index = cnt - 1;
    int32_t old = (int32_t)lv_obj_get_index(obj);
    if(old == index) return;
    // Shifts just the pointers between the two places. From 1 to 3, slots 2 and 3 move down and
    // slot 3 is free; from 3 to 1, slots 1 and 2 move up and slot 1 is free.
    if(old < index) memmove(&parent->children[old], &parent->children[old + 1], (size_t)(index - old) * sizeof(lv_obj_t *));
    else memmove(&parent->children[index + 1], &parent->children[index], (size_t)(old - index) * sizeof(lv_obj_t *));
    parent->children[index] = obj;
    lv_event_send(parent, LV_EVENT_CHILD_CHANGED, nullptr);
    lv_obj_mark_layout_as_dirty(parent);
    lv_obj_invalidate(parent);
}




} // extern "C"

/* ---------------- the base class ---------------- */

static void lv_obj_constructor(const lv_obj_class_t * class_p, lv_obj_t * obj)
{
    LV_UNUSED(class_p);
    lv_obj_t * parent = obj->parent;
    if(parent) {
        // Starts at the parent's content corner with an empty area, as the end lies one before the
        // start. A parent at y1 = 20 with padding 5 gives y1 = 25 and y2 = 24, a height of 0.
        obj->coords.y1 = (lv_coord_t)(parent->coords.y1 + lv_obj_get_style_pad_top(parent, LV_PART_MAIN));
        obj->coords.y2 = (lv_coord_t)(obj->coords.y1 - 1);
        obj->coords.x1 = (lv_coord_t)(parent->coords.x1 + lv_obj_get_style_pad_left(parent, LV_PART_MAIN));
        obj->coords.x2 = (lv_coord_t)(obj->coords.x1 - 1);
    }
    // A plain assignment, so flags set before this constructor are lost. Derived constructors run
    // later and can adjust the defaults.
    obj->flags = LV_OBJ_FLAG_CLICKABLE;
    obj->flags |= LV_OBJ_FLAG_SNAPPABLE;
    // Press lock, scroll chaining and gesture bubbling are left off for screens, which have no
    // parent.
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
    // Lets events still running on this object end with LV_RES_INV, the result that obj_del_core
    // and lv_obj_event test for.
    _lv_event_mark_deleted(obj);
    // Keeps the removal of styles from refreshing an object that is about to vanish.
    lv_obj_enable_style_refresh(false);
    lv_obj_remove_style_all(obj);
    lv_obj_enable_style_refresh(true);
    // After obj_del_core the array is already gone, because removing the last child frees it.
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
    // A queued call would otherwise run later with a pointer to freed memory.
    if(obj->del_async_pending) lv_async_call_cancel(del_async_cb, obj);
}

/* Background, border and outline of the base object, and its cover check. */
static void draw_main(lv_event_t * e)
{
    lv_event_code_t code = lv_event_get_code(e);
    lv_obj_t * obj = lv_event_get_current_target(e);
    if(code == LV_EVENT_COVER_CHECK) {
        lv_cover_check_info_t * info = static_cast<lv_cover_check_info_t *>(lv_event_get_param(e));
        // A masked result is final; this object must not weaken it to a plain cover or not cover.
        if(info->res == LV_COVER_RES_MASKED) return;
        if(lv_obj_get_style_clip_corner(obj, LV_PART_MAIN)) {
            info->res = LV_COVER_RES_MASKED;
            return;
        }
        lv_coord_t r = lv_obj_get_style_radius(obj, LV_PART_MAIN);
        lv_area_t coords = obj->coords;
        // The check uses the drawn size, as the main drawing does. A transform width of 5 turns x
        // from 10..109 into 5..114.
        lv_area_increase(&coords, lv_obj_get_style_transform_width(obj, LV_PART_MAIN),
                         lv_obj_get_style_transform_height(obj, LV_PART_MAIN));
        // Covering means that nothing below can show through: the area lies inside the rounded
        // shape, and background and object are fully opaque with normal blending.
        if(!_lv_area_is_in(info->area, &coords, r) || lv_obj_get_style_bg_opa(obj, LV_PART_MAIN) < LV_OPA_MAX ||
           lv_obj_get_style_blend_mode(obj, LV_PART_MAIN) != LV_BLEND_MODE_NORMAL ||
           lv_obj_get_style_opa(obj, LV_PART_MAIN) < LV_OPA_MAX) {
            info->res = LV_COVER_RES_NOT_COVER;
            return;
        }
        info->res = LV_COVER_RES_COVER;
        return;
    }
    lv_draw_ctx_t * draw_ctx = lv_event_get_draw_ctx(e);
    if(code == LV_EVENT_DRAW_MAIN) {
        lv_draw_rect_dsc_t draw_dsc;
        lv_draw_rect_dsc_init(&draw_dsc);
        // Set before the descriptor is filled, so the border is left out here and drawn over the
        // children in the post pass.
        if(lv_obj_get_style_border_post(obj, LV_PART_MAIN)) draw_dsc.border_post = 1;
        lv_obj_init_draw_rect_dsc(obj, LV_PART_MAIN, &draw_dsc);
        lv_area_t coords = obj->coords;
        lv_area_increase(&coords, lv_obj_get_style_transform_width(obj, LV_PART_MAIN),
                         lv_obj_get_style_transform_height(obj, LV_PART_MAIN));
        lv_obj_draw_part_dsc_t part_dsc;
        lv_obj_draw_dsc_init(&part_dsc, draw_ctx);
        part_dsc.class_p = &lv_obj_class;
        part_dsc.type = LV_OBJ_DRAW_PART_RECTANGLE;
        part_dsc.rect_dsc = &draw_dsc;
        part_dsc.draw_area = &coords;
        part_dsc.part = LV_PART_MAIN;
        // The descriptor points at the local draw_dsc and coords, so a handler can change them
        // before the rectangle is drawn. The pointers hold only during the event.
        lv_event_send(obj, LV_EVENT_DRAW_PART_BEGIN, &part_dsc);
        lv_draw_rect(draw_ctx, &draw_dsc, &coords);
        lv_event_send(obj, LV_EVENT_DRAW_PART_END, &part_dsc);
    }
    else if(code == LV_EVENT_DRAW_POST) {
        if(lv_obj_get_style_border_post(obj, LV_PART_MAIN)) {
            lv_draw_rect_dsc_t draw_dsc;
            lv_draw_rect_dsc_init(&draw_dsc);
            // Set before the filling call so that these parts are skipped: the main pass has drawn
            // them, and a second time would paint over the children.
            draw_dsc.bg_opa = LV_OPA_TRANSP;
            draw_dsc.bg_img_opa = LV_OPA_TRANSP;
            draw_dsc.outline_opa = LV_OPA_TRANSP;
            draw_dsc.shadow_opa = LV_OPA_TRANSP;
            lv_obj_init_draw_rect_dsc(obj, LV_PART_MAIN, &draw_dsc);
            lv_area_t coords = obj->coords;
            lv_obj_draw_part_dsc_t part_dsc;
            lv_obj_draw_dsc_init(&part_dsc, draw_ctx);
            part_dsc.class_p = &lv_obj_class;
            part_dsc.type = LV_OBJ_DRAW_PART_BORDER_POST;
            part_dsc.rect_dsc = &draw_dsc;
            part_dsc.draw_area = &coords;
            part_dsc.part = LV_PART_MAIN;
            lv_event_send(obj, LV_EVENT_DRAW_PART_BEGIN, &part_dsc);
            lv_draw_rect(draw_ctx, &draw_dsc, &coords);
            lv_event_send(obj, LV_EVENT_DRAW_PART_END, &part_dsc);
        }
    }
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
        // A release that ends a scroll must not toggle the object. Without a device in the event
        // there was no scroll to consider.
        if((indev == nullptr || lv_indev_get_scroll_obj(indev) == nullptr) &&
           lv_obj_has_flag(obj, LV_OBJ_FLAG_CHECKABLE)) {
            if(!(lv_obj_get_state(obj) & LV_STATE_CHECKED)) lv_obj_add_state(obj, LV_STATE_CHECKED);
            else lv_obj_clear_state(obj, LV_STATE_CHECKED);
            lv_res_t res = lv_event_send(obj, LV_EVENT_VALUE_CHANGED, nullptr);
            // A handler of the value change may have deleted the object, so it must not be used
            // after this point.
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
        // Edit mode and key focus make no sense without focus, so they end along with it.
        lv_obj_clear_state(obj, LV_STATE_FOCUSED | LV_STATE_EDITED | LV_STATE_FOCUS_KEY);
    }
    else if(code == LV_EVENT_CHILD_CHANGED || code == LV_EVENT_CHILD_DELETED) {
        lv_obj_mark_layout_as_dirty(obj);
    }
    else if(code == LV_EVENT_SIZE_CHANGED) {
        lv_obj_mark_layout_as_dirty(obj);
    }
    else if(code == LV_EVENT_REFR_EXT_DRAW_SIZE) {
        // Reports how far shadow, outline and similar parts reach beyond the coordinates, so that
        // they are included when redrawing.
        lv_coord_t d = lv_obj_calculate_ext_draw_size(obj, LV_PART_MAIN);
        lv_event_set_ext_draw_size(e, d);
    }
    else if(code == LV_EVENT_DRAW_MAIN || code == LV_EVENT_DRAW_POST || code == LV_EVENT_COVER_CHECK) {
        draw_main(e);
    }
}
