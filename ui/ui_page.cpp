#include "ui/ui_page.h"

#include "ui/ui_btnmatrix.h"
#include "ui/ui_kind.h"
#include "ui/ui_page_refresh.h"

namespace {

lv_obj_t* page_screen = nullptr;  // the screen pages are built on; set by the flow

}  // namespace

lv_obj_t* ui_page_screen() { return page_screen; }

void ui_page_set_screen(lv_obj_t* screen) { page_screen = screen; }

namespace {

void BuildElement(ui_widget* w, uint16_t* e) {
  w->obj = nullptr;
  w->caption = nullptr;
  const ui_element_class* cls = ui_kind_class_of(e[UI_EL_TYPE]);
  if (cls == nullptr) return;
  w->element = e;
  for (ui_binding& b : w->bindings) b = {nullptr, 0};
  w->prefix = w->suffix = w->format = w->static_text = w->text = w->on_text = nullptr;
  w->obj = cls->create(page_screen, e);
  if (w->obj == nullptr) return;  // the pool is full: the page lacks this widget
  lv_obj_set_pos(w->obj, static_cast<lv_coord_t>(static_cast<int16_t>(e[UI_EL_X])),
                 static_cast<lv_coord_t>(static_cast<int16_t>(e[UI_EL_Y])));
  if (cls->sized) {
    lv_obj_set_size(w->obj, static_cast<lv_coord_t>(e[UI_EL_WIDTH]), static_cast<lv_coord_t>(e[UI_EL_HEIGHT]));
  }
  if (cls->add_events != nullptr) cls->add_events(w, ui_kind_event);
  cls->build(w);
}

}  // namespace

void ui_page_clear() {
  // Buffers of every page: the page shown may differ from the current one after HR[99]
  // has changed. A button matrix that still shows its map is given an empty one first.
  for (uint32_t k = 0; k < ui_config_tables().page_count && k < UI_MAX_PAGES; ++k) {
    ui_widget* widgets = ui_config_tables().widgets[k];
    if (widgets == nullptr) continue;
    uint16_t count = ui_config_element_count(k);
    for (uint16_t j = 0; j < count; ++j) ui_btnmatrix_release_map(&widgets[j]);
  }
  if (page_screen == nullptr) return;
  if (lv_scr_act() != page_screen) lv_scr_load(page_screen);
  lv_obj_clean(page_screen);
  // The widgets are gone: forget them.
  for (uint32_t k = 0; k < ui_config_tables().page_count && k < UI_MAX_PAGES; ++k) {
    ui_widget* widgets = ui_config_tables().widgets[k];
    if (widgets == nullptr) continue;
    uint16_t count = ui_config_element_count(k);
    for (uint16_t j = 0; j < count; ++j) widgets[j].obj = widgets[j].caption = nullptr;
  }
}

void ui_page_build() {
  if (ui_config_tables().page_count == 0 || page_screen == nullptr) return;
  uint16_t page = ui_config_current_page();
  uint16_t** elements = ui_config_tables().elements[page];
  ui_widget* widgets = ui_config_tables().widgets[page];
  if (elements == nullptr || widgets == nullptr) return;
  uint16_t count = ui_config_element_count(page);
  if (count > UI_PAGE_MAX_ELEMENTS) count = UI_PAGE_MAX_ELEMENTS;
  for (uint16_t j = 0; j < count; ++j) {
    if (elements[j] != nullptr) BuildElement(&widgets[j], elements[j]);
  }
  ui_page_refresh_reset();
}
