// File-system driver table and file operations, with and without the read cache.
#include "mem_drv.h"

#include "gfx/misc/lv_mem.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Checks the table of file-system drivers, the operations on open files and the path helpers,
// using in-memory drives. The fixture gives each test a fresh pool and an empty driver table; a
// test then registers its own MemFs objects and reaches them by drive letter. Reads, seeks and
// tells are run with several cache sizes and compared with the file's known bytes, because a cache
// must not change any result. One test also counts driver reads to show that the cache saves some.
class Fs : public testing::Test {
protected:
    void SetUp() override
    {
        lv_mem_init();
        _lv_fs_init();
    }
    void TearDown() override
    {
        _lv_fs_deinit();
        lv_mem_deinit();
    }
};

TEST_F(Fs, DriversAreFoundByLetterAndTheNewestWins)
{
    // The table refers to each driver by address, as the comparisons with &a.drv show, so these
    // objects must live as long as lookups can reach them.
    MemFs a('P'), b('Q'), newer('P');
    EXPECT_EQ(lv_fs_get_drv('P'), nullptr);
    a.register_drv();
    b.register_drv();
    EXPECT_EQ(lv_fs_get_drv('P'), &a.drv);
    EXPECT_EQ(lv_fs_get_drv('Q'), &b.drv);
    EXPECT_EQ(lv_fs_get_drv('R'), nullptr);
    newer.register_drv();
    EXPECT_EQ(lv_fs_get_drv('P'), &newer.drv);
    a.register_drv(); // registering again moves it to the front, once
    EXPECT_EQ(lv_fs_get_drv('P'), &a.drv);
    char letters[LV_FS_DRV_MAX + 1];
    // Newest first: a, newer, b. A second entry for a would have given "PPPQ".
    EXPECT_STREQ(lv_fs_get_letters(letters), "PPQ");

    // Initialising again empties the table, and registering null after that adds nothing.
    _lv_fs_init();
    EXPECT_EQ(lv_fs_get_drv('P'), nullptr);
    lv_fs_drv_register(nullptr);
    EXPECT_STREQ(lv_fs_get_letters(letters), "");
}

TEST_F(Fs, FullTableDropsTheOldestDriver)
{
    // Held by pointer so that a growing vector does not move the drivers, whose addresses are in
    // the table.
    std::vector<std::unique_ptr<MemFs>> drvs;
    // Registers LV_FS_DRV_MAX + 1 drivers, one more than fits, so exactly the first, 'A', has to
    // go.
    for(int i = 0; i <= LV_FS_DRV_MAX; i++) {
        drvs.push_back(std::make_unique<MemFs>((char)('A' + i)));
        drvs.back()->register_drv();
    }
    EXPECT_EQ(lv_fs_get_drv('A'), nullptr);
    EXPECT_EQ(lv_fs_get_drv('B'), &drvs[1]->drv);
    EXPECT_EQ(lv_fs_get_drv((char)('A' + LV_FS_DRV_MAX)), &drvs[LV_FS_DRV_MAX]->drv);
}

TEST_F(Fs, ReadinessFollowsTheReadyCallback)
{
    MemFs p('P');
    p.add("x", {1});
    p.register_drv();
    EXPECT_TRUE(lv_fs_is_ready('P'));
    EXPECT_FALSE(lv_fs_is_ready('Z'));
    p.ready = false;
    EXPECT_FALSE(lv_fs_is_ready('P'));
    lv_fs_file_t f;
    // The file exists, so the error comes from the drive not being ready and not from the path.
    EXPECT_EQ(lv_fs_open(&f, "P:x", LV_FS_MODE_RD), LV_FS_RES_HW_ERR);
    // A driver without this callback counts as ready, even though p.ready is still false.
    p.drv.ready_cb = nullptr;
    EXPECT_TRUE(lv_fs_is_ready('P'));
}

TEST_F(Fs, OpenPassesThePathAfterLetterAndColon)
{
    MemFs p('P');
    p.add("1.bmp", {1, 2, 3});
    p.register_drv();
    lv_fs_file_t f;
    ASSERT_EQ(lv_fs_open(&f, "P:1.bmp", LV_FS_MODE_RD), LV_FS_RES_OK);
    EXPECT_EQ(f.drv, &p.drv);
    EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_OK);
    EXPECT_EQ(f.drv, nullptr);
    EXPECT_EQ(lv_fs_open(&f, "P1.bmp", LV_FS_MODE_RD), LV_FS_RES_OK); // the colon is optional
    EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_OK);
    // Both spellings reach the driver as the same bare name, without letter or colon.
    EXPECT_EQ(p.opened_paths, (std::vector<std::string>{"1.bmp", "1.bmp"}));
    EXPECT_EQ(p.open_handles, 0);
}

