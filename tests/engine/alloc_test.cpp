// Counts heap allocations made while a flag is up, to show that the pass
// (Tick, Process, ResetTick) and the per-pass signal operations allocate nothing.
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {
// Up only around the code being measured, so that allocations by the setup and the test framework
// stay out of the count.
bool g_counting = false;
long g_allocations = 0;

void* CountedAlloc(std::size_t size) {
  if (g_counting) ++g_allocations;
  // malloc(0) may return null, which would be taken for a failure below, so an empty request asks
  // for one byte.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
}  // namespace

// These replace the operators for the whole program. The memory comes from malloc, so each delete
// form here must end in free; leaving one at the library's version could mix two allocators.
void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Sums the inputs that carry a value and reads its float parameter.
class SumBlock : public DspComponent {
 public:
  explicit SumBlock(int inputs) {
    AddInputs(inputs);
    AddOutputs(2);
    gain_ = static_cast<int32_t>(AddParameter(DspParameter(DspParameterType::Float, 0.5f)));
  }
  void Process(DspSignalBus& in, DspSignalBus& out) override {
    double sum = 1.0;
    for (int32_t i = 0; i < in.GetSignalCount(); ++i) {
      double v;
      // An input without a value is skipped. With none at all the sum stays 1, and the outputs are
      // 0.5 and -1.
      if (in.GetValue(i, v)) sum += v;
    }
    const DspParameter* p = GetParameter(gain_);
    out.SetValue(0, sum * (p && p->GetFloat() ? *p->GetFloat() : 1.0f));
    out.SetValue(1, -sum);
  }

 private:
  int32_t gain_;
};

TEST(EngineAlloc, PassAllocatesNothing) {
  DspCircuit circuit;
  std::vector<std::unique_ptr<SumBlock>> blocks;
  const int n = 60;
  for (int i = 0; i < n; ++i) {
    blocks.push_back(std::make_unique<SumBlock>(4));
    ASSERT_TRUE(circuit.AddComponent(blocks.back().get(), static_cast<int16_t>(i)));
  }
  // Each block reads up to three blocks before it: block 10 takes output 1 of 9, output 0 of 8 and
  // output 1 of 7. Input 3 stays free for the feedback wires below.
  for (int i = 1; i < n; ++i) {
    for (int k = 1; k <= 3 && i - k >= 0; ++k)
      ASSERT_TRUE(circuit.ConnectOutputToInput(i - k, k % 2, i, k - 1));
  }
  // Feedback from the last block to the first, and a self loop.
  ASSERT_TRUE(circuit.ConnectOutputToInput(n - 1, 0, 0, 3));
  ASSERT_TRUE(circuit.ConnectOutputToInput(5, 1, 5, 3));

  double monitored = 0;
  g_allocations = 0;
  g_counting = true;
  // The first pass is counted too, so buffers created on first use would show.
  for (int pass = 0; pass < 20; ++pass) {
    circuit.Tick();
    circuit.ResetTick();
    for (auto& b : blocks) b->GetUpdatedOutputValue(0, monitored);
  }
  // Lowered before the check, because a failing expectation allocates its message.
  g_counting = false;
  EXPECT_EQ(g_allocations, 0);

  // The counter itself works.
  g_counting = true;
  auto probe = std::make_unique<SumBlock>(1);
  g_counting = false;
  EXPECT_GT(g_allocations, 0);
}

TEST(EngineAlloc, SignalAndParameterReadsAllocateNothing) {
  DspSignalBus bus;
  bus.AddSignals(4);
  DspSignal src;
  src.SetValue(2.0);
  DspParameter target(6, 1.0f), source(6, 2.0f);
  DspComponent block;
  // The parameter is added before counting starts, as growing the list may allocate.
  block.AddParameter(DspParameter(6, 0.0f));

  g_allocations = 0;
  g_counting = true;
  double v = 0;
  for (int i = 0; i < 4; ++i) {
    bus.SetValue(i, 1.0 * i);
    bus.GetValue(i, v);
    bus.SetSignal(i, &src);
    bus.GetUpdatedValue(i, v);
    bus.ClearValue(i);
  }
  bus.ClearAllValues();
  target.Assign(source);
  block.StoreParameter(0, source);
  v += *block.GetParameter(0)->GetFloat();
  g_counting = false;
  EXPECT_EQ(g_allocations, 0);
}

}  // namespace
