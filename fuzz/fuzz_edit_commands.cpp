// Online edit commands: a small program loaded, then a byte-driven series of edit windows
// (circuit selector, command, four arguments, data words), each served by a program pass.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "blocks/program.h"
#include "device/registers.h"
#include "fuzz/fuzz_input.h"
#include "tests/blocks/program_builder.h"

namespace {

// Circuit 0: user variable 5 through an expression into user variable 6; circuit 1: a script.
std::vector<uint16_t> SeedImage() {
  using blocktest::Param;
  blocktest::ProgramBuilder p;
  p.Circuit(0, "Seed")
      .Block(1, blocktest::kUserVarRead, {Param::Int(5), Param::Int(1)})
      .Block(2, blocktest::kMathExpression, {Param::Text("I1*2+1")})
      .Block(3, blocktest::kUserVarWrite, {Param::Int(6), Param::Int(1)})
      .Wire(1, 0, 2, 0)
      .Wire(2, 0, 3, 0);
  p.Circuit(1, "Script").Block(1, 140, {Param::Text("function onTimer100ms()\nA1 = E1 + 1\nend\n")});
  return p.Words();
}

const std::vector<uint16_t> kSeedImage = SeedImage();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  blocks::Program::Device().Unload();
  std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  std::memset(dev_input_regs, 0, sizeof dev_input_regs);
  std::memcpy(&dev_holding_regs[HR_PROGRAM_IMAGE], kSeedImage.data(), kSeedImage.size() * sizeof(uint16_t));
  blocks::Program::Device().Load(&dev_holding_regs[HR_PROGRAM_IMAGE]);
  fuzzin::Reader in(data, size);
  uint64_t tick = 0;
  while (!in.Done()) {
    const uint8_t selector = in.Byte();
    dev_holding_regs[HR_EDIT_CIRCUIT] = selector >= 240 ? 0xFFFF : selector % 32;
    for (uint32_t k = 0; k < 4; ++k) dev_holding_regs[HR_EDIT_ARGS + k] = in.Word();
    const uint32_t words = in.Byte();
    for (uint32_t k = 0; k < words && !in.Done(); ++k) dev_holding_regs[HR_EDIT_DATA + k] = in.Word();
    if (in.Byte() & 1) dev_holding_regs[HR_EDIT_DATA + words] = 0;  // often a terminated text
    dev_holding_regs[HR_EDIT_COMMAND] = in.Byte();
    const uint32_t passes = 1 + in.Byte() % 3;
    for (uint32_t p = 0; p < passes; ++p, tick += 100) blocks::Program::Device().Tick(tick);
  }
  blocks::Program::Device().Unload();
  return 0;
}
