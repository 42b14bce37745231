// Memory pool: first-fit allocator over one static array, blocks kept in address order.
// Built with RC_GFX_POOL_MALLOC, lv_mem_malloc.cpp hands out the blocks instead.
#include "lv_mem.h"

#include <string.h>

#ifndef RC_GFX_POOL_MALLOC
namespace {

// Serves allocations from a static array that is completely covered by blocks, each starting with
// a header. A block's size leads to the next header and prev_size to the one before, so a freed
// block can merge with both neighbours at once, and free blocks never stay adjacent. Whoever
// changes a block's size must also update its follower through set_next_prev. The usage counters
// are kept along the way, and lv_mem_test compares them with a full walk. Nothing here locks, so
// concurrent callers must serialise their calls.
constexpr uint32_t kAlign = 8;
// Rounded down so that the last block ends exactly at the end of the pool.
constexpr uint32_t kPoolSize = (LV_MEM_SIZE / kAlign) * kAlign;
// Block sizes are multiples of 8, which leaves bit 0 free for this mark.
constexpr uint32_t kUsed = 1u;

// Header in front of every block. size includes the header; bit 0 marks a used block.
struct BlockHdr {
    uint32_t size_flags;
    uint32_t prev_size; // size of the block before (0 for the first)
};
static_assert(sizeof(BlockHdr) == kAlign, "header must keep the alignment");

alignas(16) uint8_t pool[kPoolSize];
uint32_t used_bytes;
uint32_t max_used_bytes;
uint32_t used_blocks;
uint32_t first_free_hint; // no free block starts below this offset
bool pool_ready;
// Its address is a non-null result that takes no pool space; free and realloc recognise it.
uint64_t zero_mem; // answer to zero-size requests

inline BlockHdr * hdr_at(uint32_t ofs) { return reinterpret_cast<BlockHdr *>(pool + ofs); }
inline uint32_t blk_size(const BlockHdr * h) { return h->size_flags & ~kUsed; }
inline bool blk_used(const BlockHdr * h) { return (h->size_flags & kUsed) != 0; }
inline uint32_t ofs_of(const BlockHdr * h) { return (uint32_t)(reinterpret_cast<const uint8_t *>(h) - pool); }

// Makes the whole pool one free block, so every pointer handed out before becomes invalid.
void pool_reset()
{
    BlockHdr * h = hdr_at(0);
    h->size_flags = kPoolSize;
    h->prev_size = 0;
    used_bytes = 0;
    max_used_bytes = 0;
    used_blocks = 0;
    first_free_hint = 0;
    pool_ready = true;
}

inline void ensure_ready()
{
    // Lets allocation work even before lv_mem_init has run.
    if(!pool_ready) pool_reset();
}

void set_next_prev(uint32_t ofs, uint32_t size)
{
    uint32_t next = ofs + size;
    if(next < kPoolSize) hdr_at(next)->prev_size = size;
}

// Pointers outside the pool or off the 8-byte grid give null, which free ignores and realloc
// answers with null.
BlockHdr * ptr_to_hdr(void * p)
{
    uint8_t * b = static_cast<uint8_t *>(p);
    if(b < pool + sizeof(BlockHdr) || b >= pool + kPoolSize) return nullptr;
    if(((uintptr_t)(b - pool)) % kAlign != 0) return nullptr;
    return reinterpret_cast<BlockHdr *>(b - sizeof(BlockHdr));
}

// Splits a used block so that it keeps `need` bytes; the rest becomes a free block.
void split(BlockHdr * h, uint32_t need)
{
    uint32_t size = blk_size(h);
    // A rest below 16 bytes cannot hold a header and 8 bytes of payload, so the block keeps it.
    // Callers therefore read blk_size again instead of assuming `need`.
    if(size - need < sizeof(BlockHdr) + kAlign) return;
    uint32_t ofs = ofs_of(h);
    h->size_flags = need | kUsed;
    BlockHdr * rest = hdr_at(ofs + need);
    rest->size_flags = size - need;
    rest->prev_size = need;
    set_next_prev(ofs + need, size - need);
    // Merge the rest with a free follower.
    uint32_t nofs = ofs + size;
    // Happens when realloc shrinks a block; a block just taken from the free ones has no free
    // follower.
    if(nofs < kPoolSize && !blk_used(hdr_at(nofs))) {
        rest->size_flags += blk_size(hdr_at(nofs));
        set_next_prev(ofs + need, blk_size(rest));
    }
    if(ofs + need < first_free_hint) first_free_hint = ofs + need;
}

uint32_t needed_size(size_t size)
{
    // 0 means too large. Checking first keeps the rounding from overflowing; otherwise 20 bytes
    // become 24 + 8 = 32.
    if(size > kPoolSize) return 0;
    uint32_t n = (uint32_t)((size + kAlign - 1) / kAlign * kAlign) + (uint32_t)sizeof(BlockHdr);
    return n;
}

} // namespace

