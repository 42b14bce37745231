// Load, one 100 ms pass and save of a program of 30 circuits with 60 chained
// logic and value blocks each. Such a program needs about 24000 words, more
// than the 10000-word image area holds, so load and save run the same reader
// and writer over a larger buffer; the save into the area itself is measured
// with the largest chained program that fits.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "blocks/program.h"
#include "blocks/program_image.h"
#include "device/registers.h"
#include "tests/blocks/large_program.h"

namespace {

constexpr int kCircuits = 30;
constexpr int kBlocks = 60;

const std::vector<uint16_t>& FullImage() {
  static const std::vector<uint16_t> image = blocktest::ChainedProgram(kCircuits, kBlocks).Words();
  return image;
}

void LoadFull() {
  const std::vector<uint16_t>& image = FullImage();
  blocks::Program::Device().Load(image.data(), static_cast<uint32_t>(image.size()));
}

void BM_Load(benchmark::State& state) {
  for (auto _ : state) LoadFull();
  state.counters["words"] = static_cast<double>(FullImage().size());
  blocks::Program::Device().Unload();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_Pass(benchmark::State& state) {
  blocks::Program::Device().Unload();
  LoadFull();
  uint64_t tick = 0;
  blocks::Program::Device().Tick(tick);  // the first pass saves
  dev_holding_regs[HR_EDIT_CIRCUIT] = static_cast<uint16_t>(state.range(0));
  for (auto _ : state) {
    tick += 100;
    dev_holding_regs[0] = static_cast<uint16_t>(tick / 100 % 2);
    blocks::Program::Device().Tick(tick);
  }
  blocks::Program::Device().Unload();
}
// 0xFFFF: no circuit selected; 0: with the monitor of circuit 0.
BENCHMARK(BM_Pass)->Arg(0xFFFF)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
  LoadFull();
  std::vector<uint16_t> out(2 * FullImage().size());
  uint32_t n = 0;
  for (auto _ : state) {
    n = blocks::ProgramImageWrite(blocks::Program::Device().Circuits(), out.data(), static_cast<uint32_t>(out.size()));
    benchmark::DoNotOptimize(out.data());
  }
  if (n != FullImage().size() || std::memcmp(out.data(), FullImage().data(), n * sizeof(uint16_t)) != 0) {
    state.SkipWithError("save does not reproduce the image");
  }
  blocks::Program::Device().Unload();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_SaveIntoArea(benchmark::State& state) {
  // 30 circuits of 24 chained blocks fit the area.
  const std::vector<uint16_t> image = blocktest::ChainedProgram(kCircuits, 24).Words();
  if (image.size() > HR_PROGRAM_IMAGE_WORDS) {
    state.SkipWithError("program does not fit the area");
    return;
  }
  blocks::Program::Device().Load(image.data(), static_cast<uint32_t>(image.size()));
  for (auto _ : state) blocks::Program::Device().Save();
  state.counters["words"] = static_cast<double>(image.size());
  blocks::Program::Device().Unload();
}
BENCHMARK(BM_SaveIntoArea)->Unit(benchmark::kMicrosecond);

}  // namespace
