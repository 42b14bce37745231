/* Memory pool: every allocation of the layer comes from one static array. */
#ifndef LV_MEM_H
#define LV_MEM_H

#include "lv_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    uint32_t total_size; /* pool size in bytes */
    uint32_t free_cnt;   /* number of free blocks */
    uint32_t free_size;  /* free bytes */
    uint32_t free_biggest_size;
    uint32_t used_cnt;   /* number of allocated blocks */
    uint32_t max_used;   /* high-water mark of used bytes */
    uint8_t used_pct;    /* used share in percent */
    uint8_t frag_pct;    /* fragmentation in percent */
} lv_mem_monitor_t;

void lv_mem_init(void);
void lv_mem_deinit(void);
void * lv_mem_alloc(size_t size);
void lv_mem_free(void * data);
void * lv_mem_realloc(void * data_p, size_t new_size);
void lv_mem_monitor(lv_mem_monitor_t * mon_p);
lv_res_t lv_mem_test(void);

void lv_memcpy(void * dst, const void * src, size_t len);
void lv_memset(void * dst, uint8_t v, size_t len);
static inline void lv_memset_00(void * dst, size_t len) { lv_memset(dst, 0x00, len); }
static inline void lv_memset_ff(void * dst, size_t len) { lv_memset(dst, 0xFF, len); }
#define lv_memcpy_small lv_memcpy

#ifdef __cplusplus
}
#endif

#endif
