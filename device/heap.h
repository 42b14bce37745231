// Heap accounting for the heap gauge: every allocation the library's own code
// makes is counted by its requested size; releases add nothing, so the total
// only grows (modulo 2^32). The graphics pool, the C library's internals and
// the host's allocations are not seen.
//
// C++ code is covered by the replaced global operator new (heap_operator_new.cpp, made
// local to the shared library by its version script); C-style code allocates
// through dev_heap_malloc and friends. std::string storage allocated inside the C++
// runtime's own compiled members of basic_string is not seen unless the
// library instantiates basic_string itself (built with _GLIBCXX_ASSERTIONS).
#ifndef DEVICE_HEAP_H
#define DEVICE_HEAP_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*dev_heap_sink_fn)(uint32_t total);

// Resets the total to 0 and starts counting; every counted request hands the
// new total to the sink. A null sink stops counting.
void dev_heap_install(dev_heap_sink_fn sink);
uint32_t dev_heap_total(void);

// Counts one request of the given size (0 for a release) and reports the total.
void dev_heap_count(size_t requested);

void* dev_heap_malloc(size_t size);
void* dev_heap_calloc(size_t count, size_t size);
// Counts the new size; a size of 0 releases the block and answers null.
void* dev_heap_realloc(void* block, size_t size);
void dev_heap_free(void* block);

#ifdef __cplusplus
}
#endif

#endif
