// Scenes of every kind the display shows, built through the public API on the active screen.
#pragma once

#include "lvgl.h"

#include <cstddef>

namespace gfxscenes {

struct Scene {
    const char * name;
    void (*build)(lv_obj_t * scr);
};

extern const Scene kScenes[];
extern const size_t kSceneCount;

// Removes what a scene left on the screen and on the top layer.
void clear(lv_obj_t * scr);

} // namespace gfxscenes
