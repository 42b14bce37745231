/* Drop-down list widget: a button showing the selected option and a list that opens below it. */
#ifndef LV_DROPDOWN_H
#define LV_DROPDOWN_H

#include "../core/lv_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LV_DROPDOWN_POS_LAST 0xFFFF
#define LV_DROPDOWN_PR_NONE 0xFFFF

typedef struct {
    lv_obj_t obj;
    lv_obj_t * list;      /* the list object (on the screen, hidden while closed); NULL if it could not be made */
    const char * text;    /* fixed text in place of the selected option; NULL: show the option */
    const void * symbol;  /* symbol or image beside the text; NULL: none */
    char * options;       /* options separated by '\n' */
    uint16_t option_cnt;
    uint16_t sel_opt_id;
    uint16_t sel_opt_id_orig;
    uint16_t pr_opt_id;   /* option pressed in the open list, LV_DROPDOWN_PR_NONE */
    lv_dir_t dir : 4;
    uint8_t static_txt : 1;
    uint8_t selected_highlight : 1;
} lv_dropdown_t;

typedef struct {
    lv_obj_t obj;
    lv_obj_t * dropdown;
    lv_coord_t scroll_ofs; /* pixels of the options scrolled out at the top */
    lv_coord_t press_y;
    lv_coord_t press_ofs;
    uint8_t moved : 1;
} lv_dropdown_list_t;

extern const lv_obj_class_t lv_dropdown_class;
extern const lv_obj_class_t lv_dropdownlist_class;

/* Options "Option 1\nOption 2\nOption 3". NULL when the pool is full. */
lv_obj_t * lv_dropdown_create(lv_obj_t * parent);
void lv_dropdown_set_text(lv_obj_t * obj, const char * txt);
/* Copies the options and selects the first. */
void lv_dropdown_set_options(lv_obj_t * obj, const char * options);
/* Keeps the pointer: the options must stay valid while the drop-down shows them. */
void lv_dropdown_set_options_static(lv_obj_t * obj, const char * options);
/* Inserts an option at pos (LV_DROPDOWN_POS_LAST: append); the options become a copy. */
void lv_dropdown_add_option(lv_obj_t * obj, const char * option, uint32_t pos);
void lv_dropdown_clear_options(lv_obj_t * obj);
/* Past the end selects the last option. */
void lv_dropdown_set_selected(lv_obj_t * obj, uint16_t sel_opt);
void lv_dropdown_set_dir(lv_obj_t * obj, lv_dir_t dir);
void lv_dropdown_set_symbol(lv_obj_t * obj, const void * symbol);
void lv_dropdown_set_selected_highlight(lv_obj_t * obj, bool en);
lv_obj_t * lv_dropdown_get_list(lv_obj_t * obj);
const char * lv_dropdown_get_text(lv_obj_t * obj);
const char * lv_dropdown_get_options(const lv_obj_t * obj);
uint16_t lv_dropdown_get_selected(const lv_obj_t * obj);
uint16_t lv_dropdown_get_option_cnt(const lv_obj_t * obj);
/* Copies the selected option (at most buf_size - 1 bytes; buf_size 0: no limit). */
void lv_dropdown_get_selected_str(const lv_obj_t * obj, char * buf, uint32_t buf_size);
/* Index of the option, -1 if absent. */
int32_t lv_dropdown_get_option_index(lv_obj_t * obj, const char * option);
const char * lv_dropdown_get_symbol(lv_obj_t * obj);
bool lv_dropdown_get_selected_highlight(lv_obj_t * obj);
lv_dir_t lv_dropdown_get_dir(const lv_obj_t * obj);
/* Shows the list on the drop-down's screen, below (or above, when there is more room) the button. */
void lv_dropdown_open(lv_obj_t * dropdown_obj);
void lv_dropdown_close(lv_obj_t * obj);
bool lv_dropdown_is_open(lv_obj_t * obj);

#ifdef __cplusplus
}
#endif

#endif
