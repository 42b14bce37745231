// Software renderer: rectangles with rounded anti-aliased corners, borders, outlines,
// shadows, glyphs and images, blended into an RGB565 buffer.
#include "lv_draw.h"
#include "lv_img_decoder.h"
#include "../misc/lv_txt.h"
#include "../misc/lv_mem.h"

#include <math.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <stdlib.h>
#include <string.h>

namespace {

// Blends shapes, glyphs and images straight into a pixel buffer that may hold only a part of the
// screen. Drawing passes through target_init, which cuts the work to the clip and the buffer, and
// then writes row by row with the span functions or blend_one. Rounded shapes are RRect values;
// rr_row turns them into coverage per pixel with the help of cached corner tables, and fill_rr
// combines that with gradients, a cut-out and the pushed round clips. The mask line, corner
// tables, shadow scratch and clip stack are shared by the whole file, so two drawing calls must
// not run at the same time.
constexpr int32_t kChunk = 512; // pixels handled per span piece
// Coverage of the row piece being worked on, shared by fill_rr and draw_shadow. Its content must
// be used up before the next rr_row call writes to it.
uint8_t mask_line[kChunk];

// What the inner functions need to find a pixel and stay inside the buffer: stride is in pixels,
// bx1 and by1 are the screen position of the buffer's first pixel, and clip is already cut to the
// buffer.
struct Target {
    lv_color_t * buf;
    int32_t stride;
    int32_t bx1, by1;
    lv_area_t clip;
};

// Fills t from the context and puts the part of area that can be drawn into out; a null area
// stands for the whole clip. False means that nothing is to be drawn, so after true the rows and
// columns in out are not empty.
bool target_init(lv_draw_ctx_t * ctx, const lv_area_t * area, Target * t, lv_area_t * out)
{
    if(ctx == nullptr || ctx->buf == nullptr || ctx->buf_area == nullptr || ctx->clip_area == nullptr) return false;
    t->buf = static_cast<lv_color_t *>(ctx->buf);
    t->stride = lv_area_get_width(ctx->buf_area);
    t->bx1 = ctx->buf_area->x1;
    t->by1 = ctx->buf_area->y1;
    // Cutting the clip to the buffer area here is what keeps later writes inside the buffer, even
    // when the clip is larger.
    if(!_lv_area_intersect(&t->clip, ctx->clip_area, ctx->buf_area)) return false;
    if(area == nullptr) {
        *out = t->clip;
        return true;
    }
    return _lv_area_intersect(out, area, &t->clip);
}

inline lv_color_t * row_ptr(const Target & t, int32_t x, int32_t y)
{
    // Screen coordinates to buffer position: with a buffer starting at (100, 50) and a stride of
    // 80, the point (103, 52) is pixel 2 * 80 + 3 = 163. The point must lie inside the buffer
    // area, as a negative difference would turn into a huge size_t.
    return t.buf + (size_t)(y - t.by1) * (size_t)t.stride + (size_t)(x - t.bx1);
}

// Blend of fg over bg: the opacity weighs in steps of 8 (1/32) and each channel is truncated.
inline lv_color_t blend_px(lv_color_t fg, lv_color_t bg, lv_opa_t opa)
{
    // Rounds the opacity to a multiple of 8: 128 stays 128, 3 becomes 0, and 252 becomes 256,
    // which the next line treats as solid.
    uint32_t w = ((uint32_t)opa + 4u) & ~7u;
    if(w > 255u) return fg;
    uint32_t iw = 255u - w;
    lv_color_t r;
    // Multiplying by 0x8081 and shifting by 23 divides by 255 without a division. Red 31 over 0 at
    // weight 128 gives 3968, and 3968 / 255 is cut to 15.
    r.full = (uint16_t)((((fg.ch.red * w + bg.ch.red * iw) * 0x8081u) >> 23) << 11 |
                        (((fg.ch.green * w + bg.ch.green * iw) * 0x8081u) >> 23) << 5 |
                        (((fg.ch.blue * w + bg.ch.blue * iw) * 0x8081u) >> 23));
    return r;
}

// Opacities from LV_OPA_MAX upwards store the colour as it is, those up to LV_OPA_MIN leave the
// pixel alone, and the ones between are mixed.
inline void blend_one(lv_color_t * d, lv_color_t c, lv_opa_t opa)
{
    if(opa >= LV_OPA_MAX) *d = c;
    else if(opa > LV_OPA_MIN) *d = lv_color_mix(c, *d, opa);
}

// Fills len pixels with a colour at an opacity.
void span_fill(lv_color_t * d, int32_t len, lv_color_t c, lv_opa_t opa)
{
    if(opa >= LV_OPA_MAX) {
        uint16_t v = c.full;
        uint16_t * p = reinterpret_cast<uint16_t *>(d);
        int32_t i = 0;
        // Align to 16 bytes, then store 8 pixels at a time.
        while(i < len && (reinterpret_cast<uintptr_t>(p + i) & 15) != 0) p[i++] = v;
#if defined(__SSE2__)
        // The aligned stores below need an address divisible by 16, which the loop above provides;
        // _mm_store_si128 faults on other addresses.
        __m128i pat = _mm_set1_epi16((short)v);
        for(; i + 32 <= len; i += 32) {
            _mm_store_si128(reinterpret_cast<__m128i *>(p + i), pat);
            _mm_store_si128(reinterpret_cast<__m128i *>(p + i + 8), pat);
            _mm_store_si128(reinterpret_cast<__m128i *>(p + i + 16), pat);
            _mm_store_si128(reinterpret_cast<__m128i *>(p + i + 24), pat);
        }
        for(; i + 8 <= len; i += 8) _mm_store_si128(reinterpret_cast<__m128i *>(p + i), pat);
#else
        // The multiplication repeats the 16-bit pixel four times, 0x1234 becoming
        // 0x1234123412341234, so that one 8-byte copy writes four pixels.
        uint64_t pat = (uint64_t)v * 0x0001000100010001ull;
        for(; i + 4 <= len; i += 4) memcpy(p + i, &pat, 8);
#endif
        // Writes the pixels left over after the last full block.
        for(; i < len; i++) p[i] = v;
        return;
    }
    if(opa <= LV_OPA_MIN) return;
    // Reads the first pixel before the loop, so len must be at least 1 on this path.
    lv_color_t last_dst = d[0];
    lv_color_t last_res = blend_px(c, last_dst, opa);
    for(int32_t i = 0; i < len; i++) {
        // Backgrounds are often one colour over long stretches, so the last blend is reused until
        // the pixel below changes. The comparison uses the old value of d[i], which has not been
        // written yet.
        if(d[i].full != last_dst.full) {
            last_dst = d[i];
            last_res = blend_px(c, last_dst, opa);
        }
        d[i] = last_res;
    }
}

// Fills len pixels of full coverage the way a coverage mask blends them.
void span_fill_covered(lv_color_t * d, int32_t len, lv_color_t c, lv_opa_t opa)
{
    // Unlike span_fill this one has no shortcut for solid colours; fill_rr calls it only for
    // opacities below LV_OPA_MAX. It mixes with lv_color_mix, as blend_one does, so its pixels
    // match the fully covered ones that span_mask draws beside them.
    if(opa <= LV_OPA_MIN) return;
    lv_color_t last_dst = d[0];
    lv_color_t last_res = lv_color_mix(c, last_dst, opa);
    for(int32_t i = 0; i < len; i++) {
        if(d[i].full != last_dst.full) {
            last_dst = d[i];
            last_res = lv_color_mix(c, last_dst, opa);
        }
        d[i] = last_res;
    }
}

// Blends through a coverage mask (0..255 per pixel) scaled by opa.
void span_mask(lv_color_t * d, int32_t len, lv_color_t c, lv_opa_t opa, const uint8_t * m)
{
    for(int32_t i = 0; i < len; i++) {
        uint8_t mv = m[i];
        if(mv == 0) continue;
        // Nearly full coverage counts as full and leaves opa as it is; at full opa the coverage is
        // used directly. Otherwise the two are multiplied: 128 and 128 give 128 * 128 >> 8 = 64.
        lv_opa_t o = (mv >= LV_OPA_MAX) ? opa : (opa >= LV_OPA_MAX ? mv : (lv_opa_t)(((uint32_t)mv * opa) >> 8));
        blend_one(&d[i], c, o);
    }
}

/* ---- rounded rectangle coverage ---- */

struct RRect {
    int32_t x1, y1, x2, y2; // inclusive pixels
    int32_t r;
};

// Limits the radius to half the shorter side, so corners cannot overlap: a 20x10 area with radius
// 30 gets 5. A negative radius, or an empty area, gives 0.
RRect make_rr(const lv_area_t * a, int32_t radius)
{
    RRect s = {a->x1, a->y1, a->x2, a->y2, radius};
    int32_t w = a->x2 - a->x1 + 1, h = a->y2 - a->y1 + 1;
    int32_t short_side = LV_MIN(w, h);
    if(s.r > short_side / 2) s.r = short_side / 2;
    if(s.r < 0) s.r = 0;
    return s;
}

// Coverage of a corner of radius r, r x r pixels from the shape's edge inwards; the last few radii
// are kept (plain data, grown on demand).
struct CornerTable {
    // Radius the table was made for; together with a non-null cov it identifies a filled slot.
    int32_t r;
    // Heap block owned by the slot, with r * r coverage bytes at its start. It is reused when the
    // slot gets another radius and freed in _lv_draw_deinit.
    uint8_t * cov;
};
constexpr int kCornerTables = 16;
CornerTable corner_tables[kCornerTables];
// Counts the tables built. Its remainder picks the slot to replace, so the table built longest ago
// goes first, however often it was used.
uint32_t corner_next;

// Corner coverage: the circle is traced at 4x resolution by the midpoint rule, giving the extent of
// each sub-row from the centre; a pixel counts its covered samples, 16 each (at most 255). The
// pixel the diagonal crosses takes the area below the diagonal's tangent instead, in 16ths and
// below 16.
void corner_fill(uint8_t * p, int32_t r, int32_t * ext)
{
    // Circle radius in quarter pixels. ext is indexed up to R + 4, which is why the caller
    // reserves r * 4 + 5 entries.
    const int32_t R = 4 * r;
    for(int32_t y = 0; y <= R + 4; y++) ext[y] = 0;
    // Traces one eighth of the circle and mirrors each point across the diagonal by writing both
    // ext[y] and ext[x]. The maximum is kept because several steps can touch the same row.
    for(int32_t x = R, y = 0, e = 1 - R; x >= y; y++) {
        ext[y] = LV_MAX(ext[y], x);
        ext[x] = LV_MAX(ext[x], y);
        if(e <= 0) e += 2 * y + 3;
        else {
            e += 2 * (y - x) + 5;
            x--;
        }
    }
    // 723 / 1024 is about 0.706, close to the cosine of 45 degrees, so diag is the pixel where the
    // circle crosses the diagonal and frac the rest in 1024ths. For r = 10 that is 7230, giving
    // pixel 7 and a rest of 62.
    const int32_t diag = (r * 723) >> 10;
    const int32_t frac = (r * 723) & 1023;
    for(int32_t j = 0; j < r; j++) {
        // Table indices start at the outer edge, while the circle is measured from its centre, so
        // both axes are turned round.
        const int32_t pr = r - 1 - j;
        for(int32_t i = 0; i < r; i++) {
            const int32_t q = r - 1 - i;
            int32_t n = 0;
            if(q == diag && pr == diag) {
                // Area of the pixel below the tangent, in 16ths: a triangle up to the middle, the
                // whole less the opposite triangle beyond it. frac = 512 gives 8, half a pixel,
                // and frac = 1023 gives 15.
                n = frac <= 512 ? (frac * frac * 2) >> 16 : 15 - (((1024 - frac) * (1024 - frac) * 2) >> 16);
            }
            else {
                // Adds up the four sub-rows of the pixel, where each gives 0 to 4 samples
                // depending on how far the circle reaches into it, so n lies between 0 and 16.
                for(int32_t y = 4 * pr + 1; y <= 4 * pr + 4; y++) n += LV_CLAMP(0, ext[y] - 4 * q, 4);
            }
            // 16 samples would give 256, which does not fit a byte, hence the 255; 8 samples give
            // 128.
            p[j * r + i] = n >= 16 ? 255 : (uint8_t)(n * 16);
        }
    }
}

// Returns the table for a radius above 0, building it on first use. The pointer holds until the
// slot is reused by later builds, so callers fetch it again for each row.
const uint8_t * corner_table(int32_t r)
{
    for(const CornerTable & c : corner_tables)
        if(c.r == r && c.cov) return c.cov;
    CornerTable & c = corner_tables[corner_next++ % kCornerTables];
    // One block holds the table, up to 3 bytes of padding and the work array of corner_fill. For r
    // = 10 that is 100 + 4 + 45 * 4 = 284 bytes.
    uint8_t * p = static_cast<uint8_t *>(realloc(c.cov, (size_t)r * (size_t)r + 4 + ((size_t)r * 4 + 5) * sizeof(int32_t)));
    // A failed realloc leaves the old block alone, so the slot keeps its old radius and table;
    // both are updated only after success.
    if(p == nullptr) return nullptr;
    c.cov = p;
    c.r = r;
    // The work array must start at a multiple of 4: for r = 5 the 25 table bytes are followed by
    // the array at offset 28.
    corner_fill(p, r, reinterpret_cast<int32_t *>(p + (((size_t)r * (size_t)r + 3) & ~(size_t)3)));
    return p;
}

// Coverage of row y for pixels x0 .. x0+len-1.
void rr_row(const RRect & s, int32_t y, int32_t x0, int32_t len, uint8_t * cov)
{
    if(y < s.y1 || y > s.y2 || s.x2 < s.x1) {
        memset(cov, 0, (size_t)len);
        return;
    }
    // Row inside the corner table, counted from the nearer horizontal edge, or -1 on the straight
    // part. For rows 10 to 29 with radius 5, y = 12 gives 2, y = 28 gives 1 and y = 20 gives -1.
    int32_t j = -1;
    if(s.r > 0) {
        if(y < s.y1 + s.r) j = y - s.y1;
        else if(y > s.y2 - s.r) j = s.y2 - y;
    }
    const uint8_t * row = nullptr;
    if(j >= 0) {
        const uint8_t * tab = corner_table(s.r);
        if(tab) row = tab + (size_t)j * (size_t)s.r;
    }
    for(int32_t i = 0; i < len; i++) {
        int32_t x = x0 + i;
        if(x < s.x1 || x > s.x2) {
            cov[i] = 0;
            continue;
        }
        if(j < 0) {
            cov[i] = 255;
            continue;
        }
        int32_t k;
        // Columns are mirrored the same way, so one table serves the four corners.
        if(x < s.x1 + s.r) k = x - s.x1;
        else if(x > s.x2 - s.r) k = s.x2 - x;
        else {
            cov[i] = 255;
            continue;
        }
        cov[i] = row ? row[k] : 0; // no memory for the table: the corner goes unsmoothed
    }
}

// Pixel span of row y where the shape covers fully (empty when x1 > x2).
void rr_full_span(const RRect & s, int32_t y, int32_t * x1, int32_t * x2)
{
    *x1 = 1;
    *x2 = 0;
    // Returns with the empty span 1..0 set above.
    if(y < s.y1 || y > s.y2) return;
    // Corner rows report just the part between the two corners, although some corner pixels may be
    // fully covered too; those go through rr_row. With columns 0 to 9 and radius 5 the result is
    // 5..4, an empty span.
    if(s.r == 0 || (y >= s.y1 + s.r && y <= s.y2 - s.r)) {
        *x1 = s.x1;
        *x2 = s.x2;
        return;
    }
    *x1 = s.x1 + s.r;
    *x2 = s.x2 - s.r;
}

// Rounded shapes that also cut whatever is filled while they are set (a bar's indicator).
constexpr int kRoundClips = 2;
RRect round_clips[kRoundClips];
// Number of pushes still open. It may exceed kRoundClips, because pushes that found no room are
// counted too; loops over the array therefore limit it.
int round_clip_n;

// Multiplies a row's coverage by that of the rounded clips.
void apply_round_clips(int32_t y, int32_t x, int32_t len, uint8_t * cov, uint8_t * tmp)
{
    for(int k = 0; k < LV_MIN(round_clip_n, kRoundClips); k++) {
        int32_t cx1, cx2;
        rr_full_span(round_clips[k], y, &cx1, &cx2);
        // Inside the full span the clip's coverage is 255 and multiplying would change nothing, so
        // the row work is saved.
        if(x >= cx1 && x + len - 1 <= cx2) continue; // wholly inside this clip
        rr_row(round_clips[k], y, x, len, tmp);
        for(int32_t i = 0; i < len; i++)
            if(cov[i]) cov[i] = (uint8_t)(((uint32_t)cov[i] * tmp[i] * 0x8081u) >> 23);
    }
}

// Fills the shape (optionally minus an inner shape) with a colour, row by row.
void fill_rr(const Target & t, const lv_area_t * draw, const RRect & outer, const RRect * inner, lv_color_t color,
             lv_opa_t opa, const lv_grad_dsc_t * grad, const lv_area_t * grad_area)
{
    // Used twice per piece: first for the inner shape's coverage, then as the temporary row of
    // apply_round_clips. That works because the inner coverage has been merged into mask_line by
    // then.
    uint8_t inner_cov[kChunk];
    for(int32_t y = draw->y1; y <= draw->y2; y++) {
        lv_color_t c = color;
        if(grad && grad->dir == LV_GRAD_DIR_VER) {
            int32_t h = lv_area_get_height(grad_area);
            // Position in the gradient from 0 on the first row to 255 on the last; a height of 1
            // would divide by zero and takes 0. In an area 101 rows high, row 25 gives 25 * 255 /
            // 100 = 63.
            int32_t pos = h > 1 ? (y - grad_area->y1) * 255 / (h - 1) : 0;
            int32_t s1 = grad->stops[0].frac, s2 = grad->stops[1].frac;
            uint8_t mix;
            // mix is the share of the first colour. With stops at 0 and 255, position 63 gives
            // 192, about three quarters of the first colour; before the first stop and after the
            // second the colours are pure.
            if(pos <= s1) mix = 255;
            else if(pos >= s2) mix = 0;
            else mix = (uint8_t)(255 - (pos - s1) * 255 / LV_MAX(1, s2 - s1));
            c = lv_color_mix(grad->stops[0].color, grad->stops[1].color, mix);
        }
        // Fast path: the full span without coverage work.
        int32_t fx1, fx2;
        rr_full_span(outer, y, &fx1, &fx2);
        // A translucent corner row blends wholly by coverage, which rounds unlike a plain fill.
        bool corner_row = outer.r > 0 && (y < outer.y1 + outer.r || y > outer.y2 - outer.r);
        // Narrows the full span to what each round clip also covers fully. Pixels dropped from it
        // are not lost: they move to the edge pieces, where coverage decides.
        for(int k = 0; k < LV_MIN(round_clip_n, kRoundClips); k++) {
            const RRect & cl = round_clips[k];
            int32_t cx1, cx2;
            rr_full_span(cl, y, &cx1, &cx2);
            fx1 = LV_MAX(fx1, cx1);
            fx2 = LV_MIN(fx2, cx2);
            corner_row = corner_row || (cl.r > 0 && (y < cl.y1 + cl.r || y > cl.y2 - cl.r));
        }
        // An inner shape or a horizontal gradient needs work at each pixel and takes the slower
        // path below; the rest can fill the middle of the row in one go.
        if(inner == nullptr && (grad == nullptr || grad->dir != LV_GRAD_DIR_HOR)) {
            int32_t a = LV_MAX(fx1, (int32_t)draw->x1), b = LV_MIN(fx2, (int32_t)draw->x2);
            if(a <= b) {
                if(corner_row && opa < LV_OPA_MAX) span_fill_covered(row_ptr(t, a, y), b - a + 1, c, opa);
                else span_fill(row_ptr(t, a, y), b - a + 1, c, opa);
            }
            // Edge pixels left and right of the full span.
            int32_t segs[2][2] = {{draw->x1, LV_MIN((int32_t)draw->x2, fx1 - 1)}, {LV_MAX((int32_t)draw->x1, fx2 + 1), draw->x2}};
            // With an empty full span the whole row becomes one edge piece and the second one is
            // emptied. Otherwise a span such as 10..5 would give pieces that both contain 6 to 9,
            // and translucent pixels would be blended twice.
            if(fx1 > fx2) {
                segs[0][0] = draw->x1;
                segs[0][1] = draw->x2;
                segs[1][0] = 1;
                segs[1][1] = 0;
            }
            for(auto & sg : segs) {
                for(int32_t x = sg[0]; x <= sg[1]; x += kChunk) {
                    int32_t len = LV_MIN(kChunk, sg[1] - x + 1);
                    // The order matters: rr_row overwrites the line, the clips then reduce it, and
                    // span_mask draws the result.
                    rr_row(outer, y, x, len, mask_line);
                    apply_round_clips(y, x, len, mask_line, inner_cov);
                    span_mask(row_ptr(t, x, y), len, c, opa, mask_line);
                }
            }
            continue;
        }
        for(int32_t x = draw->x1; x <= draw->x2; x += kChunk) {
            int32_t len = LV_MIN(kChunk, draw->x2 - x + 1);
            rr_row(outer, y, x, len, mask_line);
            if(inner) {
                int32_t ix1, ix2;
                rr_full_span(*inner, y, &ix1, &ix2);
                rr_row(*inner, y, x, len, inner_cov);
                for(int32_t i = 0; i < len; i++) {
                    // Cuts the inner shape out by multiplying with its inverse coverage, rounded
                    // to nearest. Outer 255 with inner 64 leaves 191, so smoothed edges of the
                    // hole stay smooth.
                    mask_line[i] = (uint8_t)(((uint32_t)mask_line[i] * (255 - inner_cov[i]) + 127) / 255);
                }
            }
            apply_round_clips(y, x, len, mask_line, inner_cov);
            if(grad && grad->dir == LV_GRAD_DIR_HOR) {
                int32_t w = lv_area_get_width(grad_area);
                lv_color_t * d = row_ptr(t, x, y);
                for(int32_t i = 0; i < len; i++) {
                    if(mask_line[i] == 0) continue;
                    // Horizontal gradients change colour from pixel to pixel, so position and mix
                    // are worked out here and the pixels are drawn singly.
                    int32_t pos = w > 1 ? (x + i - grad_area->x1) * 255 / (w - 1) : 0;
                    int32_t s1 = grad->stops[0].frac, s2 = grad->stops[1].frac;
                    uint8_t mix;
                    if(pos <= s1) mix = 255;
                    else if(pos >= s2) mix = 0;
                    else mix = (uint8_t)(255 - (pos - s1) * 255 / LV_MAX(1, s2 - s1));
                    lv_color_t gc = lv_color_mix(grad->stops[0].color, grad->stops[1].color, mix);
                    span_mask(&d[i], 1, gc, opa, &mask_line[i]);
                }
            }
            else {
                span_mask(row_ptr(t, x, y), len, c, opa, mask_line);
            }
        }
    }
}

/* ---- shadow ---- */

// Box blur along n values `stride` apart: a window of w with sl taps to the left.
void box_blur(uint32_t * v, int32_t n, int32_t stride, int32_t w, int32_t sl, uint32_t * tmp)
{
    // Taps to the right of the centre. A window of 5 with 2 on the left has 2 on the right; a
    // window of 4 with 2 on the left has 1.
    int32_t sr = w - 1 - sl;
    uint32_t sum = 0;
    // Sum for the first position. Values outside the range count as 0 while the divisor stays w,
    // so the result fades out at the ends.
    for(int32_t k = 0; k <= sr && k < n; k++) sum += v[k * stride];
    for(int32_t i = 0; i < n; i++) {
        // Results are collected in tmp, which needs room for n values, because the moving sum
        // still has to subtract original values further on.
        tmp[i] = sum / (uint32_t)w;
        int32_t out = i - sl, in = i + sr + 1;
        // Moves the window by one: the leftmost value leaves and the next on the right enters, so
        // the cost does not depend on the window's width.
        if(out >= 0) sum -= v[out * stride];
        if(in < n) sum += v[in * stride];
    }
    for(int32_t i = 0; i < n; i++) v[i * stride] = tmp[i];
}

// Scratch buffers of the shadow, grown on demand and kept (plain data: nothing runs at load).
struct Scratch {
    // Kept between calls and released in _lv_draw_deinit; cap is its size in bytes.
    void * p;
    size_t cap;
};
// Three separate buffers, since draw_shadow holds pointers into all of them at once.
Scratch shadow_work, shadow_tmp, shadow_quad;

// Returns room for n elements without clearing it, so callers must write before they read. If
// growing fails, the old buffer and its size stay as they were and the result is null.
template <typename T> T * scratch(Scratch & s, size_t n)
{
    size_t bytes = n * sizeof(T);
    if(bytes > s.cap) {
        void * np = realloc(s.p, bytes);
        if(np == nullptr) return nullptr;
        s.p = np;
        s.cap = bytes;
    }
    return static_cast<T *>(s.p);
}

// The background runs one pixel under an opaque border of more than a pixel on rounded shapes.
inline bool bg_under_border(const lv_draw_rect_dsc_t * dsc)
{
    // Asked by draw_shadow and lv_draw_rect alike: the hole in the shadow has to match the
    // background drawn over it, so both must shrink under the same condition.
    return dsc->border_width > 1 && dsc->border_opa >= LV_OPA_MAX && dsc->radius != 0;
}

// Blurs one corner quadrant of the shape and mirrors it to the other three, so the cost of the
// blur depends on radius and shadow width and not on the object's full size. Drawn before the
// background, leaving out what the object will cover.
void draw_shadow(const Target & t, const lv_draw_rect_dsc_t * dsc, const lv_area_t * coords, int32_t r_obj)
{
    if(dsc->shadow_width == 0 || dsc->shadow_opa <= LV_OPA_MIN) return;
    // A width of 1 has no blur reach, so without spread or offset the shadow would lie exactly
    // under the object.
    if(dsc->shadow_width == 1 && dsc->shadow_spread <= 0 && dsc->shadow_ofs_x == 0 && dsc->shadow_ofs_y == 0) return;
    lv_area_t core = *coords;
    lv_area_increase(&core, dsc->shadow_spread, dsc->shadow_spread);
    lv_area_move(&core, dsc->shadow_ofs_x, dsc->shadow_ofs_y);
    // A negative spread can shrink the core to nothing.
    if(core.x2 < core.x1 || core.y2 < core.y1) return;
    // The blur: a box of half the shadow width along each axis, then once more with a box one wider
    // when the width is odd.
    int32_t bw1 = dsc->shadow_width > 1 ? dsc->shadow_width / 2 : 1;
    // A width of 15 gives boxes of 7 and 8 and a reach of 6; a width of 10 gives 5 and 5 with a
    // reach of 4.
    int32_t bw2 = bw1 > 1 ? bw1 + (dsc->shadow_width & 1) : 1;
    int32_t e = bw1 - 1; // reach of the blur beyond the core
    lv_area_t sh_area = core;
    lv_area_increase(&sh_area, (lv_coord_t)e, (lv_coord_t)e);
    lv_area_t draw;
    if(!_lv_area_intersect(&draw, &sh_area, &t.clip)) return;
    RRect shape = make_rr(&core, dsc->radius);
    // Cut out under the background, which an opaque border of more than a pixel overlaps by one.
    lv_area_t under = *coords;
    if(bg_under_border(dsc)) {
        if(dsc->border_side & LV_BORDER_SIDE_LEFT) under.x1++;
        if(dsc->border_side & LV_BORDER_SIDE_RIGHT) under.x2--;
        if(dsc->border_side & LV_BORDER_SIDE_TOP) under.y1++;
        if(dsc->border_side & LV_BORDER_SIDE_BOTTOM) under.y2--;
    }
    RRect obj = make_rr(&under, r_obj);

    // One corner quadrant of the blurred shape, as wide as needed to reach its straight part.
    int32_t aw = lv_area_get_width(&sh_area), ah = lv_area_get_height(&sh_area);
    // The corner's influence ends after the radius plus the blur's reach to both sides. Radius 8
    // and reach 4 give 17 pixels; beyond that the shadow no longer changes along the edge.
    int32_t q = LV_MIN(shape.r + 2 * e + 1, (LV_MAX(aw, ah) + 1) / 2);
    // At most half of each side, rounded up so that an odd size keeps its middle line: 21 columns
    // need 11.
    int32_t qx = LV_MIN(q, (aw + 1) / 2), qy = LV_MIN(q, (ah + 1) / 2);
    int32_t pad = e;
    // The work area extends past the quadrant by the blur's reach on each side, so that the blur
    // finds real neighbours there instead of the zeros beyond the range.
    int32_t gw = qx + 2 * pad, gh = qy + 2 * pad;
    uint32_t * work = scratch<uint32_t>(shadow_work, (size_t)gw * (size_t)gh);
    uint32_t * tmp = scratch<uint32_t>(shadow_tmp, (size_t)LV_MAX(gw, gh));
    uint8_t * quad = scratch<uint8_t>(shadow_quad, (size_t)qx * (size_t)qy);
    if(work == nullptr || tmp == nullptr || quad == nullptr) return;
    int32_t gx0 = sh_area.x1 - pad, gy0 = sh_area.y1 - pad;
    for(int32_t j = 0; j < gh; j++) {
        int32_t n = LV_MIN(gw, kChunk);
        for(int32_t i0 = 0; i0 < gw; i0 += n) {
            int32_t len = LV_MIN(n, gw - i0);
            rr_row(shape, gy0 + j, gx0 + i0, len, mask_line);
            // Scaled by 256 to keep 8 fraction bits through the averaging; they are rounded off
            // when quad is filled.
            for(int32_t i = 0; i < len; i++) work[(size_t)j * gw + i0 + i] = (uint32_t)mask_line[i] << 8;
        }
    }
    if(bw1 > 1) {
        for(int32_t pass = 0; pass < 2; pass++) {
            int32_t bw = pass == 0 ? bw1 : bw2;
            // Blurs along the rows, then along the columns, for which neighbouring values lie gw
            // entries apart.
            for(int32_t j = 0; j < gh; j++) box_blur(&work[(size_t)j * gw], gw, 1, bw, bw / 2, tmp);
            for(int32_t i = 0; i < gw; i++) box_blur(&work[(size_t)i], gh, gw, bw, bw / 2, tmp);
            if(pass == 0) // the first result is kept at 8 bits
                for(int32_t k = 0; k < gw * gh; k++) work[k] &= ~0xFFu;
        }
    }
    for(int32_t j = 0; j < qy; j++)
        for(int32_t i = 0; i < qx; i++) {
            uint32_t v = (work[(size_t)(j + pad) * gw + i + pad] + 128) >> 8;
            quad[(size_t)j * qx + i] = (uint8_t)LV_MIN(v, 255u);
        }

    for(int32_t y = draw.y1; y <= draw.y2; y++) {
        // Distance to the nearer horizontal edge, which mirrors the lower half onto the upper one.
        // Rows beyond the quadrant use its last row, the straight part.
        int32_t v = LV_MIN(y - sh_area.y1, sh_area.y2 - y);
        if(v >= qy) v = qy - 1;
        const uint8_t * qrow = &quad[(size_t)v * qx];
        // Nothing is drawn under the object: skip its full span, blend its edge by coverage.
        int32_t ox1, ox2;
        rr_full_span(obj, y, &ox1, &ox2);
        bool obj_row = y >= obj.y1 && y <= obj.y2;
        lv_color_t * d = row_ptr(t, draw.x1, y);
        for(int32_t x = draw.x1; x <= draw.x2; x++) {
            if(x >= ox1 && x <= ox2) {
                // Jumps to the end of the covered span; the loop's own step then moves to the
                // first pixel behind it.
                x = ox2;
                continue;
            }
            int32_t u = LV_MIN(x - sh_area.x1, sh_area.x2 - x);
            if(u >= qx) u = qx - 1;
            uint32_t cov = qrow[u];
            if(cov == 0) continue;
            if(obj_row && x >= obj.x1 && x <= obj.x2) {
                uint8_t oc;
                rr_row(obj, y, x, 1, &oc);
                // Where the object's smoothed edge covers a pixel in part, the shadow gets the
                // rest: 200 with an object coverage of 64 becomes 200 * 191 >> 8 = 149.
                cov = cov * (255u - oc) >> 8;
            }
            if(cov >= 255u) d[x - draw.x1] = blend_px(dsc->shadow_color, d[x - draw.x1], dsc->shadow_opa);
            else blend_one(&d[x - draw.x1], dsc->shadow_color, (lv_opa_t)(cov * dsc->shadow_opa >> 8));
        }
    }
}

// Draws a row piece of the ring: parts on the straight bands as plain fills, the rest by coverage.
void ring_piece(const Target & t, const lv_area_t & piece, const RRect & outer, const RRect & inner,
                const int32_t (*straight)[2], int n_straight, lv_color_t color, lv_opa_t opa)
{
    // First pixel not drawn yet. The bands must be sorted from left to right without overlap, and
    // the piece must be one row high, since the plain fill uses piece.y1 only.
    int32_t x = piece.x1;
    for(int k = 0; k < n_straight && x <= piece.x2; k++) {
        int32_t a = LV_MAX(x, straight[k][0]), b = LV_MIN((int32_t)piece.x2, straight[k][1]);
        // Skips a band outside the piece, and also an empty one, such as the band of a side that
        // has no border.
        if(a > b) continue;
        if(a > x) {
            lv_area_t m = {(lv_coord_t)x, piece.y1, (lv_coord_t)(a - 1), piece.y2};
            fill_rr(t, &m, outer, &inner, color, opa, nullptr, nullptr);
        }
        span_fill(row_ptr(t, a, piece.y1), b - a + 1, color, opa);
        x = b + 1;
    }
    if(x <= piece.x2) {
        lv_area_t m = {(lv_coord_t)x, piece.y1, piece.x2, piece.y2};
        fill_rr(t, &m, outer, &inner, color, opa, nullptr, nullptr);
    }
}

// Draws a border as the difference of two rounded shapes, the outer edge and the area inside the
// border. Used for outlines as well, with the outline's outer area as coords.
void draw_border_ring(const Target & t, const lv_area_t * coords, int32_t r, int32_t width, lv_border_side_t side,
                      lv_color_t color, lv_opa_t opa)
{
    if(width <= 0 || opa <= LV_OPA_MIN || side == LV_BORDER_SIDE_NONE) return;
    lv_area_t draw;
    if(!_lv_area_intersect(&draw, coords, &t.clip)) return;
    RRect outer = make_rr(coords, r);
    lv_area_t in = *coords;
    // A side that is not drawn is not moved inwards, so the inner shape reaches the edge there.
    // For columns 0 to 99 and width 3 with both sides the inner shape has columns 3 to 96.
    if(side & LV_BORDER_SIDE_LEFT) in.x1 = (lv_coord_t)(in.x1 + width);
    if(side & LV_BORDER_SIDE_RIGHT) in.x2 = (lv_coord_t)(in.x2 - width);
    if(side & LV_BORDER_SIDE_TOP) in.y1 = (lv_coord_t)(in.y1 + width);
    if(side & LV_BORDER_SIDE_BOTTOM) in.y2 = (lv_coord_t)(in.y2 - width);
    // Taking the width off the radius keeps both curves around the same centre; make_rr turns a
    // negative result into 0.
    RRect inner = make_rr(&in, outer.r - width);
    // The border is so wide that no hole is left, so the whole shape is filled.
    if(in.x2 < in.x1 || in.y2 < in.y1) {
        fill_rr(t, &draw, outer, nullptr, color, opa, nullptr, nullptr);
        return;
    }
    // The straight bands between the corners are plain fills; the corners blend by coverage. (Only
    // a translucent border shows the difference, as the two blends round differently.)
    int32_t cs = LV_MAX(outer.r, width);
    bool split = opa < LV_OPA_MAX;
    // Only the rows and columns of the ring need work.
    for(int32_t y = draw.y1; y <= draw.y2; y++) {
        int32_t straight[2][2];
        int n_straight = 0;
        if(split) {
            // Rows of the top and bottom border have one straight band between the corners.
            if(y < in.y1 || y > in.y2) {
                straight[n_straight][0] = coords->x1 + cs;
                straight[n_straight++][1] = coords->x2 - cs;
            }
            else if(y >= coords->y1 + cs && y <= coords->y2 - cs) {
                // Rows between the corners have two bands, the left and the right border. Rows
                // that cross a corner get none and are drawn wholly by coverage.
                straight[n_straight][0] = coords->x1;
                straight[n_straight++][1] = in.x1 - 1;
                straight[n_straight][0] = in.x2 + 1;
                straight[n_straight++][1] = coords->x2;
            }
        }
        lv_area_t row = {draw.x1, (lv_coord_t)y, draw.x2, (lv_coord_t)y};
        int32_t ix1, ix2;
        rr_full_span(inner, y, &ix1, &ix2);
        if(ix1 > ix2 || y < inner.y1 || y > inner.y2) {
            ring_piece(t, row, outer, inner, straight, n_straight, color, opa);
            continue;
        }
        // Leaves out the columns that the hole covers fully, so a wide object with a thin border
        // costs just a few pixels on each of these rows.
        lv_area_t left = row, right = row;
        left.x2 = (lv_coord_t)LV_MIN((int32_t)row.x2, ix1 - 1);
        right.x1 = (lv_coord_t)LV_MAX((int32_t)row.x1, ix2 + 1);
        if(left.x1 <= left.x2) ring_piece(t, left, outer, inner, straight, n_straight, color, opa);
        if(right.x1 <= right.x2) ring_piece(t, right, outer, inner, straight, n_straight, color, opa);
    }
}

/* ---- glyphs ---- */

const uint8_t bpp1_opa[2] = {0, 255};
const uint8_t bpp2_opa[4] = {0, 85, 170, 255};
const uint8_t bpp4_opa[16] = {0, 17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 204, 221, 238, 255};

void draw_glyph_bitmap(const Target & t, const lv_area_t * box, const uint8_t * bmp, uint32_t bpp, lv_color_t color,
                       lv_opa_t opa)
{
    lv_area_t draw;
    if(!_lv_area_intersect(&draw, box, &t.clip)) return;
    int32_t bw = lv_area_get_width(box);
    // Tables spread small values over 0 to 255, so the highest value of a depth is solid; 8-bit
    // glyphs need none.
    const uint8_t * table = bpp == 1 ? bpp1_opa : bpp == 2 ? bpp2_opa : bpp == 4 ? bpp4_opa : nullptr;
    uint32_t mask = (1u << bpp) - 1u;
    for(int32_t y = draw.y1; y <= draw.y2; y++) {
        lv_color_t * d = row_ptr(t, draw.x1, y);
        // Glyph rows follow each other without padding, so the position is counted in bits from
        // the start of the bitmap. With a box 5 wide at 4 bits, row 1 starts at bit 20, the lower
        // half of byte 2. The box must therefore have the bitmap's real size.
        uint32_t bit = (uint32_t)((y - box->y1) * bw + (draw.x1 - box->x1)) * bpp;
        for(int32_t x = draw.x1; x <= draw.x2; x++, bit += bpp) {
            uint32_t byte = bmp[bit >> 3];
            // The first pixel sits in the highest bits of a byte. Depths of 1, 2, 4 and 8 divide a
            // byte evenly, so a pixel never crosses into the next one.
            uint32_t v = (byte >> (8 - bpp - (bit & 7))) & mask;
            uint32_t a = table ? table[v] : v;
            if(a == 0) continue;
            lv_opa_t o = opa >= LV_OPA_MAX ? (lv_opa_t)a : (lv_opa_t)((a * opa) >> 8);
            blend_one(&d[x - draw.x1], color, o);
        }
    }
}

void draw_letter_at(const Target & t, const lv_draw_label_dsc_t * dsc, int32_t px, int32_t py, uint32_t letter,
                    uint32_t letter_next)
{
    const lv_font_t * font = dsc->font;
    lv_font_glyph_dsc_t g;
    bool ok = lv_font_get_glyph_dsc(font, &g, letter, letter_next);
    // Without a glyph there may still be a placeholder, drawn below as an outlined box.
    if(!ok && !g.is_placeholder) return;
    // Blank characters have nothing to paint; 0x200B is the zero-width space.
    if(letter == ' ' || letter == '\t' || letter == 0x200B) return;
    // The glyph may come from another font than the requested one, and its own font decides the
    // baseline and supplies the bitmap.
    const lv_font_t * rf = g.resolved_font ? g.resolved_font : font;
    int32_t x1 = px + g.ofs_x;
    // Places the box on the baseline. With a line height of 20, a base line of 4, a box 10 high
    // and no offset it starts at py + 6 and ends at py + 15, just above the baseline.
    int32_t y1 = py + (rf->line_height - rf->base_line) - g.box_h - g.ofs_y;
    if(g.box_w == 0 || g.box_h == 0) return;
    lv_area_t box = {(lv_coord_t)x1, (lv_coord_t)y1, (lv_coord_t)(x1 + g.box_w - 1), (lv_coord_t)(y1 + g.box_h - 1)};
    if(!_lv_area_is_on(&box, &t.clip)) return;
    if(g.is_placeholder || !ok) {
        // Missing glyph: an outlined box.
        lv_area_t e;
        lv_area_t sides[4] = {{box.x1, box.y1, box.x2, box.y1}, {box.x1, box.y2, box.x2, box.y2},
                              {box.x1, box.y1, box.x1, box.y2}, {box.x2, box.y1, box.x2, box.y2}};
        for(auto & s : sides) {
            if(_lv_area_intersect(&e, &s, &t.clip)) {
                for(int32_t y = e.y1; y <= e.y2; y++) span_fill(row_ptr(t, e.x1, y), e.x2 - e.x1 + 1, dsc->color, dsc->opa);
            }
        }
        return;
    }
    const uint8_t * bmp = lv_font_get_glyph_bitmap(rf, letter);
    if(bmp == nullptr) return;
    uint32_t bpp = g.bpp;
    // Other depths cannot be read by draw_glyph_bitmap and are not drawn.
    if(bpp != 1 && bpp != 2 && bpp != 4 && bpp != 8) return;
    draw_glyph_bitmap(t, &box, bmp, bpp, dsc->color, dsc->opa);
}

/* ---- images ---- */

uint8_t img_line[kChunk * 4];

} // namespace

