/*
 * Keeps a running 32-bit total of requested bytes and reports it to an installed sink, with thin
 * counting wrappers around the C allocator. Requests are counted before they are tried, so a
 * failed allocation is in the total too.
 */
#include "device/heap.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<uint32_t> heap_total{0};
std::atomic<dev_heap_sink_fn> heap_sink{nullptr};

}  // namespace

extern "C" {

void dev_heap_install(dev_heap_sink_fn sink) {
  heap_total.store(0, std::memory_order_relaxed);
  // Stored last and with release order, paired with the acquire load in dev_heap_count: a thread
  // that sees the new sink also sees the reset total.
  heap_sink.store(sink, std::memory_order_release);
}

uint32_t dev_heap_total(void) { return heap_total.load(std::memory_order_relaxed); }

void dev_heap_count(size_t requested) {
  dev_heap_sink_fn sink = heap_sink.load(std::memory_order_acquire);
  if (sink == nullptr) return;
  // Derived from this call's own fetch_add, as a second load could already include requests of
  // other threads.
  uint32_t total = heap_total.fetch_add(static_cast<uint32_t>(requested), std::memory_order_relaxed) +
                   static_cast<uint32_t>(requested);
  sink(total);
}

void* dev_heap_malloc(size_t size) {
  dev_heap_count(size);
  return std::malloc(size);
}

void* dev_heap_calloc(size_t count, size_t size) {
  dev_heap_count(count * size);
  return std::calloc(count, size);
}

void* dev_heap_realloc(void* block, size_t size) {
  dev_heap_count(size);
  // What realloc does with size 0 differs between C libraries, so the release is spelled out.
  if (size == 0) {
    std::free(block);
    return nullptr;
  }
  return std::realloc(block, size);
}

void dev_heap_free(void* block) {
  if (block == nullptr) return;
  dev_heap_count(0);
  std::free(block);
}

}  // extern "C"
