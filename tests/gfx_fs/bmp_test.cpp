// The BMP decoder over an in-memory drive: 16-bit images line by line, every malformed file refused.
#include "mem_drv.h"

#include "gfx/extra/libs/bmp/lv_bmp.h"
#include "gfx/misc/lv_mem.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds small BMP images in memory, puts them on an in-memory drive and checks what the image
// decoder functions return for them. make_bmp writes the header through put16 and put32 and fills
// 16-bit rows with values from pixel(), which the tests compute again to compare with the decoded
// rows. The fixture sets up the pool, drive and decoders for each test, and its TearDown fails a
// test that leaves a file open or a pool block in use. A test must therefore close each image it
// opened successfully.
void put32(std::vector<uint8_t> & v, size_t at, uint32_t x)
{
    // Low byte first, as BMP requires: 0x12345678 is stored as 78 56 34 12. The vector is not
    // grown, so at + 3 must already lie inside it.
    for(int i = 0; i < 4; i++) v[at + i] = (uint8_t)(x >> (8 * i));
}

void put16(std::vector<uint8_t> & v, size_t at, uint16_t x)
{
    v[at] = (uint8_t)x;
    v[at + 1] = (uint8_t)(x >> 8);
}

// Pixel (x, y) of the test images, y counted from the top.
uint16_t pixel(int x, int y)
{
    // Gives each pixel its own value, so a swapped row or column shows: pixel(2, 3) is 0x4000 +
    // 0x20 + 0x5 = 0x4025. This holds up to x = 255 and y = 14.
    return (uint16_t)(0x1000 * (y + 1) + 0x10 * x + 0x5);
}

// The defaults give rows of 8 bytes, 6 of pixels and 2 of padding, and a file of 54 + 2 * 8 = 70
// bytes.
struct BmpLayout {
    int32_t w = 3, h = 2;
    uint16_t bpp = 16;
    uint32_t gap = 0; // bytes between the header and the pixels
};

// A BMP file: 54-byte header, `gap` bytes, rows bottom-up padded to 4 bytes.
std::vector<uint8_t> make_bmp(const BmpLayout & s)
{
    // Rounds the row up to whole 32-bit words: 5 pixels of 16 bits are 80 bits, (80 + 31) / 32 = 3
    // words, 12 bytes. A negative width counts as 0 here.
    uint32_t row = ((uint32_t)s.bpp * (uint32_t)std::max(s.w, 0) + 31) / 32 * 4;
    uint32_t rows = (uint32_t)std::abs(s.h);
    uint32_t offset = 54 + s.gap;
    // Padding, gap and the pixels of depths other than 16 keep this filler. Its low digit is E
    // where pixel() always gives 5, so a read from the wrong place shows.
    std::vector<uint8_t> v(offset + row * rows, 0xEE);
    v[0] = 'B';
    v[1] = 'M';
    put32(v, 2, (uint32_t)v.size());
    put32(v, 6, 0);
    put32(v, 10, offset);
    put32(v, 14, 40);
    put32(v, 18, (uint32_t)s.w);
    // The sign survives the cast: -2 is stored as 0xFFFFFFFE, which marks top-down rows, while the
    // row count above uses the absolute value.
    put32(v, 22, (uint32_t)s.h);
    put16(v, 26, 1);
    put16(v, 28, s.bpp);
    put32(v, 30, 0);
    put32(v, 34, row * rows);
    for(size_t i = 38; i < 54; i++) v[i] = 0;
    if(s.bpp == 16) {
        for(uint32_t r = 0; r < rows; r++) {
            int y = (int)rows - 1 - (int)r; // stored bottom-up
            for(int x = 0; x < s.w; x++) put16(v, offset + r * row + 2 * (uint32_t)x, pixel(x, y));
        }
    }
    return v;
}

class Bmp : public testing::Test {
protected:
    void SetUp() override
    {
        lv_mem_init();
        _lv_fs_init();
        _lv_img_decoder_init();
        lv_bmp_init();
        drive.register_drv();
        // Taken after the decoders and the drive are registered, so whatever they hold belongs to
        // the baseline and not to the test.
        lv_mem_monitor(&start_);
    }
    void TearDown() override
    {
        EXPECT_EQ(drive.open_handles, 0) << "files left open";
        // The blocks have to be counted before the deinit calls below, which take down the
        // decoders and the pool itself.
        lv_mem_monitor_t m;
        lv_mem_monitor(&m);
        EXPECT_EQ(m.used_cnt, start_.used_cnt) << "pool blocks left";
        _lv_img_decoder_deinit();
        _lv_fs_deinit();
        lv_mem_deinit();
    }

    std::vector<uint16_t> read_row(lv_img_decoder_dsc_t * d, int x, int y, int len, lv_res_t * res)
    {
        // One spare pixel follows the line as a guard: for len 3 the buffer has 8 bytes, and byte
        // 6 must still be 0xCD after the read.
        std::vector<uint8_t> buf((size_t)len * 2 + 2, 0xCD);
        *res = lv_img_decoder_read_line(d, (lv_coord_t)x, (lv_coord_t)y, (lv_coord_t)len, buf.data());
        EXPECT_EQ(buf[(size_t)len * 2], 0xCD) << "wrote past the line";
        std::vector<uint16_t> out((size_t)len);
        std::memcpy(out.data(), buf.data(), (size_t)len * 2);
        return out;
    }

