// Image source kinds, the decoder chain and the built-in decoder.
#include "mem_drv.h"

#include "gfx/draw/lv_img_decoder.h"
#include "gfx/misc/lv_mem.h"

#include <gtest/gtest.h>

namespace {

// Checks how an image source is classified, how the chain of decoders picks one for it, and what
// the built-in decoder does with variables, symbols and .bin files. The fixture starts each test
// with a fresh pool, an empty driver table and the built-in decoder, and extra_blocks tells
// whether closing or refusing a source gave all its memory back. Probe is a counting decoder that
// a test puts into the chain to see the order of calls and the clean-up after a refusal.
class Decoder : public testing::Test {
protected:
    void SetUp() override
    {
        lv_mem_init();
        _lv_fs_init();
        _lv_img_decoder_init();
        // The baseline includes what the built-in decoder holds, so extra_blocks starts at 0.
        lv_mem_monitor(&start_);
    }
    void TearDown() override
    {
        _lv_img_decoder_deinit();
        _lv_fs_deinit();
        lv_mem_deinit();
    }
    // Pool blocks in use beyond those at the start of the test.
    int extra_blocks()
    {
        lv_mem_monitor_t m;
        lv_mem_monitor(&m);
        // Both counts are made signed before subtracting, so fewer blocks than at the start gives
        // a negative number and not a huge one.
        return (int)m.used_cnt - (int)start_.used_cnt;
    }
    lv_mem_monitor_t start_{};
};

// The image only points to px, which must outlive it. Pixels take 2 bytes each, so 3 x 2 gives a
// data_size of 12.
lv_img_dsc_t true_color_image(const uint16_t * px, uint32_t w, uint32_t h)
{
    lv_img_dsc_t img{};
    img.header.cf = LV_IMG_CF_TRUE_COLOR;
    img.header.w = w;
    img.header.h = h;
    img.data_size = w * h * 2;
    img.data = reinterpret_cast<const uint8_t *>(px);
    return img;
}

TEST(ImgSrc, KindByFirstByte)
{
    lv_img_dsc_t img{};
    // A variable is told apart by the first byte of its header, which holds the colour format and
    // stays below 0x20, the space character. The space itself already counts as the start of a
    // file path, and 0xEF as a symbol.
    img.header.cf = LV_IMG_CF_TRUE_COLOR_ALPHA;
    EXPECT_EQ(lv_img_src_get_type(&img), LV_IMG_SRC_VARIABLE);
    EXPECT_EQ(lv_img_src_get_type("P:1.bmp"), LV_IMG_SRC_FILE);
    EXPECT_EQ(lv_img_src_get_type(" "), LV_IMG_SRC_FILE);
    EXPECT_EQ(lv_img_src_get_type("\xef\x80\x8c"), LV_IMG_SRC_SYMBOL); // U+F00C
    EXPECT_EQ(lv_img_src_get_type(nullptr), LV_IMG_SRC_UNKNOWN);
    // The .bin test relies on this size when it copies 4 header bytes to the start of its file.
    EXPECT_EQ(sizeof(lv_img_header_t), 4u);
}

TEST(ImgSrc, PixelSizeOfFormats)
{
    // The sizes are in bits: 16 for the colour, and 8 more when each pixel also has an alpha byte.
    // An unknown format gives 0.
    EXPECT_EQ(lv_img_cf_get_px_size(LV_IMG_CF_TRUE_COLOR), 16);
    EXPECT_EQ(lv_img_cf_get_px_size(LV_IMG_CF_TRUE_COLOR_ALPHA), 24);
    EXPECT_EQ(lv_img_cf_get_px_size(LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED), 16);
    EXPECT_EQ(lv_img_cf_get_px_size(LV_IMG_CF_ALPHA_8BIT), 8);
    EXPECT_EQ(lv_img_cf_get_px_size(LV_IMG_CF_INDEXED_2BIT), 2);
    EXPECT_EQ(lv_img_cf_get_px_size(LV_IMG_CF_UNKNOWN), 0);
    EXPECT_TRUE(lv_img_cf_has_alpha(LV_IMG_CF_TRUE_COLOR_ALPHA));
    EXPECT_FALSE(lv_img_cf_has_alpha(LV_IMG_CF_TRUE_COLOR));
    EXPECT_TRUE(lv_img_cf_is_chroma_keyed(LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED));
}

TEST_F(Decoder, TrueColorVariableOpensInPlace)
{
    const uint16_t px[6] = {1, 2, 3, 4, 5, 6};
    lv_img_dsc_t img = true_color_image(px, 3, 2);
    lv_img_header_t h;
    ASSERT_EQ(lv_img_decoder_get_info(&img, &h), LV_RES_OK);
    EXPECT_EQ(h.cf, LV_IMG_CF_TRUE_COLOR);
    EXPECT_EQ(h.w, 3u);
    EXPECT_EQ(h.h, 2u);

    lv_img_decoder_dsc_t d;
    lv_color_t black = lv_color_black();
    ASSERT_EQ(lv_img_decoder_open(&d, &img, black, 0), LV_RES_OK);
    // The same pointer, so the pixels are used where they are and not copied.
    EXPECT_EQ(d.img_data, img.data);
    EXPECT_EQ(d.src, &img);
    EXPECT_EQ(d.src_type, LV_IMG_SRC_VARIABLE);
    uint8_t line[4];
    ASSERT_EQ(lv_img_decoder_read_line(&d, 1, 1, 2, line), LV_RES_OK);
    // Column 1 of row 1 is index 1 * 3 + 1 = 4, so the line holds the values 5 and 6.
    EXPECT_EQ(std::memcmp(line, &px[4], 4), 0);
    // Columns 2 and 3 are asked for, but the row ends at column 2.
    EXPECT_EQ(lv_img_decoder_read_line(&d, 2, 1, 2, line), LV_RES_INV); // past the row
    lv_img_decoder_close(&d);
    // A second close of the same descriptor must do no harm, such as releasing memory twice.
    lv_img_decoder_close(&d);
    EXPECT_EQ(extra_blocks(), 0);
}

TEST_F(Decoder, UnusableVariablesAreRefused)
{
    const uint16_t px[4] = {};
    lv_img_dsc_t no_data = true_color_image(px, 2, 2);
    no_data.data = nullptr;
    lv_img_dsc_t short_data = true_color_image(px, 2, 2);
    // One byte less than the 2 * 2 * 2 = 8 that the header calls for.
    short_data.data_size = 7;
    lv_img_dsc_t indexed = true_color_image(px, 2, 2);
    // Pointer and size are fine here, so the refusal is due to the format alone.
    indexed.header.cf = LV_IMG_CF_INDEXED_4BIT;
    for(const lv_img_dsc_t * img : {&no_data, &short_data, &indexed}) {
        lv_img_header_t h;
        EXPECT_EQ(lv_img_decoder_get_info(img, &h), LV_RES_INV);
        lv_img_decoder_dsc_t d;
        EXPECT_EQ(lv_img_decoder_open(&d, img, lv_color_black(), 0), LV_RES_INV);
        EXPECT_EQ(d.decoder, nullptr);
    }
    lv_img_header_t h;
    EXPECT_EQ(lv_img_decoder_get_info(nullptr, &h), LV_RES_INV);
    EXPECT_EQ(lv_img_decoder_read_line(nullptr, 0, 0, 1, nullptr), LV_RES_INV);
    lv_img_decoder_close(nullptr);
}

TEST_F(Decoder, SymbolHasOnlyAHeader)
{
    lv_img_header_t h;
    // The string starts with 0xEF and so counts as a symbol, as in KindByFirstByte.
    ASSERT_EQ(lv_img_decoder_get_info("\xef\x80\x8c", &h), LV_RES_OK);
    EXPECT_EQ(h.cf, LV_IMG_CF_ALPHA_1BIT);
    EXPECT_EQ(h.w, 1u);
    EXPECT_EQ(h.h, 1u);
}

TEST_F(Decoder, BinFileIsReadLineByLine)
{
    MemFs p('P');
    lv_img_header_t hdr{};
    hdr.cf = LV_IMG_CF_TRUE_COLOR;
    hdr.w = 2;
    hdr.h = 2;
    // 4 bytes of header, then 2 * 2 pixels of 2 bytes.
    std::vector<uint8_t> file(4 + 8);
    std::memcpy(file.data(), &hdr, 4);
    const uint16_t px[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    std::memcpy(file.data() + 4, px, 8);
    p.add("img.bin", file);
    p.add("short.bin", {1, 2});
    p.register_drv();

    lv_img_decoder_dsc_t d;
    ASSERT_EQ(lv_img_decoder_open(&d, "P:img.bin", lv_color_black(), 0), LV_RES_OK);
    // Nothing is decoded up front: each line comes from the file, row 1 from byte 4 + 1 * 4 = 8.
    EXPECT_EQ(d.img_data, nullptr);
    // Compared as text, because for a file the descriptor holds its own copy of the path, unlike
    // the variable above, where the pointer is the same.
    EXPECT_STREQ(static_cast<const char *>(d.src), "P:img.bin");
    uint16_t line[2];
    ASSERT_EQ(lv_img_decoder_read_line(&d, 0, 1, 2, reinterpret_cast<uint8_t *>(line)), LV_RES_OK);
    EXPECT_EQ(line[0], 0x3333);
    EXPECT_EQ(line[1], 0x4444);
    lv_img_decoder_close(&d);
    EXPECT_EQ(p.open_handles, 0);
    EXPECT_EQ(extra_blocks(), 0);

    lv_img_header_t h;
    // Two bytes cannot hold the 4-byte header, and the next source does not exist at all.
    EXPECT_EQ(lv_img_decoder_get_info("P:short.bin", &h), LV_RES_INV);
    EXPECT_EQ(lv_img_decoder_get_info("P:none.bin", &h), LV_RES_INV);
    EXPECT_EQ(lv_img_decoder_open(&d, "P:short.bin", lv_color_black(), 0), LV_RES_INV);
    EXPECT_EQ(extra_blocks(), 0);
}

// A decoder that claims every file, opens only "accept", and counts its calls.
struct Probe {
    // Static because the callbacks are plain functions without an object. The values last beyond
    // one test, so a test must reset them before use.
    static inline int infos, opens, closes;
    static lv_res_t info(lv_img_decoder_t *, const void * src, lv_img_header_t * h)
    {
        infos++;
        if(lv_img_src_get_type(src) != LV_IMG_SRC_FILE) return LV_RES_INV;
        h->cf = LV_IMG_CF_TRUE_COLOR;
        h->w = 7;
        h->h = 9;
        return LV_RES_OK;
    }
    static lv_res_t open(lv_img_decoder_t *, lv_img_decoder_dsc_t * d)
    {
        opens++;
        // Set even when the open is refused, so a test can see whether the chain clears what a
        // refusing decoder left behind.
        d->user_data = &opens;
        return std::strcmp(static_cast<const char *>(d->src), "accept") == 0 ? LV_RES_OK : LV_RES_INV;
    }
    static void close(lv_img_decoder_t *, lv_img_decoder_dsc_t * d)
    {
        closes++;
        d->user_data = nullptr;
    }
};

TEST_F(Decoder, NewestDecoderIsAskedFirstAndRefusalsFallThrough)
{
    Probe::infos = Probe::opens = Probe::closes = 0;
    lv_img_decoder_t * probe = lv_img_decoder_create();
    ASSERT_NE(probe, nullptr);
    lv_img_decoder_set_info_cb(probe, Probe::info);
    lv_img_decoder_set_open_cb(probe, Probe::open);
    lv_img_decoder_set_close_cb(probe, Probe::close);

    lv_img_header_t h;
    ASSERT_EQ(lv_img_decoder_get_info("any.png", &h), LV_RES_OK);
    EXPECT_EQ(h.w, 7u);

    lv_img_decoder_dsc_t d;
    // The path needs no drive, since the probe only compares the text. Frame number 3 must arrive
    // in the descriptor unchanged.
    ASSERT_EQ(lv_img_decoder_open(&d, "accept", lv_color_black(), 3), LV_RES_OK);
    EXPECT_EQ(d.decoder, probe);
    EXPECT_EQ(d.frame_id, 3);
    lv_img_decoder_close(&d);
    EXPECT_EQ(Probe::closes, 1);

    // Opened by nobody: the probe's state is cleared and the path copy released.
    EXPECT_EQ(lv_img_decoder_open(&d, "refuse", lv_color_black(), 0), LV_RES_INV);
    EXPECT_EQ(d.user_data, nullptr);
    EXPECT_EQ(d.src, nullptr);
    EXPECT_EQ(extra_blocks(), 1); // the probe itself

    // A variable passes the probe by and reaches the built-in decoder.
    const uint16_t px[1] = {0};
    lv_img_dsc_t img = true_color_image(px, 1, 1);
    ASSERT_EQ(lv_img_decoder_open(&d, &img, lv_color_black(), 0), LV_RES_OK);
    EXPECT_NE(d.decoder, probe);
    lv_img_decoder_close(&d);

    // With the probe gone, no decoder accepts "any.png", and its block must be back in the pool.
    lv_img_decoder_delete(probe);
    EXPECT_EQ(lv_img_decoder_get_info("any.png", &h), LV_RES_INV);
    EXPECT_EQ(extra_blocks(), 0);
}

TEST_F(Decoder, ReinitAfterPoolResetStartsClean)
{
    // The decoders go before the pool that holds them, as in TearDown. The new chain must not keep
    // links into the old pool, and the built-in decoder has to answer again.
    _lv_img_decoder_deinit();
    lv_mem_deinit();
    lv_mem_init();
    _lv_img_decoder_init();
    const uint16_t px[1] = {0};
    lv_img_dsc_t img = true_color_image(px, 1, 1);
    lv_img_header_t h;
    EXPECT_EQ(lv_img_decoder_get_info(&img, &h), LV_RES_OK);
    lv_mem_monitor(&start_);
}

} // namespace
