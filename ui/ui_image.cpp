#include "ui/ui_image.h"


namespace {

enum : uint16_t { kNoPicture = 0, kPicture = 1, kPictureList = 3 };

lv_obj_t* Create(lv_obj_t* parent, const uint16_t*) { return lv_img_create(parent); }

uint32_t FixedWords(const uint16_t*, uint32_t) { return UI_IMAGE_PICTURES - 3; }

void Build(ui_widget* w) {
  uint16_t* e = w->element;
  w->dirty = 0;
  w->image_number = static_cast<uint8_t>(e[UI_IMAGE_PICTURES] & 0xFFu);
  switch (e[UI_IMAGE_MODE]) {
    case kNoPicture:
      break;
    case kPicture:
      ui_element_set_picture(w->obj, w->image_number);
      break;
    case kPictureList:
      w->image_number = ui_image_list_picture(e);
      ui_element_set_picture(w->obj, w->image_number);
      w->bindings[0] = {ui_element_var(e), 2};
      break;
    default:
      e[UI_IMAGE_MODE] = kPicture;  // shows the picture of e13 from the next build on
      break;
  }
}

void Detect(ui_widget* w, uint64_t, bool changed) {
  const uint16_t* e = w->element;
  if (e[UI_IMAGE_MODE] == kPictureList && (w->dirty || changed)) {
    w->image_number = ui_image_list_picture(e);
    w->dirty = 1;
  }
}

void Update(ui_widget* w) {
  if (lv_obj_check_type(w->obj, &lv_img_class)) ui_element_set_picture(w->obj, w->image_number);
}

}  // namespace

const ui_element_class ui_image_class = {
    Create, &lv_img_class, nullptr, false, nullptr, 0, FixedWords, nullptr, Build, Detect, Update, nullptr,
};

uint8_t ui_image_list_picture(const uint16_t* element) {
  uint32_t at = UI_IMAGE_PICTURES + *ui_element_var(element);
  if (at > 3u + element[UI_EL_FIXED_COUNT] || at >= ui_config_words_left(element)) at = UI_IMAGE_PICTURES;
  return static_cast<uint8_t>(element[at] & 0xFFu);
}