TEST_F(Fs, OpenFailuresLeaveAClosedHandle)
{
    MemFs p('P');
    p.add("1.bmp", {1});
    p.register_drv();
    MemFs bare('N');
    // With no open callback the driver is found by its letter, but opening answers
    // LV_FS_RES_NOT_IMP.
    bare.drv.open_cb = nullptr;
    bare.register_drv();

    struct {
        const char * path;
        lv_fs_mode_t mode;
        lv_fs_res_t res;
    } cases[] = {
        {"Q:1.bmp", LV_FS_MODE_RD, LV_FS_RES_NOT_EX},  // unknown letter
        {"", LV_FS_MODE_RD, LV_FS_RES_NOT_EX},
        {nullptr, LV_FS_MODE_RD, LV_FS_RES_INV_PARAM},
        {"P:2.bmp", LV_FS_MODE_RD, LV_FS_RES_UNKNOWN}, // the driver gives no handle
        {"P:1.bmp", LV_FS_MODE_WR, LV_FS_RES_UNKNOWN},
        {"N:1.bmp", LV_FS_MODE_RD, LV_FS_RES_NOT_IMP},
    };
    for(const auto & c : cases) {
        lv_fs_file_t f;
        // Fills the handle with junk, so the null fields checked below must have been written by
        // lv_fs_open itself.
        std::memset(&f, 0x5A, sizeof(f));
        EXPECT_EQ(lv_fs_open(&f, c.path, c.mode), c.res) << (c.path ? c.path : "null");
        EXPECT_EQ(f.drv, nullptr);
        EXPECT_EQ(f.file_d, nullptr);
        // Every operation on the closed handle fails cleanly.
        uint8_t buf[4];
        // Values that no failed call should leave behind: read and tell must set their results to
        // 0 even when they refuse.
        uint32_t n = 99, pos = 99;
        EXPECT_EQ(lv_fs_read(&f, buf, 4, &n), LV_FS_RES_INV_PARAM);
        EXPECT_EQ(n, 0u);
        EXPECT_EQ(lv_fs_seek(&f, 0, LV_FS_SEEK_SET), LV_FS_RES_INV_PARAM);
        EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_INV_PARAM);
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_INV_PARAM);
    }
    EXPECT_EQ(lv_fs_open(nullptr, "P:1.bmp", LV_FS_MODE_RD), LV_FS_RES_INV_PARAM);
    EXPECT_EQ(lv_fs_read(nullptr, nullptr, 0, nullptr), LV_FS_RES_INV_PARAM);
    EXPECT_EQ(lv_fs_seek(nullptr, 0, LV_FS_SEEK_SET), LV_FS_RES_INV_PARAM);
    EXPECT_EQ(lv_fs_close(nullptr), LV_FS_RES_INV_PARAM);
    EXPECT_EQ(p.open_handles, 0);
}

TEST_F(Fs, MissingCallbacksAnswerNotImplemented)
{
    MemFs p('P');
    p.add("a", {1, 2});
    // Opening and closing must still work without these two callbacks; only the calls that need
    // them are refused.
    p.drv.seek_cb = nullptr;
    p.drv.tell_cb = nullptr;
    p.register_drv();
    lv_fs_file_t f;
    ASSERT_EQ(lv_fs_open(&f, "P:a", LV_FS_MODE_RD), LV_FS_RES_OK);
    uint32_t pos = 7;
    EXPECT_EQ(lv_fs_seek(&f, 0, LV_FS_SEEK_SET), LV_FS_RES_NOT_IMP);
    EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_NOT_IMP);
    EXPECT_EQ(lv_fs_write(&f, "x", 1, nullptr), LV_FS_RES_NOT_IMP);
    EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_OK);
}

