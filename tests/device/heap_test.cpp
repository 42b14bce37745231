/*
 * Checks the running total of allocated bytes, which grows with each allocation and is not lowered
 * by a release. The fixture installs Sink, which stores each reported total in a fixed array, and
 * the tests compare totals with a reading taken at their start. The total belongs to the whole
 * process, so a stray allocation between two checks would shift the numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "device/heap.h"

namespace {

// The sink runs inside allocations: it must not allocate itself.
uint32_t reports[256];
size_t report_count;
void Sink(uint32_t total) {
  if (report_count < 256) reports[report_count] = total;
  ++report_count;
}

// Keeps the compiler from eliding a new/delete pair.
template <typename T>
T* Escape(T* p) {
  // The empty assembly takes the pointer and claims to touch memory, so the compiler must assume
  // the block is used.
  asm volatile("" : : "g"(p) : "memory");
  return p;
}

class HeapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dev_heap_install(&Sink);
    report_count = 0;
  }
  void TearDown() override { dev_heap_install(nullptr); }
};

TEST_F(HeapTest, AllocationsAddTheirSizeAndReleasesNothing) {
  uint32_t before = dev_heap_total();
  void* p = dev_heap_malloc(1000);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(dev_heap_total(), before + 1000);
  EXPECT_EQ(reports[report_count - 1], before + 1000);
  dev_heap_free(p);
  EXPECT_EQ(dev_heap_total(), before + 1000);

  p = dev_heap_realloc(nullptr, 10);
  p = dev_heap_realloc(p, 30);
  // 1000 + 10 + 30: the old 10 bytes are not taken off.
  EXPECT_EQ(dev_heap_total(), before + 1040) << "a reallocation adds its new size";
  EXPECT_EQ(dev_heap_realloc(p, 0), nullptr);
  p = dev_heap_calloc(4, 25);
  EXPECT_EQ(dev_heap_total(), before + 1140);
  dev_heap_free(p);
  // Sink stores no more than 256 totals, so the loop below may not run past that.
  ASSERT_LE(report_count, 256u);
  for (size_t i = 1; i < report_count; ++i) EXPECT_GE(reports[i], reports[i - 1]);
}

TEST_F(HeapTest, EveryFormOfNewIsCounted) {
  uint32_t t0 = dev_heap_total();
  char* a = Escape(new char[1000]);
  EXPECT_EQ(dev_heap_total(), t0 + 1000);
  delete[] a;
  EXPECT_EQ(dev_heap_total(), t0 + 1000);

  struct alignas(64) Wide {
    char bytes[128];
  };
  // The alignment of 64 is above the usual default, which selects the aligned form of new; 1000 +
  // 128 gives 1128.
  auto w = std::make_unique<Wide>();
  Escape(w.get());
  EXPECT_EQ(dev_heap_total(), t0 + 1128);
  w.reset();
  void* n = Escape(::operator new(24, std::nothrow));
  ::operator delete(n, std::nothrow);
  void* al = Escape(::operator new[](32, std::align_val_t(128), std::nothrow));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(al) % 128, 0u);
  ::operator delete[](al, std::align_val_t(128));
  // 1128 + 24 + 32 = 1184.
  EXPECT_EQ(dev_heap_total(), t0 + 1184);

  std::vector<int> v(10);
  Escape(v.data());
  EXPECT_EQ(dev_heap_total(), t0 + 1184 + 40);
}

TEST_F(HeapTest, InstallResetsAndTheTotalWraps) {
  // Relies on the total being 0 after SetUp: 0xFFFFFFF0 + 0x20 leaves 0x10 in 32 bits.
  dev_heap_count(0xFFFFFFF0u);
  dev_heap_count(0x20);
  EXPECT_EQ(dev_heap_total(), 0x10u);
  dev_heap_install(&Sink);
  EXPECT_EQ(dev_heap_total(), 0u);
  dev_heap_install(nullptr);
  free(dev_heap_malloc(50));
  EXPECT_EQ(dev_heap_total(), 0u) << "nothing is counted without a sink";
}

}  // namespace
