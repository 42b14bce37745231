// The whole host: start-up blocks (a page of every widget kind, a small block program),
// then a byte-driven sequence of register writes and reads, pointer events, passes,
// clock offsets, close and restart, all through the fourteen exports.
//
// RC_FUZZ_HOST_AVOID_KNOWN in the environment leaves out host actions behind known,
// separately tracked faults: "config" skips writes into the user-interface configuration
// area, "pointer" releases the pointer before a close; "1" does both.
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

bool avoid_config = false;
bool avoid_pointer = false;

bool InUiConfig(uint32_t start, uint32_t count) {
  return start <= HR_PROTECT_BITMAP - 1 && start + count > HR_UI_CONFIG;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* v = std::getenv("RC_FUZZ_HOST_AVOID_KNOWN");
  const std::string avoid = v != nullptr ? v : "";
  avoid_config = avoid == "1" || avoid.find("config") != std::string::npos;
  avoid_pointer = avoid == "1" || avoid.find("pointer") != std::string::npos;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzhost::StartBlocks kDefault = fuzzhost::DefaultBlocks();
  static fuzzhost::StartBlocks blocks;
  blocks = kDefault;
  fuzzin::Reader in(data, size);
  // A few settings bytes from the input.
  for (uint8_t n = in.Byte() % 8; n > 0; --n) {
    const uint8_t at = in.Byte();
    blocks.settings[at % blocks.settings.size()] = in.Byte();
  }
  fuzzhost::Rig rig;
  rig.Start(blocks);
  bool pressed = false;
  std::vector<uint16_t> buf(256);
  while (!in.Done()) {
    switch (in.Byte() % 10) {
      case 0: {
        const uint16_t index = in.Word();
        const uint16_t value = in.Word();
        if (!avoid_config || !InUiConfig(index, 1)) VQ_WriteSingleHoldingReg(index, value);
        break;
      }
      case 1: {
        const uint16_t start = in.Word();
        const uint16_t count = in.Byte();
        for (uint16_t k = 0; k < count; ++k) buf[k] = in.Word();
        if (!avoid_config || !InUiConfig(start, count)) VQ_WriteMultipleHoldingRegs(start, buf.data(), count);
        break;
      }
      case 2: {
        const uint16_t index = in.Word();
        VQ_WriteSingleInputReg(index, in.Word());
        break;
      }
      case 3: {
        const int32_t x = static_cast<int32_t>(in.Word() % 360) - 20;
        const int32_t y = static_cast<int32_t>(in.Word() % 520) - 20;
        pressed = in.Byte() & 1;
        VQ_LVGL_SendMouseEvent(x, y, pressed ? 1 : 0);
        break;
      }
      case 4:
      case 5: {
        const uint32_t passes = 1 + in.Byte() % 8;
        const uint32_t ms = 5u * (1 + in.Byte());
        for (uint32_t k = 0; k < passes; ++k) rig.Pass(ms);
        break;
      }
      case 6: {
        if (avoid_pointer && pressed) {
          VQ_LVGL_SendMouseEvent(0, 0, 0);
          rig.Pass(10);
          pressed = false;
        }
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
