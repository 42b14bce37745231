// Image elements: a picture, or one of a list chosen by the user variable.
#pragma once

#include <cstdint>

#include "ui/ui_element.h"

extern const ui_element_class ui_image_class;

// Picture of a mode-3 image: the low byte of e(13 + v), v its user variable; a v beyond
// the element's fixed words gives the list's first picture (e13).
uint8_t ui_image_list_picture(const uint16_t* element);