    MemFs drive{'P'};
    lv_mem_monitor_t start_{};
};

TEST_F(Bmp, SixteenBitImageDecodesLineByLine)
{
    BmpLayout s;
    s.w = 5; // rows of 10 bytes padded to 12
    s.h = 4;
    drive.add("1.bmp", make_bmp(s));

    lv_img_header_t h;
    ASSERT_EQ(lv_img_decoder_get_info("P:1.bmp", &h), LV_RES_OK);
    EXPECT_EQ(h.w, 5u);
    EXPECT_EQ(h.h, 4u);
    EXPECT_EQ(h.cf, LV_IMG_CF_TRUE_COLOR);
    EXPECT_EQ(drive.open_handles, 0);

    lv_img_decoder_dsc_t d;
    ASSERT_EQ(lv_img_decoder_open(&d, "P:1.bmp", lv_color_black(), 0), LV_RES_OK);
    EXPECT_EQ(d.img_data, nullptr);
    EXPECT_EQ(d.error_msg, nullptr);
    EXPECT_EQ(drive.open_handles, 1); // kept open while the image is

    for(int y = 0; y < 4; y++) {
        lv_res_t res;
        std::vector<uint16_t> row = read_row(&d, 0, y, 5, &res);
        ASSERT_EQ(res, LV_RES_OK);
        for(int x = 0; x < 5; x++) EXPECT_EQ(row[(size_t)x], pixel(x, y)) << x << "," << y;
    }
    lv_res_t res;
    // Starts inside the row and ends exactly at its right edge, 2 + 3 = 5, the longest read
    // allowed from there.
    std::vector<uint16_t> part = read_row(&d, 2, 3, 3, &res);
    ASSERT_EQ(res, LV_RES_OK);
    EXPECT_EQ(part, (std::vector<uint16_t>{pixel(2, 3), pixel(3, 3), pixel(4, 3)}));
    // Reading the top row again after the bottom one seeks back.
    part = read_row(&d, 4, 0, 1, &res);
    ASSERT_EQ(res, LV_RES_OK);
    EXPECT_EQ(part[0], pixel(4, 0));

    // Each entry breaks one bound of the 5 x 4 image: {0, 4, 1} is one row too low, {3, 0, 3}
    // would end at column 6, and lengths of 0 and -1 are refused too.
    struct {
        int x, y, len;
    } outside[] = {{0, 4, 1}, {-1, 0, 2}, {0, -1, 1}, {3, 0, 3}, {0, 0, 0}, {5, 0, 1}, {0, 0, -1}};
    for(const auto & o : outside) {
        std::vector<uint8_t> buf(16, 0xCD);
        EXPECT_EQ(lv_img_decoder_read_line(&d, (lv_coord_t)o.x, (lv_coord_t)o.y, (lv_coord_t)o.len, buf.data()),
                  LV_RES_INV)
            << o.x << "," << o.y << "," << o.len;
        EXPECT_EQ(buf[0], 0xCD);
    }
    lv_img_decoder_close(&d);
}

TEST_F(Bmp, PixelOffsetFromTheHeaderIsHonoured)
{
    BmpLayout s;
    // The header then gives 54 + 12 = 66 as the pixel offset. A decoder that assumed 54 would
    // return filler first.
    s.gap = 12; // e.g. colour masks after the header
    drive.add("7.bmp", make_bmp(s));
    lv_img_decoder_dsc_t d;
    ASSERT_EQ(lv_img_decoder_open(&d, "P:7.bmp", lv_color_black(), 0), LV_RES_OK);
    lv_res_t res;
    EXPECT_EQ(read_row(&d, 0, 1, 3, &res), (std::vector<uint16_t>{pixel(0, 1), pixel(1, 1), pixel(2, 1)}));
    EXPECT_EQ(res, LV_RES_OK);
    lv_img_decoder_close(&d);
}

TEST_F(Bmp, SeveralImagesStayOpenIndependently)
{
    BmpLayout a, b;
    b.w = 2;
    b.h = 3;
    drive.add("1.bmp", make_bmp(a));
    drive.add("2.bmp", make_bmp(b));
    lv_img_decoder_dsc_t da, db;
    ASSERT_EQ(lv_img_decoder_open(&da, "P:1.bmp", lv_color_black(), 0), LV_RES_OK);
    ASSERT_EQ(lv_img_decoder_open(&db, "P:2.bmp", lv_color_black(), 0), LV_RES_OK);
    lv_res_t res;
    // The reads alternate between a 3 x 2 and a 2 x 3 image. Row 2 exists only in the second and
    // column 2 only in the first, so size or file position shared between the descriptors would
    // fail here.
    EXPECT_EQ(read_row(&da, 2, 1, 1, &res)[0], pixel(2, 1));
    EXPECT_EQ(read_row(&db, 1, 2, 1, &res)[0], pixel(1, 2));
    EXPECT_EQ(read_row(&da, 0, 0, 1, &res)[0], pixel(0, 0));
    lv_img_decoder_close(&db);
    lv_img_decoder_close(&da);
}

