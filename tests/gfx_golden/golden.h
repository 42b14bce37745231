// Golden frames: a whole 320 x 480 RGB565 frame against a PNG kept with the tests.
//
// With RC_UPDATE_GOLDENS=1 in the environment the frame is written as the new golden instead
// (scripts/update-goldens). A mismatch writes the frame drawn to golden-out/<name>.png in the
// working directory, to look at beside the golden.
#pragma once

#include "lvgl.h"

#include <gtest/gtest.h>

#include <string>

namespace golden {

constexpr int kW = 320;
constexpr int kH = 480;

::testing::AssertionResult MatchesGolden(const lv_color_t * frame, const std::string & dir, const std::string & name);

} // namespace golden
