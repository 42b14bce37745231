// The program pass allocates nothing: this executable counts every call of the
// global operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "blocks/program.h"
#include "tests/blocks/block_test_support.h"
#include "tests/blocks/large_program.h"

namespace {
long g_allocations = 0;
}

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace blocktest;

class PassAllocationTest : public BlockProgramTest {};

TEST_F(PassAllocationTest, FullPassWithMonitorAllocatesNothing) {
  const std::vector<uint16_t> image = ChainedProgram(30, 60).Words();
  blocks::Program::Device().Load(image.data(), static_cast<uint32_t>(image.size()));
  ASSERT_EQ(blocks::Program::Device().Circuits().Circuit(29)->GetComponentCount(), 60);
  Pass();  // the first pass saves (it may allocate)
  for (uint16_t v = 0; v < 30; ++v) dev_holding_regs[v] = v % 2;
  const long before = g_allocations;
  Passes(10);
  Select(7);
  Passes(10);
  EXPECT_EQ(g_allocations, before);
  // The program did run: circuit 1 read 1, its chain published and held a value.
  EXPECT_GT(dev_input_regs[IR_MON_COUNT], 1);
  EXPECT_EQ(dev_holding_regs[HR_EDIT_COMMAND], 0);
}

}  // namespace