struct BadCase {
    const char * what;
    // A function rather than the bytes, so that each file is built when its turn comes in the
    // loop.
    std::function<std::vector<uint8_t>()> file;
    bool info_ok; // the size can still be learnt from the header
};

TEST_F(Bmp, MalformedFilesAreRefused)
{
    auto bmp = [](int32_t w, int32_t h, uint16_t bpp) {
        BmpLayout s;
        s.w = w;
        s.h = h;
        s.bpp = bpp;
        return make_bmp(s);
    };
    // Starting from the valid 70-byte file, most cases damage one thing. The cut leaves 67 bytes,
    // and a 100 x 100 header would need 20000 bytes of pixels. lv_img_decoder_get_info still
    // succeeds with a bad signature or offset, so only opening shows that the file is unusable.
    const BadCase cases[] = {
        {"24 bits", [&] { return bmp(3, 2, 24); }, true},
        {"32 bits", [&] { return bmp(3, 2, 32); }, true},
        {"8 bits", [&] { return bmp(3, 2, 8); }, true},
        {"1 bit", [&] { return bmp(3, 2, 1); }, true},
        {"pixels cut short", [&] { auto v = bmp(3, 2, 16); v.resize(v.size() - 3); return v; }, true},
        {"no pixels", [&] { auto v = bmp(3, 2, 16); v.resize(54); return v; }, true},
        {"header larger than the file", [&] { auto v = bmp(3, 2, 16); put32(v, 18, 100); put32(v, 22, 100); return v; }, true},
        {"pixel offset past the end", [&] { auto v = bmp(3, 2, 16); put32(v, 10, 0xFFFFFF00u); return v; }, true},
        {"bad signature", [&] { auto v = bmp(3, 2, 16); v[0] = 'X'; return v; }, true},
        {"truncated header", [&] { auto v = bmp(3, 2, 16); v.resize(40); return v; }, false},
        {"empty file", [] { return std::vector<uint8_t>(); }, false},
        {"zero width", [&] { return bmp(0, 2, 16); }, false},
        {"zero height", [&] { return bmp(3, 0, 16); }, false},
        {"top-down rows", [&] { return bmp(3, -2, 16); }, false},
        {"wider than an image can be", [&] { auto v = bmp(3, 2, 16); put32(v, 18, 4000); return v; }, false},
    };
    for(const BadCase & c : cases) {
        SCOPED_TRACE(c.what);
        drive.files.clear();
        drive.add("9.bmp", c.file());
        lv_img_header_t h;
        EXPECT_EQ(lv_img_decoder_get_info("P:9.bmp", &h), c.info_ok ? LV_RES_OK : LV_RES_INV);
        lv_img_decoder_dsc_t d;
        EXPECT_EQ(lv_img_decoder_open(&d, "P:9.bmp", lv_color_black(), 0), LV_RES_INV);
        // A refused open must leave no decoder in the descriptor and close the file by itself,
        // since no lv_img_decoder_close follows.
        EXPECT_EQ(d.decoder, nullptr);
        EXPECT_EQ(drive.open_handles, 0);
    }
}

TEST_F(Bmp, WrongDepthSaysColorDepthMismatch)
{
    BmpLayout s;
    s.bpp = 24;
    drive.add("3.bmp", make_bmp(s));
    lv_img_decoder_dsc_t d;
    EXPECT_EQ(lv_img_decoder_open(&d, "P:3.bmp", lv_color_black(), 0), LV_RES_INV);
    // The descriptor stays readable after a failed open and carries the reason.
    EXPECT_STREQ(d.error_msg, "Color depth mismatch");
}

TEST_F(Bmp, OnlyFilesNamedDotBmpOnAKnownDriveAreTried)
{
    drive.add("1.BMP", make_bmp({}));
    drive.add("1.bmpx", make_bmp({}));
    drive.add("1", make_bmp({}));
    drive.add("1.bmp", make_bmp({}));
    // The files on the drive are valid images, so the first three fail by name alone, and the
    // match is case-sensitive. The last two fail because no drive has the letter Q and because
    // 2.bmp does not exist.
    for(const char * path : {"P:1.BMP", "P:1.bmpx", "P:1", "Q:1.bmp", "P:2.bmp"}) {
        lv_img_header_t h;
        EXPECT_EQ(lv_img_decoder_get_info(path, &h), LV_RES_INV) << path;
        lv_img_decoder_dsc_t d;
        EXPECT_EQ(lv_img_decoder_open(&d, path, lv_color_black(), 0), LV_RES_INV) << path;
    }
    // Names that are not ".bmp" are never opened.
    EXPECT_EQ(std::count(drive.opened_paths.begin(), drive.opened_paths.end(), "1.BMP"), 0);
}

} // namespace
