// The malloc-backed pool of sanitizer builds: the sanitizer sees faults inside pool blocks,
// and the monitor still counts blocks and bytes.
#include "gfx_test_util.h"

#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Calls the lv_mem functions directly, with no display: the fixture only starts and stops the
// library. The death tests are built when the malloc pool and the address sanitizer are both on,
// while the accounting test is built in any case and compares monitor readings before, during and
// after its allocations.
#define RC_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define RC_TEST_ASAN 1
#endif

namespace {

// A fresh lv_init per test, so blocks from one test do not count in the next.
struct PoolMalloc : ::testing::Test {
    void SetUp() override { lv_init(); }
    void TearDown() override { lv_deinit(); }
};

} // namespace

#if defined(RC_GFX_POOL_MALLOC) && defined(RC_TEST_ASAN)
TEST_F(PoolMalloc, SanitizerSeesOverflowAndUseAfterFreeInsideTheLayer)
{
    // Each block runs in a child process that is expected to die with the given text. Byte 13 is
    // the first past the request; a size rounded up to 16 would hide the write.
    EXPECT_DEATH(
        {
            volatile uint8_t * p = static_cast<uint8_t *>(lv_mem_alloc(13));
            p[13] = 1;
        },
        "heap-buffer-overflow");
    EXPECT_DEATH(
        {
            volatile uint8_t * p = static_cast<uint8_t *>(lv_mem_alloc(24));
            lv_mem_free(const_cast<uint8_t *>(p));
            p[0] = 1;
        },
        "heap-use-after-free");
    EXPECT_DEATH(
        {
            void * p = lv_mem_alloc(40);
            void * q = lv_mem_realloc(p, 80);
            (void)q;
            static_cast<volatile uint8_t *>(p)[0] = 1;
        },
        "heap-use-after-free");
}
#endif

TEST_F(PoolMalloc, MonitorCountsBlocksAndBytesAndTheLimitHolds)
{
    lv_mem_monitor_t m0;
    lv_mem_monitor(&m0);
    void * a = lv_mem_alloc(100);
    void * b = lv_mem_alloc(1000);
    ASSERT_TRUE(a && b);
    lv_mem_monitor_t m1;
    lv_mem_monitor(&m1);
    EXPECT_EQ(m1.used_cnt, m0.used_cnt + 2);
    // At least, not exactly, 100 + 1000: the pool may add overhead per block.
    EXPECT_GE(m0.free_size - m1.free_size, 1100u);
    EXPECT_EQ(lv_mem_alloc(m1.total_size), nullptr) << "more than the pool holds";
    EXPECT_EQ(lv_mem_realloc(b, m1.total_size), nullptr) << "a failed realloc keeps the block";
    // Writes the block in full, which fails under the sanitizer if the refused realloc had freed
    // or shrunk it.
    std::memset(b, 7, 1000);
    lv_mem_free(a);
    lv_mem_free(b);
    lv_mem_monitor_t m2;
    lv_mem_monitor(&m2);
    EXPECT_EQ(m2.used_cnt, m0.used_cnt);
    EXPECT_EQ(m2.free_size, m0.free_size);
    EXPECT_EQ(lv_mem_test(), LV_RES_OK);
}