extern "C" {

void lv_mem_init(void) { pool_reset(); }

void lv_mem_deinit(void) { pool_reset(); }

void * lv_mem_alloc(size_t size)
{
    ensure_ready();
    if(size == 0) return &zero_mem;
    uint32_t need = needed_size(size);
    if(need == 0) return nullptr;
    uint32_t ofs = first_free_hint;
    bool hint_valid = true;
    while(ofs < kPoolSize) {
        BlockHdr * h = hdr_at(ofs);
        uint32_t bs = blk_size(h);
        if(!blk_used(h)) {
            // The first free block met is the lowest one, so the hint can move up to it.
            if(hint_valid) {
                first_free_hint = ofs;
                hint_valid = false;
            }
            if(bs >= need) {
                h->size_flags = bs | kUsed;
                split(h, need);
                used_bytes += blk_size(h);
                used_blocks++;
                if(used_bytes > max_used_bytes) max_used_bytes = used_bytes;
                // The lowest free block has just been taken, so the search may start behind it
                // next time.
                if(first_free_hint == ofs) first_free_hint = ofs + blk_size(h);
                return reinterpret_cast<uint8_t *>(h) + sizeof(BlockHdr);
            }
        }
        ofs += bs;
    }
    // No free block exists at all; further requests fail at once until a free lowers the hint.
    if(hint_valid) first_free_hint = kPoolSize;
    return nullptr;
}

void lv_mem_free(void * data)
{
    if(data == nullptr || data == &zero_mem) return;
    ensure_ready();
    BlockHdr * h = ptr_to_hdr(data);
    // A block already marked free is left alone, which keeps the counters right.
    if(h == nullptr || !blk_used(h)) return;
    uint32_t ofs = ofs_of(h);
    uint32_t size = blk_size(h);
    used_bytes -= size;
    used_blocks--;
    h->size_flags = size;
    // Merge with the free follower.
    uint32_t nofs = ofs + size;
    if(nofs < kPoolSize && !blk_used(hdr_at(nofs))) {
        size += blk_size(hdr_at(nofs));
        h->size_flags = size;
    }
    // Merge with the free predecessor.
    if(h->prev_size != 0) {
        uint32_t pofs = ofs - h->prev_size;
        BlockHdr * p = hdr_at(pofs);
        if(!blk_used(p)) {
            size += blk_size(p);
            p->size_flags = size;
            ofs = pofs;
        }
    }
    // One update covers both merges. Freeing 32 bytes at offset 64 between free blocks of 16 at 48
    // and 32 at 96 leaves 80 bytes at 48, and the block at 128 gets prev_size 80.
    set_next_prev(ofs, size);
    if(ofs < first_free_hint) first_free_hint = ofs;
}

void * lv_mem_realloc(void * data_p, size_t new_size)
{
    if(data_p == nullptr || data_p == &zero_mem) return lv_mem_alloc(new_size);
    if(new_size == 0) {
        lv_mem_free(data_p);
        return &zero_mem;
    }
    ensure_ready();
    BlockHdr * h = ptr_to_hdr(data_p);
    if(h == nullptr || !blk_used(h)) return nullptr;
    uint32_t need = needed_size(new_size);
    if(need == 0) return nullptr;
    uint32_t size = blk_size(h);
    uint32_t ofs = ofs_of(h);
    if(need <= size) {
        uint32_t before = size;
        split(h, need);
        // Subtracts only what split really gave back, which is 0 when the rest was too small.
        used_bytes -= before - blk_size(h);
        return data_p;
    }
    // Grow in place into a free follower.
    uint32_t nofs = ofs + size;
    if(nofs < kPoolSize && !blk_used(hdr_at(nofs)) && size + blk_size(hdr_at(nofs)) >= need) {
        uint32_t total = size + blk_size(hdr_at(nofs));
        // The follower's header is about to vanish, and lv_mem_alloc must start its walk on a real
        // header. split lowers the hint again if a rest remains.
        if(first_free_hint == nofs) first_free_hint = ofs + total;
        h->size_flags = total | kUsed;
        set_next_prev(ofs, total);
        split(h, need);
        used_bytes += blk_size(h) - size;
        if(used_bytes > max_used_bytes) max_used_bytes = used_bytes;
        return data_p;
    }
    void * n = lv_mem_alloc(new_size);
    if(n == nullptr) return nullptr; // the old block stays valid
    // Copies the whole old payload; it fits because this point is reached only when growing.
    memcpy(n, data_p, size - sizeof(BlockHdr));
    lv_mem_free(data_p);
    return n;
}

void lv_mem_monitor(lv_mem_monitor_t * mon_p)
{
    if(mon_p == nullptr) return;
    ensure_ready();
    memset(mon_p, 0, sizeof(*mon_p));
    mon_p->total_size = kPoolSize;
    for(uint32_t ofs = 0; ofs < kPoolSize;) {
        BlockHdr * h = hdr_at(ofs);
        uint32_t bs = blk_size(h);
        if(blk_used(h)) {
            mon_p->used_cnt++;
        }
        else {
            mon_p->free_cnt++;
            uint32_t payload = bs - (uint32_t)sizeof(BlockHdr);
            mon_p->free_size += payload;
            if(payload > mon_p->free_biggest_size) mon_p->free_biggest_size = payload;
        }
        ofs += bs;
    }
    mon_p->max_used = max_used_bytes;
    // Headers are not part of free_size, so even an empty pool shows more than 0 percent.
    mon_p->used_pct = (uint8_t)(100 - (uint64_t)mon_p->free_size * 100 / kPoolSize);
    // Avoids dividing by zero. Free payloads of 300 and 100 bytes give 100 - 75 = 25; a single
    // free block gives 0.
    if(mon_p->free_size > 0)
        mon_p->frag_pct = (uint8_t)(100 - (uint64_t)mon_p->free_biggest_size * 100 / mon_p->free_size);
}

lv_res_t lv_mem_test(void)
{
    ensure_ready();
    uint32_t prev = 0, used = 0, cnt = 0;
    for(uint32_t ofs = 0; ofs < kPoolSize;) {
        BlockHdr * h = hdr_at(ofs);
        uint32_t bs = blk_size(h);
        // Checked before stepping on, since a damaged size of 0 would keep the walk on the same
        // block forever.
        if(bs < sizeof(BlockHdr) || bs % kAlign || ofs + bs > kPoolSize || h->prev_size != prev) return LV_RES_INV;
        if(blk_used(h)) {
            used += bs;
            cnt++;
        }
        prev = bs;
        ofs += bs;
    }
    return (used == used_bytes && cnt == used_blocks) ? LV_RES_OK : LV_RES_INV;
}

} // extern "C"
#endif // RC_GFX_POOL_MALLOC

extern "C" {

// Outside the pool switch, so both builds have it; the two ranges must not overlap.
void lv_memcpy(void * dst, const void * src, size_t len) { memcpy(dst, src, len); }

void lv_memset(void * dst, uint8_t v, size_t len) { memset(dst, v, len); }

} // extern "C"