extern "C" {

void _lv_draw_sw_round_clip_push(const lv_area_t * area, lv_coord_t radius)
{
    // A push beyond the limit is not stored but still counted, so that its pop takes back this
    // push and not an outer one.
    if(round_clip_n < kRoundClips) round_clips[round_clip_n] = make_rr(area, radius);
    round_clip_n++;
}

void _lv_draw_sw_round_clip_pop(void)
{
    if(round_clip_n > 0) round_clip_n--;
}

void _lv_draw_init(void) {}
// Releases the corner tables and shadow scratch (the library may be unloaded after this).
void _lv_draw_deinit(void)
{
    // Slots are reset as well as freed, so later drawing builds its tables again instead of using
    // released memory.
    for(CornerTable & c : corner_tables) {
        free(c.cov);
        c.cov = nullptr;
        c.r = 0;
    }
    corner_next = 0;
    Scratch * scratches[] = {&shadow_work, &shadow_tmp, &shadow_quad};
    for(Scratch * s : scratches) {
        free(s->p);
        s->p = nullptr;
        s->cap = 0;
    }
    round_clip_n = 0;
}

bool _lv_draw_scratch_reserve(lv_coord_t width)
{
    LV_UNUSED(width);
    // Nothing to reserve: the mask line has a fixed size and wider rows are drawn in pieces of
    // kChunk.
    return true;
}

void lv_draw_rect_dsc_init(lv_draw_rect_dsc_t * dsc)
{
    // Zeroes the widths, so border, outline and shadow stay off until a width is set, although
    // their opacities start solid. The result is a plain white rectangle.
    memset(dsc, 0, sizeof(*dsc));
    dsc->bg_color = lv_color_white();
    dsc->bg_grad_color = lv_color_black();
    dsc->bg_main_color_stop = 0;
    dsc->bg_grad_color_stop = 0xFF;
    dsc->border_color = lv_color_black();
    dsc->shadow_color = lv_color_black();
    dsc->outline_color = lv_color_black();
    dsc->bg_img_recolor = lv_color_black();
    dsc->bg_opa = LV_OPA_COVER;
    dsc->bg_img_opa = LV_OPA_COVER;
    dsc->outline_opa = LV_OPA_COVER;
    dsc->border_opa = LV_OPA_COVER;
    dsc->shadow_opa = LV_OPA_COVER;
    dsc->border_side = LV_BORDER_SIDE_FULL;
}

void lv_draw_label_dsc_init(lv_draw_label_dsc_t * dsc)
{
    // Clears spacing, offsets, flags and decoration; the lines below set just the defaults that
    // differ from zero.
    memset(dsc, 0, sizeof(*dsc));
    dsc->opa = LV_OPA_COVER;
    dsc->color = lv_color_black();
    dsc->font = LV_FONT_DEFAULT;
    dsc->sel_start = LV_DRAW_LABEL_NO_TXT_SEL;
    dsc->sel_end = LV_DRAW_LABEL_NO_TXT_SEL;
    dsc->sel_color = lv_color_black();
    dsc->sel_bg_color = lv_palette_main(LV_PALETTE_BLUE);
    dsc->bidi_dir = LV_BASE_DIR_LTR;
}

void lv_draw_img_dsc_init(lv_draw_img_dsc_t * dsc)
{
    memset(dsc, 0, sizeof(*dsc));
    dsc->recolor = lv_color_black();
    dsc->opa = LV_OPA_COVER;
    dsc->zoom = LV_IMG_ZOOM_NONE;
    dsc->antialias = 1;
}

void lv_draw_line_dsc_init(lv_draw_line_dsc_t * dsc)
{
    memset(dsc, 0, sizeof(*dsc));
    dsc->width = 1;
    dsc->opa = LV_OPA_COVER;
    dsc->color = lv_color_black();
}

void lv_draw_fill(lv_draw_ctx_t * draw_ctx, const lv_area_t * area, lv_color_t color, lv_opa_t opa)
{
    Target t;
    lv_area_t draw;
    if(!target_init(draw_ctx, area, &t, &draw)) return;
    // target_init returned true, so each row has at least one pixel, as span_fill requires.
    for(int32_t y = draw.y1; y <= draw.y2; y++) span_fill(row_ptr(t, draw.x1, y), draw.x2 - draw.x1 + 1, color, opa);
}

// Paints from bottom to top: shadow, background, background image or symbol, border, outline.
// Changing the order would let a lower layer cover a higher one.
void lv_draw_rect(lv_draw_ctx_t * draw_ctx, const lv_draw_rect_dsc_t * dsc, const lv_area_t * coords)
{
    if(dsc == nullptr || coords == nullptr) return;
    if(coords->x2 < coords->x1 || coords->y2 < coords->y1) return;
    Target t;
    lv_area_t clip_all;
    if(!target_init(draw_ctx, nullptr, &t, &clip_all)) return;
    // From here on outer.r, limited to half the shorter side, is used instead of the radius in
    // dsc.
    RRect outer = make_rr(coords, dsc->radius);

    draw_shadow(t, dsc, coords, outer.r);

    if(dsc->bg_opa > LV_OPA_MIN) {
        lv_area_t bg = *coords;
        // Pulls the background in by one pixel on the sides with a border, so that its colour does
        // not show through the border's smoothed corners.
        if(bg_under_border(dsc)) {
            if(dsc->border_side & LV_BORDER_SIDE_LEFT) bg.x1++;
            if(dsc->border_side & LV_BORDER_SIDE_RIGHT) bg.x2--;
            if(dsc->border_side & LV_BORDER_SIDE_TOP) bg.y1++;
            if(dsc->border_side & LV_BORDER_SIDE_BOTTOM) bg.y2--;
        }
        lv_area_t draw;
        if(bg.x1 <= bg.x2 && bg.y1 <= bg.y2 && _lv_area_intersect(&draw, &bg, &t.clip)) {
            RRect shape = make_rr(&bg, outer.r);
            lv_grad_dsc_t grad;
            // Two equal colours need no gradient and keep the faster plain fill.
            bool use_grad = dsc->bg_grad_dir != LV_GRAD_DIR_NONE && dsc->bg_grad_color.full != dsc->bg_color.full;
            if(use_grad) {
                grad.stops[0].color = dsc->bg_color;
                grad.stops[0].frac = dsc->bg_main_color_stop;
                grad.stops[1].color = dsc->bg_grad_color;
                grad.stops[1].frac = dsc->bg_grad_color_stop;
                grad.stops_count = 2;
                grad.dir = dsc->bg_grad_dir;
                grad.dither = 0;
            }
            fill_rr(t, &draw, shape, nullptr, dsc->bg_color, dsc->bg_opa, use_grad ? &grad : nullptr, &bg);
        }
    }

    if(dsc->bg_img_src && dsc->bg_img_opa > LV_OPA_MIN) {
        // An image, or a symbol drawn as text in the part's font, centred on the area.
        const bool symbol = lv_img_src_get_type(dsc->bg_img_src) == LV_IMG_SRC_SYMBOL;
        const lv_font_t * font = static_cast<const lv_font_t *>(dsc->bg_img_symbol_font);
        lv_point_t size = {0, 0};
        bool known = false;
        if(symbol) {
            if(font != nullptr) {
                // Measured without a width limit, so the symbol is not wrapped.
                lv_txt_get_size(&size, static_cast<const char *>(dsc->bg_img_src), font, 0, 0, LV_COORD_MAX,
                                LV_TEXT_FLAG_NONE);
                known = true;
            }
        }
        else {
            lv_img_header_t header;
            if(lv_img_decoder_get_info(dsc->bg_img_src, &header) == LV_RES_OK) {
                size.x = (lv_coord_t)header.w;
                size.y = (lv_coord_t)header.h;
                known = true;
            }
        }
        lv_area_t clip;
        // Cuts an image larger than the rectangle at the rectangle's edge.
        if(known && _lv_area_intersect(&clip, coords, draw_ctx->clip_area)) {
            lv_area_t a;
            // Centres by half sizes: in an area starting at 10 and 100 wide, an image 24 wide
            // starts at 10 + 50 - 12 = 48.
            a.x1 = (lv_coord_t)(coords->x1 + lv_area_get_width(coords) / 2 - size.x / 2);
            a.y1 = (lv_coord_t)(coords->y1 + lv_area_get_height(coords) / 2 - size.y / 2);
            a.x2 = (lv_coord_t)(a.x1 + size.x - 1);
            a.y2 = (lv_coord_t)(a.y1 + size.y - 1);
            const lv_area_t * ori = draw_ctx->clip_area;
            draw_ctx->clip_area = &clip;
            if(symbol) {
                lv_draw_label_dsc_t ldsc;
                lv_draw_label_dsc_init(&ldsc);
                ldsc.font = font;
                // A symbol takes its text colour from the recolour field, while an image is tinted
                // with it by bg_img_recolor_opa.
                ldsc.color = dsc->bg_img_recolor;
                ldsc.opa = dsc->bg_img_opa;
                lv_draw_label(draw_ctx, &ldsc, &a, static_cast<const char *>(dsc->bg_img_src), nullptr);
            }
            else {
                lv_draw_img_dsc_t idsc;
                lv_draw_img_dsc_init(&idsc);
                idsc.opa = dsc->bg_img_opa;
                idsc.recolor = dsc->bg_img_recolor;
                idsc.recolor_opa = dsc->bg_img_recolor_opa;
                lv_draw_img(draw_ctx, &idsc, &a, dsc->bg_img_src);
            }
            // clip is local to this block, so the caller's clip must be put back before leaving
            // it.
            draw_ctx->clip_area = ori;
        }
    }

    // With border_post set the border is left out here.
    if(dsc->border_width > 0 && !dsc->border_post) {
        draw_border_ring(t, coords, outer.r, dsc->border_width, dsc->border_side, dsc->border_color, dsc->border_opa);
    }

    if(dsc->outline_width > 0 && dsc->outline_opa > LV_OPA_MIN) {
        lv_area_t in = *coords;
        lv_area_increase(&in, dsc->outline_pad, dsc->outline_pad);
        lv_area_t out = in;
        lv_area_increase(&out, dsc->outline_width, dsc->outline_width);
        // The radii grow with the distance to keep the curves parallel: radius 8, pad 2 and width
        // 3 give 10 inside and 13 outside. Square corners stay square.
        int32_t r_in = outer.r > 0 ? outer.r + dsc->outline_pad : 0;
        int32_t r_out = r_in > 0 ? r_in + dsc->outline_width : 0;
        RRect ro = make_rr(&out, r_out);
        RRect ri = make_rr(&in, r_in);
        lv_area_t draw;
        if(_lv_area_intersect(&draw, &out, &t.clip)) {
            LV_UNUSED(ri);
            draw_border_ring(t, &out, ro.r, dsc->outline_width, LV_BORDER_SIDE_FULL, dsc->outline_color,
                             dsc->outline_opa);
        }
    }
}

void lv_draw_letter(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_point_t * pos_p,
                    uint32_t letter)
{
    if(dsc == nullptr || dsc->font == nullptr || dsc->opa <= LV_OPA_MIN) return;
    Target t;
    lv_area_t clip;
    if(!target_init(draw_ctx, nullptr, &t, &clip)) return;
    // 0 as the next letter means that no pair spacing is applied.
    draw_letter_at(t, dsc, pos_p->x, pos_p->y, letter, 0);
}

// Lays the text out line by line, at most txt_len bytes of it, and puts the suffix behind the last
// line. Lines outside the clip are measured for their breaks but not drawn.
void _lv_draw_label_ex(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_area_t * coords,
                       const char * txt, uint32_t txt_len, const char * suffix)
{
    if(dsc == nullptr || dsc->opa <= LV_OPA_MIN || dsc->font == nullptr || txt == nullptr || coords == nullptr) return;
    if(txt[0] == '\0' && (suffix == nullptr || suffix[0] == '\0')) return;
    // The text is laid out in coords and clipped by the draw clip area only.
    Target t;
    lv_area_t clip;
    if(!target_init(draw_ctx, nullptr, &t, &clip)) return;
    if(!_lv_area_is_on(coords, &clip)) return;
    const lv_font_t * font = dsc->font;
    int32_t w;
    // Lines wrap at the width of coords. With EXPAND the wrap width is that of the text itself, so
    // lines end only at line breaks.
    if((dsc->flag & LV_TEXT_FLAG_EXPAND) == 0) {
        w = lv_area_get_width(coords);
    }
    else {
        lv_point_t p;
        lv_txt_get_size(&p, txt, font, dsc->letter_space, dsc->line_space, LV_COORD_MAX, dsc->flag);
        w = p.x;
    }
    int32_t line_height_font = lv_font_get_line_height(font);
    int32_t line_height = line_height_font + dsc->line_space;
    int32_t pos_y = coords->y1 + dsc->ofs_y;
    uint32_t line_start = 0;
    for(;;) {
        // No text is left; only a suffix, for example after an empty text, gives a reason to go
        // on.
        if(line_start >= txt_len || txt[line_start] == '\0') {
            if(suffix == nullptr) return;
        }
        uint32_t line_len = 0;
        if(line_start < txt_len) {
            line_len = _lv_txt_get_next_line(&txt[line_start], font, dsc->letter_space, (lv_coord_t)w, nullptr, dsc->flag);
            // The line break is found without knowing txt_len, so the line has to be cut there.
            if(line_start + line_len > txt_len) line_len = txt_len - line_start;
        }
        bool last = line_start + line_len >= txt_len;
        // Lines above the clip skip the drawing, yet pos_y still moves on below.
        if(pos_y + line_height_font >= clip.y1) {
            int32_t line_w = lv_txt_get_width(&txt[line_start], line_len, font, dsc->letter_space, dsc->flag);
            if(last && suffix) {
                int32_t sw = lv_txt_get_width(suffix, (uint32_t)strlen(suffix), font, dsc->letter_space, dsc->flag);
                // The suffix counts for the alignment, with one letter space if text stands before
                // it: 40 + 12 + 1 = 53, which centred in 100 starts at 23.
                line_w += sw + (line_w > 0 ? dsc->letter_space : 0);
            }
            int32_t pos_x = coords->x1 + dsc->ofs_x;
            if(dsc->align == LV_TEXT_ALIGN_CENTER) pos_x += (lv_area_get_width(coords) - line_w) / 2;
            else if(dsc->align == LV_TEXT_ALIGN_RIGHT) pos_x += lv_area_get_width(coords) - line_w;
            // The first round draws the line, the second the suffix; pos_x simply runs on between
            // them.
            for(int part = 0; part < 2; part++) {
                const char * s = part == 0 ? &txt[line_start] : suffix;
                uint32_t n = part == 0 ? line_len : (last && suffix ? (uint32_t)strlen(suffix) : 0);
                uint32_t i = 0;
                while(i < n && s[i] != '\0') {
                    uint32_t letter = _lv_txt_encoded_next(s, &i);
                    // Looks ahead for the pair spacing. The null index means that i itself does
                    // not move.
                    uint32_t letter_next = i < n ? _lv_txt_encoded_next(&s[i], nullptr) : 0;
                    if(letter == '\n' || letter == '\r') continue;
                    int32_t lw = lv_font_get_glyph_width(font, letter, letter_next);
                    // Letters outside the clip are not drawn but still advance pos_x below, so the
                    // visible ones keep their place.
                    if(pos_x + lw >= clip.x1 && pos_x <= clip.x2) draw_letter_at(t, dsc, pos_x, pos_y, letter, letter_next);
                    // A letter of zero width adds no letter space either.
                    if(lw > 0) pos_x += lw + dsc->letter_space;
                }
            }
            if(dsc->decor & (LV_TEXT_DECOR_UNDERLINE | LV_TEXT_DECOR_STRIKETHROUGH)) {
                // pos_x has moved to the end of the line, so the start is worked out again for the
                // decoration.
                int32_t x0 = coords->x1 + dsc->ofs_x;
                if(dsc->align == LV_TEXT_ALIGN_CENTER) x0 += (lv_area_get_width(coords) - line_w) / 2;
                else if(dsc->align == LV_TEXT_ALIGN_RIGHT) x0 += lv_area_get_width(coords) - line_w;
                int32_t th = font->underline_thickness > 0 ? font->underline_thickness : 1;
                lv_area_t ul;
                ul.x1 = (lv_coord_t)x0;
                ul.x2 = (lv_coord_t)(x0 + line_w - 1);
                if(dsc->decor & LV_TEXT_DECOR_UNDERLINE) {
                    // Measured from the baseline, a negative underline_position lying below it: a
                    // line height of 20, a base line of 4 and a position of -2 put the line at
                    // pos_y + 18.
                    ul.y1 = (lv_coord_t)(pos_y + line_height_font - font->base_line - font->underline_position);
                    ul.y2 = (lv_coord_t)(ul.y1 + th - 1);
                    lv_area_t e;
                    if(_lv_area_intersect(&e, &ul, &t.clip))
                        for(int32_t y = e.y1; y <= e.y2; y++) span_fill(row_ptr(t, e.x1, y), e.x2 - e.x1 + 1, dsc->color, dsc->opa);
                }
                if(dsc->decor & LV_TEXT_DECOR_STRIKETHROUGH) {
                    // Halfway between the top of the line and the baseline, plus one: (20 - 4) / 2
                    // + 1 = 9.
                    ul.y1 = (lv_coord_t)(pos_y + (line_height_font - font->base_line) / 2 + 1);
                    ul.y2 = (lv_coord_t)(ul.y1 + th - 1);
                    lv_area_t e;
                    if(_lv_area_intersect(&e, &ul, &t.clip))
                        for(int32_t y = e.y1; y <= e.y2; y++) span_fill(row_ptr(t, e.x1, y), e.x2 - e.x1 + 1, dsc->color, dsc->opa);
                }
            }
        }
        if(last) return;
        line_start += line_len;
        // A line without any bytes would repeat for ever.
        if(line_len == 0) return;
        pos_y += line_height;
        if(pos_y > clip.y2) return;
    }
}

void lv_draw_label(lv_draw_ctx_t * draw_ctx, const lv_draw_label_dsc_t * dsc, const lv_area_t * coords,
                   const char * txt, void * hint)
{
    LV_UNUSED(hint);
    // Must come before strlen, which cannot take a null pointer.
    if(txt == nullptr) return;
    _lv_draw_label_ex(draw_ctx, dsc, coords, txt, (uint32_t)strlen(txt), nullptr);
}

void lv_draw_img(lv_draw_ctx_t * draw_ctx, const lv_draw_img_dsc_t * dsc, const lv_area_t * coords, const void * src)
{
    if(dsc == nullptr || src == nullptr || coords == nullptr || dsc->opa <= LV_OPA_MIN) return;
    Target t;
    lv_area_t draw;
    if(!target_init(draw_ctx, coords, &t, &draw)) return;
    lv_img_decoder_dsc_t dec;
    memset(&dec, 0, sizeof(dec));
    if(lv_img_decoder_open(&dec, src, dsc->recolor, dsc->frame_id) != LV_RES_OK) return;
    lv_img_cf_t cf = (lv_img_cf_t)dec.header.cf;
    int32_t img_w = dec.header.w, img_h = dec.header.h;
    bool alpha = cf == LV_IMG_CF_TRUE_COLOR_ALPHA || cf == LV_IMG_CF_ALPHA_8BIT;
    bool chroma = cf == LV_IMG_CF_TRUE_COLOR_CHROMA_KEYED;
    lv_color_t chroma_key = LV_COLOR_CHROMA_KEY;
    uint32_t px_size = cf == LV_IMG_CF_TRUE_COLOR_ALPHA ? LV_IMG_PX_SIZE_ALPHA_BYTE : cf == LV_IMG_CF_ALPHA_8BIT ? 1 : 2;
    bool known = cf == LV_IMG_CF_TRUE_COLOR || cf == LV_IMG_CF_TRUE_COLOR_ALPHA || chroma || cf == LV_IMG_CF_ALPHA_8BIT ||
                 cf == LV_IMG_CF_RGB565;
    // An unknown format draws nothing, but the decoder opened above is still closed at the end.
    if(known) {
        for(int32_t y = draw.y1; y <= draw.y2; y++) {
            int32_t iy = y - coords->y1;
            // coords may be larger than the image; rows and columns beyond it stay untouched.
            if(iy < 0 || iy >= img_h) continue;
            int32_t x = draw.x1;
            while(x <= draw.x2) {
                int32_t ix = x - coords->x1;
                if(ix >= img_w) break;
                // Limited by the drawn area, by the image and by the size of img_line.
                int32_t len = LV_MIN(draw.x2 - x + 1, img_w - ix);
                len = LV_MIN(len, kChunk);
                const uint8_t * px;
                if(dec.img_data) {
                    // The decoder supplied the whole image, so pixels are addressed directly: row
                    // 2, column 3 of an image 50 wide at 3 bytes per pixel is byte 103 * 3 = 309.
                    px = dec.img_data + ((size_t)iy * (size_t)img_w + (size_t)ix) * px_size;
                }
                else {
                    // Otherwise the decoder is asked for each piece. If that fails, the rest of
                    // this row is left out and the next row is tried.
                    if(lv_img_decoder_read_line(&dec, (lv_coord_t)ix, (lv_coord_t)iy, (lv_coord_t)len, img_line) != LV_RES_OK)
                        break;
                    px = img_line;
                }
                lv_color_t * d = row_ptr(t, x, y);
                for(int32_t i = 0; i < len; i++) {
                    lv_color_t c;
                    lv_opa_t o = dsc->opa;
                    if(cf == LV_IMG_CF_ALPHA_8BIT) {
                        c = dsc->recolor;
                        // The format holds opacity only, so the recolour gives the colour, and
                        // both opacities are multiplied.
                        o = (lv_opa_t)((uint32_t)px[i] * o / 255);
                    }
                    else {
                        // The low byte comes first: 0x34 and 0x12 give 0x1234.
                        c.full = (uint16_t)(px[i * px_size] | (px[i * px_size + 1] << 8));
                        if(alpha) o = (lv_opa_t)((uint32_t)px[i * px_size + 2] * o / 255);
                        // Compared before the tint is applied, as a tinted pixel would no longer
                        // equal the key.
                        if(chroma && c.full == chroma_key.full) continue;
                        if(dsc->recolor_opa > LV_OPA_MIN) c = lv_color_mix(dsc->recolor, c, dsc->recolor_opa);
                    }
                    blend_one(&d[i], c, o);
                }
                x += len;
            }
        }
    }
    lv_img_decoder_close(&dec);
}

void lv_draw_line(lv_draw_ctx_t * draw_ctx, const lv_draw_line_dsc_t * dsc, const lv_point_t * point1,
                  const lv_point_t * point2)
{
    if(dsc == nullptr || dsc->width <= 0 || dsc->opa <= LV_OPA_MIN) return;
    lv_area_t a;
    int32_t w = dsc->width;
    if(point1->y == point2->y) {
        a.x1 = LV_MIN(point1->x, point2->x);
        // The end point is left out: from 10 to 20 the line covers 10 to 19, so joined lines do
        // not overlap, and two equal points draw nothing.
        a.x2 = (lv_coord_t)(LV_MAX(point1->x, point2->x) - 1);
        // Spreads the width around the line, an even width having one more row below: width 3
        // covers y - 1 to y + 1, width 4 covers y - 1 to y + 2.
        a.y1 = (lv_coord_t)(point1->y - (w - 1) / 2);
        a.y2 = (lv_coord_t)(point1->y + w / 2);
    }
    else if(point1->x == point2->x) {
        a.y1 = LV_MIN(point1->y, point2->y);
        a.y2 = (lv_coord_t)(LV_MAX(point1->y, point2->y) - 1);
        a.x1 = (lv_coord_t)(point1->x - (w - 1) / 2);
        a.x2 = (lv_coord_t)(point1->x + w / 2);
    }
    else {
        a.x1 = LV_MIN(point1->x, point2->x);
        a.x2 = LV_MAX(point1->x, point2->x);
        a.y1 = LV_MIN(point1->y, point2->y);
        a.y2 = LV_MAX(point1->y, point2->y);
    }
    // Dashes apply to horizontal lines only. Both lengths are above 0 here, so the step is
    // positive and the loop ends.
    if(dsc->dash_width > 0 && dsc->dash_gap > 0 && point1->y == point2->y) {
        int32_t period = dsc->dash_width + dsc->dash_gap;
        for(int32_t x = a.x1; x <= a.x2; x += period) {
            lv_area_t seg = a;
            seg.x1 = (lv_coord_t)x;
            // The last dash is cut at the end of the line. With dashes of 6 and gaps of 4 from x =
            // 10 the pieces are 10 to 15, 20 to 25 and so on.
            seg.x2 = (lv_coord_t)LV_MIN((int32_t)a.x2, x + dsc->dash_width - 1);
            lv_draw_fill(draw_ctx, &seg, dsc->color, dsc->opa);
        }
        return;
    }
    lv_draw_fill(draw_ctx, &a, dsc->color, dsc->opa);
}

} // extern "C"
