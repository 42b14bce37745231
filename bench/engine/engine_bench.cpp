#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

// Adds 1 to the sum of its inputs.
class AddBlock : public DspComponent {
 public:
  explicit AddBlock(int inputs) {
    AddInputs(inputs);
    AddOutputs(1);
  }
  void Process(DspSignalBus& in, DspSignalBus& out) override {
    double sum = 1.0;
    for (int32_t i = 0; i < in.GetSignalCount(); ++i) {
      double v;
      if (in.GetValue(i, v)) sum += v;
    }
    out.SetValue(0, sum);
  }
};

struct Net {
  DspCircuit circuit;
  std::vector<std::unique_ptr<AddBlock>> blocks;

  void Add(int inputs) {
    blocks.push_back(std::make_unique<AddBlock>(inputs));
    circuit.AddComponent(blocks.back().get(), static_cast<int16_t>(blocks.size() - 1));
  }
  ~Net() { circuit.RemoveAllComponents(); }
};

void RunPasses(benchmark::State& state, Net& net) {
  for (auto _ : state) {
    net.circuit.Tick();
    net.circuit.ResetTick();
  }
  double v = 0;
  net.blocks.front()->GetUpdatedOutputValue(0, v);
  benchmark::DoNotOptimize(v);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(net.blocks.size()));
}

// 1000 components in a chain; the head of the chain is listed last, so the
// first tick of every pass pulls the whole chain recursively.
void BM_EngineChain1000(benchmark::State& state) {
  Net net;
  const int n = 1000;
  for (int i = 0; i < n; ++i) net.Add(i == n - 1 ? 0 : 1);
  for (int i = 0; i < n - 1; ++i) net.circuit.ConnectOutputToInput(i + 1, 0, i, 0);
  RunPasses(state, net);
}
BENCHMARK(BM_EngineChain1000);

// 100 components; each after the first ten takes its ten predecessors.
void BM_EngineFanIn100x10(benchmark::State& state) {
  Net net;
  const int n = 100, width = 10;
  for (int i = 0; i < n; ++i) net.Add(i < width ? 0 : width);
  for (int i = width; i < n; ++i)
    for (int k = 0; k < width; ++k) net.circuit.ConnectOutputToInput(i - width + k, 0, i, k);
  RunPasses(state, net);
}
BENCHMARK(BM_EngineFanIn100x10);

}  // namespace
