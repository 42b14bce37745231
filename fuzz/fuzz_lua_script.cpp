// Lua script block text: set as the block's script parameter in circuit 0 of an empty
// program, then run for a few program passes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "blocks/program.h"
#include "blocks/lua_block.h"
#include "device/registers.h"
#include "engine/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  blocks::Program::Device().Unload();
  std::memset(dev_holding_regs, 0, sizeof dev_holding_regs);
  static const uint16_t kEmptyImage[1] = {0};
  blocks::Program::Device().Load(kEmptyImage);
  auto* block = dynamic_cast<DspScriptLuaE8A4*>(blocks::Program::Device().Circuits().CreateBlock(0, 1, 140));
  if (block != nullptr) {
    block->SetParameter(0, DspParameter(DspParameterType::String, std::string(reinterpret_cast<const char*>(data), size)));
    uint64_t tick = 0;
    for (int pass = 0; pass < 3; ++pass, tick += 100) blocks::Program::Device().Tick(tick);
  }
  blocks::Program::Device().Unload();
  return 0;
}