// Reads, seeks and tells of one file; the same script must give the same answers with any cache size.
void read_seek_tell_script(uint16_t cache_size)
{
    // A failed ASSERT leaves only this function, so the caller goes on with the next size, and the
    // trace names the size that failed.
    SCOPED_TRACE(cache_size);
    MemFs p('P', cache_size);
    std::vector<uint8_t> bytes = counting_bytes(100);
    p.add("f", bytes);
    p.register_drv();

    lv_fs_file_t f;
    ASSERT_EQ(lv_fs_open(&f, "P:f", LV_FS_MODE_RD), LV_FS_RES_OK);
    uint32_t pos = 99, n = 0;
    EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_OK);
    EXPECT_EQ(pos, 0u);

    uint8_t a[54], b[10];
    ASSERT_EQ(lv_fs_read(&f, a, 54, &n), LV_FS_RES_OK);
    EXPECT_EQ(n, 54u);
    EXPECT_TRUE(std::equal(a, a + 54, bytes.begin()));
    EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_OK);
    EXPECT_EQ(pos, 54u);

    // Consecutive reads continue where the last one ended.
    ASSERT_EQ(lv_fs_read(&f, b, 10, &n), LV_FS_RES_OK);
    EXPECT_EQ(n, 10u);
    EXPECT_TRUE(std::equal(b, b + 10, bytes.begin() + 54));

    ASSERT_EQ(lv_fs_seek(&f, 0, LV_FS_SEEK_SET), LV_FS_RES_OK);
    ASSERT_EQ(lv_fs_read(&f, b, 10, nullptr), LV_FS_RES_OK);
    EXPECT_TRUE(std::equal(b, b + 10, bytes.begin()));

    // The 10 bytes just read from the start put the position at 10, so 5 more gives 15. A cache
    // that read further ahead must not let its own file position show here.
    ASSERT_EQ(lv_fs_seek(&f, 5, LV_FS_SEEK_CUR), LV_FS_RES_OK);
    EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_OK);
    EXPECT_EQ(pos, 15u);
    ASSERT_EQ(lv_fs_read(&f, b, 3, &n), LV_FS_RES_OK);
    EXPECT_TRUE(std::equal(b, b + 3, bytes.begin() + 15));

    // The offset is unsigned, so -4 becomes 0xFFFFFFFC, and adding it to the end at 100 wraps
    // round to 96.
    ASSERT_EQ(lv_fs_seek(&f, (uint32_t)-4, LV_FS_SEEK_END), LV_FS_RES_OK);
    EXPECT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_OK);
    EXPECT_EQ(pos, 96u);
    // A read past the end is short.
    ASSERT_EQ(lv_fs_read(&f, b, 10, &n), LV_FS_RES_OK);
    EXPECT_EQ(n, 4u);
    EXPECT_TRUE(std::equal(b, b + 4, bytes.begin() + 96));
    // Reading at the end is no error: the result is OK with a count of 0.
    ASSERT_EQ(lv_fs_read(&f, b, 10, &n), LV_FS_RES_OK);
    EXPECT_EQ(n, 0u);

    EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_OK);
    EXPECT_EQ(p.open_handles, 0);
}

TEST_F(Fs, ReadSeekTellWithoutAndWithCache)
{
    // 0 means no cache. 1 and 7 are smaller than the 10-byte reads, 16 holds those but not the
    // 54-byte one, 64 holds that but not the whole file, and 512 exceeds the 100 bytes.
    for(uint16_t cache : {0, 1, 7, 16, 64, 512}) read_seek_tell_script(cache);
}

