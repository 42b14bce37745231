/* Input devices: the pointer. */
#ifndef LV_INDEV_H
#define LV_INDEV_H

#include "../misc/lv_types.h"
#include "../misc/lv_area.h"
#include "../misc/lv_timer.h"
#include "lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Gives the interface through which input devices are read and tracked. A driver descriptor holds
   the callbacks and thresholds, its read_cb fills an lv_indev_data_t with one sample, and
   lv_indev_t joins that driver to the run-time state in proc: the press state, the timestamps and
   the objects the pointer is acting on. A driver goes through lv_indev_drv_init before it is
   registered, and registered devices are then walked with lv_indev_get_next. */
#define LV_INDEV_DEF_SCROLL_LIMIT 10
#define LV_INDEV_DEF_SCROLL_THROW 10
#define LV_INDEV_DEF_LONG_PRESS_TIME 400
#define LV_INDEV_DEF_LONG_PRESS_REP_TIME 100
#define LV_INDEV_DEF_GESTURE_LIMIT 50
#define LV_INDEV_DEF_GESTURE_MIN_VELOCITY 3

struct _lv_disp_t;
struct _lv_indev_t;
struct _lv_indev_drv_t;

typedef enum {
    LV_INDEV_TYPE_NONE,
    LV_INDEV_TYPE_POINTER,
    LV_INDEV_TYPE_KEYPAD,
    LV_INDEV_TYPE_BUTTON,
    LV_INDEV_TYPE_ENCODER,
} lv_indev_type_t;

typedef enum {
    /* Zero on purpose of order: cleared memory reads as a released device. */
    LV_INDEV_STATE_RELEASED = 0,
    LV_INDEV_STATE_PRESSED,
} lv_indev_state_t;

/* One sample from read_cb. The device type decides which fields count: point for a pointer, key
   for a keypad, btn_id for a button, enc_diff for an encoder. */
typedef struct {
    lv_point_t point;
    uint32_t key;
    uint32_t btn_id;
    int16_t enc_diff;
    lv_indev_state_t state;
    /* Set by read_cb while it still holds buffered samples, so that it is called again in the same
       pass. */
    bool continue_reading;
} lv_indev_data_t;

typedef struct _lv_indev_drv_t {
    lv_indev_type_t type;
    /* Gets its own driver, so one function can serve several devices and tell them apart by
       user_data. */
    void (*read_cb)(struct _lv_indev_drv_t * indev_drv, lv_indev_data_t * data);
    void (*feedback_cb)(struct _lv_indev_drv_t *, uint8_t);
    void * user_data;
    struct _lv_disp_t * disp;
    lv_timer_t * read_timer;
    /* These four fields have 8 bits, so values must stay within 255: 300 would be stored as 44.
       The two long press times below have 16 bits. */
    uint8_t scroll_limit;
    uint8_t scroll_throw;
    uint8_t gesture_min_velocity;
    uint8_t gesture_limit;
    uint16_t long_press_time;
    uint16_t long_press_repeat_time;
} lv_indev_drv_t;

typedef struct _lv_indev_proc_t {
    lv_indev_state_t state;
    uint8_t long_pr_sent : 1;
    uint8_t reset_query : 1;
    uint8_t disabled : 1;
    uint8_t wait_until_release : 1;
    /* The pointer struct is the sole member, so its fields can be read without testing the driver
       type, as obj_del_core does. */
    union {
        struct {
        lv_point_t act_point;
        lv_point_t last_point;
        lv_point_t last_raw_point;
        lv_point_t vect;
        lv_point_t scroll_sum;
        lv_point_t scroll_throw_vect;
        lv_point_t scroll_throw_vect_ori;
        /* These object pointers do not own their objects. They must be cleared before an object is
           freed, which obj_del_core does during deletion. */
        struct _lv_obj_t * act_obj;
        struct _lv_obj_t * last_obj;
        struct _lv_obj_t * scroll_obj;
        struct _lv_obj_t * last_pressed;
        lv_area_t scroll_area;
        lv_point_t gesture_sum;
        lv_dir_t scroll_dir : 4;
        lv_dir_t gesture_dir : 4;
        uint8_t gesture_sent : 1;
        } pointer;
    } types;
    uint32_t pr_timestamp;
    uint32_t longpr_rep_timestamp;
} _lv_indev_proc_t;

typedef struct _lv_indev_t {
    struct _lv_indev_drv_t * driver;
    _lv_indev_proc_t proc;
    struct _lv_obj_t * cursor;
    void * group;
    const lv_point_t * btn_points;
    struct _lv_indev_t * next;
} lv_indev_t;

void lv_indev_drv_init(lv_indev_drv_t * driver);
/* Registers the device with a read timer of LV_INDEV_DEF_READ_PERIOD; NULL when the pool is full. */
lv_indev_t * lv_indev_drv_register(lv_indev_drv_t * driver);
/* Takes the new driver, restarts the read timing and drops a press in progress. */
void lv_indev_drv_update(lv_indev_t * indev, lv_indev_drv_t * new_drv);
void lv_indev_delete(lv_indev_t * indev);
/* NULL asks for the first device, and a NULL result ends the walk. */
lv_indev_t * lv_indev_get_next(lv_indev_t * indev);
void lv_indev_read_timer_cb(lv_timer_t * timer);
void lv_indev_enable(lv_indev_t * indev, bool en);
/* The device being processed (inside its events), else NULL. */
lv_indev_t * lv_indev_get_act(void);
lv_indev_type_t lv_indev_get_type(const lv_indev_t * indev);
/* Forgets the pressed object (every device if indev is NULL); obj NULL or the object concerned. */
void lv_indev_reset(lv_indev_t * indev, lv_obj_t * obj);
void lv_indev_reset_long_press(lv_indev_t * indev);
void lv_indev_set_cursor(lv_indev_t * indev, lv_obj_t * cur_obj);
void lv_indev_get_point(const lv_indev_t * indev, lv_point_t * point);
lv_dir_t lv_indev_get_gesture_dir(const lv_indev_t * indev);
uint32_t lv_indev_get_key(const lv_indev_t * indev);
lv_dir_t lv_indev_get_scroll_dir(const lv_indev_t * indev);
lv_obj_t * lv_indev_get_scroll_obj(const lv_indev_t * indev);
void lv_indev_get_vect(const lv_indev_t * indev, lv_point_t * point);
/* Ignores the rest of the current press. */
void lv_indev_wait_release(lv_indev_t * indev);
lv_obj_t * lv_indev_get_obj_act(void);
lv_timer_t * lv_indev_get_read_timer(lv_indev_t * indev);
lv_obj_t * lv_indev_search_obj(lv_obj_t * obj, lv_point_t * point);
void _lv_indev_forget_obj(lv_obj_t * obj);
void _lv_indev_deinit(void);

#ifdef __cplusplus
}
#endif

#endif
