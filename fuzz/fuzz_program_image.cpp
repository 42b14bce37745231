// Block program image: the input's words as the image area, loaded, run, saved and reloaded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "blocks/program.h"
#include "device/registers.h"

// Loads the input as a program, runs three passes, saves it and loads the same register area again
// for one more pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  blocks::Program::Device().Unload();
  std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  std::memset(dev_input_regs, 0, sizeof dev_input_regs);
  // Counted in bytes; an odd size fills half of the last word, whose other byte stays 0 from the
  // memset.
  const size_t n = std::min<size_t>(size, 2 * HR_PROGRAM_IMAGE_WORDS);
  if (n > 0) std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], data, n);
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  uint64_t tick = 0;
  for (int pass = 0; pass < 3; ++pass, tick += 100) blocks::Program::Device().Tick(tick);
  blocks::Program::Device().Save();
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  // tick is 300 here, following the passes at 0, 100 and 200.
  blocks::Program::Device().Tick(tick);
  blocks::Program::Device().Unload();
  return 0;
}