TEST_F(Fs, CachedReadsMatchTheFileForAnySequence)
{
    std::vector<uint8_t> bytes = counting_bytes(300);
    for(uint16_t cache : {3, 16, 50}) {
        // Clears the driver of the previous round, so each cache size starts with an empty table.
        _lv_fs_init();
        MemFs p('C', cache);
        p.add("f", bytes);
        p.register_drv();
        // Measured after registering but before opening, so memory taken by the open file counts
        // and must be back after closing.
        lv_mem_monitor_t before;
        lv_mem_monitor(&before);

        lv_fs_file_t f;
        ASSERT_EQ(lv_fs_open(&f, "C:f", LV_FS_MODE_RD), LV_FS_RES_OK);
        // Seeded with the cache size, so every run repeats the same steps and a reported step
        // number can be reached again.
        std::mt19937 rng(cache);
        uint32_t model = 0;
        for(int step = 0; step < 2000; step++) {
            int op = (int)(rng() % 4);
            if(op == 0) {
                // Up to 319 in a file of 300 bytes: a seek past the end is accepted, and tell must
                // report that position.
                model = rng() % 320;
                ASSERT_EQ(lv_fs_seek(&f, model, LV_FS_SEEK_SET), LV_FS_RES_OK);
            }
            else if(op == 1) {
                int32_t delta = (int32_t)(rng() % 41) - 20;
                // Keeps the target from going below 0: at position 5 a step of -12 is cut to -5.
                if((int64_t)model + delta < 0) delta = -(int32_t)model;
                model = (uint32_t)((int64_t)model + delta);
                ASSERT_EQ(lv_fs_seek(&f, (uint32_t)delta, LV_FS_SEEK_CUR), LV_FS_RES_OK);
            }
            else {
                // Half of the steps are reads, short ones of 0 to 7 bytes and long ones of 0 to
                // 119, which fit the 128-byte buffer.
                uint32_t len = rng() % (op == 2 ? 8 : 120);
                uint8_t buf[128];
                uint32_t n = 0;
                ASSERT_EQ(lv_fs_read(&f, buf, len, &n), LV_FS_RES_OK);
                // At 295 a read of 10 gives 5 bytes. The position is compared first because past
                // the end the unsigned subtraction would wrap.
                uint32_t expect = model >= bytes.size() ? 0 : std::min<uint32_t>(len, (uint32_t)bytes.size() - model);
                ASSERT_EQ(n, expect) << "step " << step;
                ASSERT_TRUE(std::equal(buf, buf + n, bytes.begin() + model)) << "step " << step;
                model += n;
            }
            uint32_t pos = 0;
            ASSERT_EQ(lv_fs_tell(&f, &pos), LV_FS_RES_OK);
            ASSERT_EQ(pos, model);
        }
        EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_OK);
        lv_mem_monitor_t after;
        lv_mem_monitor(&after);
        EXPECT_EQ(after.used_cnt, before.used_cnt) << "cache memory released";
    }
}

TEST_F(Fs, SmallCachedReadsAreServedFromTheBuffer)
{
    MemFs p('C', 64);
    p.add("f", counting_bytes(200));
    p.register_drv();
    lv_fs_file_t f;
    ASSERT_EQ(lv_fs_open(&f, "C:f", LV_FS_MODE_RD), LV_FS_RES_OK);
    uint8_t b[8];
    // Eight reads of 8 bytes use exactly the 64 cached bytes, so the first one fills the buffer
    // and no other goes to the driver.
    for(int i = 0; i < 8; i++) ASSERT_EQ(lv_fs_read(&f, b, 8, nullptr), LV_FS_RES_OK);
    EXPECT_EQ(p.reads, 1);
    // Bytes 10 to 17 are still in the buffer, so going back must not cost a driver read either.
    ASSERT_EQ(lv_fs_seek(&f, 10, LV_FS_SEEK_SET), LV_FS_RES_OK);
    ASSERT_EQ(lv_fs_read(&f, b, 8, nullptr), LV_FS_RES_OK);
    EXPECT_EQ(p.reads, 1);
    EXPECT_EQ(lv_fs_close(&f), LV_FS_RES_OK);
}

TEST(FsPath, ExtensionLastElementAndParent)
{
    // The extension is what follows the last dot of the last path element. The dot in
    // "P:dir.d/file" belongs to the directory, so the result is empty, as it is after a trailing
    // dot.
    struct {
        const char * fn;
        const char * ext;
    } exts[] = {
        {"P:1.bmp", "bmp"}, {"P:12.BMP", "BMP"}, {"a.tar.gz", "gz"}, {"P:dir.d/file", ""},
        {"P:x\\y", ""},     {"noext", ""},       {"", ""},           {"P:1.bmp.", ""},
    };
    for(const auto & e : exts) EXPECT_STREQ(lv_fs_get_ext(e.fn), e.ext) << e.fn;

    EXPECT_STREQ(lv_fs_get_last("S:/a/b.txt"), "b.txt");
    EXPECT_STREQ(lv_fs_get_last("S:/a/b/"), "b/");
    EXPECT_STREQ(lv_fs_get_last("name"), "name");
    // An array and not a literal, because lv_fs_up shortens the path in place.
    char p1[] = "S:/a/b.txt";
    EXPECT_STREQ(lv_fs_up(p1), "S:/a");
    // Trailing slashes are dropped before the last element, so this ends at the same parent as p1.
    char p2[] = "S:/a/b//";
    EXPECT_STREQ(lv_fs_up(p2), "S:/a");
    char p3[] = "/";
    EXPECT_STREQ(lv_fs_up(p3), "");
}

} // namespace
