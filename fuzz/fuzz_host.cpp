// The whole host: start-up blocks (a page of every widget kind, a small block program),
// then a byte-driven sequence of register writes and reads, pointer events, passes,
// clock offsets, close and restart, all through the fourteen exports.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_host_rig.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_host_blocks.h"

namespace {

}  // namespace

// Treats the input as a small instruction stream: a few settings edits, then steps of one selector
// byte, taken modulo 10, and its operands. The Rig holds the device open and moves the clock,
// while buf serves block writes and block reads alike. Reads past the end of the input give 0, so
// a step cut short still completes with zero operands before the loop ends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzhost::StartBlocks kDefault = fuzzhost::DefaultBlocks();
  static fuzzhost::StartBlocks blocks;
  // Undoes the settings edits that an earlier input left in the static copy.
  blocks = kDefault;
  fuzzin::Reader in(data, size);
  // A few settings bytes from the input.
  for (uint8_t n = in.Byte() % 8; n > 0; --n) {
    const uint8_t at = in.Byte();
    // The modulo keeps the offset within the 100 settings: 205 lands on 5.
    blocks.settings[at % blocks.settings.size()] = in.Byte();
  }
  fuzzhost::Rig rig;
  rig.Start(blocks);
  bool pressed = false;
  // Block counts are single bytes, at most 255, so 256 words are enough.
  std::vector<uint16_t> buf(256);
  while (!in.Done()) {
    switch (in.Byte() % 10) {
      case 0: {
        const uint16_t index = in.Word();
        const uint16_t value = in.Word();
        VQ_WriteSingleHoldingReg(index, value);
        break;
      }
      case 1: {
        const uint16_t start = in.Word();
        const uint16_t count = in.Byte();
        for (uint16_t k = 0; k < count; ++k) buf[k] = in.Word();
        VQ_WriteMultipleHoldingRegs(start, buf.data(), count);
        break;
      }
      case 2: {
        const uint16_t index = in.Word();
        VQ_WriteSingleInputReg(index, in.Word());
        break;
      }
      case 3: {
        // x runs from -20 to 339 and y from -20 to 499, so negative positions occur too.
        const int32_t x = static_cast<int32_t>(in.Word() % 360) - 20;
        const int32_t y = static_cast<int32_t>(in.Word() % 520) - 20;
        pressed = in.Byte() & 1;
        VQ_LVGL_SendMouseEvent(x, y, pressed ? 1 : 0);
        break;
      }
      case 4:
      case 5: {
        const uint32_t passes = 1 + in.Byte() % 8;
        // From 5 to 1280 ms a pass, in steps of 5.
        const uint32_t ms = 5u * (1 + in.Byte());
        for (uint32_t k = 0; k < passes; ++k) rig.Pass(ms);
        break;
      }
      case 6: {
        // Only the device is closed; the Rig stays, so its clock carries on through the restart.
        VQ_Device_Close();
        if (in.Byte() & 1) {
          const uint8_t at = in.Byte();
          blocks.settings[at % blocks.settings.size()] = in.Byte();
        }
        rig.Start(blocks);
        break;
      }
      case 7: {
        const uint16_t start = in.Word();
        const uint16_t count = in.Byte();
        VQ_ReadMultipleHoldingRegs(start, buf.data(), count);
        VQ_ReadMultipleInputRegs(in.Word(), buf.data(), in.Byte());
        (void)VQ_ReadSingleInputReg(in.Word());
        break;
      }
      case 8:
      {
        const uint32_t lo = in.Word();
        const uint32_t hi = in.Word();
        // The shift binds tighter than the or: lo 0xFFF6 with hi 0xFFFF gives -10.
        VQ_SetDateTimeOffset(static_cast<int32_t>(lo | hi << 16));
        break;
      }
      case 9:
        rig.Pass(1000 * (1 + in.Byte() % 60));
        break;
    }
  }
  return 0;
}
