/*
 * Compares a drawn frame with a stored PNG, or writes that PNG in update mode. The frame is first
 * widened to 8 bits a channel, so both sides are buffers of kW * kH * 3 bytes, row after row
 * without padding. A golden that cannot be read or has another format fails the assertion;
 * otherwise the differing pixels are counted and the box around them is reported.
 */
#include "golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace golden {
namespace {

// RGB565 widened to 8 bits a channel by bit replication, so the PNG holds the frame exactly.
std::vector<uint8_t> to_rgb8(const lv_color_t * frame)
{
    std::vector<uint8_t> o((size_t)kW * kH * 3);
    for(int i = 0; i < kW * kH; i++) {
        uint16_t c = frame[i].full;
        int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
        // The top bits are repeated in the low ones, so 0 stays 0 and full scale becomes 255: r =
        // 31 gives 248 | 7. Two different 5 or 6 bit values never widen to the same byte, so
        // comparing bytes compares the original colours.
        o[(size_t)i * 3] = (uint8_t)((r << 3) | (r >> 2));
        o[(size_t)i * 3 + 1] = (uint8_t)((g << 2) | (g >> 4));
        o[(size_t)i * 3 + 2] = (uint8_t)((b << 3) | (b >> 2));
    }
    return o;
}

bool write_png(const std::string & path, const std::vector<uint8_t> & rgb)
{
    FILE * f = std::fopen(path.c_str(), "wb");
    if(!f) return false;
    png_structp p = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    // A libpng error in the calls below jumps back to this point, where the structs are freed and
    // the file is closed before false is returned.
    if(setjmp(png_jmpbuf(p))) {
        png_destroy_write_struct(&p, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(p, f);
    png_set_IHDR(p, info, kW, kH, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(p, 9);
    png_write_info(p, info);
    for(int y = 0; y < kH; y++) png_write_row(p, &rgb[(size_t)y * kW * 3]);
    png_write_end(p, nullptr);
    png_destroy_write_struct(&p, &info);
    std::fclose(f);
    return true;
}

bool read_png(const std::string & path, std::vector<uint8_t> & rgb)
{
    FILE * f = std::fopen(path.c_str(), "rb");
    if(!f) return false;
    png_structp p = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(p);
    if(setjmp(png_jmpbuf(p))) {
        png_destroy_read_struct(&p, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(p, f);
    png_read_info(p, info);
    // Checked before any row is read, because each row goes into exactly kW * 3 bytes. An alpha
    // channel or 16 bit samples would need more room than that.
    bool ok = png_get_image_width(p, info) == (png_uint_32)kW && png_get_image_height(p, info) == (png_uint_32)kH &&
              png_get_color_type(p, info) == PNG_COLOR_TYPE_RGB && png_get_bit_depth(p, info) == 8;
    if(ok) {
        rgb.assign((size_t)kW * kH * 3, 0);
        for(int y = 0; y < kH; y++) png_read_row(p, &rgb[(size_t)y * kW * 3], nullptr);
    }
    png_destroy_read_struct(&p, &info, nullptr);
    std::fclose(f);
    return ok;
}

bool update_mode()
{
    const char * v = std::getenv("RC_UPDATE_GOLDENS");
    // Unset, empty and "0" all mean compare; any other value, even "no", turns updating on.
    return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

} // namespace

::testing::AssertionResult MatchesGolden(const lv_color_t * frame, const std::string & dir, const std::string & name)
{
    std::vector<uint8_t> got = to_rgb8(frame);
    std::string path = dir + "/" + name + ".png";
    // Nothing is compared in this mode: the test passes as soon as the file is written.
    if(update_mode()) {
        if(!write_png(path, got)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    std::vector<uint8_t> want;
    if(!read_png(path, want)) {
        return ::testing::AssertionFailure() << "no golden frame " << path << " (scripts/update-goldens makes it)";
    }
    long differ = 0;
    // The box starts inside out, so the first differing pixel sets all four edges. Index 645, for
    // example, is x = 5, y = 2.
    int x1 = kW, y1 = kH, x2 = -1, y2 = -1;
    for(int i = 0; i < kW * kH; i++) {
        if(std::memcmp(&got[(size_t)i * 3], &want[(size_t)i * 3], 3) == 0) continue;
        differ++;
        int x = i % kW, y = i / kW;
        if(x < x1) x1 = x;
        if(x > x2) x2 = x;
        if(y < y1) y1 = y;
        if(y > y2) y2 = y;
    }
    if(differ == 0) return ::testing::AssertionSuccess();
    mkdir("golden-out", 0755);
    std::string out = "golden-out/" + name + ".png";
    write_png(out, got);
    return ::testing::AssertionFailure() << name << ": " << differ << " pixels differ from " << path << " within "
                                         << x1 << "," << y1 << " - " << x2 << "," << y2 << "; drawn frame in " << out;
}

} // namespace golden
