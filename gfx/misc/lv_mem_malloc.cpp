// Memory pool for sanitizer builds (RC_GFX_POOL_MALLOC): every block is its own malloc'd
// allocation of the exact size asked for, so AddressSanitizer sees overflows and use after
// free inside the layer. Blocks are charged against LV_MEM_SIZE as the array pool charges
// them, so running out of memory and the monitor behave as with an unfragmented pool.
#include "lv_mem.h"

#ifdef RC_GFX_POOL_MALLOC

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

constexpr uint32_t kAlign = 8;
constexpr uint32_t kPoolSize = (LV_MEM_SIZE / kAlign) * kAlign;
constexpr uint32_t kPoolHdr = 8; // what the array pool spends on each block's header
constexpr uint32_t kMagic = 0x6D656D42u;

// Kept in front of each block; live blocks form a list so a reset can release them all.
struct alignas(16) BlockHdr {
    BlockHdr * prev;
    BlockHdr * next;
    uint32_t charge; // bytes the array pool would spend on this block
    uint32_t size;   // bytes asked for
    uint32_t magic;
};

BlockHdr * live;
uint32_t used_bytes;
uint32_t max_used_bytes;
uint32_t used_blocks;
uint64_t zero_mem; // answer to zero-size requests

uint32_t charge_of(size_t size) { return (uint32_t)((size + kAlign - 1) / kAlign * kAlign) + kPoolHdr; }

BlockHdr * hdr_of(void * p)
{
    BlockHdr * h = reinterpret_cast<BlockHdr *>(static_cast<uint8_t *>(p) - sizeof(BlockHdr));
    if(h->magic != kMagic) {
        fprintf(stderr, "lv_mem: %p is not a block of the pool\n", p);
        abort();
    }
    return h;
}

void unlink_block(BlockHdr * h)
{
    if(h->prev) h->prev->next = h->next;
    else live = h->next;
    if(h->next) h->next->prev = h->prev;
    used_bytes -= h->charge;
    used_blocks--;
    h->magic = 0;
}

void release_all()
{
    while(live) {
        BlockHdr * h = live;
        unlink_block(h);
        free(h);
    }
    used_bytes = 0;
    max_used_bytes = 0;
}

} // namespace

extern "C" {

void lv_mem_init(void) { release_all(); }

void lv_mem_deinit(void) { release_all(); }

void * lv_mem_alloc(size_t size)
{
    if(size == 0) return &zero_mem;
    if(size > kPoolSize) return nullptr;
    uint32_t charge = charge_of(size);
    if(charge > kPoolSize - used_bytes) return nullptr;
    BlockHdr * h = static_cast<BlockHdr *>(malloc(sizeof(BlockHdr) + size));
    if(h == nullptr) return nullptr;
    h->prev = nullptr;
    h->next = live;
    if(live) live->prev = h;
    live = h;
    h->charge = charge;
    h->size = (uint32_t)size;
    h->magic = kMagic;
    used_bytes += charge;
    used_blocks++;
    if(used_bytes > max_used_bytes) max_used_bytes = used_bytes;
    return h + 1;
}

void lv_mem_free(void * data)
{
    if(data == nullptr || data == &zero_mem) return;
    BlockHdr * h = hdr_of(data);
    unlink_block(h);
    free(h);
}

// Always moves the block, so a pointer kept across a realloc is caught.
void * lv_mem_realloc(void * data_p, size_t new_size)
{
    if(data_p == nullptr || data_p == &zero_mem) return lv_mem_alloc(new_size);
    if(new_size == 0) {
        lv_mem_free(data_p);
        return &zero_mem;
    }
    BlockHdr * h = hdr_of(data_p);
    if(new_size > kPoolSize) return nullptr;
    // The old block's charge is reusable, as the array pool grows or shrinks in place.
    uint32_t charge = charge_of(new_size);
    if(charge > kPoolSize - used_bytes + h->charge) return nullptr;
    uint32_t old_size = h->size;
    unlink_block(h);
    void * n = lv_mem_alloc(new_size);
    if(n == nullptr) {
        // Put the old block back: it stays valid.
        h->magic = kMagic;
        h->prev = nullptr;
        h->next = live;
        if(live) live->prev = h;
        live = h;
        used_bytes += h->charge;
        used_blocks++;
        return nullptr;
    }
    memcpy(n, data_p, old_size < new_size ? old_size : new_size);
    free(h);
    return n;
}

void lv_mem_monitor(lv_mem_monitor_t * mon_p)
{
    if(mon_p == nullptr) return;
    memset(mon_p, 0, sizeof(*mon_p));
    mon_p->total_size = kPoolSize;
    mon_p->used_cnt = used_blocks;
    uint32_t left = kPoolSize - used_bytes;
    if(left >= kPoolHdr + kAlign) {
        mon_p->free_cnt = 1;
        mon_p->free_size = left - kPoolHdr;
        mon_p->free_biggest_size = mon_p->free_size;
    }
    mon_p->max_used = max_used_bytes;
    mon_p->used_pct = (uint8_t)(100 - (uint64_t)mon_p->free_size * 100 / kPoolSize);
}

lv_res_t lv_mem_test(void)
{
    uint32_t used = 0, cnt = 0;
    for(BlockHdr * h = live; h; h = h->next) {
        if(h->magic != kMagic || h->charge != charge_of(h->size)) return LV_RES_INV;
        if(h->next && h->next->prev != h) return LV_RES_INV;
        used += h->charge;
        cnt++;
    }
    return (used == used_bytes && cnt == used_blocks) ? LV_RES_OK : LV_RES_INV;
}

} // extern "C"

#endif // RC_GFX_POOL_MALLOC
