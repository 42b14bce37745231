// The contact sheet: every frame of a walk in a grid, each under its caption.
#pragma once

#include <string>
#include <vector>

#include "host/example/example_png.h"

namespace example {

Picture ContactSheet(const std::vector<Picture>& frames, const std::vector<std::string>& captions);

}  // namespace example
