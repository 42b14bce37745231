// User-interface configuration: the input's words as the start-up configuration block
// (its count word as given), then passes with taps over a grid of the screen and a page
// change through register 99.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_host_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzhost::StartBlocks blocks;
  std::fill(blocks.ui.begin(), blocks.ui.end(), 0);
  if (size > 0) std::memcpy(blocks.ui.data(), data, std::min(size, blocks.ui.size() * 2));
  fuzzhost::Rig rig;
  rig.Start(blocks);
  rig.Pass(10);
  rig.Pass(100);
  for (int32_t y = 20; y < 480; y += 120) {
    for (int32_t x = 20; x < 320; x += 100) {
      VQ_LVGL_SendMouseEvent(x, y, 1);
      rig.Pass(50);
      VQ_LVGL_SendMouseEvent(x, y, 0);
      rig.Pass(50);
    }
  }
  VQ_WriteSingleHoldingReg(99, 1);
  rig.Pass(100);
  rig.Pass(100);
  return 0;
}
